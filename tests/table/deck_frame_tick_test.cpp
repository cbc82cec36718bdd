// The per-frame tick: the Back key's panel order, the quick tap that hurries the deal, the shown balance,
// eases on a long frame and the game speed behind the exit screen.
#include "engine/time/time.h"

#include "tests/table/table_fixture.h"

using FrameTickTest = TableTest;

TEST_F(FrameTickTest, BackClosesOnePanelPerPressThenOpensTheExitScreen) {
  struct Case { const char* name; bool Deck::*panel; } panels[] = {
      {"hand history", &Deck::guiDisabled},
      {"settings card", &Deck::settingsOn},
      {"bonus panel", &Deck::bonusOn},
      {"table rules", &Deck::rules},
  };
  for (auto& c : panels) {
    StartTable();
    deck->*c.panel = true;
    deck->drawerOn = true;
    deck->fadeBlackTarget = 0.1f;
    harness->Back();
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(deck->*c.panel);
    EXPECT_FALSE(deck->drawerOn);
    EXPECT_FALSE(deck->exitScreen);
    EXPECT_EQ(deck->fadeBlackTarget, 0);
    harness->Back();
    EXPECT_TRUE(deck->exitScreen);
    EXPECT_EQ(deck->fadeBlackTarget, 0.5f);
    EXPECT_EQ(deck->upPressed, 1);
    harness->Back();
    EXPECT_TRUE(deck->exitScreen) << "only the exit screen's own buttons close it";
  }
}

TEST_F(FrameTickTest, QuickTapHurriesDealingUnlessTheTableIsResetting) {
  StartTable();
  deck->dealCooldown = deck->showCooldown = 0.9f;
  harness->Tap(300, 300);
  EXPECT_FLOAT_EQ(deck->dealCooldown, 0.1f);
  EXPECT_FLOAT_EQ(deck->showCooldown, 0.1f);

  deck->resetting = true;
  deck->dealCooldown = deck->showCooldown = 0.9f;
  harness->Tap(300, 300);
  EXPECT_NEAR(deck->dealCooldown, 0.9f - 2 * kStep, 1e-5f);

  deck->resetting = false;
  deck->dealCooldown = 0.9f;
  deck->drawerOn = true;   // a tap on an open drawer is not a table tap
  harness->Tap(300, 300);
  EXPECT_NEAR(deck->dealCooldown, 0.9f - 2 * kStep, 1e-5f);
}

TEST_F(FrameTickTest, ShownBalanceReachesTheBalanceAtHighFrameRates) {
  StartTable();
  deck->showCooldown = -1;
  deck->viewCash = 0;
  deck->cash = 25;   // at 240 frames a second each step is below one chip
  for (int i = 0; i < 240; ++i) harness->Frame(1.0f / 240);
  EXPECT_EQ(deck->viewCash, 25);

  deck->viewCash = 5000;
  deck->cash = 1000;   // downwards at once, whatever the outcome's wait
  deck->showCooldown = 5;
  for (int i = 0; i < 240; ++i) harness->Frame(1.0f / 240);
  EXPECT_EQ(deck->viewCash, 1000);
}

TEST_F(FrameTickTest, CountUpWaitsForTheOutcomeThenTurnsGold) {
  StartTable();
  deck->viewCash = deck->cash = 10000;
  deck->cash = 11000;
  deck->showCooldown = 0.5f;
  Frames(0.3f);
  EXPECT_EQ(deck->viewCash, 10000);
  Frames(0.3f);
  EXPECT_GT(deck->viewCash, 10000);
  EXPECT_GT(deck->styleTopLabel->normal.textColor.r, deck->styleTopLabel->normal.textColor.b);   // towards gold
  Frames(1.5f);
  EXPECT_EQ(deck->viewCash, 11000);
}

TEST_F(FrameTickTest, LongFrameSetsEasesOnTheirTargets) {
  StartTable();
  deck->topScale = 3;
  deck->alphaTop = 0;
  deck->drawerDamp = 0;
  harness->Frame(0.3f);   // rate x frame time >= 1 for each of these
  EXPECT_FLOAT_EQ(deck->topScale, 1);
  EXPECT_FLOAT_EQ(deck->alphaTop, 1.2f);
  EXPECT_FLOAT_EQ(deck->drawerDamp, 1.1f);
}

TEST_F(FrameTickTest, GameSlowsBehindTheExitScreen) {
  StartTable();
  deck->exitScreen = true;
  harness->Frame();
  EXPECT_NEAR(engine::Time::timeScale, 1 + (0.04f - 1) * 2.5f * kStep, 1e-5f);
  Frames(10);
  EXPECT_NEAR(engine::Time::timeScale, 0.04f, 0.01f);
  deck->exitScreen = false;
  harness->Frame();
  EXPECT_EQ(engine::Time::timeScale, 1);
}

TEST_F(FrameTickTest, HandHistorySlidesOutWheneverClosedAndStaysOpenThroughAClear) {
  StartTable();
  deck->strategyDamp = 0;
  deck->settingsOn = true;   // another panel open, the history closed: it still slides away
  Frames(2);
  EXPECT_GT(deck->strategyDamp, 1.0f);

  deck->settingsOn = false;
  deck->guiDisabled = true;
  Frames(2);
  EXPECT_LT(deck->strategyDamp, 0.01f);
  Stack({"10", "jack", "9", "5"});
  Bet(Deck::Player, 10);
  ASSERT_TRUE(deck->CommitRound());
  RunUntilBetting();   // settled and cleared with the history open
  EXPECT_LT(deck->strategyDamp, 0.01f);
}
