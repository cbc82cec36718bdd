// The lobby's frame: the first pass, the Back key's rows, the quit question, the banners, the logo, the
// earn-chips button, the chip rain and the snow.
#include <cmath>
#include <map>
#include <string>

#include "engine/loop/loop.h"
#include "tests/lobby/lobby_fixture.h"
#include "tests/lobby/sent_events.h"

using namespace engine;

namespace {

// Adds nothing to LobbyTest; a class of its own gives these tests their own suite name, so they
// can be run by filter.
class LobbyFrameTest : public LobbyTest {};

// Loads the lobby for a single frame and looks at what it drew, then runs one more frame. The
// checks must stay on their own side of that second frame, because the Play button appears with
// it.
TEST_F(LobbyFrameTest, FirstPassDrawsOnlyTheAlwaysLayerAndHidesScrollBars) {
  ReturningPlayer();
  LoadLobby();   // one frame: its only GUI pass is the first
  EXPECT_TRUE(DrawnStyle("styleLogo"));
  EXPECT_FALSE(DrawnStyle("stylePlay"));
  // The bars are looked up on the default skin, not on the lobby's own one, so hiding them there
  // reaches scroll views drawn with the default styles.
  EXPECT_EQ(GUISkin::Default().verticalScrollbar.normal.background, nullptr);
  EXPECT_EQ(GUISkin::Default().verticalScrollbarThumb.normal.background, nullptr);
  harness.Frame();
  EXPECT_TRUE(DrawnStyle("stylePlay"));
}

// Walks one lobby through a table of screens. Each row puts the state in disorder, presses Back
// once and checks the parent stage together with what the change of screen had to reset.
TEST_F(LobbyFrameTest, BackKeyLeavesEachScreenForItsParent) {
  MainScreen();
  SetInt("Cash", 777);
  using M = MainMenuCamera;
  // The two flags say what else Back resets on that path. Leaving the awards clears the banners
  // but keeps the carousel where it stood; leaving the felts for the theme hub clears both.
  const struct { int from, to; bool clearsBanners, clearsCarousel; } rows[] = {
      {M::kStageStatistics, M::kStageAwards, false, false},
      {M::kStageHowToPlay, M::kStageMain, false, false},
      {M::kStageAbout, M::kStageMain, false, false},
      {M::kStageStatisticsReset, M::kStageStatistics, false, false},
      {M::kStageAwards, M::kStageMain, true, false},
      {M::kStageBonuses, M::kStageMain, true, false},
      {M::kStageToTheTable, M::kStageMain, true, true},
      {M::kStageThemeHub, M::kStageMain, true, true},
      {M::kStageFelts, M::kStageThemeHub, true, true},
      {M::kStageDecks, M::kStageThemeHub, true, true},
      {M::kStageChips, M::kStageThemeHub, true, true},
  };
  for (const auto& r : rows) {
    // The same lobby serves all rows, so every field checked below is set again here to a value
    // that a reset would visibly change. Without this a row could pass on what the row before it
    // left.
    lobby->stage = r.from;
    lobby->alpha = 1;
    lobby->useGUILayout = true;
    lobby->scrollPosition.y = 50;
    lobby->howToStepTarget = 3;
    lobby->graphOffsetTarget = 1;
    lobby->themeLerp = lobby->themeLerpTarget = 2;
    // A cleared banner timer is below zero, not at zero, so starting from 2 tells a reset from a
    // timer that is still counting down.
    lobby->noConnectionTimer = 2;
    // Emptied here so that the statistics reset row can prove that the last day was filled again
    // from the balance of 777.
    lobby->weekMoney[6] = 0;
    harness.Back();
    EXPECT_EQ(lobby->stage, r.to) << "from " << r.from;
    // The fade was set to 1 above, so a value under 0.1 means it started again for the new screen.
    EXPECT_LT(lobby->alpha, 0.1f) << "from " << r.from;
    EXPECT_FALSE(lobby->askForQuit) << "from " << r.from;
    // Comparing two booleans checks both directions: a row marked false fails if Back clears the
    // banner, just as a row marked true fails if it doesn't.
    EXPECT_EQ(lobby->noConnectionTimer < 0, r.clearsBanners) << "from " << r.from;
    // Both values must be zero to count as cleared. Leaving the statistics sets the target to 0
    // but is marked false here, because themeLerp itself, which started at 2, has not reached 0.
    EXPECT_EQ(lobby->themeLerp == 0 && lobby->themeLerpTarget == 0, r.clearsCarousel) << "from " << r.from;
    if (r.from == M::kStageStatistics) {
      EXPECT_EQ(lobby->howToStepTarget, 0);
      EXPECT_EQ(lobby->graphOffsetTarget, 0);
      EXPECT_EQ(lobby->themeLerpTarget, 0);
    }
    if (r.from == M::kStageHowToPlay || r.from == M::kStageAbout) {
      EXPECT_FALSE(lobby->useGUILayout) << "from " << r.from;
      EXPECT_EQ(lobby->scrollPosition.y, 0) << "from " << r.from;
    }
    if (r.from == M::kStageStatisticsReset) { EXPECT_EQ(lobby->weekMoney[6], 777) << "the graphs are made ready again"; }
  }
}

// Opens the popups one after another on the same lobby and presses Back on each. The stored values
// and events are checked after the loop, so they show the sum of all the presses.
TEST_F(LobbyFrameTest, BackKeyClosesEachPopupOnItsOwn) {
  MainScreen();
  SetInt("Cash", 40);   // below DISMISS's top-up to 100 and COLLECT's replacing of the balance
  SetInt("CanOfferRate", 1);
  // The lambdas in the rows capture nothing, which is what lets them convert to these plain
  // function pointers; they must get the lobby as their argument.
  struct Row {
    const char* name;
    void (*open)(MainMenuCamera&);
    bool (*stillOpen)(const MainMenuCamera&);
  };
  // An invitation counts as open while its flag is set or its own fade is above 0.1, so Back has
  // to bring down both. The other popups are judged by their flag alone.
  const Row rows[] = {
      {"fairness note", [](MainMenuCamera& m) { m.disclaimer2OnScreen = true; },
       [](const MainMenuCamera& m) { return m.disclaimer2OnScreen; }},
      {"Wrenfield invitation", [](MainMenuCamera& m) { m.showWrenfieldScreen = true; m.alphaWrenfieldScreen = 1; },
       [](const MainMenuCamera& m) { return m.showWrenfieldScreen || m.alphaWrenfieldScreen > 0.1f; }},
      {"Tallowin invitation", [](MainMenuCamera& m) { m.showTallowinScreen = true; m.alphaTallowinScreen = 1; },
       [](const MainMenuCamera& m) { return m.showTallowinScreen || m.alphaTallowinScreen > 0.1f; }},
      {"daily bonus", [](MainMenuCamera& m) { m.bonusTextOnScreen = true; m.bonus = 5000; },
       [](const MainMenuCamera& m) { return m.bonusTextOnScreen; }},
      {"rating", [](MainMenuCamera& m) { m.rateOnScreen = true; m.userRating = 4; },
       [](const MainMenuCamera& m) { return m.rateOnScreen; }},
      {"earned bonus", [](MainMenuCamera& m) { m.earnedBonus = true; },
       [](const MainMenuCamera& m) { return m.earnedBonus; }},
  };
  for (const Row& row : rows) {
    row.open(*lobby);
    lobby->alpha = 1;
    harness.Back();
    EXPECT_FALSE(row.stillOpen(*lobby)) << row.name;
    // Back must be used up by the popup. If it also reached the main screen behind, the quit
    // question would open.
    EXPECT_FALSE(lobby->askForQuit) << row.name;
  }
  // Closing by Back is a lasting answer for two of the popups: the fairness note is stored as not
  // to be shown again, and the rating prompt as declined.
  EXPECT_EQ(IntOf("DontShowDisclaimer2"), 1);
  EXPECT_EQ(IntOf("Cash"), 40) << "the daily bonus closed by Back credits nothing and tops nothing up";
  EXPECT_EQ(IntOf("CanOfferRate"), 0);
  EXPECT_EQ(IntOf("DontRate"), 1);
  // Exactly one event for the whole loop, so closing the other popups must not report a declined
  // rating.
  EXPECT_EQ(EventCount("Declined to Rate on Store"), 1);
  ASSERT_FALSE(analytics->events.empty());
}

TEST_F(LobbyFrameTest, ConsentPopupTakesNoBack) {
  MainScreen();
  lobby->gdprOnScreen = true;
  harness.Frames(2);
  harness.Back();
  EXPECT_TRUE(lobby->gdprOnScreen);
  EXPECT_FALSE(lobby->askForQuit) << "nothing behind the popup answers the key";
  // A key press that does nothing must also make no click, or the player would hear an answer that
  // didn't happen.
  EXPECT_FALSE(Clicking());
  // The popup is lowered by hand and a second passes, so a quit question that had been raised
  // unseen behind it would now be drawn.
  lobby->gdprOnScreen = false;
  harness.Run(1);
  EXPECT_FALSE(Drawn("Are you sure")) << "no quit question waits behind the popup";
  EXPECT_TRUE(DrawnStyle("stylePlay"));
}

// Goes through the question twice, since No closes it and puts its fade back to 0; Yes can then be
// tried only after a second Back.
TEST_F(LobbyFrameTest, QuitQuestionNoReturnsYesSavesAndQuits) {
  MainScreen();
  harness.Back();
  ASSERT_TRUE(lobby->askForQuit);
  harness.Run(1);
  EXPECT_TRUE(Drawn("Are you sure you want to quit?"));
  EXPECT_FALSE(DrawnStyle("stylePlay")) << "the stage waits behind the question";
  EXPECT_FALSE(DrawnStyle("styleEarnChips"));
  // The fade value runs on past 1 instead of stopping there, so code that reads it must not take 1
  // as its upper limit.
  EXPECT_GT(lobby->alphaQuit, 1);

  harness.Back();   // changes nothing and makes no click
  EXPECT_TRUE(lobby->askForQuit);
  EXPECT_FALSE(Clicking());

  PressStyle("styleNo");
  EXPECT_FALSE(lobby->askForQuit);
  EXPECT_EQ(lobby->alphaQuit, 0);
  harness.Run(1);
  EXPECT_TRUE(DrawnStyle("stylePlay"));
  EXPECT_FALSE(Application::quitRequested());

  harness.Back();
  harness.Run(1);
  PressStyle("styleYes");
  EXPECT_TRUE(Application::quitRequested());
}

// The position in the array is the language number, from 0 for Turkish and 1 for English to 7 for
// Japanese. A new language order would have to be matched here.
TEST_F(LobbyFrameTest, QuitQuestionInEveryLanguage) {
  const char* const expected[8] = {"Çıkmak istediğine emin misin?", "Are you sure you want to quit?",
                                   "¿Estás seguro que quieres abandonar?", "Tem a certeza que deseja sair?",
                                   "Êtes-vous sûr de vouloir quitter?", "Уверенны, что хотите выйти?",
                                   "确定要退出吗？", "終了してもよろしいですか？"};
  MainScreen();
  // Read before the question is raised, so it is the size the style has on the plain main screen.
  const int standing = lobby->styleRate->fontSize;
  lobby->askForQuit = true;
  for (int language = 0; language < 8; ++language) {
    // Setting the field is enough: the question is worded anew on the next frame, with no reload
    // and no change to the stored language.
    lobby->language = language;
    harness.Frame();
    EXPECT_TRUE(Drawn(expected[language])) << language;
    EXPECT_EQ(lobby->styleRate->fontSize, standing) << "the size is put back after the question";
  }
}

TEST_F(LobbyFrameTest, BannerChoiceTimersAndFade) {
  MainScreen();
  // The banner with more time left is shown, and on a tie the message wins: 3 and 3 shows the
  // message, 3 and 2 shows the missing connection. Neither shows at 0 and 0. In the last row 0.05
  // s outlasts the frame of 0.02 s, so the message still stands.
  const struct { float noConnection, message; bool showsNoConnection, showsMessage; } cases[] = {
      {3, 3, false, true}, {3, 2, true, false}, {1, 2, false, true}, {0, 0, false, false}, {-1, 0.05f, false, true},
  };
  for (const auto& c : cases) {
    lobby->noConnectionTimer = c.noConnection;
    lobby->errorOnScreenTimer = c.message;
    harness.Frame(0.02f);
    EXPECT_EQ(lobby->noConnectionOnScreen, c.showsNoConnection) << c.noConnection << " " << c.message;
    EXPECT_EQ(lobby->errorOnScreen, c.showsMessage) << c.noConnection << " " << c.message;
  }

  lobby->errorText = "Thanks so much for your input!";
  lobby->errorOnScreenTimer = 3;
  // The two runs stop on either side of the 3 s limit, at 2.9 s and at 3.1 s.
  harness.Run(2.9f);
  EXPECT_TRUE(Drawn("Thanks so much for your input!"));
  harness.Run(0.2f);
  EXPECT_FALSE(lobby->errorOnScreen) << "gone at the first fixed step after 3 s, without fading";
  EXPECT_FALSE(Drawn("Thanks so much"));

  lobby->noConnectionTimer = 3;
  harness.Run(1);
  EXPECT_TRUE(Drawn("Check your Internet connection!"));
  // About two seconds are still left on the timer here, so the banner can be gone in the next
  // frame only through the reset.
  lobby->ResetNotifications();
  harness.Frame();
  EXPECT_FALSE(Drawn("Check your Internet connection!"));
}

// Puts each obstacle in the way by itself and presses the logo, then removes them all and presses
// it once more to show that the same press works on a free screen.
TEST_F(LobbyFrameTest, LogoOpensAboutOnlyFromAnIdleMainScreen) {
  struct Block {
    const char* name;
    void (*apply)(MainMenuCamera&);
  };
  const Block blocks[] = {
      {"a popup", [](MainMenuCamera& m) { m.earnedBonus = true; }},
      {"the quit question", [](MainMenuCamera& m) { m.askForQuit = true; }},
      {"a counting spin bonus", [](MainMenuCamera& m) { m.spinBonus = 3; }},
      {"another stage", [](MainMenuCamera& m) { m.stage = MainMenuCamera::kStageAwards; }},
  };
  MainScreen();
  // Stored before About opens, so the check at the end proves that opening it reads the identifier
  // into the lobby.
  engine::PlayerPrefs::SetString("GoogleUniversalAnalytics_clientID", "42.1700000000");
  for (const Block& b : blocks) {
    b.apply(*lobby);
    harness.Frame();
    // Compared with the stage before the press, not with the main stage, because one of the
    // obstacles is standing on the awards screen.
    const int stageBefore = lobby->stage;
    PressStyle("styleLogo");
    EXPECT_EQ(lobby->stage, stageBefore) << b.name;
    // Every obstacle is undone whichever one was applied, so that the next one is tested alone.
    lobby->earnedBonus = lobby->askForQuit = false;
    lobby->spinBonus = 0;
    lobby->stage = MainMenuCamera::kStageMain;
    // Turned off so that finding it on at the end can be put down to About.
    lobby->useGUILayout = false;
  }
  harness.Run(1);
  PressStyle("styleLogo");
  EXPECT_EQ(lobby->stage, MainMenuCamera::kStageAbout);
  EXPECT_TRUE(lobby->useGUILayout);
  EXPECT_EQ(lobby->clientID, "42.1700000000");
}

TEST_F(LobbyFrameTest, EarnChipsButtonOnlyOnTheMainScreenOpensBonuses) {
  MainScreen();
  EXPECT_TRUE(DrawnStyle("styleEarnChips"));
  // The stage is set directly, not through ChangeStage, so a single frame shows whether drawing
  // depends on the stage number alone.
  lobby->stage = MainMenuCamera::kStageAwards;
  harness.Frame();
  EXPECT_FALSE(DrawnStyle("styleEarnChips"));
  lobby->stage = MainMenuCamera::kStageMain;
  lobby->earnedBonus = true;
  harness.Frame();
  EXPECT_FALSE(DrawnStyle("styleEarnChips")) << "a popup hides it";
  lobby->earnedBonus = false;
  harness.Run(1);
  PressStyle("styleEarnChips");
  EXPECT_EQ(lobby->stage, MainMenuCamera::kStageBonuses);
  // The visit is remembered twice, in the stored settings and in the lobby's field, and the two
  // must agree.
  EXPECT_EQ(IntOf("bonusesCheckedOut120"), 1);
  EXPECT_TRUE(lobby->bonusesCheckedOut);
  // The whole list is compared, so a second event of the same name would fail the test as surely
  // as a missing one.
  EXPECT_EQ(SentEvents(*analytics, "View Bonus Screen"), (Sent{{"Monetization Event", "Bonus Screen", 1}}));
}

// Sets the earned bonus popup to 3 s on screen and fully faded in, late enough for all five chips
// to lie still, and then checks a single frame.
TEST_F(LobbyFrameTest, LandedRainChipsFormARaggedStackAndSoundOnce) {
  MainScreen();
  lobby->earnedBonus = true;
  lobby->bonusOnScreenTime = 3;
  lobby->alphaEarnedBonus = 1;
  harness.Frame();
  // These pointers lead into the display list of the last frame, so no further frame may run
  // before the checks are done.
  std::vector<const DrawItem*> chips;
  for (const DrawItem& item : GUI::LastDisplayList().items)
    if (item.styleName == "styleRedChip" || item.styleName == "styleBlueChip" || item.styleName == "styleGreenChip")
      chips.push_back(&item);
  ASSERT_EQ(chips.size(), 5u);
  // Distances to the left of x = 360, as fractions of the height of 1280. The uneven values make
  // the stack ragged: 0.09 gives x = 244.8 and 0.11 gives 219.2.
  const float left[5] = {0.09f, 0.11f, 0.10f, 0.09f, 0.11f};
  const char* const style[5] = {"styleRedChip", "styleBlueChip", "styleGreenChip", "styleRedChip", "styleBlueChip"};
  for (int i = 0; i < 5; ++i) {
    // The first chip lies at 0.375 × 1280 = 480 and each one after it 38.4 higher, so the fifth is
    // at 326.4.
    EXPECT_NEAR(chips[i]->screenRect.y, (0.375f - 0.03f * static_cast<float>(i)) * 1280, 0.5f) << i;
    EXPECT_NEAR(chips[i]->screenRect.x, 360 - left[i] * 1280, 0.5f) << i;
    EXPECT_EQ(chips[i]->styleName, style[i]);
    EXPECT_TRUE(lobby->chipSound[i]) << i;
  }
}

TEST_F(LobbyFrameTest, EverySnowflakeWrapsAboveTheScreen) {
  MainScreen();
  lobby->christmas = lobby->showSnow = true;
  // A flake with no offset starts at 15360, which is 14080 past the lower edge, or ten spans of
  // 1.1 × 1280 = 1408. Moving it up by one span would be far from enough.
  lobby->snowPosY = 12 * 1280;
  harness.Run(1);
  for (int k = 0; k < 6; ++k) {
    // The snow has one shared position; a flake's own place is that position plus its offset,
    // counted in spans of 1408.
    const float y = lobby->snowPosY + lobby->snowYOffset[k] * 1.1f * 1280;
    EXPECT_LE(y, 1280) << k;
    // A wrapped flake lies within one span above the lower edge, between -128 and 1280; the extra
    // 1 allows for rounding.
    EXPECT_GT(y, 1280 - 1.1f * 1280 - 1) << k;
  }
  EXPECT_EQ(All("snow").size(), 6u);
  EXPECT_TRUE(DrawnStyle("styleChristmasHat"));
}

// The overlay has two language buttons. VR turns the language the lobby is using and ST the stored
// one, and pressing VR leaves ST at 1, so the two move apart.
TEST_F(LobbyFrameTest, DeveloperOverlayShowsTheStageAndTurnsBothLanguages) {
  MainScreen();
  DataScript::instance->languageTesting = true;
  harness.Frame();
  EXPECT_TRUE(Drawn("Stage: 0"));
  PressText("VR:1");
  EXPECT_EQ(lobby->language, 2);
  PressText("ST:1");
  EXPECT_EQ(IntOf("Language"), 2);
  // Puts the stored language at the last number, 7, so the next press must wrap to 0. The frame
  // after it is needed for the button to carry the new label that PressText looks for.
  SetInt("Language", lang::Japanese);
  harness.Frame();
  PressText("ST:7");
  EXPECT_EQ(IntOf("Language"), 0);
}

TEST_F(LobbyFrameTest, FirstSignedInFixedStepRecordsTheSignIn) {
  games->signInStatus = AuthStatus::Unauthenticated;
  ReturningPlayer();
  Launch();
  harness.Frames(3);
  // Asks whether the key exists at all, so even a stored 0 would fail before the player has signed
  // in.
  EXPECT_FALSE(Has("OnceAuthenticated"));
  // The sign-in arrives while the lobby is already running, so the lobby must keep looking for it
  // and not ask just once at launch.
  games->signedIn = true;
  harness.Frames(3);
  EXPECT_EQ(IntOf("OnceAuthenticated"), 1);
}

TEST_F(LobbyFrameTest, EachScreenWritesTheNoConnectionBannerInItsOwnWords) {
  // The wordings differ in one letter, the capital in "Internet" on the main screen, theme hub and
  // felts. That is why the whole text is matched with its case.
  const struct {
    int stage;
    const char* text;
  } rows[] = {
      {MainMenuCamera::kStageMain, "Check your Internet connection!"},
      {MainMenuCamera::kStageThemeHub, "Check your Internet connection!"},
      {MainMenuCamera::kStageFelts, "Check your Internet connection!"},
      {MainMenuCamera::kStageAwards, "Check your internet connection!"},
      {MainMenuCamera::kStageBonuses, "Check your internet connection!"},
  };
  MainScreen();
  for (const auto& row : rows) {
    lobby->ChangeStage(row.stage);
    // Set after the change of stage, so that the change itself cannot take the banner away.
    lobby->noConnectionTimer = 3;
    harness.Run(0.5f);
    EXPECT_NE(Exact(row.text), nullptr) << "stage " << row.stage;
  }
}

// ---- screens put back the styles they change ----

// The text layout of every lobby style, to compare before and after a screen.
std::map<std::string, std::string> StyleLayouts(const GUISkin& skin) {
  // Each style becomes one line of text, so a failed comparison prints both layouts in readable
  // form, and the map lets the same style be found by name later.
  std::map<std::string, std::string> all;
  for (const auto& [name, s] : skin.customStyles) {
    // Of the colours, just the text colour of the normal state is recorded; a screen that changes
    // another state or a background passes unnoticed.
    const Color c = s->normal.textColor;
    all[name] = "size " + std::to_string(s->fontSize) + ", face " + std::to_string(static_cast<int>(s->fontStyle)) +
                ", alignment " + std::to_string(static_cast<int>(s->alignment)) + ", wrap " + std::to_string(s->wordWrap) +
                ", clip " + std::to_string(static_cast<int>(s->clipping)) + ", padding " +
                std::to_string(s->padding.left) + " " + std::to_string(s->padding.right) + " " +
                std::to_string(s->padding.top) + " " + std::to_string(s->padding.bottom) + ", colour " +
                std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b) + " " + std::to_string(c.a);
  }
  return all;
}

// Styles are shared by all screens, so a size or colour changed for one screen and not put back
// would show up on the next. Each visit is compared with the layouts taken on the plain main
// screen.
TEST_F(LobbyFrameTest, EveryScreenAndPopupLeavesTheSharedStylesAsItFoundThem) {
  struct Visit {
    const char* name;
    void (*open)(MainMenuCamera&);
  };
  // The flight's tip and the learning question are the same stage, and helpAnswered decides which
  // is drawn. Some visits also raise a banner or the install tip so that their drawing code runs
  // too.
  const Visit visits[] = {
      {"statistics", [](MainMenuCamera& m) { m.ChangeStage(MainMenuCamera::kStageStatistics); }},
      {"how to play", [](MainMenuCamera& m) { m.ChangeStage(MainMenuCamera::kStageHowToPlay); m.howToStep = 5; }},
      {"about", [](MainMenuCamera& m) { m.ChangeStage(MainMenuCamera::kStageAbout); }},
      {"statistics reset", [](MainMenuCamera& m) { m.ChangeStage(MainMenuCamera::kStageStatisticsReset); }},
      {"awards", [](MainMenuCamera& m) { m.ChangeStage(MainMenuCamera::kStageAwards); m.noConnectionTimer = 3; }},
      {"bonuses", [](MainMenuCamera& m) { m.ChangeStage(MainMenuCamera::kStageBonuses); m.noConnectionTimer = 3; }},
      {"theme hub", [](MainMenuCamera& m) { m.ChangeStage(MainMenuCamera::kStageThemeHub); }},
      {"felts", [](MainMenuCamera& m) { m.ChangeStage(MainMenuCamera::kStageFelts); }},
      {"decks", [](MainMenuCamera& m) { m.ChangeStage(MainMenuCamera::kStageDecks); }},
      {"chips", [](MainMenuCamera& m) { m.ChangeStage(MainMenuCamera::kStageChips); }},
      {"the tip of the flight", [](MainMenuCamera& m) { m.helpAnswered = true; m.ChangeStage(MainMenuCamera::kStageToTheTable); }},
      {"the learning question", [](MainMenuCamera& m) { m.helpAnswered = false; m.ChangeStage(MainMenuCamera::kStageToTheTable); }},
      {"the quit question", [](MainMenuCamera& m) { m.askForQuit = true; }},
      {"consent", [](MainMenuCamera& m) { m.gdprOnScreen = true; }},
      {"Wrenfield invitation", [](MainMenuCamera& m) { m.showWrenfieldScreen = true; }},
      {"Tallowin invitation", [](MainMenuCamera& m) { m.showTallowinScreen = true; }},
      {"daily bonus", [](MainMenuCamera& m) { m.bonusTextOnScreen = true; m.bonus = 5000; m.showInstallTip = true; }},
      {"rating", [](MainMenuCamera& m) { m.rateOnScreen = true; }},
      {"earned bonus", [](MainMenuCamera& m) { m.earnedBonus = true; }},
      {"fairness note", [](MainMenuCamera& m) { m.disclaimer2OnScreen = true; }},
  };
  for (int language : {1, 0, 6}) {
    // Stored before MainScreen, so the lobby starts in this language and the layouts below are the
    // ones that belong to it.
    SetInt("Language", language);
    MainScreen();
    const std::map<std::string, std::string> standing = StyleLayouts(lobby->skin);
    for (const Visit& visit : visits) {
      SCOPED_TRACE(std::string(visit.name) + ", language " + std::to_string(language));
      visit.open(*lobby);
      harness.Frames(3);
      const std::map<std::string, std::string> after = StyleLayouts(lobby->skin);
      // Goes through the styles known beforehand: one that has vanished makes at() throw, while
      // one added by a screen is not looked at.
      for (const auto& [name, layout] : standing) EXPECT_EQ(after.at(name), layout) << name;
      // Nothing is closed by its own button, so all popup flags are lowered here; one left up
      // would cover the next visit's screen.
      lobby->gdprOnScreen = lobby->showWrenfieldScreen = lobby->showTallowinScreen = lobby->bonusTextOnScreen = false;
      lobby->rateOnScreen = lobby->earnedBonus = lobby->disclaimer2OnScreen = lobby->askForQuit = false;
      lobby->ChangeStage(MainMenuCamera::kStageMain);
      harness.Frames(2);
    }
    // Takes down this lobby so that the next round builds a new one. The lobby pointer must not be
    // used again before MainScreen has run.
    World::Get().Clear();
    SceneManager::Reset();
  }
}

// ---- the Back key acts only on what the player sees ----

TEST_F(LobbyFrameTest, BackAtTheConsentPopupKeepsTheDailyBonusDueBehindIt) {
  ReturningPlayer();
  SetInt("GDPRAnswered", 0);
  SetInt("GDPRConsent", 0);
  SetInt("BonusDate", 13);   // the bonus of the 14th is due
  Launch();
  Settle();
  ASSERT_TRUE(lobby->gdprOnScreen);
  ASSERT_TRUE(lobby->bonusTextOnScreen);
  // Taken before any answer, so the rise at the end covers the whole way through both popups.
  const int cash = IntOf("Cash");
  harness.Back();
  EXPECT_TRUE(lobby->gdprOnScreen);
  EXPECT_TRUE(lobby->bonusTextOnScreen) << "the bonus behind the consent popup is not closed unseen";
  EXPECT_FALSE(lobby->askForQuit);
  PressStyle("styleYes");   // the consent popup's YES
  EXPECT_FALSE(lobby->gdprOnScreen);
  harness.Run(1);
  // Both popups answer to styleYes, so this check makes sure that the next press reaches the daily
  // bonus and not the consent.
  EXPECT_TRUE(Drawn("Daily Bonus Has Arrived!"));
  PressStyle("styleYes");   // COLLECT
  EXPECT_GT(IntOf("Cash"), cash);
}

// Raises popups in pairs and presses Back once. Together the rows fix the order of drawing:
// consent, invitations, daily bonus, rating, earned bonus, fairness note.
TEST_F(LobbyFrameTest, BackClosesOnlyThePopupOnTopAndLeavesThoseBehindItUntouched) {
  struct Row {
    const char* name;
    void (*open)(MainMenuCamera&);
    bool (*onTopOpen)(const MainMenuCamera&);     // the popup drawn when Back is pressed
    bool (*behindOpen)(const MainMenuCamera&);    // one waiting behind it
    bool onTopCloses;
  };
  const Row rows[] = {
      {"an invitation behind the consent popup", [](MainMenuCamera& m) { m.gdprOnScreen = m.showWrenfieldScreen = true; },
       [](const MainMenuCamera& m) { return m.gdprOnScreen; }, [](const MainMenuCamera& m) { return m.showWrenfieldScreen; },
       false},
      {"a fairness note behind an invitation", [](MainMenuCamera& m) { m.showTallowinScreen = m.disclaimer2OnScreen = true; },
       [](const MainMenuCamera& m) { return m.showTallowinScreen; },
       [](const MainMenuCamera& m) { return m.disclaimer2OnScreen; }, true},
      {"a daily bonus behind an invitation", [](MainMenuCamera& m) { m.showWrenfieldScreen = m.bonusTextOnScreen = true; },
       [](const MainMenuCamera& m) { return m.showWrenfieldScreen; },
       [](const MainMenuCamera& m) { return m.bonusTextOnScreen; }, true},
      {"a rating prompt behind the daily bonus", [](MainMenuCamera& m) { m.bonusTextOnScreen = m.rateOnScreen = true; },
       [](const MainMenuCamera& m) { return m.bonusTextOnScreen; }, [](const MainMenuCamera& m) { return m.rateOnScreen; },
       true},
      {"an earned bonus behind the rating prompt", [](MainMenuCamera& m) { m.rateOnScreen = m.earnedBonus = true; },
       [](const MainMenuCamera& m) { return m.rateOnScreen; }, [](const MainMenuCamera& m) { return m.earnedBonus; },
       true},
      {"a fairness note behind an earned bonus", [](MainMenuCamera& m) { m.earnedBonus = m.disclaimer2OnScreen = true; },
       [](const MainMenuCamera& m) { return m.earnedBonus; }, [](const MainMenuCamera& m) { return m.disclaimer2OnScreen; },
       true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row leaves the popup behind still open, so the next row needs a new lobby to start from
    // a clear main screen.
    World::Get().Clear();
    SceneManager::Reset();
    MainScreen();
    // The stored answers are put back as well, because closing the rating prompt when it is on top
    // writes DontRate, which would spoil the check in a later row.
    SetInt("DontShowDisclaimer2", 0);
    SetInt("CanOfferRate", 1);
    engine::PlayerPrefs::DeleteKey("DontRate");
    row.open(*lobby);
    harness.Frames(2);
    harness.Back();
    EXPECT_EQ(row.onTopOpen(*lobby), !row.onTopCloses);
    EXPECT_TRUE(row.behindOpen(*lobby));
    EXPECT_FALSE(lobby->askForQuit);
    EXPECT_EQ(IntOf("DontShowDisclaimer2"), 0) << "a note behind is not marked shown";
    // Checked only while the prompt is still open, that is, when it waited behind the daily bonus.
    // Where it was on top, Back has closed it and DontRate is meant to be there.
    if (lobby->rateOnScreen) { EXPECT_FALSE(Has("DontRate")) << "a rating prompt behind is not closed for good"; }
  }
}

}  // namespace
