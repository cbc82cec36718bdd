// The drawer: its button and the Menu key, which panel buttons act while another panel is open, the
// exit button, and the video bonus panel's amount, video request, messages and layout.
#include "engine/core/log.h"
#include "table/money_text.h"
#include "tests/table_gui/panels_fixture.h"

using DrawerTest = PanelsTest;

TEST_F(DrawerTest, MenuKeyActsLikeTheDrawerButtonAndClosesOpenPanels) {
  StartTable();
  harness->Menu();
  EXPECT_TRUE(deck->drawerOn);
  // Pointers to members let one body test three panels. Each flag is set directly rather than by a
  // tap, together with the rules flag and a dimmed background, so the key has something to undo in
  // each pass.
  for (bool Deck::*panel : {&Deck::bonusOn, &Deck::settingsOn, &Deck::guiDisabled}) {
    deck->drawerOn = true;
    deck->*panel = true;
    deck->rules = true;
    deck->fadeBlackTarget = 0.1f;
    harness->Menu();
    EXPECT_FALSE(deck->drawerOn);
    EXPECT_FALSE(deck->*panel);
    EXPECT_FALSE(deck->rules) << "the drawer button clears the rules face";
    EXPECT_EQ(deck->fadeBlackTarget, 0);
  }
}

TEST_F(DrawerTest, PanelButtonsIgnorePressesWhileAnotherPanelIsOpen) {
  StartTable();
  OpenDrawer();
  deck->guiDisabled = true;   // the hand history is open
  TapStyle("styleSettingsButton");
  EXPECT_FALSE(deck->settingsOn);
  TapStyle("styleEarnChipsWood");
  EXPECT_FALSE(deck->bonusOn);
  TapStyle("styleExit");
  EXPECT_FALSE(deck->exitScreen);
  deck->guiDisabled = false;

  // The opposite direction: the hand history button has to refuse while the settings card or the
  // bonus panel is open.
  deck->settingsOn = true;
  TapStyle("styleStrategy");
  EXPECT_FALSE(deck->guiDisabled);
  deck->settingsOn = false;
  deck->bonusOn = true;
  TapStyle("styleStrategy");
  EXPECT_FALSE(deck->guiDisabled);
  deck->bonusOn = false;

  // With every panel closed the same button works, which shows that the refusals above came from
  // the open panels and not from taps that missed.
  TapStyle("styleStrategy");
  EXPECT_TRUE(deck->guiDisabled);
  EXPECT_FLOAT_EQ(deck->fadeBlackTarget, 0.1f);
  // A panel's own flag does not block its button: the second tap closes the hand history and lifts
  // the dimming.
  TapStyle("styleStrategy");
  EXPECT_FALSE(deck->guiDisabled);
  EXPECT_EQ(deck->fadeBlackTarget, 0);
}

TEST_F(DrawerTest, RulesAfterPrivacyClosedByTheDrawerShowsTheRulesFace) {
  StartTable();
  OpenDrawer();
  TapStyle("stylePrivacy");
  ASSERT_TRUE(deck->settingsOn && deck->privacy && !deck->rules);
  Frames(0.5f);
  EXPECT_TRUE(Drawn("PRIVACY"));
  TapStyle("styleDrawer");   // closes the drawer and the card; privacy stays selected
  EXPECT_FALSE(deck->settingsOn);
  OpenDrawer();
  Frames(0.5f);
  // Privacy is still set from the first visit, so this tap must clear it as well as set rules. The
  // two Drawn checks below confirm that the card really changed its face.
  TapStyle("styleRules");
  EXPECT_TRUE(deck->rules);
  EXPECT_FALSE(deck->privacy);
  Frames(0.5f);
  EXPECT_TRUE(Drawn("RULES"));
  EXPECT_FALSE(Drawn("PRIVACY"));
}

TEST_F(DrawerTest, ExitButtonOpensTheExitScreenDimmedByHalf) {
  StartTable();
  OpenDrawer();
  // Raised to 1 first, so that the zero expected of alphaChip below has to come from the exit
  // press.
  deck->alphaChip = deck->alphaPitch = 1;
  TapStyle("styleExit");
  EXPECT_TRUE(deck->exitScreen);
  EXPECT_FALSE(deck->drawerOn);
  EXPECT_EQ(deck->upPressed, 1);
  EXPECT_FLOAT_EQ(deck->fadeBlackTarget, 0.5f);
  EXPECT_EQ(deck->alphaChip, 0);
  // A negative time means no level banner is showing, so none is left over the exit screen.
  EXPECT_EQ(deck->levelOnScreenSecs, -1);
}

TEST_F(DrawerTest, BonusPanelShowsTheVideoRewardAndClosesWithTheDrawer) {
  Store(keys::Level, 7);
  StartTable();
  deck->installFactor = 3;
  OpenDrawer();
  TapStyle("styleEarnChipsWood");
  ASSERT_TRUE(deck->bonusOn);
  Frames(0.6f);
  // Level 7 x install factor 3 x 10 x 500 = 105000. The first factor is widened to 64 bits so that
  // the whole product is computed in that width.
  std::string amount = money::FormatNumber(int64_t{7} * 3 * 10 * 500, 1);   // 105.0K
  const engine::DrawItem* label = engine::GUI::FindText(amount);
  ASSERT_NE(label, nullptr) << amount;
  EXPECT_NE(label->text.find("+$"), std::string::npos) << label->text;
  TapStyle("styleWoodNo");
  EXPECT_FALSE(deck->bonusOn);
  EXPECT_FALSE(deck->drawerOn);
  EXPECT_EQ(deck->adNotAvailableTimer, 0);
}

TEST_F(DrawerTest, VideoButtonShowsAVideoOrSaysWhyNot) {
  struct Case {
    const char* name;
    bool reachable, flags, adReady;
    int shows;
    const char* message;
  } cases[] = {
      {"ready", true, true, true, 1, nullptr},
      {"clip not ready", true, true, false, 0, "Your clip is not ready yet!"},
      {"no connection", false, true, true, 0, "Check your internet connection!"},
      {"flags say no video: only a re-check", true, false, true, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto ads = std::make_shared<engine::FakeAds>();
    ads->finishOnShow = false;
    // This replaces the fake installed by SetUp, so the case must set and count on the local ads
    // object; services->ads still refers to the earlier one.
    engine::Services::SetAds(ads);
    reachable = true;
    // There is no harness reset between the cases. StartTable loads the scene again and points
    // deck at the new table, so the flags must be set after it.
    StartTable();
    OpenDrawer();
    TapStyle("styleEarnChipsWood");
    Frames(0.6f);
    reachable = c.reachable;
    ads->available = c.adReady;
    // The deck's own flags are set apart from the fake connection, because the button's fading
    // follows the flags while the press also looks at the connection. The extra frame redraws the
    // button with them.
    deck->internetAvailable = deck->videoAvailable = c.flags;
    harness->Frame();
    const engine::DrawItem* button = engine::GUI::FindByStyle("styleSponsor");
    ASSERT_NE(button, nullptr);
    EXPECT_FLOAT_EQ(button->color.a, c.flags ? 1.0f : 0.3f) << "faded while the flags say no video";
    TapStyle("styleSponsor");
    EXPECT_EQ(ads->showCount, c.shows);
    if (c.message) {
      EXPECT_GT(deck->adNotAvailableTimer, 2.5f);
      EXPECT_EQ(deck->errorText, c.message);
      EXPECT_TRUE(Drawn(c.message));
    } else {
      EXPECT_LE(deck->adNotAvailableTimer, 0);
    }
    // The expected value is an OR because the press can raise the flag but does not lower it here:
    // the last row goes from false to true, while the "no connection" row keeps true although
    // nothing is reachable.
    EXPECT_EQ(deck->internetAvailable, c.reachable || c.flags) << "the press re-checks the connection";
  }
}

TEST_F(DrawerTest, VideoMessageFollowsTheLanguage) {
  Store(keys::Language, lang::Russian);
  StartTable();
  // The connection is cut only after the table has started, so it is the press on the video button
  // that meets the failure and picks the Russian message.
  reachable = false;
  OpenDrawer();
  TapStyle("styleEarnChipsWood");
  Frames(0.6f);
  TapStyle("styleSponsor");
  EXPECT_EQ(deck->errorText, "Проверьте свое интернет подключение!");
}

TEST_F(DrawerTest, VideoInvitationKeepsAboveTheSlantedAmountInEveryLanguage) {
  struct Size { int width, height; } sizes[] = {{720, 1280}, {1080, 2400}};
  for (const Size& size : sizes) {
    for (int language = 0; language < 8; ++language) {
      SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) + ", language " +
                   std::to_string(language));
      Resize(size.width, size.height);
      // Resize runs SetUp, which stores English, so the language has to be stored after it and
      // before the table starts.
      Store(keys::Language, language);
      StartTable();
      OpenDrawer();
      TapStyle("styleEarnChipsWood");
      Frames(1);
      const engine::DrawItem* invitation = engine::GUI::FindText(deck->bonusText);
      const int64_t reward = int64_t{deck->level} * deck->installFactor * deck->contributorFactor * 500;
      const engine::DrawItem* amount = engine::GUI::FindText(money::FormatNumber(reward, language));
      ASSERT_NE(invitation, nullptr) << deck->bonusText;
      ASSERT_NE(amount, nullptr);
      // The amount is turned, so its highest point is the highest of its block's four corners.
      const engine::Vector2 o = amount->textOrigin;
      const float w = amount->textLayout->width, h = amount->textLayout->height;
      // Starts from the block's origin corner, and the loop adds the other three. Each is mapped
      // through the item's matrix before comparing, since the unturned block would miss a raised
      // corner; y grows downwards, so the smallest value is the highest point.
      float amountTop = amount->matrix.MultiplyPoint(o).y;
      for (engine::Vector2 corner : {engine::Vector2{o.x + w, o.y}, engine::Vector2{o.x, o.y + h}, engine::Vector2{o.x + w, o.y + h}}) {
        amountTop = std::min(amountTop, amount->matrix.MultiplyPoint(corner).y);
      }
      EXPECT_LE(TextBounds(*invitation).yMax(), amountTop) << deck->bonusText;
    }
  }
}

// In Turkish every amount of the drawer's bonus panel, the hand history and the exit screen carries the
// lira sign, and no text shows the "*" that stood for it.
TEST_F(DrawerTest, TurkishAmountsCarryTheLiraSign) {
  Store(keys::Language, 0);
  StartTable();
  // Joins the plain text of every item in the latest frame, so a search covers the whole screen.
  // The line break after each item keeps a match from running across two of them.
  auto texts = [] {
    std::string all;
    for (const engine::DrawItem& item : engine::GUI::LastDisplayList().items) all += item.plainText + "\n";
    return all;
  };
  OpenDrawer();
  TapStyle("styleEarnChipsWood");
  Frames(0.6f);
  const int64_t reward = int64_t{deck->level} * deck->installFactor * deck->contributorFactor * 500;
  // Turkish puts the sign after the number with a space between, unlike the "+$" of the English
  // panel.
  EXPECT_NE(texts().find("+" + money::FormatNumber(reward, 0) + " ₺"), std::string::npos) << texts();
  EXPECT_EQ(texts().find('*'), std::string::npos) << texts();
  // The bonus panel is closed first, so that its lira sign does not satisfy the search made on the
  // exit screen.
  TapStyle("styleWoodNo");
  deck->exitScreen = true;
  deck->upPressed = 1;
  deck->GetGraphReady();
  Frames(3);
  EXPECT_NE(texts().find("₺"), std::string::npos) << texts();
  EXPECT_EQ(texts().find('*'), std::string::npos) << texts();
}
