// The chip rack: which six denominations it offers, how presses and the all-in put chips down, and the
// limits of 30 chips by hand and 44 by automatic placement.
#include <numeric>

#include "table/bet_glow.h"
#include "table/chip.h"
#include "tests/table_gui/table_gui_fixture.h"

using table_gui::RackDenominations;
using table_gui::RackSet;

// Cash and room both choose the set, so rows sit on either side of a limit: cash 999 gives set 1
// and 1000 gives set 2, while cash 60000 gives set 3 with room 49999 and set 4 with room 50000.
TEST(RackSet, FollowsCashAndRoomUnderTheCap) {
  struct Case { int cash, room, set; } cases[] = {
      {0, 10000000, 1},        {999, 10000000, 1},        {1000, 10000000, 2},     {9999, 10000000, 2},
      {10000, 10000000, 3},    {49999, 10000000, 3},      {50000, 1, 4},           // exactly the chip: always
      {60000, 49999, 3},       {60000, 50000, 4},         {100000, 10000000, 5},   {499999, 10000000, 5},
      {500000, 10, 3},         {2000000, 600000, 6},      {2000000, 10000000, 7},  {1000000, 10, 3},
      {1000000, 500000, 7},    {1500000, 500000, 6},
  };
  for (auto& c : cases) EXPECT_EQ(RackSet(c.cash, c.room), c.set) << "cash " << c.cash << " room " << c.room;
  // Sets are numbered from 1 but their six denominations are indexed from 0, so these lines read
  // the smallest chip of set 1 and the largest of set 7.
  EXPECT_EQ(RackDenominations(1)[0], 1);
  EXPECT_EQ(RackDenominations(7)[5], 1000000);
}

class ChipRackTest : public TableGuiTest {};

// A denomination dearer than the cash gets no button: 120 in hand leaves the 500 out of the lowest
// set, and 3 in hand leaves the 1 alone.
TEST_F(ChipRackTest, RackShowsTheSetOfTheChipsInHand) {
  struct Case { int cash; std::vector<int> rack; } cases[] = {
      {3, {1}},
      {120, {1, 5, 10, 50, 100}},
      {999, {1, 5, 10, 50, 100, 500}},
      {1000, {5, 10, 50, 100, 500, 1000}},
      {50000, {50, 100, 500, 1000, 10000, 50000}},
      {20000000, {1000, 10000, 50000, 100000, 500000, 1000000}},
  };
  for (auto& c : cases) {
    Store(keys::Cash, c.cash);
    StartBetting(1);
    EXPECT_EQ(Rack(), c.rack) << "cash " << c.cash;
    // The old harness has to go first: the assignment in SetUp would otherwise build the new one
    // while the old one still exists. SetUp also stores the default cash again, so each case
    // stores its own before starting.
    harness.reset();
    SetUp();
  }
}

TEST_F(ChipRackTest, ALoneChipStandsCentredOnTheRow) {
  Store(keys::Cash, 3);
  StartBetting(1);
  const engine::DrawItem* one = Style("style1");
  ASSERT_NE(one, nullptr);
  const float H = 1280, W = 720;
  // Shifted right by five half slots: (-4.8 + 0.82 x 5) x 0.0575 H from 5 W / 10.
  EXPECT_NEAR(one->rect.x, 5 * W / 10 + (-4.8f + 0.82f * 5) * 0.0575f * H, 0.01);
  // 1280 / 11 is a whole-number division giving 116, so the expected top is 1254.4 - 116 = 1138.4.
  // A float division would miss the 0.01 tolerance.
  EXPECT_NEAR(one->rect.y, 0.98f * H - 1280 / 11, 0.01);
  EXPECT_NEAR(one->rect.width, 0.08625f * H, 0.01);
}

TEST_F(ChipRackTest, PressPutsAChipOnTheSelectedSpotAndShrinksTheLowestSet) {
  Store(keys::Cash, 120);
  StartBetting(1);
  deck->selectedBetCircle = Deck::Banker;
  PressRack(50);
  EXPECT_EQ(deck->cash, 70);
  EXPECT_EQ(deck->betBanker, 50);
  EXPECT_EQ(deck->chipOnTable, 1);
  ASSERT_EQ(deck->thirdChips.size(), 1u);
  ASSERT_NE(deck->thirdChips[0].get(), nullptr);
  EXPECT_EQ(deck->thirdChips[0]->chipValue, 50);
  EXPECT_TRUE(deck->buttonPressed || deck->betScale > 1);   // the amount pops from 1.6
  // With 70 left the 100 has become too dear, so the rack loses it one frame after the press.
  EXPECT_EQ(Rack(), (std::vector<int>{1, 5, 10, 50}));
}

TEST_F(ChipRackTest, ThirtyChipsStopTheRackButAnAllInGoesOnToFortyFour) {
  StartBetting(1);
  for (int i = 0; i < 30; ++i) ASSERT_EQ(deck->PlaceAmount(1), 1);
  harness->Frame();
  EXPECT_TRUE(Rack().empty());
  EXPECT_TRUE(deck->chipOnView);
  // The all-in has 14 chips left to use. Largest first, 9970 in hand becomes nine 1000s, one 500
  // and four 100s, which leaves 70 unplaced.
  deck->betAll = true;
  harness->Frame();
  EXPECT_FALSE(deck->betAll);
  EXPECT_EQ(deck->chipOnTable, 44);
  EXPECT_EQ(deck->cash + deck->bet, 10000);   // what did not fit stays in hand
  EXPECT_GT(deck->cash, 0);
  // With 44 chips down the next all-in places nothing but is still cleared.
  deck->betAll = true;
  int cash = deck->cash;
  harness->Frame();
  EXPECT_FALSE(deck->betAll);
  EXPECT_EQ(deck->cash, cash);
  EXPECT_EQ(deck->chipOnTable, 44);
}

TEST_F(ChipRackTest, BetsAtTheCapHideTheRackWhileAnAllInMeasuresThePlayerBetAlone) {
  Store(keys::Cash, 25000000);
  StartBetting(1);
  Bet(Deck::Banker, 10000000);
  harness->Frame();
  EXPECT_TRUE(Rack().empty());
  deck->betAll = true;   // the Banker spot is selected; the room is betCap - bet (Player) = 10,000,000
  harness->Frame();
  // Nothing is on the Player spot, so the 10,000,000 already on the Banker does not reduce the
  // room: another 10,000,000 lands there and 5,000,000 of the 25,000,000 stays in hand.
  EXPECT_EQ(deck->betBanker, 20000000);
  EXPECT_EQ(deck->cash, 5000000);
}

TEST_F(ChipRackTest, AllInSplitsGreedilyLargestFirst) {
  Store(keys::Cash, 1234567);
  StartBetting(1);
  deck->betAll = true;
  harness->Frame();
  std::vector<int> values;
  // An empty chip reference is recorded as -1, so it fails the comparison below instead of being
  // dereferenced.
  for (auto& c : deck->chips) values.push_back(c.get() ? c->chipValue : -1);
  EXPECT_EQ(values, (std::vector<int>{1000000, 100000, 100000, 10000, 10000, 10000, 1000, 1000, 1000, 1000, 500, 50,
                                      10, 5, 1, 1}));
  EXPECT_EQ(deck->bet, 1234567);
  EXPECT_EQ(deck->cash, 0);
  // Sixteen chips are within the limit of 44, which is why this all-in can empty the hand
  // completely.
  EXPECT_EQ(deck->chipOnTable, 16);
}

TEST_F(ChipRackTest, EmptyHandsRunThePhaseWithoutButtonsOrGlows) {
  Store(keys::Cash, 0);
  StartTable();
  // Both glows are zeroed and the phase is switched off by hand, so the next frame has to start
  // the phase itself, and a glow it turned on would show as 1.
  deck->bigScript->situation = deck->smallScript->situation = 0;
  deck->chipPhase = false;
  deck->roundTime = 0;   // before the no-chips handling
  harness->Frame();
  EXPECT_TRUE(deck->chipPhase);
  EXPECT_TRUE(deck->chipOnView);
  EXPECT_TRUE(Rack().empty());
  EXPECT_EQ(deck->bigScript->situation, 0);
}

// The counterpart of the empty-handed case: the same reset, but with the fixture's 10000 in hand,
// so starting the phase does light the glows.
TEST_F(ChipRackTest, ANewBettingPhaseShowsBothGlows) {
  StartBetting(1);
  deck->bigScript->situation = deck->smallScript->situation = 0;
  deck->chipPhase = false;
  harness->Frame();
  EXPECT_EQ(deck->bigScript->situation, 1);
  EXPECT_EQ(deck->smallScript->situation, 1);
}
