// The stand-in lobby and the whole launch through it: start-up keys, the games count, the first
// sign-in record, the Play button, and the persistent objects made once.
#include "shell/lobby_placeholder.h"

#include <algorithm>

#include "shell/ad_service_script.h"
#include "shell/fade_black.h"
#include "shell/shell_scenes.h"
#include "tests/shell/shell_fixture.h"

using namespace engine;

namespace {

class LobbyTest : public ShellTest {
 protected:
  // A launch: the start scene, then the lobby at the end of the first frame, started by the second.
  void Launch() {
    RegisterShellScenes();
    SceneManager::LoadNow("Start");
    harness.Frames(2);
  }
  // Null while no lobby is loaded, so a test that is not sure of the scene has to check before
  // using it.
  LobbyPlaceholder* Lobby() { return FindObjectOfType<LobbyPlaceholder>(); }
};

TEST_F(LobbyTest, FirstLaunchEndsInTheLobbyWithItsStartKeys) {
  Launch();
  ASSERT_EQ(SceneManager::activeSceneName(), "MainMenu");
  ASSERT_NE(Lobby(), nullptr);
  // These are the values after a start with nothing stored. The bonus date is the day of the month
  // on the harness's clock.
  const struct { const char* key; int value; } expected[] = {
      {"Level", 1}, {"HighestLevel", 1}, {"TotalRound", 1}, {"TipOfTheDay", 0}, {"BonusDate", 14},
      {"FacebookLike", 1}, {"TwitterFollow", 1}, {"JustStarted", 0}, {"GameStartCount", 1},
  };
  for (const auto& e : expected) EXPECT_EQ(Int(e.key), e.value) << e.key;
  EXPECT_EQ(DataScript::gameCount, 1);
}

TEST_F(LobbyTest, StartKeysKeepStoredValuesAndTheTipMovesOncePerDay) {
  // A new day moves tip 5 to 6 and wraps 16 to 0; the same day leaves 5 alone.
  const struct { int tip, bonusDate, expectedTip; } cases[] = {
      {5, 13, 6}, {16, 13, 0}, {5, 14, 5},   // the harness starts on the 14th
  };
  for (const auto& c : cases) {
    // Each row is a launch of its own: the old objects and registrations go first, and the stored
    // values are written before Launch reads them.
    World::Get().Clear();
    SceneManager::Reset();
    for (auto [key, value] : {std::pair{"Level", 7}, {"HighestLevel", 6}, {"TotalRound", 40}, {"LanguageChosen", 1},
                              {"TipOfTheDay", c.tip}, {"BonusDate", c.bonusDate}})
      SetInt(key, value);
    Launch();
    EXPECT_EQ(Int("Level"), 7);
    EXPECT_EQ(Int("HighestLevel"), 6);
    EXPECT_EQ(Int("TotalRound"), 40);
    EXPECT_EQ(Int("TipOfTheDay"), c.expectedTip) << c.tip << " " << c.bonusDate;
    EXPECT_EQ(Int("BonusDate"), 14);
  }
}

TEST_F(LobbyTest, NewDaySchedulesTheDailyRemindersOnceAllowed) {
  SetInt("LanguageChosen", 1);
  Launch();   // the permission answer schedules them at the first visit
  harness.Frame();
  // The new day and the permission answer fall in the same launch, and three reminders are all
  // that is pending.
  EXPECT_EQ(notifications->pending.size(), 3u);
}

TEST_F(LobbyTest, CheckGamesCountsTheAppsTheStoredCountSelects) {
  Settings::Set("installed_apps", "com.halvorn.tallowin com.brimble,calm.puzzle");
  Launch();
  // The count starts from 1. With the two apps listed above, a stored 4 gives 3, while 2 and 3
  // give 2; 0, 1 and the unknown 5 add nothing.
  const struct { int available; int gameCount; } cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 1}};
  for (const auto& c : cases) {
    SetInt("AvailableGameCount", c.available);
    // Sent by name through the camera object, so the test also fails if the lobby does not sit
    // there.
    World::Get().FindWithTag("MainCamera")->SendMessage("CheckGames");
    EXPECT_EQ(DataScript::gameCount, c.gameCount) << c.available;
  }
  EXPECT_FALSE(PlayerPrefs::HasKey("TallowinInstalled"));   // the installation bonus is the real lobby's
}

TEST_F(LobbyTest, FirstSignedInFixedStepRecordsTheSignIn) {
  games->signInStatus = AuthStatus::Unauthenticated;
  Launch();
  // The sign-in is looked at in the fixed step, which need not run in every frame, so a few frames
  // are given both before and after it.
  harness.Frames(3);
  EXPECT_FALSE(PlayerPrefs::HasKey("OnceAuthenticated"));
  games->signedIn = true;
  harness.Frames(3);
  EXPECT_EQ(Int("OnceAuthenticated"), 1);
}

TEST_F(LobbyTest, PlayGivesFirstChipsOnlyToANewPlayerAndOpensTheTable) {
  // The 100 chips need both a player who has never played and cash of zero or less: -5 becomes
  // 100, 50 is kept, and someone who has played stays at 0.
  const struct { int playedOnce, cash, expectedCash; } cases[] = {{0, 0, 100}, {0, -5, 100}, {0, 50, 50}, {1, 0, 0}};
  for (const auto& c : cases) {
    World::Get().Clear();
    SceneManager::Reset();
    // A class-wide flag that the row before has cleared; clearing the world does not bring it
    // back.
    DataScript::justLaunched = true;
    SetInt("PlayedOnce", c.playedOnce);
    SetInt("Cash", c.cash);
    Launch();
    // Registered for each row, since the reset above dropped it, and before the tap, since Play
    // opens the table only if there is one.
    RegisterRecorderScene("Table", 2, {"deck"});
    harness.Tap(360, 640);   // the Play button in the middle of the screen
    EXPECT_EQ(Int("Cash"), c.expectedCash) << c.playedOnce << " " << c.cash;
    EXPECT_FALSE(DataScript::justLaunched);
    EXPECT_EQ(SceneManager::activeSceneName(), "Table");
  }
}

TEST_F(LobbyTest, FadeOverlayCoversTheScreenBeneathTheLobbysButtons) {
  Launch();
  // Refers to the list of the last frame, so no frame may be run while the iterators below are in
  // use.
  const auto& items = GUI::LastDisplayList().items;
  auto overlay = std::find_if(items.begin(), items.end(), [](const DrawItem& i) { return i.kind == DrawItem::Kind::Texture; });
  auto play = std::find_if(items.begin(), items.end(), [](const DrawItem& i) { return i.plainText == "Play"; });
  ASSERT_NE(overlay, items.end());
  ASSERT_NE(play, items.end());
  // Items are listed in drawing order, so the smaller index lies beneath.
  EXPECT_LT(overlay - items.begin(), play - items.begin());   // drawn first, so beneath
  EXPECT_EQ(overlay->screenRect, Rect(0, 0, 720, 1280));
  EXPECT_EQ(overlay->color, FindObjectOfType<FadeBlack>()->myGuiTexture->color);
  // Two frames into the launch the overlay is still nearly opaque.
  EXPECT_GT(overlay->color.a, 0.8f);
}

TEST_F(LobbyTest, PlayStaysInTheLobbyWhileThereIsNoTable) {
  Launch();
  // Called directly, with no scene named Table registered; Play must then leave the lobby as it
  // is.
  Lobby()->PressPlay();
  harness.Frame();
  EXPECT_EQ(SceneManager::activeSceneName(), "MainMenu");
}

TEST_F(LobbyTest, PersistentObjectsAreMadeOnceAndSurviveEveryLoad) {
  Launch();
  // The trip to the table and back loads the lobby a second time, which would double the objects
  // if each load made its own.
  RegisterRecorderScene("Table", 2, {"deck"});
  SceneManager::LoadNow("Table");
  SceneManager::LoadNow("MainMenu");
  harness.Frame();
  EXPECT_EQ(FindObjectsOfType<DataScript>().size(), 1u);
  EXPECT_EQ(FindObjectsOfType<AdServiceScript>().size(), 1u);
  EXPECT_EQ(FindObjectsOfType<FadeBlack>().size(), 1u);
  EXPECT_EQ(FindObjectsOfType<GuiTextDebug>().size(), 1u);
}

TEST_F(LobbyTest, ARunStartedInTheLobbyStillGetsTheServicesObject) {
  RegisterShellScenes();
  // Skips the start scene, so the lobby itself has to see to it that the objects exist.
  SceneManager::LoadNow("MainMenu");
  harness.Frame();
  EXPECT_TRUE(DataScript::instance);
  EXPECT_EQ(FindObjectsOfType<DataScript>().size(), 1u);
}

TEST_F(LobbyTest, ExtraPersistentObjectsAreMadeWithTheShellsOwn) {
  static int made = 0;
  // The static lets the lambda count without a capture, but it keeps its value if the test is
  // repeated in one process, so it is set back here.
  made = 0;
  AddPersistentObjects([] { ++made; });
  Launch();
  // A second load of the lobby must not run the added function again.
  SceneManager::LoadNow("MainMenu");
  EXPECT_EQ(made, 1);
}

}  // namespace
