// The launch sequence of the start scene: counters, first-run defaults, language, sign-in, hand-over.
#include "shell/language.h"
#include "shell/start.h"

#include "shell/shell_scenes.h"
#include "tests/shell/shell_fixture.h"

using namespace engine;

namespace {

class StartTest : public ShellTest {
 protected:
  // Builds the start scene as a launch does; the lobby (a recorder here) follows at the end of the first frame.
  void Launch() {
    // The recorder is registered after the shell's own scenes so that the name MainMenu leads to
    // it when the start scene hands over.
    RegisterShellScenes();
    RegisterRecorderScene("MainMenu", 1, {"MainCamera"});
    SceneManager::LoadNow("Start");
  }
};

TEST_F(StartTest, FirstLaunchWritesTheDefaults) {
  // Must come before Launch, which reads the device language; the fixture has set it to English.
  // French is language 4 in the table below.
  Platform::SetDeviceLanguage("fr_FR.UTF-8");
  Launch();
  const struct { const char* key; int value; } expected[] = {
      {"GameStartCount", 1}, {"Theme", 1}, {"JustStarted", 1}, {"deckCount", 6}, {"PenetrationPercentage", 70},
      {"Commission", 500}, {"RulesReset", 1}, {"Language", 4}, {"TipOfTheDay", -1}, {"LanguageChosen", 1},
  };
  // No frame has run at this point, so the defaults are written while the start scene loads.
  for (const auto& e : expected) EXPECT_EQ(Int(e.key), e.value) << e.key;
}

TEST_F(StartTest, LaterLaunchKeepsWhatThePlayerSet) {
  // The commission of 0 is a player's choice and must not be taken for a missing value and raised
  // to 500. JustStarted is left out on purpose: it is set at every launch, as the last check
  // shows.
  for (auto [key, value] : {std::pair{"GameStartCount", 1}, {"Theme", 3}, {"RulesReset", 1}, {"deckCount", 2},
                            {"PenetrationPercentage", 40}, {"Commission", 0}, {"Language", 5},
                            {"LanguageChosen", 1}, {"TipOfTheDay", 7}})
    SetInt(key, value);
  // Japanese would map to language 7, so the stored 5 shows that a language already chosen wins
  // over the device.
  Platform::SetDeviceLanguage("ja");
  Launch();
  EXPECT_EQ(Int("GameStartCount"), 2);
  EXPECT_EQ(Int("Theme"), 3);
  EXPECT_EQ(Int("deckCount"), 2);
  EXPECT_EQ(Int("PenetrationPercentage"), 40);
  EXPECT_EQ(Int("Commission"), 0);
  EXPECT_EQ(Int("Language"), 5);
  EXPECT_EQ(Int("TipOfTheDay"), 7);
  EXPECT_EQ(Int("JustStarted"), 1);
}

TEST_F(StartTest, LanguageChosenAtTheTableIsAppliedAtTheNextLaunch) {
  struct Case { int next; int expectedLanguage; };
  // Valid numbers run from 0 to 7, so 9 and -1 leave the stored 2 in place. The request is cleared
  // in either case and is not tried again at the next launch.
  for (Case c : {Case{5, 5}, Case{0, 0}, Case{9, 2}, Case{-1, 2}}) {   // out of range: the language stays
    PlayerPrefs::DeleteAll();
    for (auto [key, value] : {std::pair{"ChangeLanguage", 1}, {"LanguageNextTime", c.next}, {"Language", 2},
                              {"LanguageChosen", 1}, {"TipOfTheDay", 4}})
      SetInt(key, value);
    SceneManager::Reset();
    Launch();
    EXPECT_EQ(Int("Language"), c.expectedLanguage) << c.next;
    EXPECT_EQ(Int("ChangeLanguage"), 0) << c.next;
    EXPECT_EQ(Int("TipOfTheDay"), 4) << c.next;
    EXPECT_EQ(Int("LanguageChosen"), 1) << c.next;
  }
}

TEST(StartLanguage, DeviceLanguageMapsToTheUiLanguage) {
  // Encoding and region are ignored for most languages, so fr_CA is French. Chinese is the
  // exception: only a bare "zh" gives 6, and with a region or script it reads as English, like a
  // language the game lacks.
  const struct { const char* locale; int index; } cases[] = {
      {"tr_TR.UTF-8", 0}, {"en_US", 1}, {"es", 2}, {"pt_BR", 3}, {"fr_CA", 4}, {"ru", 5}, {"zh", 6},
      {"zh_CN", 1}, {"zh-Hans", 1}, {"zh_TW", 1}, {"ja_JP", 7}, {"de_DE", 1}, {"", 1},
  };
  for (const auto& c : cases) EXPECT_EQ(lang::FromDevice(Platform::ParseLanguage(c.locale)), c.index) << c.locale;
}

TEST_F(StartTest, FrameRateFollowsTheDisplayAndIsSixtyWhenUnknown) {
  // A refresh rate of 0 stands for an unknown display and gives 60; a known one, here 90, is used
  // as it is.
  for (auto [refresh, expected] : {std::pair{0, 60}, {90, 90}}) {
    SceneManager::Reset();
    Screen::refreshRate = refresh;
    Launch();
    EXPECT_EQ(Application::targetFrameRate, expected) << refresh;
  }
}

TEST_F(StartTest, SignsInOnlyWhenNobodyIsSignedIn) {
  Launch();
  EXPECT_EQ(games->signInCount, 1);
  EXPECT_EQ(DataScript::gameServicesIntent, "Login");

  SceneManager::Reset();
  // Clears the objects of the first launch so that only the second one can act on the sign-in
  // state set below.
  World::Get().Clear();
  games->signedIn = true;
  DataScript::gameServicesIntent = "Leaderboard";
  Launch();
  // The count is still the 1 from the first launch, and the intent stays as it was: a launch sets
  // "Login" only when it really signs in.
  EXPECT_EQ(games->signInCount, 1);
  EXPECT_EQ(DataScript::gameServicesIntent, "Leaderboard");
}

TEST_F(StartTest, LobbyLoadsAtTheEndOfTheFirstFrame) {
  Launch();
  EXPECT_EQ(SceneManager::activeSceneName(), "Start");
  harness.Frame();
  EXPECT_EQ(SceneManager::activeSceneName(), "MainMenu");
  // The services object made at launch lives on through the change of scene, and there is exactly
  // one of it.
  EXPECT_EQ(FindObjectsOfType<DataScript>().size(), 1u);
}

}  // namespace
