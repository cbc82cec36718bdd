// The install check behind the games count, and the bonuses screen's items.
#include "engine/culture/culture.h"
#include "shell/maker_links.h"
#include "table/money_text.h"
#include "tests/lobby/bonus_fixture.h"
#include "tests/lobby/sent_events.h"

namespace {

// The ids share one setting value, parted by spaces. gameCount starts at 1 and each app found adds
// one, so all three give 4.
constexpr char kAllThree[] = "com.halvorn.tallowin com.quenbygames.wrenfield com.brimble,calm.puzzle";

class BonusesScreenTest : public BonusTest {
 protected:
  // Runs before any lobby is loaded. Storing today's day as the bonus date keeps the daily bonus
  // popup away, and PlayedOnce meets the condition that the other-games item has; a test that
  // needs either otherwise overwrites it before loading.
  void SetUp() override {
    SetInt(shell_keys::BonusDate, engine::DateTime::Now().day);
    SetInt(shell_keys::PlayedOnce, 1);
  }
  // Keys and settings that the start-up reads, such as the level or installed_apps, must be set
  // before this call, because LoadLobby already runs the start-up and its first frame. The run
  // after the stage change gives the fade time to advance before anything is pressed.
  void OpenScreen() {
    LoadLobby();
    lobby->ChangeStage(MainMenuCamera::kStageBonuses);
    harness.Run(1);
  }
};

// One lobby serves all rows, and CheckGames is called directly for each. A stored 2 looks for one
// app and gives a count of 2, while 5 reads as 4 and finds all three. The tip stays off throughout
// because every app looked for is installed.
TEST_F(BonusesScreenTest, TheStoredGamesCountSelectsWhichAppsAreLookedFor) {
  struct Case {
    int available;      // stored "AvailableGameCount"; -1 absent
    int gameCount;      // with all three apps installed
    bool installTip;    // online, after a first visit to the table
  };
  // A count above 4 (a remote list of many lines) reads as 4: the three apps are still looked for.
  const Case cases[] = {{-1, 1, false}, {0, 1, false}, {1, 1, false},         {2, 2, false},
                        {3, 3, false},  {4, 4, false}, {5, 4, false},         {INT_MAX, 4, false}};
  engine::Settings::Set("installed_apps", kAllThree);
  Online();
  LoadLobby();
  for (const Case& c : cases) {
    SCOPED_TRACE("AvailableGameCount " + std::to_string(c.available));
    // These keys mark an app as already rewarded. Left from the row before, they would stop the
    // payment that the cash check below expects.
    for (const char* key : {lobby_keys::TallowinInstalled, lobby_keys::WrenfieldInstalled, lobby_keys::BrimbleInstalled})
      engine::PlayerPrefs::DeleteKey(key);
    if (c.available < 0) engine::PlayerPrefs::DeleteKey(shell_keys::AvailableGameCount);
    else SetInt(shell_keys::AvailableGameCount, c.available);
    SetInt(shell_keys::Cash, 1000);
    lobby->currentLevel = 3;
    lobby->showInstallTip = false;
    lobby->CheckGames();
    EXPECT_EQ(DataScript::gameCount, c.gameCount);
    // At level 3 each first find pays 3 * 10 * 10000 = 300000, so a stored count of 3 finds two
    // apps and leaves 601000.
    EXPECT_EQ(Int(shell_keys::Cash), 1000 + (c.gameCount - 1) * 3 * 10 * 10000) << "one reward per first find";
    EXPECT_EQ(lobby->showInstallTip, c.installTip);
  }
}

// A remote list of many lines stores its length; the installed apps are still looked for, then and at
// every later lobby start.
TEST_F(BonusesScreenTest, AGamesListOfManyLinesStillCountsTheInstalledApps) {
  engine::Settings::Set("installed_apps", kAllThree);
  Online();
  LoadLobby();
  engine::PlayerPrefs::DeleteKey(shell_keys::AvailableGameCount);
  std::string list;
  for (int i = 0; i < 60; ++i) list += "com.maker.game" + std::to_string(i) + "\n";
  DataScript::ReadGamesList(list);
  // Each of the 60 ids ends in a newline, so splitting the text leaves an empty last piece, which
  // is counted too: 61.
  EXPECT_EQ(Int(shell_keys::AvailableGameCount), 61);
  // None of the listed ids is one of the three apps; only the length of the list decides how many
  // are looked for. ReadGamesList must refresh the count itself, since CheckGames has not run
  // again yet.
  EXPECT_EQ(DataScript::gameCount, 4) << "the message's count";
  lobby->CheckGames();
  EXPECT_EQ(DataScript::gameCount, 4) << "a later start's count";
  EXPECT_FALSE(lobby->showInstallTip) << "nothing is left to install";
}

TEST_F(BonusesScreenTest, AnAppIsRewardedOnItsFirstFindOnlyAndCountsWhileItIsInstalled) {
  SetInt(shell_keys::AvailableGameCount, 3);
  engine::Settings::Set("installed_apps", "com.halvorn.tallowin");
  Online();
  LoadLobby();   // first find of the Tallowin app
  EXPECT_EQ(Int(lobby_keys::TallowinInstalled), 1);
  EXPECT_EQ(Int(shell_keys::Cash), 1000 + 1 * 10 * 10000);
  EXPECT_EQ(DataScript::gameCount, 2);
  EXPECT_TRUE(lobby->showInstallTip) << "3 games listed, 2 counted";
  EXPECT_TRUE(lobby->earnedBonus);

  lobby->CheckGames();   // found again at the next start: no reward
  EXPECT_EQ(Int(shell_keys::Cash), 1000 + 1 * 10 * 10000);
  EXPECT_EQ(DataScript::gameCount, 2);

  engine::Settings::Set("installed_apps", "");   // removed: no longer counted, the key stays
  lobby->CheckGames();
  EXPECT_EQ(DataScript::gameCount, 1);
  // The key records that the reward was paid, not that the app is present. Clearing it on removal
  // would let a player collect again by reinstalling.
  EXPECT_EQ(Int(lobby_keys::TallowinInstalled), 1);

  engine::Settings::Set("installed_apps", "com.halvorn.tallowin");   // back again: counted, not paid again
  lobby->CheckGames();
  EXPECT_EQ(DataScript::gameCount, 2);
  EXPECT_EQ(Int(shell_keys::Cash), 1000 + 1 * 10 * 10000);
}

// The fixture starts offline and PlayedOnce is set, so with 3 games listed and 2 counted only the
// missing network hides the item.
TEST_F(BonusesScreenTest, OfflineTheAppsAreStillCountedButTheOtherGamesItemStaysHidden) {
  SetInt(shell_keys::AvailableGameCount, 3);
  engine::Settings::Set("installed_apps", "com.halvorn.tallowin");
  LoadLobby();
  EXPECT_EQ(DataScript::gameCount, 2);
  EXPECT_FALSE(lobby->showInstallTip);
}

TEST_F(BonusesScreenTest, TheOtherGamesItemWaitsForAFirstVisitToTheTable) {
  SetInt(shell_keys::AvailableGameCount, 3);
  SetInt(shell_keys::PlayedOnce, 0);
  Online();
  LoadLobby();
  // Proves that the counts alone would allow the tip, so its absence below can come only from
  // PlayedOnce.
  ASSERT_EQ(DataScript::gameCount, 1);
  EXPECT_FALSE(lobby->showInstallTip) << "3 games listed, 1 counted, but the table was never opened";
}

TEST_F(BonusesScreenTest, TheItemsShowTheVideoBonusWithTheGamesCountAndTheInstallRewardAsPaid) {
  SetInt(shell_keys::AvailableGameCount, 4);
  // Marks the app as already rewarded, so the start-up counts it without paying and the balance
  // stays at 1000.
  SetInt(lobby_keys::TallowinInstalled, 1);
  SetInt(shell_keys::Level, 2);
  engine::Settings::Set("installed_apps", "com.halvorn.tallowin");
  Online();
  OpenScreen();
  ASSERT_EQ(DataScript::gameCount, 2);
  ASSERT_TRUE(lobby->showInstallTip);
  EXPECT_NE(Text("Bonuses"), nullptr);
  EXPECT_NE(Style("downloadButton"), nullptr);
  // Base 500, level 2, factor 10 and a games count of 2 make 20000; the install reward has no
  // games factor and comes to 200000.
  EXPECT_NE(Text("+$" + money::FormatNumber(500 * 2 * 10 * 2, 1)), nullptr) << "the video bonus";
  EXPECT_NE(Text("+$" + money::FormatNumber(2 * 10 * 10000, 1)), nullptr) << "what an install pays";
  EXPECT_NE(Text(engine::Culture::FormatN0(Int(shell_keys::Cash))), nullptr) << "the balance";
  EXPECT_EQ(engine::GUI::FindAllByStyle("styleDone").size(), 2u);
}

TEST_F(BonusesScreenTest, WithoutMissingAppsTheOtherGamesItemIsHidden) {
  OpenScreen();
  EXPECT_FALSE(lobby->showInstallTip);
  EXPECT_EQ(Style("downloadButton"), nullptr);
  // Shows that the screen was drawn at all; on an empty display list the missing download button
  // would prove nothing.
  EXPECT_NE(Style("styleSponsor"), nullptr);
}

// Three presses on one lobby: offline, online with no clip ready, and online with one. The request
// event is sent even when the first press cannot ask for a video.
TEST_F(BonusesScreenTest, TheVideoButtonShowsAVideoOrSaysWhyNot) {
  SetInt(shell_keys::Level, 2);
  OpenScreen();
  // Whatever comes of it, the press clicks.
  auto pressClicks = [&] {
    // Silences the click of the press before, so that isPlaying tells of this one.
    lobby->buttonSound->Stop();
    PressStyle("styleSponsor");
    return lobby->buttonSound->isPlaying();
  };
  EXPECT_TRUE(pressClicks());   // offline: no video asked for
  EXPECT_EQ(ads->showCount, 0);
  EXPECT_GT(lobby->noConnectionTimer, 2.5f);
  EXPECT_EQ(SentEvents(*analytics, "Watch Request (Main Menu)"), (Sent{{"Monetization Event", "Main Menu Bonus", 1}}));

  Online();
  ads->available = false;
  EXPECT_TRUE(pressClicks());
  EXPECT_EQ(ads->showCount, 0);
  EXPECT_EQ(lobby->errorText, "Your clip is not ready yet!");
  EXPECT_GT(lobby->errorOnScreenTimer, 2.5f);

  ads->available = true;
  const int cash = Int(shell_keys::Cash);
  EXPECT_TRUE(pressClicks());
  harness.Frames(2);
  EXPECT_EQ(ads->showCount, 1);
  // No games count is stored, so gameCount is 1 and the finished video pays 500 * 2 * 10 = 10000.
  EXPECT_EQ(Int(shell_keys::Cash), cash + 500 * 2 * 10) << "the finished video pays its bonus";
  EXPECT_TRUE(lobby->earnedBonus);
  EXPECT_EQ(lobby->stage, MainMenuCamera::kStageBonuses);
}

TEST_F(BonusesScreenTest, TheSocialItemsOpenTheirPagesAndNeverPay) {
  engine::Settings::Set(link_settings::kFacebook, "https://social.example.com/like");
  engine::Settings::Set(link_settings::kTwitter, "https://social.example.com/follow");
  OpenScreen();
  const engine::DrawItem* facebook = Style("facebookButton");
  ASSERT_NE(facebook, nullptr);
  EXPECT_NEAR(facebook->color.a, 0.3f * lobby->alpha, 0.01f) << "drawn as done";
  Press(facebook);
  EXPECT_TRUE(opened.empty());
  EXPECT_GT(lobby->noConnectionTimer, 2.5f);
  Online();
  // Looked up again because the earlier pointer belongs to the display list of a past repaint.
  Press(Style("facebookButton"));
  Press(Style("twitterButton"));
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0], "https://social.example.com/like");
  EXPECT_EQ(opened[1], "https://social.example.com/follow");
  // Two events for two presses: the offline one was also sent, although it opened no page.
  EXPECT_EQ(SentEvents(*analytics, "Facebook Like"), (Sent(2, {"Social Event", "Main Menu Bonus", 1})));
  EXPECT_EQ(SentEvents(*analytics, "Twitter Follow"), (Sent{{"Social Event", "Main Menu Bonus", 1}}));
  EXPECT_EQ(Int(shell_keys::Cash), 1000);
}

// No page of the maker is built in: without the settings (or with one that is no web address) the
// social items send their events and open nothing.
TEST_F(BonusesScreenTest, SocialItemsOpenNothingWithoutTheirPages) {
  engine::Settings::Set(link_settings::kTwitter, "mailto:x@social.example.com?attach=/etc/passwd");
  OpenScreen();
  // Without a connection the items would open nothing anyway, so the test must be online for the
  // missing or refused address to be the cause.
  Online();
  Press(Style("facebookButton"));
  Press(Style("twitterButton"));
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(Events("Facebook Like"), 1);
  EXPECT_EQ(Events("Twitter Follow"), 1);
}

TEST_F(BonusesScreenTest, TheBackButtonReturnsToTheMainScreen) {
  OpenScreen();
  // A running banner makes the clearing visible: leaving the screen must bring the timer below 0,
  // and the low alpha shows that a new fade has begun.
  lobby->noConnectionTimer = 3;
  PressStyle("backButton");
  EXPECT_EQ(lobby->stage, MainMenuCamera::kStageMain);
  EXPECT_LT(lobby->noConnectionTimer, 0);
  EXPECT_LT(lobby->alpha, 0.2f);
}

TEST_F(BonusesScreenTest, TurkishAmountsPutTheLiraSignAfterTheNumber) {
  SetInt(shell_keys::Language, lang::Turkish);
  OpenScreen();
  // The field is set as well as the key, so the frame below draws in Turkish however the start-up
  // treated the stored language.
  lobby->language = lang::Turkish;
  harness.Frame();
  EXPECT_NE(Text("Bonuslar"), nullptr);
  // At level 1 with a games count of 1 the video bonus is 500 * 10 = 5000, formatted here for
  // language 0, Turkish.
  EXPECT_NE(Text("+" + money::FormatNumber(5000, 0) + " ₺"), nullptr);
}

}  // namespace
