// The table played from the screen by the desktop program: chips from the rack, the Deal button, the
// round dealt and settled, and what the store holds afterwards.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <map>
#include <string>

#include "tests/e2e/run_program.h"

namespace {

std::string Corvelle() { return BinaryDir() + "/app/corvelle"; }

// Writes integer settings into a fresh store file, the way the program keeps them.
void SeedStore(const std::string& path, const std::map<std::string, int>& values) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db,
                         "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL "
                         "CHECK (type IN ('int','float','string')), value NOT NULL)",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO prefs(key, type, value) VALUES(?1, 'int', ?2)", -1, &st, nullptr);
  for (auto& [key, value] : values) {
    sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(st, 2, value);
    EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
}

int StoredInt(const std::string& path, const std::string& key) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return -1;
  sqlite3_stmt* st = nullptr;
  int value = -1;
  sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &st, nullptr);
  sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
  if (sqlite3_step(st) == SQLITE_ROW) value = sqlite3_column_int(st, 0);
  sqlite3_finalize(st);
  sqlite3_close(db);
  return value;
}

}  // namespace

TEST(TablePlay, ChipsDealAndPayoutReachTheStore) {
  const TempFolder folder("corvelle-table-play");
  const std::string& dir = folder.path();
  // A returning English player with 10,000 chips whose first hints are done and learning mode off.
  SeedStore(dir + "/prefs.sqlite3", {{"Cash", 10000}, {"Language", 1}, {"TotalRound", 100}, {"HelpDisabled", 1},
                                     {"SelectingShown", 1}, {"BettingShown", 1}, {"Commission", 500},
                                     {"deckCount", 6}, {"PenetrationPercentage", 70}, {"TipOfTheDay", 3}});
  // At 720x1280 (panel scale 0.9) the rack is scaled by 0.95 x 0.9 about (360, 1152). With 10,000 in hand
  // it offers 10 .. 10,000 and its third slot is 100; with 9,900 left it offers 5 .. 1,000 and the same
  // slot is 50. The Deal button's centre is (360, 0.475 H + 0.06 H).
  std::ofstream(dir + "/play.txt") << "wait 1.5\n"
                                      "tap 311.5 1187.6\n"
                                      "wait 0.3\n"
                                      "tap 311.5 1187.6\n"
                                      "wait 0.5\n"
                                      "screenshot " << dir << "/bet.png\n"
                                      "tap 360 685\n"
                                      "wait 6\n";
  auto r = RunProgram(Corvelle(), {"--headless", "--size", "720x1280", "--scene", "Table", "--data-dir", dir,
                                   "--script", dir + "/play.txt", "--screenshot", dir + "/end.png"});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  for (const char* shot : {"/bet.png", "/end.png"}) {
    int w = 0, h = 0;
    ASSERT_TRUE(ReadPngSize(dir + shot, w, h)) << shot;
    EXPECT_EQ(w, 720);
    EXPECT_EQ(h, 1280);
  }
  const std::string store = dir + "/prefs.sqlite3";
  EXPECT_EQ(StoredInt(store, "TotalRound"), 101);
  int hand = StoredInt(store, "Hand0");
  ASSERT_GE(hand, 10000) << r.output;
  ASSERT_LE(hand, 19999);
  // 150 on the Player: a Player win pays 150, a tie gives the stake back, a Banker win loses it.
  int outcome = hand / 100 % 10;
  int expected = outcome == 1 ? 10150 : outcome == 0 ? 10000 : 9850;
  EXPECT_EQ(StoredInt(store, "Cash"), expected) << "hand " << hand;
}
