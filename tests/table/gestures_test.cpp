// Betting by gesture, from scripted touches and accelerations: the bet-all swipe along the rail, the
// double tap that repeats the last bet, the long press that takes a spot's chips back, and the phone
// thrown or swung back.
#include "table/chip.h"
#include "tests/table/table_fixture.h"

namespace {

class GesturesTest : public TableTest {
 protected:
  // H 1280, W 720 (GUI coordinates, y down). The rail is the bottom 0.2 H = 256 px.
  static constexpr float kH = 1280, kW = 720;

  // A table ready to bet, with the chip rack up (its GUI is not part of these tests).
  void StartBetting() {
    StartTable();
    harness->Frames(2);
    deck->chipOnView = deck->chipPhase = true;
  }

  // A finger put down at (x, y), moved `moves` times by (dx, 0) once a frame, then lifted and one more frame.
  void Swipe(float x, float y, float dx, int moves, bool lift = true) {
    harness->TouchDown(0, x, y);
    harness->Frame();
    for (int i = 1; i <= moves; ++i) {
      harness->TouchMove(0, x + dx * static_cast<float>(i), y);
      harness->Frame();
    }
    if (!lift) return;
    harness->TouchUp(0, x + dx * static_cast<float>(moves), y);
    harness->Frames(2);
  }

  // The GUI point inside the hold box of a spot: centred, 0.1 H above the spot's screen point.
  engine::Vector2 HoldPoint(engine::Vector3 spot) const { return {spot.x, kH - spot.y - 0.1f * kH}; }

  void DoubleTapAt(float x, float y) {
    harness->Tap(x, y);
    harness->Tap(x, y);
  }
};

TEST_F(GesturesTest, FastSwipeAlongTheRailBetsAll) {
  // 40 px a frame of 0.02 s is 2,000 px/s, well above the 256 px/s threshold.
  struct Case { const char* name; float x, y, dx; int moves; bool betAll; } cases[] = {
      {"left to right on the rail", 100, 1200, 40, 10, true},
      {"right to left on the rail", 650, 1200, -40, 10, true},
      {"above the rail", 100, 1000, 40, 10, false},
      {"too short (120 px of the 144 needed)", 100, 1200, 40, 3, false},
      {"too slow (100 px/s)", 100, 1200, 2, 100, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartBetting();
    Swipe(c.x, c.y, c.dx, c.moves);
    EXPECT_EQ(deck->betAll, c.betAll);
    EXPECT_FALSE(deck->swipeWasActive);
    EXPECT_EQ(deck->swipeStart.x, -1000);
    if (c.betAll) {
      // The swipe starts where the finger first moved fast: one step after it touched down.
      EXPECT_NEAR(deck->swipeDifferenceX, c.dx * static_cast<float>(c.moves - 1), 0.5f);
    } else {
      EXPECT_LE(deck->alphaSwipeBar, 0) << "the swipe bar hides";
    }
  }
}

TEST_F(GesturesTest, SwipeEndsOnASlowMoveAndReleasesOnSecondFingerOrCancel) {
  StartBetting();
  Swipe(100, 1200, 40, 10, false);
  harness->TouchMove(0, 502, 1200);   // slows to 100 px/s before lifting
  harness->Frame();
  EXPECT_FALSE(deck->swipeWasActive);
  harness->TouchUp(0, 502, 1200);
  harness->Frames(2);
  EXPECT_FALSE(deck->betAll);

  StartBetting();
  Swipe(100, 1200, 40, 10, false);
  harness->TouchDown(1, 600, 600);   // two fingers count as a release
  harness->Frame();
  EXPECT_TRUE(deck->betAll);
  harness->TouchUp(1, 600, 600);
  harness->TouchUp(0, 500, 1200);
  harness->Frames(2);

  StartBetting();
  Swipe(100, 1200, 40, 10, false);
  engine::Input::FeedPointerUp(0, {500, 1200}, /*canceled=*/true);   // the system took the touch
  harness->Frames(2);
  EXPECT_TRUE(deck->betAll) << "a cancelled touch ends the swipe like a lift";

  StartBetting();
  deck->betMade = true;   // a committed round takes no bet-all
  Swipe(100, 1200, 40, 10);
  EXPECT_FALSE(deck->betAll);
}

TEST_F(GesturesTest, ZeroTimeStepGivesNoSpeed) {
  StartBetting();
  harness->TouchDown(0, 100, 1200);
  harness->Frame();
  // Two moves a frame: the second comes with a time step of 0, so the frame's speed is 0, not infinite.
  for (int i = 1; i <= 10; ++i) {
    harness->TouchMove(0, 100 + 40.0f * static_cast<float>(i) - 20, 1200);
    harness->TouchMove(0, 100 + 40.0f * static_cast<float>(i), 1200);
    harness->Frame();
    EXPECT_FALSE(deck->swipeWasActive);
  }
  harness->TouchUp(0, 500, 1200);
  harness->Frames(2);
  EXPECT_FALSE(deck->betAll);
}

TEST_F(GesturesTest, DoubleTapRepeatsTheLastBetOnlyWhenItMay) {
  struct Case {
    const char* name;
    int rounds, lastBet, alreadyOnSpot, cash;
    float rebetCooldown;
    int expectBet;
  } cases[] = {
      {"a repeat", 1, 150, 0, 10000, 0, 150},
      {"the spot already holds chips", 1, 150, 10, 10000, 0, 10},
      {"no round played in this visit", 0, 150, 0, 10000, 0, 0},
      {"just after a chip was taken back by hand", 1, 150, 0, 10000, 0.8f, 0},
      {"more than the chips in hand", 1, 150, 0, 100, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Store(keys::Cash, c.cash);
    StartBetting();
    deck->roundCount = c.rounds;
    deck->lastBet = c.lastBet;
    if (c.alreadyOnSpot) Bet(Deck::Player, c.alreadyOnSpot);
    deck->selectedBetCircle = Deck::Player;
    deck->rebetCooldown = c.rebetCooldown;
    int cash = deck->cash;
    DoubleTapAt(360, 400);
    EXPECT_EQ(deck->bet, c.expectBet);
    EXPECT_EQ(deck->cash, cash - (c.expectBet - c.alreadyOnSpot));
  }
}

TEST_F(GesturesTest, RepeatPlacesGreedyChipsAndKeepsOtherSpotsCounted) {
  Store(keys::Cash, 20000);
  StartBetting();
  Bet(Deck::Banker, 20);   // two chips elsewhere
  deck->roundCount = 1;
  deck->selectedBetCircle = Deck::Player;
  deck->lastBet = 9999;
  DoubleTapAt(360, 400);
  EXPECT_EQ(deck->bet, 9999);
  // 9 x 1000, 500, 4 x 100, 50, 4 x 10, 5, 4 x 1.
  EXPECT_EQ(deck->chips.size(), 24u);
  EXPECT_EQ(deck->chipOnTable, 26);
  harness->Frame();
  EXPECT_FALSE(deck->doubleTap);
  EXPECT_EQ(deck->doubleTapTimer, -1) << "the double tap closes its window in the next frame";

  // Taps slower than the window repeat nothing.
  StartBetting();
  deck->roundCount = 1;
  deck->lastBet = 100;
  harness->Tap(360, 400);
  Frames(0.6f);
  harness->Tap(360, 400);
  EXPECT_EQ(deck->bet, 0);
}

TEST_F(GesturesTest, LongPressOnTheSelectedSpotTakesItsChipsBack) {
  StartBetting();
  Bet(Deck::Banker, 20);
  Bet(Deck::Player, 150);   // 100 + 50; the Player spot stays selected
  int cash = deck->cash;
  engine::Vector2 at = HoldPoint(deck->chipScreenPositionPlayer);
  harness->TouchDown(0, at.x, at.y);
  Frames(1.1f);
  EXPECT_EQ(deck->bet, 150) << "not yet";
  Frames(0.2f);
  EXPECT_EQ(deck->bet, 0);
  EXPECT_EQ(deck->cash, cash + 150);
  EXPECT_TRUE(deck->chips.empty());
  EXPECT_EQ(deck->chipOnTable, 2) << "the Banker's chips stay counted";
  EXPECT_EQ(deck->betBanker, 20);
  EXPECT_EQ(Stored(keys::RetrieveAllShown), 1);
  EXPECT_EQ(deck->holdTime, 0);
  harness->TouchUp(0, at.x, at.y);
  harness->Frames(2);
}

TEST_F(GesturesTest, LongPressNeedsTwoChipsAndKeepsItsTimeWhenAbandoned) {
  StartBetting();
  Bet(Deck::Player, 10);   // a single chip on the whole table
  engine::Vector2 at = HoldPoint(deck->chipScreenPositionPlayer);
  harness->TouchDown(0, at.x, at.y);
  Frames(1.5f);
  EXPECT_EQ(deck->bet, 10);
  harness->TouchUp(0, at.x, at.y);
  harness->Frames(2);

  Bet(Deck::Player, 5);
  harness->TouchDown(0, at.x, at.y);
  Frames(0.6f);
  harness->TouchUp(0, at.x, at.y);
  harness->Frames(3);
  EXPECT_NEAR(deck->holdTime, 0.6f, 0.05f) << "kept while no finger touches";
  EXPECT_EQ(deck->bet, 15);
  harness->TouchDown(0, 100, 300);   // a single touch elsewhere resets it
  harness->Frame();
  EXPECT_EQ(deck->holdTime, 0);
  harness->TouchUp(0, 100, 300);
  harness->Frames(2);
}

TEST_F(GesturesTest, ThrowBetsAllAndSwingBackTakesEverythingBack) {
  const engine::Vector3 flat{0, 0, -1}, thrown{0, -1.2f, -1}, swung{0, 0.8f, -1};
  struct Case {
    const char* name;
    int chipsOnTable;          // amount staked on the Player before the gesture
    engine::Vector3 to;
    bool betAll, retrieved;
  } cases[] = {
      {"a throw on an empty table bets all", 0, thrown, true, false},
      {"a throw with chips on the table does nothing", 150, thrown, false, false},
      {"a swing back takes every bet back", 150, swung, false, true},
      {"a swing back on an empty table does nothing", 0, swung, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    services->games->signedIn = true;
    services->games->reports.clear();
    StartBetting();
    harness->Tilt(flat);
    harness->Frames(20);   // settled, and past every hold-off
    if (c.chipsOnTable) {
      Bet(Deck::Player, c.chipsOnTable);
      Bet(Deck::Banker, 20);
    }
    int cash = deck->cash;
    harness->Tilt(c.to);
    harness->Frame();
    EXPECT_EQ(deck->betAll, c.betAll);
    EXPECT_EQ(services->Reported(achievements::ThrowTheChips), c.betAll);
    if (c.retrieved) {
      EXPECT_EQ(deck->TotalBet(), 0);
      EXPECT_EQ(deck->cash, cash + c.chipsOnTable + 20);
      EXPECT_EQ(deck->chipOnTable, 0);
      EXPECT_TRUE(deck->chips.empty() && deck->thirdChips.empty());
      for (Chip* chip : engine::FindObjectsOfType<Chip>()) EXPECT_TRUE(chip->chipRetrieved || chip->clear);
      EXPECT_EQ(Stored(keys::SwingRetrieveShown), 1);
    } else {
      EXPECT_EQ(deck->cash, cash);
    }
  }
}

TEST_F(GesturesTest, MotionGesturesWaitForACommittedRoundAndFollowTheDeviceWhileOff) {
  StartBetting();
  harness->Tilt({0, 0, -1});
  harness->Frames(20);
  deck->useHandGestures = false;
  harness->Tilt({0, -1.2f, -1});
  harness->Frame();
  EXPECT_FALSE(deck->betAll);
  EXPECT_EQ(deck->lastFrameAcceleration.y, -1.2f) << "the remembered value follows the device while off";
  deck->useHandGestures = true;
  harness->Frames(2);
  EXPECT_FALSE(deck->betAll) << "switching them on fires nothing from a stale value";

  Bet(Deck::Player, 10);
  ASSERT_TRUE(deck->CommitRound());
  harness->Tilt({0, 0, -1});
  harness->Frame();
  EXPECT_EQ(deck->bet, 10) << "a swing back during a round takes nothing";
}

}  // namespace
