// A visit to the table in the desktop program: two rounds, the hand history, a new deck count from the
// rules panel, and the way out through the exit screen's Yes; the store file is read back after the
// next launch.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "tests/e2e/run_program.h"

namespace {

std::string Corvelle() { return BinaryDir() + "/app/corvelle"; }

}  // namespace

TEST(TableExit, TwoRoundsANewDeckCountAndYesAreKeptForTheNextLaunch) {
  std::string dir = MakeTempDir("corvelle-exit");
  std::string store = dir + "/prefs.sqlite3";
  // A first launch writes the defaults; then the learning mode is switched off so nothing pauses the
  // deal, and the level bonus too, so the chips kept are exactly the start plus the two rounds' results.
  auto first = RunProgram(Corvelle(), {"--headless", "--data-dir", dir, "--lang", "en", "--seconds", "1"});
  ASSERT_EQ(first.exitCode, 0) << first.output;
  ASSERT_EQ(ReadStoreInts(store)["deckCount"], 6);
  ASSERT_TRUE(WriteStoreInts(store, {{"HelpDisabled", 1}, {"LevelBonusDisabled", 1}, {"Cash", 1000}}));

  // 720x1280: chip 100 of the rack, the deal button (raised under the first round's hints), then the drawer's buttons; the rules card is drawn at
  // 0.81 of its size about the screen centre, so its deck-count value sits at (440, 554) and the exit
  // screen's Yes at (136, 1091).
  std::ofstream(dir + "/visit.txt") << "wait 2\n"
                                       "tap 418 1190\nwait 0.5\ntap 430 560\nwait 9\n"
                                       "tap 418 1190\nwait 0.5\ntap 430 680\nwait 9\n"
                                       "tap 51 51\nwait 0.8\ntap 61 170\nwait 1\n"
                                       "screenshot " << dir << "/history.png\n"
                                       "tap 61 170\nwait 0.8\ntap 61 380\nwait 1\ntap 440 554\nwait 0.5\n"
                                       "key back\nwait 0.8\nkey back\nwait 0.8\nkey back\nwait 3\n"
                                       "screenshot " << dir << "/exit.png\n"
                                       "tap 136 1091\nwait 1\n";
  auto visit = RunProgram(Corvelle(), {"--headless", "--data-dir", dir, "--scene", "Table", "--seed", "7",
                                       "--script", dir + "/visit.txt"});
  ASSERT_EQ(visit.exitCode, 0) << visit.output;

  auto next = RunProgram(Corvelle(), {"--headless", "--data-dir", dir, "--seconds", "1"});
  ASSERT_EQ(next.exitCode, 0) << next.output;
  auto v = ReadStoreInts(store);
  EXPECT_EQ(v["deckCount"], 8) << "the deck count chosen at the table";
  EXPECT_EQ(v["PenetrationPercentage"], 70);
  EXPECT_GE(v["TotalRound"], 2);
  EXPECT_NE(v["Hand0"], 0) << "the newest hand";
  EXPECT_NE(v["Hand1"], 0) << "the round before it";
  int net = v["CashDif0"] + v["CashDif1"];
  EXPECT_EQ(v["Cash"], 1000 + net) << "the chips kept on leaving";
  int w = 0, h = 0;
  EXPECT_TRUE(ReadPngSize(dir + "/history.png", w, h));
  EXPECT_TRUE(ReadPngSize(dir + "/exit.png", w, h));
}
