// The table of bounded stored settings, walked row by row: every allowed value reads as itself, a value
// outside reads as the default with one log line and stays stored, and the cycles step in order.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/store/store.h"
#include "engine/testing/harness.h"
#include "shell/stored_settings.h"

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

}  // namespace
