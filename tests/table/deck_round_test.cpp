// Whole rounds through the frame loop: the end of round and the table clear on their clock, the stored
// statistics and reports of a round, "TotalRound" and the first-rounds choice across visits, achievements,
// and leaving the table.
#include "engine/loop/loop.h"

#include "tests/table/table_fixture.h"

namespace {
const std::vector<std::string> kPlayerNineOverFive = {"10", "jack", "9", "5"};
const std::vector<std::string> kBankerNineOverSix = {"10", "jack", "6", "9"};
const std::vector<std::string> kPlayerPairOfThreesLosesToNine = {"3", "jack", "3", "9"};
}  // namespace

class RoundTest : public TableTest {
 protected:
  // Frames until `done` holds; returns the seconds it took (or a failure after `limit`).
  template <class F>
  float FramesUntil(F done, float limit = 10) {
    float t = 0;
    while (!done()) {
      if (t > limit) {
        ADD_FAILURE() << "timed out";
        break;
      }
      harness->Frame();
      t += kStep;
    }
    return t;
  }
};

TEST_F(RoundTest, OneRoundOnTheTableClock) {
  StartTable();
  Stack(kPlayerNineOverFive);
  Bet(Deck::Player, 100);
  ASSERT_TRUE(deck->CommitRound());
  FramesUntil([&] { return deck->outcomeDisplayed; });
  EXPECT_TRUE(deck->resetting);   // the end of round's first step ran inside the settling step
  EXPECT_FALSE(deck->roundInPlay);

  float toStepOne = FramesUntil([&] { return deck->flushableByTouch; });
  EXPECT_NEAR(toStepOne, 1.2f, 0.03f);
  EXPECT_FALSE(engine::PlayerPrefs::HasPendingChanges()) << "the store was not saved at the end of the round";
  EXPECT_EQ(services->Count(events::NewHand), 1);
  EXPECT_TRUE(deck->chips.empty());

  float toClear = FramesUntil([&] { return deck->clear; });
  EXPECT_NEAR(toClear, 2.2f, 0.03f);
  float toBetting = FramesUntil([&] { return !deck->clear; });
  EXPECT_NEAR(toBetting, 0.5f, 0.03f);
  EXPECT_FALSE(deck->betMade);
  EXPECT_EQ(deck->bet, 0);
  EXPECT_EQ(deck->chipOnTable, 0);
  EXPECT_EQ(deck->j + deck->m, 0);
  EXPECT_EQ(deck->prize, "0");
}

// Six days into a session (beyond 2^19 s, where a single-precision clock stops), rounds still end and
// clear on time, also across that mark.
TEST_F(RoundTest, RoundsKeepTheirPaceAfterDaysOfPlay) {
  StartTable();
  engine::Time::time = engine::Time::fixedTime = 524288.0 - 5;
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(round);
    RunUntilBetting();
    Stack(kPlayerNineOverFive);
    Bet(Deck::Player, 100);
    ASSERT_TRUE(deck->CommitRound());
    FramesUntil([&] { return deck->outcomeDisplayed; });
    EXPECT_NEAR(FramesUntil([&] { return deck->flushableByTouch; }), 1.2f, 0.03f);
    EXPECT_NEAR(FramesUntil([&] { return deck->clear; }), 2.2f, 0.03f);
    EXPECT_NEAR(FramesUntil([&] { return !deck->clear; }), 0.5f, 0.03f);
  }
  EXPECT_GT(engine::Time::time, 524288.0 + 10);
}

TEST_F(RoundTest, StoredStatisticsAndReportsOfAPaidRound) {
  StartTable();
  PlayRound(kPlayerNineOverFive, Deck::Player, 100);   // a natural 9 pays 200
  EXPECT_EQ(Stored(keys::Cash), 10100);
  EXPECT_EQ(Stored(keys::HighestCash), 10100);
  EXPECT_EQ(Stored(keys::TotalBet), 100);
  EXPECT_EQ(Stored(keys::TotalWin), 1);
  EXPECT_EQ(Stored(keys::PlayerHandWins), 1);
  EXPECT_EQ(Stored(keys::PlayerNaturals), 1);
  EXPECT_EQ(Stored(keys::TotalNatural), 1);
  EXPECT_EQ(Stored(keys::WinCount), 1);
  EXPECT_EQ(Stored(keys::LongestStreak), 1);
  EXPECT_EQ(Stored(keys::TotalRound), 101);
  EXPECT_EQ(Stored("Hand0"), 19101);
  EXPECT_EQ(Stored("CashDif0"), 100);
  EXPECT_EQ(Stored("14/03/2026"), 100);   // today's net change: the stake at the deal, the payout at the end
  EXPECT_GE(Stored(keys::TotalTime), 1);
  EXPECT_EQ(Stored(keys::Points), 52);    // stored with this round's change
  EXPECT_FLOAT_EQ(deck->points, 30 + 15 + 7);   // level 1: 30 + 15 + R(sqrt(200) x 0.5)
  EXPECT_EQ(deck->winStreak, 1);
  EXPECT_EQ(deck->roundCount, 1);
  EXPECT_EQ(deck->rounds, 1);
  EXPECT_EQ(deck->earnings[6], 100);
  ASSERT_EQ(services->Count(events::Win), 1);
  for (auto& e : services->Events())
    if (e.action == events::Win) { EXPECT_EQ(e.value, 200); }
  EXPECT_EQ(services->Count(events::CurrentCashAmount), 2);   // at the deal and at the end of the round

  PlayRound(kBankerNineOverSix, Deck::Player, 100);   // a lost round
  EXPECT_EQ(deck->winStreak, 0);
  EXPECT_FLOAT_EQ(deck->points, 52 - 5);
  EXPECT_EQ(Stored(keys::Points), 47);
  EXPECT_EQ(Stored(keys::LongestStreak), 1);
  EXPECT_EQ(deck->rounds, 2);
  EXPECT_EQ(Stored("14/03/2026"), 0);
}

TEST_F(RoundTest, PressStartsTheClearUnlessTheExitScreenIsOpen) {
  StartTable();
  Stack(kPlayerNineOverFive);
  Bet(Deck::Player, 10);
  ASSERT_TRUE(deck->CommitRound());
  FramesUntil([&] { return deck->flushableByTouch; });
  Frames(0.3f);
  harness->TouchDown(0, 100, 100);
  harness->Frame();
  EXPECT_TRUE(deck->clear) << "a press 0.3 s after the clear was armed starts it at once";
  harness->TouchUp(0, 100, 100);
  RunUntilBetting();

  Stack(kPlayerNineOverFive);
  Bet(Deck::Player, 10);
  ASSERT_TRUE(deck->CommitRound());
  FramesUntil([&] { return deck->flushableByTouch; });
  deck->exitScreen = true;
  harness->TouchDown(0, 100, 100);
  harness->Frame();
  EXPECT_FALSE(deck->clear) << "a press behind the exit screen";
}

TEST_F(RoundTest, TotalRoundCountsRoundsPlayedAlsoOneRoundPerVisit) {
  // A new player: the lobby wrote "TotalRound" 1 and the history is empty.
  Store(keys::TotalRound, 1);
  StartTable();
  PlayRound(kBankerNineOverSix, Deck::Banker, 10);
  EXPECT_EQ(Stored(keys::TotalRound), 1);
  PlayRound(kBankerNineOverSix, Deck::Banker, 10);
  EXPECT_EQ(Stored(keys::TotalRound), 2);
  EXPECT_EQ(deck->rounds, 2);

  // The same player playing a single round per visit leaves the first rounds after two as well.
  engine::PlayerPrefs::DeleteAll();
  Store(keys::Cash, 1000);
  Store(keys::TotalRound, 1);
  Store(keys::HelpDisabled, 1);
  StartTable();
  PlayRound(kBankerNineOverSix, Deck::Banker, 10);
  EXPECT_EQ(Stored(keys::TotalRound), 1);
  StartTable();
  PlayRound(kBankerNineOverSix, Deck::Banker, 10);
  EXPECT_EQ(Stored(keys::TotalRound), 2) << "the first-rounds choice would never end";
  EXPECT_EQ(deck->rounds, 1);
}

TEST_F(RoundTest, AllInRounds) {
  Store(keys::Cash, 100);
  Store(keys::LevelBonusDisabled, 1);   // the second win reaches level 2, whose bonus would add chips here
  services->games->signedIn = true;
  engine::Application::SetReachabilityProvider([] { return engine::NetworkReachability::ReachableViaLocalAreaNetwork; });
  StartTable();
  PlayRound(kPlayerNineOverFive, Deck::Player, 100);   // everything staked and doubled
  EXPECT_EQ(deck->cash, 200);
  EXPECT_TRUE(services->Reported(achievements::DoubleOrNothing));
  PlayRound(kBankerNineOverSix, Deck::Banker, 200);    // everything staked on the Banker, won
  EXPECT_EQ(deck->cash, 390);
  PlayRound(kBankerNineOverSix, Deck::Player, 390);    // everything staked and lost
  EXPECT_EQ(deck->cash, 0);
  EXPECT_EQ(services->Count(events::AllInLost), 1);
  std::vector<int64_t> allInValues;
  for (auto& e : services->Events())
    if (e.action == events::AllInBet) allInValues.push_back(e.value);
  EXPECT_EQ(allInValues, (std::vector<int64_t>{100, 0, 390})) << "the value is the Player stake alone";
}

TEST_F(RoundTest, AchievementsNeedSignInAndNetwork) {
  struct Case {
    const char* name;
    bool signedIn, reachable;
    int startCash, grantedAfterStart;
    std::vector<std::string> shoe;
    int spot, stake;
    std::vector<const char*> reported, notReported;
  } cases[] = {
      {"a paid natural leaving cash above 100,000", true, true, 200000, -1, kPlayerNineOverFive, Deck::Player, 100,
       {achievements::Win, achievements::Natural, achievements::SameSuitNatural, achievements::Dollars100000},
       {achievements::Dollars10000, achievements::Dollars1000, achievements::Millionaire, achievements::FiveTimesInAMinute}},
      {"fivefold cash within a minute", true, true, 100, -1, kPlayerPairOfThreesLosesToNine, Deck::PairPlayer, 50,
       {achievements::FiveTimesInAMinute}, {}},
      {"fivefold from a start with no chips does not count", true, true, 0, 100, kPlayerNineOverFive, Deck::Player, 10,
       {achievements::Win}, {achievements::FiveTimesInAMinute}},
      {"a three-card nine on the Player", true, true, 1000, -1, {"10", "jack", "4", "queen", "5", "king"}, Deck::Player, 10,
       {achievements::Win, achievements::NineWithThreeCards},
       {achievements::Natural, achievements::WinWithOne, achievements::SameSuitNatural}},
      {"a Player win with 1 against 0", true, true, 1000, -1, {"ace", "jack", "10", "queen", "10", "king"}, Deck::Player, 10,
       {achievements::Win, achievements::WinWithOne}, {achievements::NineWithThreeCards, achievements::Natural}},
      {"signed out", false, true, 200000, -1, kPlayerNineOverFive, Deck::Player, 100, {}, {achievements::Win}},
      {"no network", true, false, 200000, -1, kPlayerNineOverFive, Deck::Player, 100, {}, {achievements::Win}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    services->games->reports.clear();
    services->games->signedIn = c.signedIn;
    bool reachable = c.reachable;
    engine::Application::SetReachabilityProvider([reachable] {
      return reachable ? engine::NetworkReachability::ReachableViaCarrierDataNetwork : engine::NetworkReachability::NotReachable;
    });
    Store(keys::Cash, c.startCash);
    StartTable();
    if (c.grantedAfterStart >= 0) deck->cash = c.grantedAfterStart;
    PlayRound(c.shoe, c.spot, c.stake);
    for (const char* name : c.reported) EXPECT_TRUE(services->Reported(name)) << name;
    for (const char* name : c.notReported) EXPECT_FALSE(services->Reported(name)) << name;
    bool boards = false;
    for (auto& s : services->Scores()) boards |= s.first == achievements::BoardLevel;
    EXPECT_EQ(boards, c.signedIn && c.reachable) << "leaderboards after the achievements";
  }
}

TEST_F(RoundTest, LeavingStoresChipsAndTheLastRoundsPoints) {
  engine::SceneManager::Register("MainMenu", 1, [] {});
  StartTable();
  PlayRound(kPlayerNineOverFive, Deck::Player, 100);
  EXPECT_EQ(Stored(keys::Points), 52) << "the round's points are stored when they change";
  Bet(Deck::Banker, 50);   // staked but not dealt: it goes back to the player
  deck->LeaveTable();
  EXPECT_EQ(Stored(keys::Points), 52);
  EXPECT_EQ(Stored(keys::Cash), 10100);
  EXPECT_TRUE(engine::SceneManager::loadPending());
}
