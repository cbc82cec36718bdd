// The table's balance on disk: every change of "Cash" (the stakes taken at the deal, a settled round, a
// level, restart or video bonus, leaving) is committed with the keys written with it before the frame that
// made it ends, so a program killed at any later moment keeps what the table showed.
#include <functional>
#include <string>

#include "engine/scenes/scenes.h"
#include "tests/table/table_fixture.h"

namespace {

const std::vector<std::string> kPlayerNineOverFive = {"10", "jack", "9", "5"};

class BalanceCommitTest : public TableTest {
 protected:
  static int Committed(const std::string& key) { return engine::PlayerPrefs::CommittedInt(key, -1); }
  // A round of 500 on the Player, dealt and not yet settled.
  void Deal() {
    RunUntilBetting();
    Stack(kPlayerNineOverFive);
    Bet(Deck::Player, 500);
    ASSERT_TRUE(deck->CommitRound());
  }
};

TEST_F(BalanceCommitTest, EveryChangeOfTheBalanceIsOnDiskWithItsKeysWhenItsFrameEnds) {
  struct Case {
    const char* name;
    int cashAtStart;
    std::function<void()> act;
    int cash;                         // the balance afterwards
    std::vector<std::string> with;    // keys written with it, committed as they are in the cache
  };
  const Case cases[] = {
      {"the stakes taken at the deal", 10000, [this] { Deal(); }, 9500, {"14/03/2026"}},
      {"a settled round", 10000,
       [this] {
         Deal();
         for (int i = 0; i < 1000 && !deck->outcomeDisplayed; ++i) harness->Frame();
         ASSERT_TRUE(deck->outcomeDisplayed);
       },
       10500, {"Hand0", "CashDif0", keys::TotalWin, keys::PlayerHandWins, keys::HighestCash}},
      {"a level bonus", 10000,
       [this] {
         Store(keys::HighestLevel, 2);
         deck->level = 2;
         deck->points = 201;
         deck->showCooldown = -1;
         deck->LevelStep();
       },
       10000 + 3000, {keys::Level, keys::HighestLevel, keys::Points}},
      {"a restart bonus", 0,
       [this] {
         deck->bankrupt = true;
         harness->Frame();
       },
       1000, {"14/03/2026"}},
      {"a video bonus", 10000, [this] { deck->OnVideoFinished(true); }, 10000 + 5000, {keys::TotalWatchCount}},
      {"leaving with stakes not dealt", 10000,
       [this] {
         RunUntilBetting();
         Bet(Deck::Banker, 50);
         deck->points = 30;
         deck->LeaveTable();
       },
       10000, {keys::Points}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Resize(720, 1280);   // a fresh table and store
    engine::SceneManager::Register("MainMenu", 1, [] {});
    Store(keys::Cash, c.cashAtStart);
    Store(keys::Level, 1);
    StartTable();
    c.act();
    EXPECT_EQ(Stored(keys::Cash), c.cash);
    EXPECT_EQ(Committed(keys::Cash), c.cash) << "the balance on disk";
    for (const std::string& key : c.with) EXPECT_EQ(Committed(key), Stored(key)) << key;
    EXPECT_FALSE(engine::PlayerPrefs::HasPendingChanges()) << "everything written with it is committed";
  }
}

}  // namespace
