// The table operations the GUI calls: a chip from the rack, the all-in, a chip taken back, selecting a
// spot and the deal commit.
#include "engine/culture/culture.h"
#include "table/chip.h"

#include "tests/table/table_fixture.h"

using StateTest = TableTest;

namespace {
// An empty reference becomes -1, which no denomination equals, so a lost chip shows up as a
// mismatch in the compared list instead of crashing the test.
std::vector<int> Values(const std::vector<engine::Ref<Chip>>& list) {
  std::vector<int> out;
  for (auto& c : list) out.push_back(c ? c->chipValue : -1);
  return out;
}
}  // namespace

TEST_F(StateTest, RackChipNeedsCashRoomAndTheBettingPhase) {
  // Each refusing case breaks a single condition and keeps the others satisfied, so a failure
  // points at one check. In the cap case the 10,000,000 lies on the Tie while the chip goes to the
  // Player, so the cap covers the stakes of all spots together.
  struct Case { const char* name; int cash, chipsOnTable, betOnTie, value; bool betMade; bool placed; } cases[] = {
      {"a chip the cash covers", 100, 0, 0, 50, false, true},
      {"more than the cash", 40, 0, 0, 50, false, false},
      {"not a denomination", 100, 0, 0, 5000, false, false},
      {"thirty chips by hand", 100, 30, 0, 1, false, false},
      {"no room under the cap", 100, 0, 10000000, 1, false, false},
      {"a committed round", 100, 0, 0, 1, true, false},
  };
  for (auto& c : cases) {
    StartTable();
    deck->cash = c.cash;
    deck->chipOnTable = c.chipsOnTable;
    deck->betTie = c.betOnTie;
    deck->betMade = c.betMade;
    bool placed = deck->PlaceChip(c.value, {360, 100, 0});
    SCOPED_TRACE(c.name);
    EXPECT_EQ(placed, c.placed);
    // A refused chip must leave cash, stake and chip list untouched. The chips preset on the table
    // are only a count, so the list is still empty then.
    EXPECT_EQ(deck->cash, c.placed ? c.cash - c.value : c.cash);
    EXPECT_EQ(deck->bet, c.placed ? c.value : 0);
    EXPECT_EQ(deck->chips.size(), c.placed ? 1u : 0u);
  }
}

// The largest denomination that fits is taken repeatedly before the next smaller one: 9999 gives 9
// x 1000, 500, 4 x 100, 50, 4 x 10, 5 and 4 x 1, which is 24 chips.
TEST_F(StateTest, AutomaticPlacementSplitsGreedily) {
  struct Case { int amount; std::vector<int> chips; } cases[] = {
      {1234567, {1000000, 100000, 100000, 10000, 10000, 10000, 1000, 1000, 1000, 1000, 500, 50, 10, 5, 1, 1}},
      {9999, {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 500, 100, 100, 100, 100, 50, 10, 10, 10, 10, 5, 1, 1, 1, 1}},
  };
  for (auto& c : cases) {
    // The cash has to cover the larger amount and is stored before the table starts.
    Store(keys::Cash, 2000000);
    StartTable();
    deck->selectedBetCircle = Deck::Banker;
    EXPECT_EQ(deck->PlaceAmount(c.amount), c.amount);
    EXPECT_EQ(Values(deck->thirdChips), c.chips);
    EXPECT_EQ(deck->chipOnTable, static_cast<int>(c.chips.size()));
    EXPECT_EQ(deck->betBanker, c.amount);
    // The order starts at 1 and moves on by one for each chip, so the 16 chips of 1,234,567 leave
    // it at 17.
    EXPECT_EQ(deck->chipOrder, 1 + static_cast<int>(c.chips.size()));
  }
}

TEST_F(StateTest, AllInIsMeasuredOnThePlayerStakeAndStopsAtFortyFourChips) {
  Store(keys::Cash, 50000);
  StartTable();
  // The stake is written directly, without chips or a cash charge, so the 5 placed on the Tie is
  // the only change to the cash.
  deck->bet = 10000000 - 5;   // the Player stake alone leaves room for 5
  deck->selectedBetCircle = Deck::Tie;
  deck->betAll = true;
  deck->PlaceAllIn();
  EXPECT_FALSE(deck->betAll);
  EXPECT_EQ(deck->betTie, 5);
  EXPECT_EQ(deck->cash, 50000 - 5);

  StartTable();
  // At 44 chips nothing is placed, yet the request flag is still cleared, so it can't fire again
  // in a later frame.
  deck->chipOnTable = 44;
  deck->betAll = true;
  deck->PlaceAllIn();
  EXPECT_FALSE(deck->betAll);
  EXPECT_EQ(deck->bet, 0);
  EXPECT_EQ(deck->cash, 50000);

  StartTable();
  // Forty chips is already past the thirty allowed by hand, but an all-in still goes through.
  deck->chipOnTable = 40;
  deck->betAll = true;
  deck->PlaceAllIn();   // 50,000 as one chip
  EXPECT_EQ(deck->bet, 50000);
  EXPECT_EQ(deck->cash, 0);
}

TEST_F(StateTest, TappingTheSelectedSpotTakesItsLastChipBack) {
  StartTable();
  ASSERT_TRUE(deck->PlaceChip(100, {360, 100, 0}));
  deck->PressBetCircle(Deck::Banker);   // another spot: selects it only
  EXPECT_EQ(deck->selectedBetCircle, Deck::Banker);
  EXPECT_EQ(deck->chipOnTable, 1);
  ASSERT_TRUE(deck->PlaceChip(50, {360, 100, 0}));
  ASSERT_TRUE(deck->PlaceChip(5, {360, 100, 0}));
  int cash = deck->cash;
  // The pointer is taken before the press because the chip then leaves the list; the object itself
  // must outlive its entry for the check below.
  Chip* last = deck->thirdChips.back().get();
  deck->PressBetCircle(Deck::Banker);   // the selected spot: its last chip comes back
  EXPECT_EQ(deck->chipOnTable, 2) << "one chip fewer, the other spots' chips still counted";
  EXPECT_EQ(deck->betBanker, 50);
  EXPECT_EQ(deck->cash, cash + 5);
  EXPECT_TRUE(last->chipRetrieved);
  // While this cooldown runs, a double tap doesn't repeat the last bet, so quick taps that take
  // chips back don't place new ones.
  EXPECT_FLOAT_EQ(deck->rebetCooldown, 0.8f);
  deck->PressBetCircle(Deck::Banker);
  deck->PressBetCircle(Deck::Banker);   // nothing left on the spot: nothing happens
  EXPECT_EQ(deck->betBanker, 0);
  EXPECT_EQ(deck->bet, 100);
  EXPECT_EQ(deck->chipOnTable, 1);
}

TEST_F(StateTest, DealCommitsThePlacedStakes) {
  StartTable();
  EXPECT_FALSE(deck->CommitRound()) << "nothing on the table";
  Bet(Deck::Player, 100);
  Bet(Deck::PairBanker, 10);
  // A result left over from an earlier round, which the commit has to clear.
  deck->playerWon = true;
  ASSERT_TRUE(deck->CommitRound());
  EXPECT_TRUE(deck->betMade);
  EXPECT_TRUE(deck->roundInPlay);
  EXPECT_FALSE(deck->playerWon);
  EXPECT_EQ(deck->lastBet, 100);
  EXPECT_EQ(deck->lastBetPairBanker, 10);
  EXPECT_EQ(Stored(keys::Cash), 10000 - 110);
  EXPECT_EQ(Stored("14/03/2026"), -110);   // the stakes count when the round is dealt
  // A second commit is refused, so the same stakes can't be counted twice.
  EXPECT_FALSE(deck->CommitRound()) << "a committed round";
  EXPECT_EQ(services->Count(events::AllInBet), 0);
}

TEST_F(StateTest, LearningModeBubbleAtTheFirstDeals) {
  Store(keys::HelpDisabled, 0);
  // Stored counts of 3 and 4 sit on either side of the limit: the first deal shows the bubble, the
  // second doesn't.
  Store(keys::TotalRound, 3);
  StartTable();
  Bet(Deck::Player, 10);
  ASSERT_TRUE(deck->CommitRound());
  EXPECT_FLOAT_EQ(deck->helpOnScreen, 4);
  EXPECT_EQ(deck->helpString, "Now, Player and banker will get 2 cards each.");
  float cooldown = deck->dealCooldown;
  Frames(1);
  EXPECT_EQ(deck->j, 0) << "dealing waits while the bubble is up";
  EXPECT_FLOAT_EQ(deck->dealCooldown, cooldown);

  Store(keys::TotalRound, 4);
  StartTable();
  Bet(Deck::Player, 10);
  ASSERT_TRUE(deck->CommitRound());
  EXPECT_LE(deck->helpOnScreen, 0);
}

TEST_F(StateTest, VideoMessageReachesTheTableAndCommissionTextFollowsTheRule) {
  StartTable();
  // A value far from 19.5 proves that the message handler set the counter.
  deck->counter = 3;
  engine::FindWithTag("deck")->SendMessage("OnVideoFinished", true);
  EXPECT_FLOAT_EQ(deck->counter, 19.5f);   // the next availability poll comes half a second later

  // The rate is stored in hundredths of a percent, so 275 reads 2.75 and whole rates show no
  // decimals. 123 is not an offered rate and falls back to 5.
  struct Case { int commission; const char* text; } cases[] = {
      {500, "% 5 ~"}, {400, "% 4 ~"}, {300, "% 3 ~"}, {275, "% 2.75 ~"}, {0, "% 0 ~"}, {123, "% 5 ~"}};
  for (auto& c : cases) {
    Store(keys::Commission, c.commission);
    // The text is rebuilt from the stored rate here, so a changed rule shows without restarting
    // the table.
    deck->FixedUpdate();
    EXPECT_EQ(deck->commissionString, c.text);
  }
  // Like every number shown, the rate takes the culture's decimal mark.
  for (const char* culture : {"de-DE", "tr-TR"}) {
    engine::Culture::SetCurrent(culture);
    Store(keys::Commission, 275);
    deck->FixedUpdate();
    EXPECT_EQ(deck->commissionString, "% 2,75 ~") << culture;
  }
  // The culture is shared by the whole process, so it is put back before later tests run; the
  // stored 275 then reads with a point again.
  engine::Culture::SetCurrent("");
  deck->FixedUpdate();
  EXPECT_EQ(deck->commissionString, "% 2.75 ~");
}
