// The awards screen: the game service's screens behind a sign-in, the offline banner and the ways out.
#include <string>

#include "shell/data_script.h"
#include "tests/lobby/theme_screens_fixture.h"

// Adds no state of its own: the lobby, the fake game service and the press helpers come from
// ThemeScreensTest, so any set-up step added here has to follow the base call.
class AwardsTest : public ThemeScreensTest {
 protected:
  void SetUp() override {
    ThemeScreensTest::SetUp();
  }
};

// Being offline outranks the sign-in state: the last row is signed in, yet it gets the banner and
// no screen. Only a reachable, signed-out player starts a sign-in, and the wanted screen then
// opens from its answer.
TEST_F(AwardsTest, ServiceButtonsSignInFirstWhenNeeded) {
  struct Case {
    const char* button;
    bool reachable, signedIn;
    std::string shown;       // the service screen opened ("" none)
    const char* intent;      // the intent left behind
    int signIns;
    bool banner;
    bool click;              // only a screen opened at once clicks
  } cases[] = {
      {"styleHighscore", true, true, "", "", 0, false, true},
      {"styleAchievement", true, true, "#achievements", "", 0, false, true},
      {"styleHighscore", true, false, "", "Leaderboard", 1, false, false},
      {"styleAchievement", true, false, "#achievements", "Achievement", 1, false, false},
      {"styleHighscore", false, false, "(none)", "", 0, true, false},
      {"styleAchievement", false, true, "(none)", "", 0, true, false},
  };
  for (const Case& c : cases) {
    // The fake service, the static intent and the banner timer outlive a case, so each is put back
    // first. Without that, the one sign-in of the third row would still be counted in the fourth,
    // which would read 2 instead of 1.
    games->signedIn = c.signedIn;
    games->shown.clear();
    games->signInCount = 0;
    DataScript::gameServicesIntent.clear();
    lobby->noConnectionTimer = 0;
    engine::Net::SetReachabilityForTests(c.reachable ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                     : engine::NetworkReachability::NotReachable);
    Show(MainMenuCamera::kStageAwards);
    lobby->alpha = 0;   // no button of this screen waits for the fade
    lobby->buttonSound->Stop();
    PressStyle(c.button);
    const std::string what = std::string(c.button) + (c.reachable ? " online" : " offline") + (c.signedIn ? " in" : " out");
    EXPECT_EQ(Clicking(), c.click) << what;
    harness.Frames(3);   // a sign-in's answer arrives through the queue
    EXPECT_EQ(DataScript::gameServicesIntent, c.intent) << what;
    EXPECT_EQ(games->signInCount, c.signIns) << what;
    EXPECT_EQ(lobby->noConnectionTimer > 2.5f, c.banner) << what;
    // The marker "(none)" means that no service screen may open; any other value requires exactly
    // one recorded screen with that id.
    if (c.shown == "(none)") {
      EXPECT_TRUE(games->shown.empty()) << what;
    } else {
      ASSERT_EQ(games->shown.size(), 1u) << what;
      EXPECT_EQ(games->shown[0].first, c.shown) << what;
      EXPECT_TRUE(games->shown[0].second) << what << ": all-time";
    }
  }
}

TEST_F(AwardsTest, WaysOut) {
  struct Case { const char* press; bool byText; int stage; } cases[] = {
      {"Statistics", true, MainMenuCamera::kStageStatistics},
      {"statsButton", false, MainMenuCamera::kStageStatistics},
      {"backButton", false, MainMenuCamera::kStageMain},
  };
  for (const Case& c : cases) {
    Show(MainMenuCamera::kStageAwards);
    // Starts a banner so that the way back to the main stage has something to clear; the timer is
    // not checked on the ways to the statistics.
    lobby->noConnectionTimer = 3;
    if (c.byText) PressText(c.press);
    else PressStyle(c.press);
    EXPECT_EQ(lobby->stage, c.stage) << c.press;
    EXPECT_FLOAT_EQ(lobby->alpha < 0.2f, true) << c.press;
    if (c.stage == MainMenuCamera::kStageMain) { EXPECT_LT(lobby->noConnectionTimer, 0) << "banners cleared"; }
  }
}

TEST_F(AwardsTest, TheBalanceRisesFromBelowTheScreen) {
  lobby->currentCash = 1234567;   // the balance every lobby label draws
  lobby->moneyOffset = 0;
  Show(MainMenuCamera::kStageAwards);
  const engine::DrawItem* balance = Text("1,234,567");
  ASSERT_NE(balance, nullptr);
  EXPECT_EQ(balance->plainText, "$ 1,234,567");
  // The screen is 1280 high and 1280 * 8.6 / 8 is 1376, so the label starts below the bottom edge.
  EXPECT_GT(balance->screenRect.y, 1280 * 8.6f / 8 - 1) << "below the edge while moneyOffset is 0";
  lobby->moneyOffset = 1;
  // A frame of zero length redraws the label without moving any timer; 1280 * 7.63 / 8 puts its
  // top at about 1220.8, inside the screen.
  harness.Frame(0);
  EXPECT_NEAR(Text("1,234,567")->screenRect.y, 1280 * 7.63f / 8, 1);
}
