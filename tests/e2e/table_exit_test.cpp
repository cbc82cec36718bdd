// A visit to the table in the desktop program: two rounds, the hand history, a new deck count from the
// rules panel, and the way out through the exit screen's Yes; the store file is read back after the
// next launch.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <map>
#include <string>

#include "tests/e2e/run_program.h"

namespace {

std::string Corvelle() { return BinaryDir() + "/app/corvelle"; }

std::map<std::string, int> ReadInts(const std::string& path) {
  std::map<std::string, int> values;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs WHERE type = 'int'", -1, &st, nullptr) == SQLITE_OK)
      while (sqlite3_step(st) == SQLITE_ROW)
        values[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] = sqlite3_column_int(st, 1);
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return values;
}

bool WriteInt(const std::string& path, const std::string& key, int value) {
  sqlite3* db = nullptr;
  sqlite3_stmt* st = nullptr;
  bool ok = sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
            sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES (?, 'int', ?)", -1, &st,
                               nullptr) == SQLITE_OK;
  if (ok) {
    sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(st, 2, value);
    ok = sqlite3_step(st) == SQLITE_DONE;
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  return ok;
}

}  // namespace

TEST(TableExit, TwoRoundsANewDeckCountAndYesAreKeptForTheNextLaunch) {
  std::string dir = MakeTempDir("corvelle-exit");
  std::string store = dir + "/prefs.sqlite3";
  // A first launch writes the defaults; the learning mode is then switched off so nothing pauses the deal,
  auto first = RunProgram(Corvelle(), {"--headless", "--data-dir", dir, "--lang", "en", "--seconds", "1"});
  ASSERT_EQ(first.exitCode, 0) << first.output;
  ASSERT_EQ(ReadInts(store)["deckCount"], 6);
  ASSERT_TRUE(WriteInt(store, "HelpDisabled", 1));
  // No level bonus either, so the chips kept are exactly the start plus the two rounds' results.
  ASSERT_TRUE(WriteInt(store, "LevelBonusDisabled", 1));
  ASSERT_TRUE(WriteInt(store, "Cash", 1000));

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
  auto v = ReadInts(store);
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
