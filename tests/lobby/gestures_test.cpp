// The lobby's touches: page swipes and edge taps, the carousels' bounds and highlights, the about
// screen's scroll, and the values the frame moves on its own.
#include <algorithm>
#include <array>
#include <cmath>

#include "tests/lobby/bonus_fixture.h"

namespace {

class GesturesTest : public BonusTest {
 protected:
  void SetUp() override {
    SetInt(shell_keys::BonusDate, engine::DateTime::Now().day);
    LoadLobby();
  }
  float W() const { return static_cast<float>(lobby->screenWidth); }
  float H() const { return static_cast<float>(lobby->screenHeight); }

  // A horizontal swipe of `dx` pixels a frame for three frames, at GUI height y (from the top), with a
  // vertical step of `dy` (up on the screen when positive).
  void Swipe(float x, float y, float dx, float dy = 0) {
    harness.TouchDown(0, x, y);
    harness.Frame();
    for (int i = 1; i <= 3; ++i) {
      harness.TouchMove(0, x + i * dx, y - i * dy);
      harness.Frame();
    }
    harness.TouchUp(0, x + 3 * dx, y - 3 * dy);
    harness.Frame();
  }
  // A tap that begins at one point and ends at another, moving slowly in between (not a swipe).
  void TapFromTo(engine::Vector2 from, engine::Vector2 to, bool cancel = false) {
    harness.TouchDown(0, from.x, from.y);
    harness.Frame();
    for (int i = 1; i <= 30; ++i) {
      harness.TouchMove(0, from.x + (to.x - from.x) * i / 30, from.y + (to.y - from.y) * i / 30);
      harness.Frame();
    }
    engine::Input::FeedPointerUp(0, {to.x, to.y}, cancel);
    harness.Frame();
  }
};

TEST_F(GesturesTest, HowToSwipesTurnOnePageInsideTheirBandOnly) {
  struct Case {
    const char* what;
    int page;
    float y;             // GUI height of the swipe, as a share of H from the top
    float dx, dy;        // per frame, as a share of H
    int expected;
  };
  const Case cases[] = {
      {"a fast swipe to the left goes forward", 2, 0.5f, -0.05f, 0, 3},
      {"a fast swipe to the right goes back", 2, 0.5f, 0.05f, 0, 1},
      {"a slow swipe does nothing", 2, 0.5f, -0.01f, 0, 2},
      {"below the band does nothing", 2, 0.95f, -0.05f, 0, 2},
      {"above the band does nothing", 2, 0.2f, -0.05f, 0, 2},
      {"one swipe turns one page however long it is", 0, 0.5f, -0.2f, 0, 1},
      {"a slanted swipe back on the fifth page is used up", 4, 0.5f, 0.05f, 0.01f, 4},
      {"a level swipe back on the fifth page goes back", 4, 0.5f, 0.05f, 0.005f, 3},
      {"a slanted swipe forward on the fifth page goes forward", 4, 0.5f, -0.05f, 0.01f, 5},
      {"the last page stays the last", 6, 0.5f, -0.05f, 0, 6},
  };
  lobby->stage = MainMenuCamera::kStageHowToPlay;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    lobby->howToStepTarget = c.page;
    Swipe(0.5f * W(), c.y * H(), c.dx * H(), c.dy * H());
    EXPECT_EQ(lobby->howToStepTarget, c.expected);
  }
}

TEST_F(GesturesTest, TheStatisticsPagesTurnWithAFastSwipeAtAnyHeight) {
  lobby->stage = MainMenuCamera::kStageStatistics;
  Swipe(0.5f * W(), 0.95f * H(), -0.05f * H());
  EXPECT_EQ(lobby->graphOffsetTarget, 1);
  Swipe(0.5f * W(), 0.95f * H(), 0.05f * H());
  EXPECT_EQ(lobby->graphOffsetTarget, 0);
}

TEST_F(GesturesTest, TheStatisticsPagesAskForAFasterSwipeThanTheOtherPages) {
  struct Case {
    float speed;   // in H per second, to the left
    int page;
  };
  const Case cases[] = {{1.4f, 0}, {1.6f, 1}};   // between the 1.25 H of the other pages and 1.5 H; above it
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    lobby->stage = MainMenuCamera::kStageStatistics;
    lobby->graphOffsetTarget = 0;
    Swipe(0.5f * W(), 0.5f * H(), -c.speed * H() / 60);   // one frame is 1/60 s
    EXPECT_EQ(lobby->graphOffsetTarget, c.page);
  }
  lobby->stage = MainMenuCamera::kStageHowToPlay;
  lobby->howToStepTarget = 2;
  Swipe(0.5f * W(), 0.5f * H(), -1.4f * H() / 60);
  EXPECT_EQ(lobby->howToStepTarget, 3) << "the same swipe turns a how-to page";
}

TEST_F(GesturesTest, MovesWithNoTimeStepHaveNoSpeedAndTurnNothing) {
  lobby->stage = MainMenuCamera::kStageHowToPlay;
  lobby->howToStepTarget = 2;
  const float x = 0.5f * W(), y = 0.5f * H();
  harness.TouchDown(0, x, y);
  harness.Frame();
  harness.TouchMove(0, x - 0.05f * H(), y);   // two moves in one frame: the second has no time step
  harness.TouchMove(0, x - 0.3f * H(), y);
  harness.Frame();
  harness.TouchUp(0, x - 0.3f * H(), y);
  harness.Frame();
  EXPECT_EQ(lobby->howToStepTarget, 2);
  EXPECT_TRUE(std::isfinite(lobby->howToStep));
}

TEST_F(GesturesTest, AnEdgeTapTurnsAPageOnlyWhenItEndsInTheBandItBeganIn) {
  struct Case {
    const char* what;
    engine::Vector2 from, to;   // shares of W and H, GUI coordinates
    bool cancel;
    int expected;
  };
  const Case cases[] = {
      {"right edge", {0.95f, 0.5f}, {0.96f, 0.5f}, false, 3},
      {"left edge", {0.05f, 0.5f}, {0.04f, 0.5f}, false, 1},
      {"begun at the edge, ended in the middle", {0.95f, 0.5f}, {0.5f, 0.5f}, false, 2},
      {"begun in the middle, ended at the edge", {0.5f, 0.5f}, {0.95f, 0.5f}, false, 2},
      {"too low on the screen", {0.95f, 0.9f}, {0.95f, 0.9f}, false, 2},
      {"cancelled at the edge, like a lifted finger", {0.95f, 0.5f}, {0.95f, 0.5f}, true, 3},
  };
  lobby->stage = MainMenuCamera::kStageHowToPlay;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    lobby->howToStepTarget = 2;
    TapFromTo({c.from.x * W(), c.from.y * H()}, {c.to.x * W(), c.to.y * H()}, c.cancel);
    EXPECT_EQ(lobby->howToStepTarget, c.expected);
    EXPECT_EQ(lobby->intent, 0);
  }
}

TEST_F(GesturesTest, EachCarouselKeepsItsBoundsAndHighlightsTheFocusedItem) {
  struct Case {
    int stage;
    float target, expected;
    float* focused;
    float* other;
  };
  // The highlights in carousel order: alphaChipClassic first and alphaChipOnyx last, alphaThemeAzure and
  // alphaThemeClassic the first two felts, alphaCardClassic first and alphaCardOnyx last.
  const Case cases[] = {
      {MainMenuCamera::kStageChips, 2, 6, &lobby->alphaChip.front(), &lobby->alphaChip.back()},
      {MainMenuCamera::kStageChips, 14, 11, &lobby->alphaChip.back(), &lobby->alphaChip.front()},
      {MainMenuCamera::kStageFelts, -3, 0, &lobby->alphaTheme[0], &lobby->alphaTheme[1]},
      {MainMenuCamera::kStageDecks, 12, 12, &lobby->alphaCard.back(), &lobby->alphaCard.front()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("stage " + std::to_string(c.stage) + " target " + std::to_string(c.target));
    lobby->stage = c.stage;
    lobby->themeLerpTarget = lobby->themeLerp = c.target;
    *c.focused = 0;
    harness.Run(2);
    EXPECT_EQ(lobby->themeLerpTarget, c.expected);
    EXPECT_NEAR(lobby->themeLerp, c.expected, 0.01f);
    EXPECT_GT(*c.focused, 0.9f);
    EXPECT_FLOAT_EQ(*c.other, 0.3f);
  }
}

TEST_F(GesturesTest, ASwipeToTheRightBringsThePreviousCarouselItemAndATapOnTheRightTheNext) {
  lobby->stage = MainMenuCamera::kStageDecks;
  lobby->themeLerpTarget = lobby->themeLerp = 5;
  Swipe(0.5f * W(), 0.5f * H(), 0.05f * H());
  EXPECT_EQ(lobby->themeLerpTarget, 4);
  TapFromTo({0.95f * W(), 0.5f * H()}, {0.95f * W(), 0.5f * H()});
  EXPECT_EQ(lobby->themeLerpTarget, 5);
}

TEST_F(GesturesTest, TheAboutScreenFollowsTheFingerCoastsAfterItAndStopsUnderARestingFinger) {
  lobby->stage = MainMenuCamera::kStageAbout;
  const float x = 0.5f * W();
  harness.TouchDown(0, x, 0.6f * H());
  harness.Frame();
  harness.TouchMove(0, x, 0.6f * H() - 20);   // 20 pixels up
  harness.Frame();
  EXPECT_FLOAT_EQ(lobby->scrollPosition.y, 60);
  EXPECT_FLOAT_EQ(lobby->lastScrollSpeed, 20);
  harness.Frame();   // resting: held still
  EXPECT_FLOAT_EQ(lobby->scrollPosition.y, 60);
  harness.TouchUp(0, x, 0.6f * H() - 20);
  harness.Frame();
  harness.Frame();
  EXPECT_GT(lobby->scrollPosition.y, 60);
  harness.Run(3);
  EXPECT_NEAR(lobby->lastScrollSpeed, 0, 0.01f);
}

TEST_F(GesturesTest, TheMoneyLineSlidesInAgainEveryTimeTheBonusesScreenOpens) {
  lobby->ChangeStage(MainMenuCamera::kStageBonuses);
  harness.Run(1);
  EXPECT_GT(lobby->moneyOffset, 0.99f);
  lobby->ChangeStage(MainMenuCamera::kStageMain);
  harness.Frame();
  EXPECT_EQ(lobby->moneyOffset, 0);
  lobby->ChangeStage(MainMenuCamera::kStageBonuses);
  harness.Frame();
  EXPECT_LT(lobby->moneyOffset, 0.2f);
}

TEST_F(GesturesTest, EachRainWaitsBehindEveryPopupBeforeItsOwn) {
  using Flag = bool MainMenuCamera::*;
  using M = MainMenuCamera;
  struct Rain {
    const char* name;
    Flag popup;
    float M::*clock;
    std::array<bool, 5> M::*sounds;
  };
  const Rain earned{"earned bonus", &M::earnedBonus, &M::bonusOnScreenTime, &M::chipSound};
  const Rain daily{"daily bonus", &M::bonusTextOnScreen, &M::dailyBonusOnScreenTime, &M::chipSoundBonus};
  struct Case {
    const Rain& rain;
    const char* other;
    Flag up;
    bool holds;
  };
  const Case cases[] = {
      {earned, "consent", &M::gdprOnScreen, true},
      {earned, "Wrenfield invitation", &M::showWrenfieldScreen, true},
      {earned, "Tallowin invitation", &M::showTallowinScreen, true},
      {earned, "daily bonus", &M::bonusTextOnScreen, true},
      {earned, "rating", &M::rateOnScreen, true},
      {earned, "fairness note, later in the chain", &M::disclaimer2OnScreen, false},
      {daily, "consent", &M::gdprOnScreen, true},
      {daily, "Wrenfield invitation", &M::showWrenfieldScreen, true},
      {daily, "Tallowin invitation", &M::showTallowinScreen, true},
      {daily, "rating, later in the chain", &M::rateOnScreen, false},
      {daily, "earned bonus, later in the chain", &M::earnedBonus, false},
      {daily, "fairness note, later in the chain", &M::disclaimer2OnScreen, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.rain.name) + " with the " + c.other);
    lobby->*c.rain.popup = true;
    harness.Run(2);   // every chip of the rain has landed and sounded
    ASSERT_GT(lobby->*c.rain.clock, 2.5f);
    lobby->*c.up = true;
    harness.Frame();
    if (c.holds) {
      EXPECT_EQ(lobby->*c.rain.clock, 0.5f);
      EXPECT_EQ(std::count(std::begin(lobby->*c.rain.sounds), std::end(lobby->*c.rain.sounds), true), 0);
    } else {
      EXPECT_GT(lobby->*c.rain.clock, 2.5f);
    }
    lobby->*c.rain.popup = lobby->*c.up = false;
    harness.Frame();
  }
}

TEST_F(GesturesTest, TheDailyRainRunsOnlyWhileItsPopupIsOnTop) {
  lobby->bonusTextOnScreen = true;
  harness.Run(1);
  EXPECT_NEAR(lobby->dailyBonusOnScreenTime, 2.0f, 0.05f);
  lobby->showWrenfieldScreen = true;
  harness.Frame();
  EXPECT_EQ(lobby->dailyBonusOnScreenTime, 0.5f);
  for (bool played : lobby->chipSoundBonus) EXPECT_FALSE(played);
}

// Each touch that begins plays the lobby's touch burst where the finger is; a held finger plays no more.
TEST_F(GesturesTest, ATouchPlaysTheBurstWhereTheFingerIs) {
  ASSERT_NE(lobby->circle, nullptr) << "the scene supplies the burst";
  auto* burst = lobby->circle->GetComponent<engine::ParticleEmitter>();
  ASSERT_NE(burst, nullptr);
  harness.Frames(2);
  EXPECT_FALSE(burst->isPlaying()) << "nothing before a touch";
  const engine::Vector2 at(0.3f * W(), 0.8f * H());
  harness.TouchDown(0, at.x, at.y);
  harness.Frame();
  ASSERT_TRUE(burst->isPlaying());
  // Screen points count up from the bottom; the camera drifts a little from frame to frame.
  const engine::Vector3 point = engine::Camera::main()->ScreenToWorldPoint({at.x, H() - at.y, -5});
  EXPECT_NEAR(lobby->circle->transform()->position().x, point.x, 0.1f);
  EXPECT_NEAR(lobby->circle->transform()->position().y, point.y, 0.1f);
  const int sparks = burst->particleCount();
  harness.Run(1);
  EXPECT_FALSE(burst->isPlaying()) << "the sparks fade out while the finger is held";
  EXPECT_GT(sparks, 0);
  harness.TouchUp(0, at.x, at.y);
  harness.Frame();
}

}  // namespace
