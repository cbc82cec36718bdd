// The table with bad stored values: a level outside 1 to 100, points at the 32-bit limits, and keys of
// another type. What the player would notice (the level ring, the level and its bonuses, the felt's
// pictures, the language, the chips) stays sound, each bad key is logged once for the whole start-up
// however many pieces read it, and the stored values stay as they were.
#include <climits>
#include <functional>
#include <map>

#include "engine/gui/gui.h"
#include "engine/resources/resources.h"
#include "shell/stored_settings.h"
#include "table/bet_glow.h"
#include "table/level_ring.h"
#include "table/table_felt.h"
#include "table/table_labels.h"
#include "tests/table/table_fixture.h"

namespace {

class StoredValuesTableTest : public TableTest {
 protected:
  std::map<std::string, int> linesPerKey;   // "settings:" lines by the key they name
  void SetUp() override {
    TableTest::SetUp();
    settings::ForgetLoggedValues();
    engine::SetLogSink([this](engine::LogLevel, const std::string& line) {
      const std::string prefix = "settings: stored ";
      if (line.rfind(prefix, 0) == 0) ++linesPerKey[line.substr(prefix.size(), line.find(' ', prefix.size()) - prefix.size())];
    });
  }
  LifeBar* Ring() {
    engine::GameObject* o = engine::FindWithTag("LevelBar");
    return o ? o->GetComponent<LifeBar>() : nullptr;
  }
  // Starts a fresh table over the store as it is now and lets it run a second.
  void Visit() {
    linesPerKey.clear();
    StartTable();
    Frames(1);
  }
};

// Ways of storing a bad value under a key.
struct BadValue {
  const char* name;
  std::function<void(const char*)> store;
};
const BadValue kAsText{"text", [](const char* k) { engine::PlayerPrefs::SetString(k, "7"); }};
const BadValue kAsDecimal{"a decimal", [](const char* k) { engine::PlayerPrefs::SetFloat(k, 7.0f); }};
BadValue Whole(int v) {
  return {"a whole number", [v](const char* k) { engine::PlayerPrefs::SetInt(k, v); }};
}

TEST_F(StoredValuesTableTest, ALevelOutsideOneToHundredShowsTheNearestOnTheRing) {
  const struct { BadValue bad; int level; } cases[] = {
      {Whole(INT_MAX), 100}, {Whole(101), 100}, {Whole(INT_MIN), 1}, {Whole(-3), 1},
      {Whole(0), 1},         {kAsText, 1},      {kAsDecimal, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.bad.name) + " reading " + std::to_string(c.level));
    Store(keys::Points, 0);
    c.bad.store(keys::Level);
    const engine::StoredType stored = engine::PlayerPrefs::TypeOf(keys::Level);
    Visit();
    EXPECT_EQ(deck->level, c.level);
    ASSERT_NE(Ring(), nullptr);
    EXPECT_EQ(Ring()->level, c.level);
    EXPECT_TRUE(engine::GUI::FindButtonByText(std::to_string(c.level))) << "the ring's number";
    EXPECT_GE(Ring()->Cutoff(), 0.f);
    EXPECT_LE(Ring()->Cutoff(), 1.f);
    EXPECT_EQ(linesPerKey["Level"], 1);
    EXPECT_EQ(engine::PlayerPrefs::TypeOf(keys::Level), stored) << "the stored value stays";
    TearDown();
    SetUp();
  }
}

// Points far beyond what any round leaves, or below 0, read as 0: the level does not walk up through its
// bonuses (or down to 1) frame by frame. Points that play can leave (a won round's points above a full
// level) are kept and still raise the level.
TEST_F(StoredValuesTableTest, PointsAtEitherLimitNeitherWalkTheLevelNorPayItsBonuses) {
  const struct { int level; BadValue bad; int pointsRead; int levelAfter; bool logged; } cases[] = {
      {5, Whole(INT_MAX), 0, 5, true},   {1, Whole(INT_MAX), 0, 1, true}, {5, Whole(INT_MIN), 0, 5, true},
      {5, Whole(-1), 0, 5, true},        {5, kAsText, 0, 5, true},        {5, kAsDecimal, 0, 5, true},
      {1, Whole(150), 150, 2, false},    {5, Whole(530), 530, 6, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + ", points as " + c.bad.name);
    Store(keys::Level, c.level);
    Store(keys::HighestLevel, c.level);
    c.bad.store(keys::Points);
    linesPerKey.clear();
    StartTable();
    EXPECT_FLOAT_EQ(deck->points, static_cast<float>(c.pointsRead));
    Frames(3);
    EXPECT_EQ(deck->level, c.levelAfter);
    EXPECT_EQ(Stored(keys::HighestLevel), c.levelAfter);
    const int bonuses = c.levelAfter - c.level;   // one level bonus of L x 10 x 100 per new level
    EXPECT_EQ(Stored(keys::Cash), 10000 + bonuses * c.levelAfter * 10 * 100);
    EXPECT_EQ(linesPerKey["Points"], c.logged ? 1 : 0);
    TearDown();
    SetUp();
  }
}

// Keys of another type read as their defaults: the Azure felt's glow and labels, the English texts, no
// chips. Every piece that reads a key reads it alike, and the whole start-up logs each key once.
TEST_F(StoredValuesTableTest, KeysOfAnotherTypeReadAsTheirDefaultsWithOneLineEach) {
  for (const BadValue& bad : {kAsText, kAsDecimal, Whole(9)}) {
    SCOPED_TRACE(bad.name);
    engine::SceneManager::Register("Start", 0, [] { EnsureTablePersistentObjects(); });
    bad.store(keys::Theme);
    bad.store(keys::Language);
    if (bad.name != std::string("a whole number")) bad.store(keys::Cash);
    else Store(keys::Cash, INT_MIN);
    linesPerKey.clear();
    engine::SceneManager::LoadNow("Start");   // the launch makes the kept felt and labels
    harness->Frame();
    StartTable();
    Frames(1);
    EXPECT_EQ(deck->theme, 1);
    EXPECT_EQ(deck->styleBetGlow->normal.backgroundPath, "Labels/betGlow");
    EXPECT_EQ(deck->bigScript->GetComponent<engine::SpriteRenderer>()->sprite,
              engine::Resources::Load<engine::Sprite>(BetGlowPicturePath(1)));
    ASSERT_NE(TableLabels::labelInstance, nullptr);
    EXPECT_EQ(TableLabels::labelInstance->betCirclePlayer->GetComponent<engine::SpriteRenderer>()->sprite,
              engine::Resources::Load<engine::Sprite>(BetCirclePicturePath(1)));
    EXPECT_EQ(deck->language, 1);
    EXPECT_EQ(deck->cash, 0);
    for (const char* key : {"Theme", "Language", "Cash"}) EXPECT_EQ(linesPerKey[key], 1) << key;
    TearDown();
    SetUp();
  }
}

}  // namespace
