// The lobby in the desktop program: a first launch goes by itself from the lobby to the learning-mode
// question, flies to the table, plays a round and comes back through the exit screen's Yes; the next
// launch stays on the main lobby screen. The store file is read with SQLite after each run.
#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <map>
#include <string>

#include "tests/e2e/run_program.h"

namespace {

std::string Corvelle() { return BinaryDir() + "/app/corvelle"; }

// At 720x1280 the to-the-table screen is drawn at 0.81 about the screen centre, so the learning-mode
// question's NO sits at (484.4, 888.8). The table's taps are those of a first visit with 1,000 chips: chip
// 100 of the rack, then the deal button raised under the first round's hints; Back opens the exit
// screen, whose Yes is at (136, 1091).
std::string VisitScript(const std::string& dir) {
  return "wait 1\n"
         "key back\n"   // the first day's bonus popup closes without crediting anything
         "wait 1\n"
         "screenshot " + dir + "/question.png\n"
         "tap 484.4 888.8\n"
         "wait 4\n"
         "tap 418 1190\nwait 0.5\ntap 430 560\nwait 9\n"
         "key back\nwait 3\n"
         "screenshot " + dir + "/exit.png\n"
         "tap 136 1091\nwait 2\n"
         "screenshot " + dir + "/lobby.png\n";
}

}  // namespace

TEST(Lobby, FirstLaunchFliesToTheTablePlaysARoundAndComesBackThenTheNextLaunchStays) {
  for (const char* lang : {"en", "tr"}) {
    const TempFolder folder("corvelle-lobby");
    const std::string& dir = folder.path();
    const std::string store = dir + "/prefs.sqlite3";
    // The consent question and the fairness note are answered beforehand; the level bonus is off so the
    // chips kept are exactly the start plus the round's result.
    ASSERT_TRUE(WriteStoreInts(store, {{"GDPRAnswered", 1}, {"GDPRConsent", 1}, {"DontShowDisclaimer2", 1},
                                       {"Cash", 1000}, {"LevelBonusDisabled", 1}}));
    std::ofstream(dir + "/visit.txt") << VisitScript(dir);
    auto visit = RunProgram(Corvelle(), {"--headless", "--data-dir", dir, "--lang", lang, "--seed", "5", "--script",
                                         dir + "/visit.txt"});
    ASSERT_EQ(visit.exitCode, 0) << lang << "\n" << visit.output;
    auto v = ReadStoreInts(store);
    EXPECT_EQ(v["GameStartCount"], 1) << lang;
    EXPECT_EQ(v["JustStarted"], 0) << lang;
    EXPECT_EQ(v["HelpDisabled"], 1) << lang << ": NO to the learning mode";
    EXPECT_EQ(v["PlayedOnce"], 1) << lang << ": the table was reached";
    EXPECT_GE(v["TotalRound"], 1) << lang;
    EXPECT_NE(v["Hand0"], 0) << lang << ": a round was played";
    EXPECT_EQ(v["Cash"], 1000 + v["CashDif0"]) << lang << ": the daily bonus was closed by Back, unpaid";
    EXPECT_EQ(v["BonusDate"], TodaysDay()) << lang;
    EXPECT_EQ(v["FacebookLike"], 1) << lang;
    for (const char* shot : {"/question.png", "/exit.png", "/lobby.png"}) {
      int w = 0, h = 0;
      EXPECT_TRUE(ReadPngSize(dir + shot, w, h)) << lang << shot;
      EXPECT_EQ(w, 720);
      EXPECT_EQ(h, 1280);
    }

    auto next = RunProgram(Corvelle(), {"--headless", "--data-dir", dir, "--lang", lang, "--seconds", "3",
                                        "--screenshot", dir + "/second.png"});
    ASSERT_EQ(next.exitCode, 0) << lang << "\n" << next.output;
    auto after = ReadStoreInts(store);
    EXPECT_EQ(after["GameStartCount"], 2) << lang;
    EXPECT_EQ(after["TotalRound"], v["TotalRound"]) << lang << ": no table on a later launch without a press";
    EXPECT_EQ(after["Hand1"], 0) << lang;
    EXPECT_EQ(after["Cash"], v["Cash"]) << lang << ": the same day pays no second daily bonus";
    int w = 0, h = 0;
    EXPECT_TRUE(ReadPngSize(dir + "/second.png", w, h)) << lang;
  }
}
