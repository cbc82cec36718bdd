// Settlement: the banker's commission and its rounding, the payouts of every bet, the outcome label,
// the win/loss/push counts, the hand-history record and its shift, and money held at the 32-bit limits.
#include <climits>

#include "tests/table/table_fixture.h"

namespace {

// Deal order: Player, Banker, Player, Banker, then the third cards.
const std::vector<std::string> kTieAtSix = {"10", "jack", "6", "6"};
// Cards go out alternately, so Player gets 10 and 9 for a natural 9 and Banker gets jack and 5 for
// 5; neither side draws.
const std::vector<std::string> kPlayerNineOverFive = {"10", "jack", "9", "5"};
const std::vector<std::string> kBankerNineOverSix = {"10", "jack", "6", "9"};
// Banker's two nines make 18, which counts as 8, so this shoe gives a Banker pair and a natural 8
// against Player's 6.
const std::vector<std::string> kBankerPairOfNinesOverSix = {"10", "9", "6", "9"};
// Player's pair of threes totals 6 against a natural 9, so a pair bet wins in a round that the
// Player hand loses.
const std::vector<std::string> kPlayerPairOfThreesLosesToNine = {"3", "jack", "3", "9"};

}  // namespace

class OutcomeTest : public TableTest {
 protected:
  // Stakes in BetCircle order, dealt from a stacked shoe and settled at once.
  void Settle(const std::vector<std::string>& shoe, std::array<int, 5> stakes) {
    Stack(shoe);
    for (int s = 0; s < 5; ++s)
      if (stakes[s] > 0) Bet(s, stakes[s]);
    // A failed ASSERT returns from this helper only; the calling test still goes on to its own
    // checks.
    ASSERT_TRUE(deck->CommitRound());
    SettleNow();
  }
};

TEST_F(OutcomeTest, BankerCommissionRoundsHalvesToEven) {
  // The commission is in hundredths of a percent, and the credit is twice the stake less the
  // commission on it: 30 at 500 gives 60 - 1.5 = 58.5, rounded to the even 58. The 450 row tells
  // the fallback apart, because a true 4.5 % would give 58.65 and so 59. In the last row stake
  // times rate is 5,000,000,000, more than a 32-bit int can hold.
  struct Case { int commission, stake, pairStake; bool pair; int credited; } cases[] = {
      {500, 10, 0, false, 20},     // 19.5
      {500, 20, 0, false, 39},
      {500, 30, 0, false, 58},     // 58.5
      {500, 50, 0, false, 98},     // 97.5
      {500, 100, 0, false, 195},
      {275, 1000, 0, false, 1972}, // 1972.5
      {300, 100, 0, false, 197},
      {400, 100, 0, false, 196},
      {0, 37, 0, false, 74},
      {500, 10, 10, true, 150},    // 19.5 + 130
      {450, 30, 0, false, 58},     // not a table commission: read as 5 %
      {500, 10000000, 0, false, 19500000},
  };
  for (auto& c : cases) {
    // The rate and the balance are stored before the table starts, so that it starts with them;
    // 20,000,000 also covers the largest stake of 10,000,000.
    Store(keys::Commission, c.commission);
    Store(keys::Cash, 20000000);
    StartTable();
    Settle(c.pair ? kBankerPairOfNinesOverSix : kBankerNineOverSix, {0, 0, c.stake, 0, c.pairStake});
    SCOPED_TRACE("commission " + std::to_string(c.commission) + ", stake " + std::to_string(c.stake));
    // playerLost describes the Player hand, so it is true here although the Banker bet wins.
    EXPECT_TRUE(deck->playerLost);
    EXPECT_EQ(deck->prizeInt, c.credited);
    EXPECT_EQ(deck->cash, 20000000 - c.stake - c.pairStake + c.credited);
  }
}

// The prize includes the returned stake: 10 on a tie brings 90, a change of 80, and 10 on a pair
// brings 130. Main bets handed back on a tie are not prize money, hence 0 with two pushes. Wins
// and losses count bets, not rounds, so one round can add to both. The label follows neither the
// winning hand nor the cash change alone: "You Lost!" appears for a Player win that nets -10 and
// for a Banker win that nets +120.
TEST_F(OutcomeTest, PayoutsLabelsAndCounts) {
  struct Case {
    const char* name;
    std::vector<std::string> shoe;
    std::array<int, 5> stakes;   // Player, Tie, Banker, Player pair, Banker pair
    int prize, cashChange, cashDif;
    const char* label;
    int wins, losses, pushes;
  } cases[] = {
      {"tie, 10 on tie", kTieAtSix, {0, 10, 0, 0, 0}, 90, 80, 80, "Push!", 1, 0, 0},
      {"tie, 10 on player and banker", kTieAtSix, {10, 0, 10, 0, 0}, 0, 0, 0, "Push!", 0, 0, 2},
      {"a lost tie bet only", kPlayerNineOverFive, {0, 10, 0, 0, 0}, 0, -10, -10, "You Lost!", 0, 1, 0},
      {"player pair paid while the banker wins", kPlayerPairOfThreesLosesToNine, {10, 0, 0, 10, 0}, 130, 110, 110,
       "You Lost!", 1, 1, 0},
      {"player win with lost tie and pair bets", kPlayerNineOverFive, {10, 10, 0, 10, 0}, 20, -10, -10, "You Lost!", 1, 2, 0},
      {"banker pair on a banker win", kBankerPairOfNinesOverSix, {0, 0, 0, 0, 10}, 130, 120, 120, "You Lost!", 1, 0, 0},
  };
  for (auto& c : cases) {
    // The store outlives StartTable, so the totals go back to zero here; otherwise the counts of
    // earlier cases would add up.
    Store(keys::TotalWin, 0);
    Store(keys::TotalLoss, 0);
    Store(keys::TotalPush, 0);
    StartTable();
    int before = deck->cash;
    Settle(c.shoe, c.stakes);
    SCOPED_TRACE(c.name);
    EXPECT_EQ(deck->prizeInt, c.prize);
    EXPECT_EQ(deck->prize, c.prize == 0 ? "0" : std::to_string(c.prize));
    EXPECT_EQ(deck->cash - before, c.cashChange);
    EXPECT_EQ(Stored("CashDif0"), c.cashDif);
    EXPECT_EQ(deck->label, c.label);
    EXPECT_EQ(Stored(keys::TotalWin), c.wins);
    EXPECT_EQ(Stored(keys::TotalLoss), c.losses);
    EXPECT_EQ(Stored(keys::TotalPush), c.pushes);
    EXPECT_EQ(deck->winCount, c.wins);
    EXPECT_EQ(deck->loseCount, c.losses);
  }
}

TEST_F(OutcomeTest, HandHistoryRecordDigits) {
  // The digits are a leading 1, the winning total, the outcome (0 tie, 1 Player, 2 Banker), the
  // pairs (1 Player, 3 both) and 1 for a win with a natural. A Player natural 8 with a Player pair
  // is 10000 + 8000 + 100 + 10 + 1 = 18111.
  struct Case { const char* name; std::vector<std::string> shoe; int hand; } cases[] = {
      {"player natural 8 with a player pair", {"4", "10", "4", "5"}, 18111},
      {"banker 7 on three cards", {"10", "jack", "6", "2", "5"}, 17200},
      {"tie at 6 with both pairs", {"3", "8", "3", "8"}, 16030},
      {"banker natural 9", {"10", "9", "5", "king"}, 19201},
      {"player 7 on three cards", {"10", "jack", "2", "queen", "5", "3"}, 17100},
  };
  for (auto& c : cases) {
    StartTable();
    Settle(c.shoe, {0, 1, 0, 0, 0});   // the record does not depend on the stakes
    EXPECT_EQ(Stored("Hand0"), c.hand) << c.name;
  }
}

TEST_F(OutcomeTest, HistoryKeepsThirtyRoundsNewestFirst) {
  // Distinct values in the thirty slots, newest at 0, make a lost, repeated or misplaced entry
  // show up after the shift.
  for (int i = 0; i < 30; ++i) {
    Store(("Hand" + std::to_string(i)).c_str(), 11000 + i);
    Store(("CashDif" + std::to_string(i)).c_str(), i);
  }
  StartTable();
  Settle(kPlayerNineOverFive, {10, 0, 0, 0, 0});
  EXPECT_EQ(Stored("Hand0"), 19101);
  EXPECT_EQ(Stored("CashDif0"), 10);
  for (int h = 0; h < 29; ++h) {
    EXPECT_EQ(Stored("Hand" + std::to_string(h + 1)), 11000 + h);
    EXPECT_EQ(Stored("CashDif" + std::to_string(h + 1)), h);
  }
  for (int h = 0; h < 30; ++h) EXPECT_NE(Stored("Hand" + std::to_string(h)), 11029) << "the oldest round stayed";
}

TEST_F(OutcomeTest, ShortHistoryReadsEmptyBehindTheNewest) {
  StartTable();
  Settle(kTieAtSix, {0, 5, 0, 0, 0});
  EXPECT_EQ(Stored("Hand0"), 16000);
  // 0 marks an empty slot and cannot be mistaken for a round, since the leading 1 puts a record at
  // 10000 or more.
  for (int h = 1; h < 30; ++h) EXPECT_EQ(Deck::HistoryHand(h), 0);
}

TEST_F(OutcomeTest, MoneyHoldsAtTheThirtyTwoBitLimits) {
  Store(keys::Cash, INT_MAX - 5);
  Store(keys::TotalBet, INT_MAX - 1);
  Store(keys::PlayerHandWins, INT_MAX);
  StartTable();
  // The table is already running when this is stored, and earnings[6] still ends at 5, so the
  // value does not reach that field.
  Store(engine::DayKey(engine::DateTime::Now()).c_str(), INT_MAX - 1);
  Settle(kPlayerNineOverFive, {1000, 0, 0, 0, 0});   // credits 2,000 to a balance 1,005 below the limit
  EXPECT_EQ(deck->cash, INT_MAX);
  EXPECT_EQ(Stored(keys::Cash), INT_MAX);
  EXPECT_EQ(Stored(keys::TotalBet), INT_MAX);
  EXPECT_EQ(Stored(keys::PlayerHandWins), INT_MAX);
  EXPECT_EQ(Stored(engine::DayKey(engine::DateTime::Now())), INT_MAX);
  // The history keeps the round's nominal result, 2,000 - 1,000, even though the balance could
  // rise by only 5.
  EXPECT_EQ(Stored("CashDif0"), 1000);
  EXPECT_EQ(deck->earnings[6], 5);   // the round took the balance from 5 below the limit to the limit
}

TEST_F(OutcomeTest, RoundStatisticsOfPairsNaturalsAndOutcomes) {
  StartTable();
  Settle({"4", "9", "4", "9"}, {0, 0, 10, 0, 0});   // Player 8 and Banker 8, both naturals with pairs: a tie
  EXPECT_TRUE(deck->playerPushed);
  EXPECT_EQ(Stored(keys::TieHands), 1);
  EXPECT_EQ(Stored(keys::PlayerPairs), 1);
  EXPECT_EQ(Stored(keys::BankerPairs), 1);
  EXPECT_EQ(Stored(keys::PlayerNaturals), 1);
  EXPECT_EQ(Stored(keys::BankerNaturals), 1);
  EXPECT_EQ(Stored(keys::TotalNatural), 2);
  EXPECT_EQ(deck->naturals, 1);   // only the Banker hand carried a stake
  // Both hands are naturals, yet the last digit stays 0 because the round is a tie; the 3 stands
  // for both pairs.
  EXPECT_EQ(Stored("Hand0"), 18030);
}
