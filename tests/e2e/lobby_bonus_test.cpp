// Lobby visits in the desktop program with a store file prepared beforehand: the day's first visit shows
// the daily bonus, COLLECT credits it, a swipe flicks the play chip into a spin bonus, and the store file
// read back holds both credits in "Cash" and in today's day key; the video bonus watched from the bonuses
// screen, online and offline.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/time/time.h"
#include "tests/e2e/run_program.h"

namespace {

std::string Corvelle() { return BinaryDir() + "/app/corvelle"; }

// The values of the analytics events of this name, in order.
std::vector<int64_t> EventValues(const std::string& file, const std::string& name) {
  std::vector<int64_t> values;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
    if (event.is_object() && event.value("event", "") == name) values.push_back(event["params"].value("event_value", 0));
  }
  return values;
}

}  // namespace

TEST(LobbyBonuses, TheDailyBonusIsCollectedAndASwipedChipEarnsTheSpinBonus) {
  const TempFolder folder("corvelle-lobby-bonus");
  const std::string& dir = folder.path();
  const std::string store = dir + "/prefs.sqlite3";
  // A returning level-2 player whose last daily bonus was yesterday and last spin bonus four hours ago.
  const engine::DateTime now = engine::DateTime::Now();
  const std::string lastSpin = now.AddSeconds(-4 * 3600).Format("yyyy-MM-dd HH:mm:ss");
  ASSERT_TRUE(WriteStoreInts(store, {{"GameStartCount", 4}, {"GDPRAnswered", 1}, {"GDPRConsent", 1},
                                     {"DontShowDisclaimer2", 1}, {"BonusDate", now.AddDays(-1).day}, {"Level", 2},
                                     {"HighestLevel", 2}, {"Cash", 1000}, {"TotalRound", 10}}));
  ASSERT_TRUE(WriteStoreStrings(store, {{"SpinBonusTime", lastSpin}}));

  // 720x1280, panels at 0.9 about the centre: COLLECT's centre lands at (222, 951). The swipe starts on the
  // chip right of its pivot (360, 512) and turns clockwise, ending beyond the chip so it is no press of play.
  std::ofstream(dir + "/visit.txt") << "wait 2\n"
                                       "screenshot " << dir << "/daily.png\n"
                                       "tap 222 951\nwait 1.5\n"
                                       "swipe 480 400 620 700 0.15\nwait 7\n"
                                       "screenshot " << dir << "/spin.png\n"
                                       "wait 0.5\n";
  auto visit = RunProgram(Corvelle(), {"--headless", "--data-dir", dir, "--lang", "en", "--seed", "3", "--script",
                                       dir + "/visit.txt"});
  ASSERT_EQ(visit.exitCode, 0) << visit.output;

  const auto v = ReadStoreInts(store);
  const std::string dayKey = engine::DayKey(engine::DateTime::Now());
  ASSERT_EQ(v.count(dayKey), 1u) << "today's earnings under " << dayKey;
  const std::vector<int64_t> spins = EventValues(dir + "/analytics.jsonl", "Earned Bonus Amount");
  ASSERT_EQ(spins.size(), 1u) << "one spin bonus credited";
  const int64_t spin = spins[0];
  EXPECT_GT(spin, 0);
  EXPECT_EQ(spin % (10 * 2 * 10), 0) << "10 units a tick x level 2 x factor 10";
  const int64_t daily = v.at(dayKey) - spin;
  EXPECT_TRUE(daily == 2 * 5000 || daily == 2 * 10000 || daily == 2 * 25000) << "the daily bonus of level 2: " << daily;
  EXPECT_EQ(v.at("Cash"), 1000 + daily + spin);
  EXPECT_EQ(v.at("BonusDate"), engine::DateTime::Now().day);
  EXPECT_NE(ReadStoreString(store, "SpinBonusTime"), lastSpin) << "the new spin bonus's time";
  int w = 0, h = 0;
  EXPECT_TRUE(ReadPngSize(dir + "/daily.png", w, h));
  EXPECT_TRUE(ReadPngSize(dir + "/spin.png", w, h));
}

// The bonuses screen's video, watched to its end on the local provider in game time: the credit, "WatchedAd"
// and "TotalWatchCount" reach the store. Offline, "Watch!" says so and pays nothing. The network state is
// set in corvelle.ini, so the run does not depend on the test machine's network.
TEST(LobbyBonuses, TheVideoBonusIsWatchedToItsEndOnlineAndRefusedOffline) {
  struct Case { const char* offline; const char* shown; int paid; } cases[] = {
      {"0", "You earned $15.0K!", 3 * 10 * 500},   // level 3 x factor 10 x the video's 500, one game installed
      {"1", "Check your internet connection!", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("offline = ") + c.offline);
    const TempFolder folder("corvelle-video");
    const std::string& dir = folder.path();
    const std::string store = dir + "/prefs.sqlite3";
    std::ofstream(dir + "/corvelle.ini") << "offline = " << c.offline << "\n";
    // A returning level-3 player for whom no start-up popup is due.
    ASSERT_TRUE(WriteStoreInts(store, {{"GameStartCount", 4}, {"GDPRAnswered", 1}, {"GDPRConsent", 1},
                                       {"DontShowDisclaimer2", 1}, {"BonusDate", TodaysDay()}, {"Level", 3},
                                       {"HighestLevel", 3}, {"Cash", 10000}, {"TotalRound", 100}, {"PlayedOnce", 1}}));
    // 720x1280: the earn-chips button (652, 1204); on the bonuses screen "Watch!" (360, 506) under the panel's
    // scale. The local video lasts five seconds.
    std::ofstream(dir + "/watch.txt") << "wait 2.5\ntap 652 1204\nwait 1.5\ntap 360 506\nwait 1\n"
                                         "texts " << dir << "/playing.txt\nwait 5\ntexts " << dir << "/after.txt\n";
    auto run = RunProgram(Corvelle(), {"--headless", "--data-dir", dir, "--lang", "en", "--script", dir + "/watch.txt"});
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const std::string playing = ReadText(dir + "/playing.txt"), after = ReadText(dir + "/after.txt");
    EXPECT_EQ(playing.find("Rewarded video") != std::string::npos, c.paid > 0) << playing;
    EXPECT_TRUE((c.paid > 0 ? after : playing).find(c.shown) != std::string::npos) << playing << after;
    auto v = ReadStoreInts(store);
    EXPECT_EQ(v["Cash"], 10000 + c.paid);
    EXPECT_EQ(v["WatchedAd"], c.paid > 0 ? 1 : 0);
    EXPECT_EQ(v["TotalWatchCount"], c.paid > 0 ? 1 : 0);
  }
}
