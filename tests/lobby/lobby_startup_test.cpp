// The lobby's scene start: the keys it writes, first launch against later ones, the invitations, the
// sound switch, the captions, the play-time text, the tips and the popups it makes due.
#include "engine/audio/audio.h"
#include "engine/net/net.h"
#include "shell/fade_black.h"
#include "shell/local_notification_script.h"
#include "tests/lobby/lobby_fixture.h"
#include "tests/lobby/sent_events.h"

using namespace engine;

namespace {

// Starts the lobby from stored keys and settings and checks what the start writes, shows and makes
// due. A test stores its keys first, then starts the lobby by Launch, Restart or FirstLobbyVisit,
// and reads the fields of the new lobby. Table-driven tests start it again for each row, so
// whatever a row leaves in the store, the settings, the analytics or the static fields reaches the
// next one unless it is cleared or overwritten.
class LobbyStartUpTest : public LobbyTest {
 protected:
  static void Online() { Net::SetReachabilityForTests(NetworkReachability::ReachableViaLocalAreaNetwork); }
  // A fresh lobby start after the keys the test stored.
  void Restart() {
    // The old objects, the scene registrations and the static fields of DataScript go before the
    // new launch, as static fields would outlive the objects. Stored keys and settings are kept,
    // since they are what the test has set up. Launch then points lobby at the new camera;
    // pointers taken before this call are stale.
    World::Get().Clear();
    SceneManager::Reset();
    DataScript::ResetClassFields();
    Launch();
  }
  // The store pages the rating prompt and the invitations open, set as web addresses.
  static void SetStorePages() {
    Settings::Set("asset.corvelleLink.android", "https://store.quenby.example/corvelle");
    Settings::Set("asset.moonkiteLink.android", "https://store.quenby.example/wrenfield");
    Settings::Set("asset.tallowinLink.android", "https://store.halvorn.example/tallowin");
  }
  // The first lobby visit after a launch, with the values file's invitation switch as given.
  void FirstLobbyVisit(bool newGameIndicator = true) {
    // Goes straight to the lobby without the start scene, so JustStarted is stored by hand to mark
    // the visit as the first one.
    World::Get().Clear();
    SceneManager::Reset();
    DataScript::ResetClassFields();
    // Must follow ResetClassFields, which would otherwise undo the value, and precede the load,
    // where the lobby decides on its invitations.
    DataScript::newGameIndicator = newGameIndicator;
    RegisterLobbyScenes();
    SetInt("JustStarted", 1);
    SceneManager::LoadNow("MainMenu");
    harness.Frame();
    lobby = FindObjectOfType<MainMenuCamera>();
    ASSERT_NE(lobby, nullptr);
  }
};

TEST_F(LobbyStartUpTest, FirstLaunchEndsInTheLobbyWithItsStartKeys) {
  Launch();
  ASSERT_EQ(SceneManager::activeSceneName(), "MainMenu");
  const struct { const char* key; int value; } expected[] = {
      {"Level", 1}, {"HighestLevel", 1}, {"TotalRound", 1}, {"TipOfTheDay", 0}, {"BonusDate", 14},
      {"FacebookLike", 1}, {"TwitterFollow", 1}, {"JustStarted", 0}, {"GameStartCount", 1},
  };
  // Nothing was stored before this launch, so each value is one the start itself writes. BonusDate
  // is the day of the month on the harness's clock.
  for (const auto& e : expected) EXPECT_EQ(Int(e.key), e.value) << e.key;
  EXPECT_EQ(DataScript::gameCount, 1);
  EXPECT_EQ(SentEvents(*analytics, "New Install"), (Sent{{"Android Install Event", "Install", 1}}));
  // The event is compared with the stored balance, so the test holds whatever sum a new player
  // begins with.
  EXPECT_EQ(SentEvents(*analytics, "Current Cash Amount"), (Sent{{"Cash", "Cash", Int("Cash")}}))
      << "the balance is reported once at the start";
}

TEST_F(LobbyStartUpTest, StartKeysKeepStoredValuesAndTheTipMovesOncePerDay) {
  // The tip moves only when the stored day differs from today's 14: 5 becomes 6. There are 17
  // tips, so 16, the last index, wraps to 0. With 14 already stored the tip stays at 5.
  const struct { int tip, bonusDate, expectedTip; } cases[] = {
      {5, 13, 6}, {16, 13, 0}, {5, 14, 5},   // the harness starts on the 14th
  };
  for (const auto& c : cases) {
    // The store is not emptied between rows, so each row writes every key it depends on, including
    // BonusDate, which the start before it set to 14.
    for (auto [key, value] : {std::pair{"Level", 7}, {"HighestLevel", 6}, {"TotalRound", 40}, {"LanguageChosen", 1},
                              {"TipOfTheDay", c.tip}, {"BonusDate", c.bonusDate}})
      SetInt(key, value);
    Restart();
    EXPECT_EQ(Int("Level"), 7);
    EXPECT_EQ(Int("HighestLevel"), 6);
    EXPECT_EQ(Int("TotalRound"), 40);
    EXPECT_EQ(Int("TipOfTheDay"), c.expectedTip) << c.tip << " " << c.bonusDate;
    EXPECT_EQ(Int("BonusDate"), 14);
  }
}

TEST_F(LobbyStartUpTest, NewDaySchedulesTheDailyRemindersOnceAllowed) {
  SetInt("LanguageChosen", 1);
  Launch();   // the permission answer schedules them at the first visit
  harness.Frame();
  // Three in all: the reminders must not pile up when the first visit also falls on a new day.
  EXPECT_EQ(notifications->pending.size(), 3u);
}

TEST_F(LobbyStartUpTest, CheckGamesCountsTheAppsTheStoredCountSelects) {
  Settings::Set("installed_apps", "com.halvorn.tallowin com.brimble,calm.puzzle");
  Launch();
  // The stored number limits how many of the known apps are looked up. The count rises at 2 and
  // again at 4, as the two installed apps come within that limit, and it stays at 1 for zero or a
  // negative number.
  const struct { int available; int gameCount; } cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {-2, 1}};
  for (const auto& c : cases) {
    SetInt("AvailableGameCount", c.available);
    // Sent by name to the camera object, so the check runs again in the same lobby. The last row
    // expects 1 right after a 3, so the count must be started afresh on each call, not added to.
    World::Get().FindWithTag("MainCamera")->SendMessage("CheckGames");
    EXPECT_EQ(DataScript::gameCount, c.gameCount) << c.available;
  }
}

TEST_F(LobbyStartUpTest, FirstLaunchAgainstLaterOnes) {
  const struct {
    int gameStartCount, totalRound, language;
    bool helpAnswered, fairnessNote, installEvent;
  } cases[] = {
      {1, 0, 1, false, false, true},   // English players first see the fairness note on their second launch
      {1, 0, 4, false, true, true},    // every other language on the first
      {1, 3, 1, true, false, true},    // a round played already: no learning-mode question
      {2, 0, 1, true, true, false},
  };
  // The learning-mode question is open only on a first launch with no round played. The install
  // event follows the launch count alone: the third row sends it despite its three rounds.
  for (const auto& c : cases) {
    // An emptied store also takes away the consent answer, which is why consent is expected to be
    // due in each row.
    PlayerPrefs::DeleteAll();
    SetInt("GameStartCount", c.gameStartCount - 1);   // the launch counts itself
    SetInt("TotalRound", c.totalRound);
    SetInt("Language", c.language);
    SetInt("LanguageChosen", 1);
    // Cleared before the restart, as the install event is sent during it.
    analytics->events.clear();
    Restart();
    EXPECT_EQ(lobby->gameStartCount, c.gameStartCount);
    EXPECT_EQ(lobby->helpAnswered, c.helpAnswered) << c.gameStartCount << " " << c.totalRound;
    EXPECT_EQ(lobby->disclaimer2OnScreen, c.fairnessNote) << c.gameStartCount << " " << c.language;
    EXPECT_TRUE(lobby->gdprOnScreen) << "consent is due until answered";
    EXPECT_EQ(EventCount("New Install"), c.installEvent ? 1 : 0);
  }
}

TEST_F(LobbyStartUpTest, AtMostOneInvitationAfterTenMinutesAtTheTable) {
  const struct {
    const char* name;
    int totalTime, available;
    bool online, indicator, wrenfieldShown;
    bool wrenfield, tallowin;
  } cases[] = {
      {"exactly ten minutes", 600, 3, true, true, false, false, false},
      {"both eligible: Wrenfield first", 601, 3, true, true, false, true, false},
      {"Wrenfield not listed", 601, 2, true, true, false, false, true},
      {"Wrenfield shown once already", 601, 3, true, true, true, false, true},
      {"offline", 601, 3, false, true, false, false, false},
      {"switched off by the values file", 601, 3, true, false, false, false, false},
  };
  SetStorePages();
  // The time must be above 600 seconds, so 600 itself raises nothing. Wrenfield needs an available
  // count of 3, while 2 is enough for Tallowin, which comes only when Wrenfield is not listed or
  // was shown before.
  for (const auto& c : cases) {
    // Removes the shown marks of the rows before; with WrenfieldScreenShown left over, the next
    // row could not raise Wrenfield again.
    PlayerPrefs::DeleteAll();
    ReturningPlayer();
    SetInt("TotalTime", c.totalTime);
    SetInt("AvailableGameCount", c.available);
    if (c.wrenfieldShown) SetInt("WrenfieldScreenShown", 1);
    if (c.online) Online();
    else Net::SetReachabilityForTests(NetworkReachability::NotReachable);
    analytics->events.clear();
    FirstLobbyVisit(c.indicator);
    EXPECT_EQ(lobby->showWrenfieldScreen, c.wrenfield) << c.name;
    EXPECT_EQ(lobby->showTallowinScreen, c.tallowin) << c.name;
    // Only the invitation that was raised is marked. In the row where both are eligible Tallowin
    // stays at 0 and can still come later.
    EXPECT_EQ(Int("TallowinScreenShown"), c.tallowin ? 1 : 0) << c.name;
    const Sent viewed{{"Monetization Event", "View Item", 1}};
    EXPECT_EQ(SentEvents(*analytics, "View Wrenfield Screen"), c.wrenfield ? viewed : Sent{}) << c.name;
    // This is the event name the Tallowin popup is sent under; Wrenfield's carries its own name.
    EXPECT_EQ(SentEvents(*analytics, "View Corvelle Screen"), c.tallowin ? viewed : Sent{}) << c.name;
    EXPECT_EQ(Int("JustStarted"), 0);
  }
}

// An invitation whose store page is not a web address is not raised (its YES would open nothing) and stays
// unshown, so it comes once the page is set; the other invitation may come in its place.
TEST_F(LobbyStartUpTest, AnInvitationIsRaisedOnlyWhileItsStorePageIsSet) {
  const struct {
    const char* wrenfieldPage;   // null: unset
    const char* tallowinPage;
    bool wrenfield, tallowin;
  } cases[] = {
      {nullptr, nullptr, false, false},
      {"market://details?id=com.quenbygames.wrenfield", "market://details?id=com.halvorn.tallowin", false, false},
      {nullptr, "https://store.halvorn.example/tallowin", false, true},
      {"https://store.quenby.example/wrenfield", nullptr, true, false},
      {"https://store.quenby.example/wrenfield", "https://store.halvorn.example/tallowin", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.wrenfieldPage ? c.wrenfieldPage : "-") + " / " + (c.tallowinPage ? c.tallowinPage : "-"));
    // An unset page must be truly absent, so the pages of the row before are removed first.
    Settings::Clear();
    if (c.wrenfieldPage) Settings::Set("asset.moonkiteLink.android", c.wrenfieldPage);
    if (c.tallowinPage) Settings::Set("asset.tallowinLink.android", c.tallowinPage);
    PlayerPrefs::DeleteAll();
    ReturningPlayer();
    // Table time, app count and network are all met here, so the store pages alone decide between
    // the rows.
    SetInt("TotalTime", 601);
    SetInt("AvailableGameCount", 3);
    Online();
    FirstLobbyVisit();
    EXPECT_EQ(lobby->showWrenfieldScreen, c.wrenfield);
    EXPECT_EQ(lobby->showTallowinScreen, c.tallowin);
    // The mark is stored only along with the popup. Were it stored for a page that is not set, the
    // invitation would be lost for good.
    EXPECT_EQ(Int("WrenfieldScreenShown"), c.wrenfield ? 1 : 0);
    EXPECT_EQ(Int("TallowinScreenShown"), c.tallowin ? 1 : 0);
  }
}

TEST_F(LobbyStartUpTest, StoredVolumeSetsTheSound) {
  // 0 and 2 turn the sound on and 1 mutes it. Any other number leaves the volume as it was, here
  // the 0.5 set before the restart.
  const struct { int stored; float expected; } cases[] = {{0, 1}, {1, 0}, {2, 1}, {7, 0.5f}, {-1, 0.5f}};
  for (const auto& c : cases) {
    SetInt("Volume", c.stored);
    // Half volume is a value no valid setting produces, so an untouched volume can be told from
    // one that was set.
    AudioListener::volume = 0.5f;
    Restart();
    EXPECT_EQ(AudioListener::volume, c.expected) << c.stored;
  }
  // The volume is a static field and would carry over into later tests.
  AudioListener::volume = 1;
}

TEST_F(LobbyStartUpTest, NegativeStoredCashReadsAsZeroAndStaysStored) {
  SetInt("Cash", -250);
  SetInt("PlayedOnce", 1);
  Launch();
  // The floor of 0 applies to the value the lobby works with, not to the key.
  EXPECT_EQ(lobby->currentCash, 0);
  EXPECT_EQ(Int("Cash"), -250) << "the stored value stays until the game writes it";
}

TEST_F(LobbyStartUpTest, PlayTimeCountsAllTheHours) {
  // Hours do not roll over into days: 26 hours, 3 minutes and 9 seconds read 26:03:09. A negative
  // time reads as zero.
  const struct { int64_t seconds; const char* text; } cases[] = {
      {0, "00:00:00"}, {3661, "01:01:01"}, {26 * 3600 + 3 * 60 + 9, "26:03:09"}, {-5, "00:00:00"}};
  for (const auto& c : cases) EXPECT_EQ(MainMenuCamera::PlayTimeText(c.seconds), c.text) << c.seconds;
  SetInt("TotalTime", 7384);
  Launch();
  // 7384 seconds are 2 x 3600 + 3 x 60 + 4.
  EXPECT_EQ(lobby->timeText, "02:03:04");
}

TEST_F(LobbyStartUpTest, CaptionsPicturesAndMoneySignFollowTheLanguage) {
  const struct {
    int language;
    const char *award, *shop, *like, *unit, *logo, *glow;
  } cases[] = {
      {1, "A<size=36>WARDS</size>", "S<size=36>HOP</size>", "Like!", "$", "logoEng", "glowEng"},
      {0, "ÖDÜLLER", "DÜKKAN", "Beğen!", "₺", "logoTur", "glowTur"},
      {3, "PRÉMIOS", "LOJA", "Curtir!", "$", "logoEng", "glowEng"},   // Portuguese shows the English logo
      {7, "受賞暦", "ショップ", "いいね！", "$", "logoJp", "glowJp"},
  };
  for (const auto& c : cases) {
    ReturningPlayer();
    // Must come after ReturningPlayer, which stores language 1 itself, and before the restart that
    // reads it.
    SetInt("Language", c.language);
    Restart();
    EXPECT_EQ(lobby->awardLabel, c.award);
    EXPECT_EQ(lobby->shopLabel, c.shop);
    EXPECT_EQ(lobby->facebookLikeLabel, c.like);
    EXPECT_EQ(lobby->moneyUnit, c.unit);
    // The logo fills its box of 120 by 30 parts of H / 240.
    EXPECT_TRUE(PictureOfShape(lobby->styleLogo->normal.background, c.logo, 4)) << c.language;
    EXPECT_TRUE(LoadedPicture(lobby->styleGlowText->normal.background, c.glow)) << c.language;
  }
}

TEST_F(LobbyStartUpTest, TheTipsOfTheDayAreTheLanguagesOwn) {
  const char* const english[17] = {
      "The house advantage on the banker bet is the lowest when compared to the other two bets.",
      "You can find various card, chip and table themes in the <b>SHOP</b>.",
      "Try the Martingale betting system: Double up after each loss until you hit a win. When you finally win, you will win one unit.",
      "You can keep track of the recent outcomes by hitting the 'Menu' button at the top-left and then hitting the 'History' button.",
      "If you want <b>extra bonus</b>, click the button at the bottom-right at the main menu.",
      "Study the winning patterns of the game. If you can find a pattern, follow it.",
      "Don't buy any corvelle systems! Stick with the traditional Martingale or Labouchere.",
      "Don't push your luck too hard.",
      "Never play cards when you're drinking!",
      "Never believe you're on a winning streak.",
      "Never play for extended periods of time without taking a break, getting a drink of water, eating a snack.",
      "Don't ever commit a large portion of your money to one pot.",
      "Always check that the odds on offer for all the corvelle bets are correct before playing.",
      "Corvelle is a game of fortune. If the tables are playing on very high stakes, then it's better to back off.",
      "Start with low bets and if luck seems favorable, then increase the amounts gradually.",
      "Look for casinos where the house charges are less. You can find places with commissions as low as 2.75f% to 4%",
      "Tie bet is the worst bet for player with a house edge of 15%. Never bet for tie unless you have a very strong feeling.",
  };
  ReturningPlayer();
  Restart();
  // An ASSERT, because the loop below indexes the list. The length also matches the stored tip
  // index, which runs from 0 to 16.
  ASSERT_EQ(lobby->tips.size(), 17u);
  for (size_t i = 0; i < 17; ++i) EXPECT_EQ(lobby->tips[i], english[i]) << i;

  // Every other language has its own seventeen; the second sends the player to the shop by the caption
  // its button shows; only Turkish repeats the history tip at entry 15.
  const struct { int language; const char* shop; } others[] = {
      {0, "DÜKKAN"},  {2, "TIENDA"}, {3, "LOJA"},     {4, "BOUTIQUE"},
      {5, "МАГАЗИН"}, {6, "商店"},   {7, "ショップ"},
  };
  for (const auto& o : others) {
    SCOPED_TRACE(o.language);
    ReturningPlayer();
    SetInt("Language", o.language);
    Restart();
    ASSERT_EQ(lobby->tips.size(), 17u);
    for (size_t i = 0; i < 17; ++i) {
      EXPECT_FALSE(lobby->tips[i].empty()) << i;
      // Compared entry by entry, so a single tip left in English is caught.
      EXPECT_NE(lobby->tips[i], english[i]) << i;
    }
    EXPECT_NE(lobby->tips[1].find(o.shop), std::string::npos) << lobby->tips[1];
    // Checks both ways: entries 3 and 15 must be equal in Turkish and must differ in the other
    // languages.
    EXPECT_EQ(lobby->tips[15] == lobby->tips[3], o.language == lang::Turkish) << lobby->tips[15];
  }
}

TEST_F(LobbyStartUpTest, ScreenIsTakenOnceAndALandscapeScreenIsMarked) {
  ReturningPlayer();
  Launch();
  EXPECT_FALSE(lobby->landscape);
  EXPECT_EQ(lobby->mainScreenOffset, 51);   // 0.04 x 1280 = 51.2
  // The screen is turned while the lobby is open: the frame must keep the old height, and only the
  // restarted lobby takes the new one.
  Screen::width = 1280;
  Screen::height = 720;
  harness.Frame();
  EXPECT_EQ(lobby->screenHeight, 1280) << "not re-read while the lobby is open";
  Restart();
  EXPECT_TRUE(lobby->landscape);
  // 0.04 x 720 is 28.8, so the offset is rounded to the nearest whole number, not cut.
  EXPECT_EQ(lobby->mainScreenOffset, 29);   // 28.8
  // The screen size is global, so the portrait size is put back for the tests that follow.
  Screen::width = 720;
  Screen::height = 1280;
}

TEST_F(LobbyStartUpTest, RatingIsDueOnlyOnlineWhenOfferedAndNotDeclined) {
  // All three must hold together: online, offered and not declined. Each later row breaks just one
  // of them.
  const struct { bool online; int canOffer, dontRate; bool due; } cases[] = {
      {true, 1, 0, true}, {false, 1, 0, false}, {true, 0, 0, false}, {true, 1, 1, false}};
  // Without a store page the prompt is not offered at all, and the first row would fail for that
  // reason.
  SetStorePages();
  for (const auto& c : cases) {
    ReturningPlayer();
    // ReturningPlayer writes neither of these keys, so each row stores both; otherwise the values
    // of the row before would stay.
    SetInt("CanOfferRate", c.canOffer);
    SetInt("DontRate", c.dontRate);
    if (c.online) Online();
    else Net::SetReachabilityForTests(NetworkReachability::NotReachable);
    Restart();
    EXPECT_EQ(lobby->rateOnScreen, c.due) << c.online << c.canOffer << c.dontRate;
  }
}

// Without a web address for the game's store page the prompt is not offered (its YES would open nothing)
// and stays due, so it comes at the first start after the page is set.
TEST_F(LobbyStartUpTest, RatingIsOfferedOnlyWhileTheStorePageIsSet) {
  const struct { const char* page; bool due; } cases[] = {
      {nullptr, false}, {"market://details?id=com.quenbygames.corvelle", false}, {"", false},
      {"https://store.quenby.example/corvelle", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page ? c.page : "unset");
    Settings::Clear();
    if (c.page) Settings::Set("asset.corvelleLink.android", c.page);
    ReturningPlayer();
    SetInt("CanOfferRate", 1);
    // Network and offer are in place, so only the store page can hold the prompt back.
    Online();
    Restart();
    EXPECT_EQ(lobby->rateOnScreen, c.due);
    EXPECT_EQ(Int("CanOfferRate"), 1) << "the prompt stays due";
    EXPECT_EQ(Int("DontRate"), 0);
  }
}

TEST_F(LobbyStartUpTest, FadeOverlayCoversTheScreenBeneathTheLobbysControls) {
  ReturningPlayer();
  Launch();
  harness.Frame();
  // Items are painted in list order, so a lower index lies beneath. The overlay is found as the
  // first item of kind Texture, the play button by its style name.
  const auto& items = GUI::LastDisplayList().items;
  auto overlay = std::find_if(items.begin(), items.end(), [](const DrawItem& i) { return i.kind == DrawItem::Kind::Texture; });
  auto play = std::find_if(items.begin(), items.end(), [](const DrawItem& i) { return i.styleName == "stylePlay"; });
  // Both searches must have found something before their iterators are read below.
  ASSERT_NE(overlay, items.end());
  ASSERT_NE(play, items.end());
  EXPECT_LT(overlay - items.begin(), play - items.begin());   // drawn first, so beneath
  EXPECT_EQ(overlay->screenRect, Rect(0, 0, 720, 1280));
  // The drawn colour must be the one the live FadeBlack object holds, so the overlay follows its
  // fade.
  EXPECT_EQ(overlay->color, FindObjectOfType<FadeBlack>()->myGuiTexture->color);
}

TEST_F(LobbyStartUpTest, ARunStartedInTheLobbyStillGetsTheServicesObject) {
  // Skips the start scene, which makes the services object in a normal launch; the lobby's scene
  // must make it itself, and exactly once.
  LoadLobby();
  EXPECT_TRUE(DataScript::instance);
  EXPECT_EQ(FindObjectsOfType<DataScript>().size(), 1u);
}

TEST_F(LobbyStartUpTest, NotificationTestingSchedulesTheRemindersOnceMore) {
  ReturningPlayer();   // today's daily bonus was taken: no reminder from it
  // These static fields are set before Launch and not before Restart, as Restart resets the class
  // fields of DataScript and would lose justLaunched.
  LocalNotificationScript::notificationsAllowed = true;
  DataScript::justLaunched = false;   // a later visit: no permission request, whose answer would schedule them too
  Settings::Set("notification_testing", "1");
  Launch();
  // With the daily bonus and the permission request ruled out above, the three reminders come from
  // the switch alone.
  EXPECT_EQ(notifications->pending.size(), 3u);
  EXPECT_FALSE(DataScript::instance->notificationTesting) << "scheduling the reminders clears the switch";
}

}  // namespace
