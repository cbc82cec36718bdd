// The card and chip pieces: where they fly, how they fade, and that they remove themselves.
#include "engine/render/render.h"
#include "table/chip.h"
#include "table/table_labels.h"
#include "tests/table/table_fixture.h"

// Deals rounds and places bets on a running table, then reads back the card and chip objects to
// check where they rest, how opaque they are and whether they are gone. Both helpers search the
// world again on each call, because pieces destroy themselves between frames and an older list
// would hold dead pointers. Tests that deal by hand keep one order: start the table, stack the
// ranks, bet, commit the round, then step frames until the outcome shows.
class PiecesTest : public TableTest {
 protected:
  std::vector<Card*> Cards() { return engine::FindObjectsOfType<Card>(); }
  std::vector<Chip*> Chips() { return engine::FindObjectsOfType<Chip>(); }
};

TEST_F(PiecesTest, CardsFlyFromTheShoeAndFanInTheirHands) {
  StartTable();
  // Ranks go alternately to Player and Banker: Player 2 + 3 = 5, Banker 10 + 2 = 2 because a ten
  // counts zero. The last two tens are the third cards.
  Stack({"2", "10", "3", "2", "10", "10"});   // Player 5 and Banker 2: both draw a third card
  Bet(0, 100);
  ASSERT_TRUE(deck->CommitRound());
  // A cooldown below zero lets the next direct FixedUpdate deal at once. No Frame runs before the
  // positions are read, so the card is still near the shoe.
  deck->dealCooldown = -1;
  deck->FixedUpdate();   // the first card
  std::vector<Card*> cards = Cards();
  ASSERT_EQ(cards.size(), 1u);
  EXPECT_NEAR(cards[0]->transform()->position().x, kShoePosition.x, 0.2f) << "a new card starts at the shoe";
  EXPECT_NEAR(cards[0]->transform()->position().y, kShoePosition.y, 0.2f);
  // The cap of 1000 frames keeps a stalled deal from hanging the test.
  for (int i = 0; i < 1000 && !deck->outcomeDisplayed; ++i) harness->Frame();
  Frames(1);   // the last card settles
  cards = Cards();
  ASSERT_EQ(cards.size(), 6u);
  for (Card* c : cards) {
    // Three cards a hand, shifted left by 0.45 and leaning +4, 0 and -4 degrees.
    float x = c->owner == "Player" ? 0.3f * c->cardOrder - 1.1f : 0.3f * c->cardOrder + 1.1f;
    // With cardOrder 0, 1 and 2 the Player cards rest at x = -1.55, -1.25 and -0.95, and the
    // Banker cards at 0.65, 0.95 and 1.25.
    EXPECT_NEAR(c->transform()->position().x, x - 0.45f, 0.02f) << c->owner << c->cardOrder;
    EXPECT_NEAR(c->transform()->position().y, 0.81f, 0.02f);
    float z = c->transform()->eulerAngles().z;
    // Angles read back from 0 to 360, so a lean of -4 arrives as 356 and must be brought back
    // below zero before comparing.
    if (z > 180) z -= 360;
    EXPECT_NEAR(z, 4 - 4.f * c->cardOrder, 0.3f) << c->owner << c->cardOrder;
  }
}

TEST_F(PiecesTest, ClearedCardsFadeTogetherAndGoWithinAboutHalfASecond) {
  StartTable();
  PlayRound({"9", "2", "9", "3"}, 0, 100);   // through the clear
  EXPECT_TRUE(Cards().empty());
  RunUntilBetting();
  Stack({"9", "2", "9", "3"});
  Bet(0, 100);
  ASSERT_TRUE(deck->CommitRound());
  for (int i = 0; i < 1000 && !deck->outcomeDisplayed; ++i) harness->Frame();
  // Player 9 + 9 counts 8, a natural, so neither hand draws and four cards lie on the table.
  ASSERT_EQ(Cards().size(), 4u);
  for (Card* c : Cards()) c->clear = true;
  Frames(0.3f);
  ASSERT_EQ(Cards().size(), 4u);
  float alpha = Cards()[0]->SharedAlpha();
  EXPECT_LT(alpha, 0.5f);
  for (Card* c : Cards()) EXPECT_FLOAT_EQ(c->SharedAlpha(), alpha) << "one alpha for every card";
  Frames(0.3f);
  EXPECT_TRUE(Cards().empty());
}

TEST_F(PiecesTest, ANewCardMakesFadingCardsOpaqueAgain) {
  StartTable();
  Stack({"2", "3", "4", "5", "10", "10"});
  Bet(0, 100);
  ASSERT_TRUE(deck->CommitRound());
  deck->dealCooldown = -1;
  deck->FixedUpdate();
  harness->Frame();
  Card* first = Cards()[0];
  first->clear = true;
  // Long enough to lower the shared alpha, yet shorter than the whole fade, so `first` still
  // points at a live card.
  Frames(0.2f);
  ASSERT_LT(first->SharedAlpha(), 1);
  // The flag is dropped before the second card starts, so the old card does not go on lowering the
  // alpha that the new one resets.
  first->clear = false;
  deck->dealCooldown = -1;
  deck->FixedUpdate();
  harness->Frame();   // the second card starts
  EXPECT_FLOAT_EQ(first->SharedAlpha(), 1);
}

TEST_F(PiecesTest, AChipSettlesOnTheCircleSelectedWhenItWasMade) {
  StartTable();
  Bet(3, 5);
  harness->Frame();              // the chip starts and takes its circle
  deck->selectedBetCircle = 0;   // the selection changes while it flies
  Frames(1.5f);
  Chip* chip = deck->fourthChips.back().get();
  // Spot 3 is the Player pair circle. The chip may rest a little off its centre, hence the wide
  // tolerances below.
  engine::Vector3 circle = TableLabels::labelInstance->betCirclePairPlayer->transform()->position();
  EXPECT_NEAR(chip->transform()->position().x, circle.x, 0.11f);
  EXPECT_NEAR(chip->transform()->position().y, circle.y, 0.06f);
  EXPECT_TRUE(chip->GetComponent<engine::SpriteRenderer>()->hasOwnMaterial());
}

TEST_F(PiecesTest, AChipTakenBackSpinsOnThenFallsOffAndGoes) {
  StartTable();
  Bet(0, 5);
  Chip* chip = deck->chips.back().get();
  harness->Frame();
  // The Ref turns false once the chip is destroyed. The raw pointer would dangle then, so the last
  // check reads only the Ref.
  engine::Ref<Chip> ref = chip;
  chip->chipRetrieved = true;
  float before = chip->transform()->eulerAngles().z;
  harness->Frame();
  // A chip whose `rand` is zero does not turn, so an unchanged angle proves nothing and the check
  // is skipped.
  if (chip->rand != 0) { EXPECT_NE(chip->transform()->eulerAngles().z, before) << "still spinning"; }
  Frames(3);
  EXPECT_FALSE(ref) << "gone once below the screen's edge";
}

TEST_F(PiecesTest, PayoutSendsEveryChipToThePlayerOrFadingToTheTray) {
  struct Case { std::vector<std::string> ranks; bool paid; } cases[] = {
      {{"9", "2", "9", "3"}, true},    // Player wins: the Banker chips go to the player too
      {{"2", "9", "3", "9"}, false},   // Banker wins: nothing paid on the Player spot
  };
  for (const Case& c : cases) {
    StartTable();
    Stack(c.ranks);
    Bet(0, 100);
    // The extra Banker bet loses in this case, which puts losing chips on the table to show that
    // they too fly to the player.
    if (c.paid) Bet(2, 100);
    ASSERT_TRUE(deck->CommitRound());
    deck->flushDisabled = true;
    // Waits for the reset phase with its show time used up. The two seconds after it give the
    // chips time to finish their flight.
    for (int i = 0; i < 1000 && !(deck->resetting && deck->showCooldown < 0); ++i) harness->Frame();
    Frames(2);
    for (Chip* chip : Chips()) {
      engine::Vector3 p = chip->transform()->position();
      auto* r = chip->GetComponent<engine::SpriteRenderer>();
      EXPECT_EQ(r->sortingOrder, 40);
      if (c.paid) {
        EXPECT_NEAR(p.x, chip->myChipX, 0.05f);
        EXPECT_NEAR(p.y, chip->myChipY, 0.05f);
        EXPECT_FLOAT_EQ(r->material()->color.a, 1);
      } else {
        EXPECT_NEAR(p.x, chip->dealerChipX, 0.05f);
        EXPECT_NEAR(p.y, chip->dealerChipY, 0.05f);
        EXPECT_LT(r->material()->color.a, 0.3f);
      }
    }
    // Without this check the loop above would pass on a table with no chips at all.
    EXPECT_FALSE(Chips().empty());
    TearDown();
    SetUp();
  }
}

TEST_F(PiecesTest, TheClearRemovesEveryChipOnItsNextFrame) {
  StartTable();
  PlayRound({"9", "2", "9", "3"}, 0, 100);
  EXPECT_TRUE(Chips().empty());
  EXPECT_EQ(deck->chipOnTable, 0);
}
