// The readers of the stored whole numbers. The bounded settings, walked row by row: every allowed value
// reads as itself, a value outside reads as the default with one log line and stays stored, and the cycles
// step in order. Then one table of every other key the game reads, each with the reader the game reads it
// through, against every kind of bad value: a number stored as text or as a decimal, a row the store cannot
// read, a negative and the 32-bit limits.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/store/store.h"
#include "engine/testing/harness.h"
#include "engine/time/time.h"
#include "lobby/lobby_keys.h"
#include "shell/shell_keys.h"
#include "shell/stored_settings.h"
#include "table/table_keys.h"

namespace {

using engine::PlayerPrefs;

class StoredSettingsTest : public ::testing::Test {
 protected:
  engine::Harness harness;
  int warnings = 0;
  void SetUp() override {
    engine::SetLogSink([this](engine::LogLevel, const std::string& line) { warnings += line.rfind("settings:", 0) == 0; });
  }
  void TearDown() override { engine::SetLogSink(nullptr); }
};

TEST_F(StoredSettingsTest, EveryRowReadsItsValuesAndTurnsOthersIntoItsDefault) {
  std::set<std::string> keys;
  for (const settings::BoundedSetting* s : settings::All()) {
    SCOPED_TRACE(s->key);
    warnings = 0;
    EXPECT_TRUE(keys.insert(s->key).second) << "one row per key";
    ASSERT_FALSE(s->values.empty());
    EXPECT_TRUE(settings::IsAllowed(*s, s->defaultValue)) << "the default is one of the values";

    for (int v : s->values) {
      PlayerPrefs::SetInt(s->key, v);
      EXPECT_EQ(settings::Read(*s), v);
    }
    EXPECT_EQ(warnings, 0);

    for (int bad : {s->values.back() + 1, s->values.front() - 1}) {
      if (settings::IsAllowed(*s, bad)) continue;
      warnings = 0;
      PlayerPrefs::SetInt(s->key, bad);
      EXPECT_EQ(settings::Read(*s), s->defaultValue) << bad;
      EXPECT_EQ(settings::Read(*s), s->defaultValue) << bad;
      EXPECT_EQ(warnings, 1) << "one line for " << bad << ", however often it is read";
      EXPECT_EQ(PlayerPrefs::GetInt(s->key), bad) << "the stored value stays";
    }

    // The cycle visits every value once, in order, and comes back to the first.
    int v = s->values.front();
    for (size_t i = 1; i <= s->values.size(); ++i) {
      v = settings::Next(*s, v);
      EXPECT_EQ(v, s->values[i % s->values.size()]);
    }
    PlayerPrefs::DeleteKey(s->key);
  }
}

TEST_F(StoredSettingsTest, RowsHoldTheGamesRules) {
  struct Case { const settings::BoundedSetting& s; const char* key; int defaultValue; std::vector<int> values; } cases[] = {
      {settings::kDeckCount, "deckCount", 6, {1, 2, 4, 6, 8}},
      {settings::kPenetrationPercentage, "PenetrationPercentage", 70, {20, 30, 40, 50, 60, 70, 80, 90, 100}},
      {settings::kCommission, "Commission", 500, {0, 275, 300, 400, 500}},
      {settings::kTheme, "Theme", 1, {0, 1, 2, 3, 4}},
      {settings::kCardTheme, "CardTheme", 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {settings::kChipTheme, "ChipTheme", 0, {0, 1, 2, 3, 4, 5}},
      {settings::kLanguage, "Language", 1, {0, 1, 2, 3, 4, 5, 6, 7}},
      {settings::kTipOfTheDay, "TipOfTheDay", 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
  };
  EXPECT_EQ(settings::All().size(), std::size(cases));
  for (const Case& c : cases) {
    EXPECT_STREQ(c.s.key, c.key);
    EXPECT_EQ(c.s.defaultValue, c.defaultValue) << c.key;
    EXPECT_EQ(c.s.values, c.values) << c.key;
  }
}

TEST_F(StoredSettingsTest, AnAbsentKeyReadsAsTheStoreReadsItAndAValueOutsideACycleStays) {
  EXPECT_EQ(settings::Read(settings::kCommission), 0) << "absent reads 0, an allowed commission";
  EXPECT_EQ(settings::Read(settings::kDeckCount), 6) << "absent, and 0 is no deck count";
  EXPECT_EQ(warnings, 0);
  struct Case { const settings::BoundedSetting& s; int from, to; } cases[] = {
      {settings::kDeckCount, 8, 1}, {settings::kDeckCount, 3, 3}, {settings::kDeckCount, 0, 0},
      {settings::kPenetrationPercentage, 100, 20}, {settings::kCommission, 500, 0}, {settings::kCommission, 450, 450},
      {settings::kLanguage, 7, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(settings::Next(c.s, c.from), c.to) << c.s.key << " from " << c.from;
}

// ---- every key the game reads, against every kind of bad value ----

// What the reader of a key makes of what is stored there.
struct Rule {
  const char* name;
  std::function<int(const std::string& key)> read;   // the reader the game reads the key through
  int notWhole;                                        // what text, a decimal or an unreadable row reads as
  std::function<int(int)> of;                          // what a stored whole number reads as; a change is logged
};

const Rule kCount{"a count", [](const std::string& k) { return settings::ReadCount(k); }, 0,
                  [](int v) { return v < 0 ? 0 : v; }};
const Rule kLevel{"a level", [](const std::string& k) { return settings::ReadLevel(k); }, 1,
                  [](int v) { return std::clamp(v, 1, 100); }};
const Rule kGamesCount{"the games count", [](const std::string&) { return settings::ReadGamesCount(); }, 0,
                       [](int v) { return std::clamp(v, 0, 4); }};
const Rule kFlag{"a flag", [](const std::string& k) { return settings::ReadFlag(k) ? 1 : 0; }, 0,
                 [](int v) { return v == 1 ? 1 : 0; }};
const Rule kPendingLanguage{"a pending language", [](const std::string&) { return settings::ReadPendingLanguage(); }, -1,
                             [](int v) { return v >= 0 && v <= 7 ? v : -1; }};
const Rule kWhole{"any whole number", [](const std::string& k) { return settings::ReadWhole(k); }, 0,
                  [](int v) { return v; }};
Rule Bounded(const settings::BoundedSetting& s) {
  return {"a bounded setting", [&s](const std::string&) { return settings::Read(s); }, s.defaultValue,
          [&s](int v) { return settings::IsAllowed(s, v) ? v : s.defaultValue; }};
}

struct KeyRule {
  std::string key;
  Rule rule;
};

// Every stored whole number the game reads, with its reader (the day keys and the history by example).
std::vector<KeyRule> EveryKey() {
  std::vector<KeyRule> rows;
  for (const settings::BoundedSetting* s : settings::All()) rows.push_back({s->key, Bounded(*s)});
  for (const char* k : {keys::Level, keys::HighestLevel}) rows.push_back({k, kLevel});
  for (const char* k : {keys::Cash, keys::GameStartCount, keys::TotalRound, keys::TotalTime, keys::TotalBet, keys::TotalWin,
                        keys::TotalLoss, keys::TotalPush, keys::TotalNatural, keys::PlayerNaturals, keys::BankerNaturals,
                        keys::PlayerPairs, keys::BankerPairs, keys::TieHands, keys::PlayerHandWins, keys::BankerHandWins,
                        keys::LongestStreak, keys::WinCount, keys::TotalWatchCount, keys::HighestCash})
    rows.push_back({k, kCount});
  rows.push_back({shell_keys::AvailableGameCount, kGamesCount});
  rows.push_back({shell_keys::LanguageNextTime, kPendingLanguage});
  for (const char* k : {shell_keys::RulesReset, shell_keys::ChangeLanguage, shell_keys::LanguageChosen, shell_keys::JustStarted,
                        shell_keys::OnceAuthenticated, shell_keys::TwitterFollow, shell_keys::FacebookLike,
                        shell_keys::WatchedAd, shell_keys::GDPRConsent, shell_keys::GDPRAnswered,
                        shell_keys::NotificationsDisabled, shell_keys::PlayedOnce, keys::HelpDisabled,
                        keys::LevelBonusDisabled, keys::CardTotalDisabled, keys::CanOfferRate, keys::SelectingShown,
                        keys::BettingShown, keys::RetrieveAllShown, keys::RebetShown, keys::AllInShown,
                        keys::LeftCardsShown, keys::SwingRetrieveShown, keys::ValueCalculationShown,
                        lobby_keys::DontShowDisclaimer2, lobby_keys::DontRate, lobby_keys::BonusesCheckedOut,
                        lobby_keys::ShopCheckedOut, lobby_keys::WrenfieldScreenShown, lobby_keys::TallowinScreenShown,
                        lobby_keys::TallowinInstalled, lobby_keys::WrenfieldInstalled, lobby_keys::BrimbleInstalled})
    rows.push_back({k, kFlag});
  for (std::string k : {engine::DayKey(engine::DateTime::Now()), std::string(keys::Hand) + "0",
                        std::string(keys::CashDif) + "29", std::string(keys::Volume), std::string(keys::UseHandGestures),
                        std::string(keys::UseTouchGestures)})
    rows.push_back({k, kWhole});
  return rows;
}

class StoredValuesTest : public ::testing::Test {
 protected:
  engine::Harness harness;
  int lines = 0;
  void SetUp() override {
    settings::ForgetLoggedValues();
    engine::SetLogSink([this](engine::LogLevel, const std::string& line) { lines += line.rfind("settings:", 0) == 0; });
  }
  void TearDown() override { engine::SetLogSink(nullptr); }
};

TEST_F(StoredValuesTest, EveryKeyReadsEachBadValueByItsRuleWithOneLinePerStart) {
  using engine::StoredType;
  const struct { const char* name; std::function<void(const std::string&)> store; StoredType type; int whole; } bad[] = {
      {"a number as text", [](const std::string& k) { PlayerPrefs::SetString(k, "1"); }, StoredType::String, 0},
      {"a decimal", [](const std::string& k) { PlayerPrefs::SetFloat(k, 1.0f); }, StoredType::Float, 0},
      {"a negative", [](const std::string& k) { PlayerPrefs::SetInt(k, -5); }, StoredType::Int, -5},
      {"the lowest", [](const std::string& k) { PlayerPrefs::SetInt(k, INT_MIN); }, StoredType::Int, INT_MIN},
      {"the highest", [](const std::string& k) { PlayerPrefs::SetInt(k, INT_MAX); }, StoredType::Int, INT_MAX},
  };
  for (const KeyRule& row : EveryKey()) {
    for (const auto& b : bad) {
      SCOPED_TRACE(row.key + " (" + row.rule.name + ") holding " + b.name);
      PlayerPrefs::DeleteAll();
      b.store(row.key);
      const bool isWhole = b.type == StoredType::Int;
      const int expected = isWhole ? row.rule.of(b.whole) : row.rule.notWhole;
      const bool logged = !isWhole || expected != b.whole;
      lines = 0;
      EXPECT_EQ(row.rule.read(row.key), expected);
      EXPECT_EQ(row.rule.read(row.key), expected);
      EXPECT_EQ(lines, logged ? 1 : 0) << "one line however often it is read";
      settings::ForgetLoggedValues();
      row.rule.read(row.key);
      EXPECT_EQ(lines, logged ? 2 : 0) << "and one more at the next start";
      EXPECT_EQ(PlayerPrefs::TypeOf(row.key), b.type) << "the stored value stays";
      if (isWhole) {
        EXPECT_EQ(PlayerPrefs::GetInt(row.key), b.whole);
      }
    }
  }
}

// A row the store cannot read (here an int whose value is a word) reads as the key's rule reads another
// type, not as absent: an unreadable "Language" is English, not the Turkish an absent 0 would be.
TEST_F(StoredValuesTest, EveryKeyReadsAnUnreadableRowAsTheDefaultAndKeepsIt) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("corvelle-stored-values-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string path = (dir / "prefs.sqlite3").string();
  const std::vector<KeyRule> rows = EveryKey();
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value NOT NULL)", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO prefs VALUES(?1, 'int', 'abc')", -1, &insert, nullptr);
    for (const KeyRule& row : rows) {
      sqlite3_bind_text(insert, 1, row.key.c_str(), -1, SQLITE_TRANSIENT);
      EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE);
      sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
  ASSERT_TRUE(PlayerPrefs::Open(path));
  for (const KeyRule& row : rows) {
    SCOPED_TRACE(row.key + " (" + row.rule.name + ")");
    lines = 0;
    EXPECT_EQ(PlayerPrefs::TypeOf(row.key), engine::StoredType::Unreadable);
    EXPECT_FALSE(PlayerPrefs::HasKey(row.key));
    EXPECT_EQ(row.rule.read(row.key), row.rule.notWhole);
    EXPECT_EQ(lines, 1);
  }
  PlayerPrefs::SetInt(keys::Cash, 5);   // a write replaces the row; the others stay as they were
  PlayerPrefs::Close();
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* count = nullptr;
  sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM prefs WHERE value = 'abc'", -1, &count, nullptr);
  ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(count, 0), static_cast<int>(rows.size()) - 1);
  sqlite3_finalize(count);
  sqlite3_close(db);
  fs::remove_all(dir);
}

// A key that two readers meet (the rules panel shows a table rule as it is stored, the daily bonus reads the
// tip as stored before its bounded reading, the games list compares its count as stored) is logged once per
// start, however the readers take turns.
TEST_F(StoredValuesTest, AKeyTwoReadersMeetIsLoggedOncePerStart) {
  const struct {
    const char* key;
    int bad;
    std::function<int()> strict;   // the reader that finds the value bad
  } cases[] = {
      {keys::DeckCount, 3, [] { return settings::Read(settings::kDeckCount); }},
      {shell_keys::TipOfTheDay, 40, [] { return settings::Read(settings::kTipOfTheDay); }},
      {shell_keys::AvailableGameCount, 7, [] { return settings::ReadGamesCount(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    PlayerPrefs::DeleteAll();
    settings::ForgetLoggedValues();
    PlayerPrefs::SetInt(c.key, c.bad);
    lines = 0;
    c.strict();
    EXPECT_EQ(settings::ReadWhole(c.key), c.bad) << "the value as stored";
    c.strict();
    EXPECT_EQ(lines, 1);
  }
}

// A counter raised at the 32-bit limit stays there, and one stored below 0 counts on from 0.
TEST_F(StoredValuesTest, ARaisedCounterHoldsAtTheLimit) {
  const struct { int stored; int64_t by; int expected; } cases[] = {
      {INT_MAX, 1, INT_MAX}, {INT_MAX - 1, 5, INT_MAX}, {-7, 1, 1}, {INT_MIN, 3, 3}, {4, 3600, 3604}, {0, 1, 1}};
  for (const auto& c : cases) {
    PlayerPrefs::SetInt(keys::GameStartCount, c.stored);
    EXPECT_EQ(settings::AddToCount(keys::GameStartCount, c.by), c.expected) << c.stored << " + " << c.by;
    EXPECT_EQ(PlayerPrefs::GetInt(keys::GameStartCount), c.expected);
  }
  PlayerPrefs::SetString(keys::TotalRound, "many");
  EXPECT_EQ(settings::AddToCount(keys::TotalRound), 1) << "text counts as 0, and the write replaces it";
  EXPECT_EQ(PlayerPrefs::TypeOf(keys::TotalRound), engine::StoredType::Int);
}

}  // namespace
