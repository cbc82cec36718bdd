// The main lobby screen: its gated buttons, the NEW! marks, the spin bonus's amount, the countdown's
// message, the chip's lights and the edge glow.
#include "tests/lobby/lobby_fixture.h"
#include "tests/lobby/sent_events.h"

using namespace engine;

namespace {

// GoogleTest builds a fresh fixture for each test and runs SetUp first, so a test can overwrite
// the lobby's fields freely. The checks then read those fields, the stored values, the sent events
// or the last display list.
class MainScreenTest : public LobbyTest {
 protected:
  void SetUp() override { MainScreen(); }
};

TEST_F(MainScreenTest, ButtonsOpenTheirScreensOnceFadedIn) {
  struct Row {
    const char* style;
    int stage;
  };
  const Row rows[] = {{"styleHowToButton", MainMenuCamera::kStageHowToPlay},
                      {"styleAwards", MainMenuCamera::kStageAwards},
                      {"styleShop", MainMenuCamera::kStageThemeHub}};
  for (const Row& r : rows) {
    // The row before ended on another screen, and opening a screen can switch useGUILayout on, so
    // both go back along with the fade before the frame redraws the main screen.
    lobby->stage = MainMenuCamera::kStageMain;
    lobby->alpha = 0;
    lobby->useGUILayout = false;
    harness.Frame();
    // The same press is made twice: at alpha 0 plus one frame it must do nothing, and after Settle
    // it must open the screen. The second press proves that the first met a gate and not a missing
    // button.
    PressStyle(r.style);
    EXPECT_EQ(lobby->stage, MainMenuCamera::kStageMain) << r.style << " is gated by the fade";
    Settle();
    PressStyle(r.style);
    EXPECT_EQ(lobby->stage, r.stage) << r.style;
  }
}

TEST_F(MainScreenTest, HowToPlayOpensOnItsFirstPageWithItsPicturesLoaded) {
  lobby->howToStepTarget = 3;   // left on page 4 at the last visit
  lobby->howToStep = 3;
  PressStyle("styleHowToButton");
  EXPECT_EQ(lobby->stage, MainMenuCamera::kStageHowToPlay);
  EXPECT_TRUE(lobby->useGUILayout);
  EXPECT_EQ(lobby->howToStepTarget, 0);
  EXPECT_EQ(lobby->howToStep, 0);
  // Each page picture fills a box of 0.67 by 0.447 H, the chart one of 0.536 by 0.51 x 0.632 H.
  const MainMenuCamera::StylePtr pages[7] = {lobby->howToStep1, lobby->howToStep2, lobby->howToStep3,
                                             lobby->howToStep4, lobby->howToStep5, lobby->howToStep6,
                                             lobby->howToStep7};
  for (int i = 0; i < 7; ++i) {
    const std::string path = "HowToPlay/howToStep" + std::to_string(i + 1);
    // The array counts from 0 and the picture names from 1, so pages[0] must hold howToStep1. Only
    // the ratio of the box's sides is passed, here about 1.5; for the chart below it is 0.536 /
    // 0.32232, about 1.66.
    EXPECT_TRUE(PictureOfShape(pages[i]->normal.background, path, 0.67f / 0.447f));
  }
  EXPECT_TRUE(
      PictureOfShape(lobby->styleDrawing->normal.background, "HowToPlay/corvelleDrawing", 0.536f / (0.51f * 0.632f)));
}

TEST_F(MainScreenTest, NewMarksShowUntilTheirScreenIsOpened) {
  harness.Frame();
  int marks = 0;
  for (const DrawItem& item : GUI::LastDisplayList().items) {
    if (item.plainText != "NEW!") continue;
    ++marks;
    EXPECT_TRUE(item.color.r == 0 && item.color.g == 1 && item.color.b == 0) << "the marks are green";
  }
  EXPECT_EQ(marks, 2);
  PressStyle("styleShop");
  EXPECT_EQ(IntOf("shopCheckedOut120"), 1);
  EXPECT_EQ(SentEvents(*analytics, "View Shop"), (Sent{{"Monetization Event", "Shop", 1}}));
  EXPECT_EQ(lobby->alphaTheme[1], 0) << "alphaThemeClassic, the second felt";
  lobby->stage = MainMenuCamera::kStageMain;
  harness.Frame();
  marks = 0;
  for (const DrawItem& item : GUI::LastDisplayList().items) marks += item.plainText == "NEW!";
  EXPECT_EQ(marks, 1) << "only the bonuses mark stays";
  lobby->language = lang::Turkish;
  harness.Frame();
  EXPECT_TRUE(Drawn("YENİ"));
}

TEST_F(MainScreenTest, ACountingSpinBonusShowsItsAmountAndHidesTheTriangle) {
  // Drawn by a pass of its own, so that the spin chip's own steps leave the values as set.
  DataScript::gameCount = 2;
  lobby->spinBonus = 4;
  lobby->spinBonusFactor = 1.1f;
  GUI::RunPasses({lobby}, {});
  // The factor 1.1 plays no part in the amount shown: 4 ticks x level x 10 x gameCount 2, which at
  // level 1 is 80.
  const std::string amount = "+" + lobby->FormatNumber(4 * lobby->currentLevel * 10 * 2);
  EXPECT_TRUE(Drawn(amount)) << amount;
  EXPECT_FALSE(DrawnStyle("styleTrianglePlay"));
  EXPECT_EQ(All("styleWhiteGradient").size(), 4u) << "the edge glow on all four sides";
  lobby->spinBonus = 0;
  lobby->spinBonusFactor = 1;
  GUI::RunPasses({lobby}, {});
  EXPECT_TRUE(DrawnStyle("styleTrianglePlay"));
  EXPECT_FALSE(DrawnStyle("styleWhiteGradient"));
}

TEST_F(MainScreenTest, TheCountdownButtonTellsTheTimeLeftInTheBanner) {
  lobby->spinBonusAvailable = false;
  harness.Frame();
  ASSERT_TRUE(DrawnStyle("styleRedButton"));
  PressStyle("styleRedButton");
  const std::string countdown = lobby->spinBonusCountdown;
  // errorText keeps its bold tags, while the Drawn check further down searches for the words
  // without them.
  EXPECT_EQ(lobby->errorText, countdown + " left until next <b>spin bonus!</b>");
  EXPECT_GT(lobby->errorOnScreenTimer, 2.9f);
  harness.Run(0.5f);
  EXPECT_TRUE(Drawn("left until next spin bonus!"));
}

TEST_F(MainScreenTest, TheChaseLightsOneLightAtATime) {
  const struct { float flashing; float x; } cases[] = {{0.05f, -0.10125f}, {0.2f, 0.02875f}, {0.9f, -0.165f}};
  for (const auto& c : cases) {
    // A flashCount of 5 or more is the chase, where flashing picks the one lit light. Its x is 360
    // plus the offset times 1280, so flashing 0.2 expects 360 + 0.02875 x 1280 = 396.8.
    lobby->flashCount = 6;
    lobby->flashing = c.flashing;
    lobby->chipRot = 0;
    GUI::RunPasses({lobby}, {});
    auto lights = All("stylePlayGlow");
    ASSERT_EQ(lights.size(), 1u) << c.flashing;
    EXPECT_NEAR(lights[0]->screenRect.x, 360 + c.x * 1280, 0.5f) << c.flashing;
  }
  lobby->flashCount = 2;
  GUI::RunPasses({lobby}, {});
  EXPECT_EQ(All("stylePlayGlow").size(), 6u) << "the slow pulse lights all six";
}

TEST_F(MainScreenTest, TheLightsPulseThenChaseThenStartAgain) {
  bool chased = false, wrapped = false;
  for (int i = 0; i < 60 * 20; ++i) {
    harness.Frame();
    chased = chased || lobby->flashCount >= 5;
    // Counts below 5 before the first chase do not matter: wrapped needs chased to be true
    // already, so it proves that the count came back down from the chase. The loop's 1200 frames
    // must be enough for both to happen.
    wrapped = wrapped || (chased && lobby->flashCount < 5);
    EXPECT_LT(lobby->flashCount, 10);
    EXPECT_GE(lobby->flashing, 0);
    EXPECT_LE(lobby->flashing, 1);
    EXPECT_GE(lobby->alphaNew, 0.2f - 1e-4f);
    EXPECT_LE(lobby->alphaNew, 1.1f + 1e-4f);
  }
  EXPECT_TRUE(chased);
  EXPECT_TRUE(wrapped);
}

}  // namespace
