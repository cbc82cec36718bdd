// Two launches of the desktop program, read back from the store file: the launch counter, the first-run
// defaults, the language, and the player's own settings kept by the second launch.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <map>
#include <optional>
#include <string>

#include "tests/e2e/run_program.h"

namespace {

std::string Corvelle() { return BinaryDir() + "/app/corvelle"; }

// The int values of a store file, by key.
std::map<std::string, int> ReadInts(const std::string& path) {
  std::map<std::string, int> values;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return values;
  }
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs WHERE type = 'int'", -1, &st, nullptr) == SQLITE_OK)
    while (sqlite3_step(st) == SQLITE_ROW)
      values[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] = sqlite3_column_int(st, 1);
  sqlite3_finalize(st);
  sqlite3_close(db);
  return values;
}

// Sets int values in a store file the way the player's own choices would have left them.
bool WriteInts(const std::string& path, const std::map<std::string, int>& values) {
  sqlite3* db = nullptr;
  bool ok = sqlite3_open(path.c_str(), &db) == SQLITE_OK;
  sqlite3_stmt* st = nullptr;
  ok = ok && sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES (?, 'int', ?)", -1, &st,
                                nullptr) == SQLITE_OK;
  for (const auto& [key, value] : values) {
    if (!ok) break;
    sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(st, 2, value);
    ok = sqlite3_step(st) == SQLITE_DONE;
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  return ok;
}

std::optional<int> Value(const std::map<std::string, int>& values, const std::string& key) {
  auto it = values.find(key);
  return it == values.end() ? std::nullopt : std::optional<int>(it->second);
}

TEST(Launch, FirstLaunchWritesDefaultsAndTheNextKeepsThePlayersSettings) {
  const std::string dir = MakeTempDir("corvelle-launch");
  const std::string prefs = dir + "/prefs.sqlite3";
  const std::vector<std::string> args = {"--headless", "--data-dir", dir, "--frames", "120", "--lang", "fr_FR"};

  auto first = RunProgram(Corvelle(), args);
  ASSERT_EQ(first.exitCode, 0) << first.output;
  auto values = ReadInts(prefs);
  const struct { const char* key; int value; } afterFirst[] = {
      {"GameStartCount", 1}, {"Theme", 1}, {"deckCount", 6}, {"PenetrationPercentage", 70}, {"Commission", 500},
      {"RulesReset", 1}, {"Language", 4}, {"LanguageChosen", 1}, {"TipOfTheDay", 0},   // -1, then the lobby's first day
      {"JustStarted", 0}, {"Level", 1}, {"TotalRound", 1},
  };
  for (const auto& e : afterFirst) EXPECT_EQ(Value(values, e.key), e.value) << e.key;

  // At the table the player chose two decks and Russian for the next launch.
  ASSERT_TRUE(WriteInts(prefs, {{"deckCount", 2}, {"ChangeLanguage", 1}, {"LanguageNextTime", 5}}));
  auto second = RunProgram(Corvelle(), args);
  ASSERT_EQ(second.exitCode, 0) << second.output;
  values = ReadInts(prefs);
  const struct { const char* key; int value; } afterSecond[] = {
      {"GameStartCount", 2}, {"Theme", 1}, {"deckCount", 2}, {"Commission", 500},
      {"Language", 5}, {"ChangeLanguage", 0}, {"LanguageChosen", 1},
  };
  for (const auto& e : afterSecond) EXPECT_EQ(Value(values, e.key), e.value) << e.key;
}

}  // namespace
