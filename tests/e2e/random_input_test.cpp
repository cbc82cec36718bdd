// A player who taps, swipes and presses keys anywhere, at random moments, from the launch through the
// lobby to the table and its panels, or roaming the lobby's screens and popups on a later launch: the
// program must keep running, end cleanly and leave a store file whose values make sense.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <random>
#include <tuple>

#include "tests/e2e/run_program.h"

namespace {
// The very first launch presses play by itself; Back closes the first day's bonus popup and NO answers
// the learning-mode question (at 720x1280), then the camera flies to the table.
constexpr char kToTheTable[] = "wait 1\nkey back\nwait 1\ntap 484.4 888.8\nwait 4\n";

std::string RandomScript(unsigned seed, const std::string& shot, const std::string& start = kToTheTable) {
  std::mt19937 rng(seed);
  auto x = [&] { return std::uniform_int_distribution<int>(0, 719)(rng); };
  auto y = [&] { return std::uniform_int_distribution<int>(0, 1279)(rng); };
  std::string s = start;
  for (int i = 0; i < 300; ++i) {
    int kind = std::uniform_int_distribution<int>(0, 19)(rng);
    if (kind < 15) s += "tap " + std::to_string(x()) + " " + std::to_string(y()) + "\n";
    else if (kind < 17) s += "swipe " + std::to_string(x()) + " " + std::to_string(y()) + " " + std::to_string(x()) +
                             " " + std::to_string(y()) + " 0.2\n";
    else if (kind < 18) s += "hold " + std::to_string(x()) + " " + std::to_string(y()) + " 1.3\n";
    else if (kind < 19) s += "key back\n";
    else s += "key menu\n";
    s += "wait " + std::to_string(std::uniform_int_distribution<int>(5, 60)(rng) / 100.0) + "\n";
  }
  return shot.empty() ? s : s + "screenshot " + shot + "\n";
}

// Runs the program headless on `dir` with the device language `lang` and a script; the stored values after.
std::map<std::string, int> RunScript(const std::string& dir, const char* lang, unsigned seed, const std::string& script) {
  std::ofstream(dir + "/s.txt") << script;
  auto r = RunProgram(BinaryDir() + "/app/corvelle", {"--headless", "--data-dir", dir, "--lang", lang, "--seed",
                                                      std::to_string(seed), "--script", dir + "/s.txt"});
  EXPECT_EQ(r.exitCode, 0) << lang << "\n" << r.output;
  return ReadStoreInts(dir + "/prefs.sqlite3");
}
}  // namespace

TEST(RandomInput, ThreeHundredInputsInTwoLanguagesEndCleanly) {
  for (auto [seed, lang] : {std::pair{3u, "en"}, std::pair{8u, "ja"}}) {
    const TempFolder folder("corvelle-random");
    const std::string& dir = folder.path();
    // The consent question and the fairness note are answered beforehand.
    ASSERT_TRUE(WriteStoreInts(dir + "/prefs.sqlite3", {{"GDPRAnswered", 1}, {"GDPRConsent", 1}, {"DontShowDisclaimer2", 1}}));
    auto v = RunScript(dir, lang, seed, RandomScript(seed, dir + "/end.png"));
    EXPECT_EQ(v["GameStartCount"], 1) << lang;
    EXPECT_EQ(v["PlayedOnce"], 1) << lang << ": the table was reached";
    EXPECT_GE(v["Cash"], 0) << lang;
    EXPECT_GE(v["Level"], 1) << lang;
    EXPECT_TRUE(v["deckCount"] == 1 || v["deckCount"] == 2 || v["deckCount"] == 4 || v["deckCount"] == 6 ||
                v["deckCount"] == 8)
        << lang << " " << v["deckCount"];
    int w = 0, h = 0;
    EXPECT_TRUE(ReadPngSize(dir + "/end.png", w, h)) << lang;
  }
}

TEST(RandomInput, ThreeHundredInputsRoamingTheLobbyOnALaterLaunchEndCleanly) {
  for (auto [seed, lang, language] : {std::tuple{5u, "fr", 4}, std::tuple{11u, "ru", 5}, std::tuple{2u, "en", 1}}) {
    const TempFolder folder("corvelle-roam");
    const std::string& dir = folder.path();
    // A returning player: the lobby stays on its main screen, and the fairness note is still due.
    ASSERT_TRUE(WriteStoreInts(dir + "/prefs.sqlite3", {{"GameStartCount", 3}, {"TotalRound", 20}, {"PlayedOnce", 1},
                                                         {"Language", language}, {"LanguageChosen", 1}, {"Level", 2},
                                                         {"HighestLevel", 2}, {"Cash", 5000}}));
    auto v = RunScript(dir, lang, seed, RandomScript(seed, "", "wait 1.5\n"));
    EXPECT_EQ(v["GameStartCount"], 4) << lang;
    EXPECT_EQ(v["Language"], language) << lang;
    EXPECT_GE(v["Cash"], 0) << lang;
    EXPECT_GE(v["Level"], 1) << lang;
    EXPECT_TRUE(v["Theme"] >= 0 && v["Theme"] <= 4) << lang << " " << v["Theme"];
    EXPECT_TRUE(v["CardTheme"] >= 0 && v["CardTheme"] <= 12) << lang << " " << v["CardTheme"];
    EXPECT_TRUE(v["ChipTheme"] >= 0 && v["ChipTheme"] <= 5) << lang << " " << v["ChipTheme"];
    for (const char* once : {"GDPRAnswered", "DontShowDisclaimer2", "DontRate"})
      EXPECT_TRUE(v[once] == 0 || v[once] == 1) << lang << " " << once << " " << v[once];
    // No screenshot is asked for: a roaming player may end the run through the quit question's YES.
  }
}
