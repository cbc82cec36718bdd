// Play and the flight to the table: the first chips, the automatic press of the very first launch, the
// learning-mode question, the tip of the day, the shuffle sound, the Back key and the load of "Table".
#include "engine/culture/culture.h"
#include "engine/render/render.h"
#include "table/deck_texts.h"
#include "tests/lobby/lobby_fixture.h"

using namespace engine;

namespace {

class FlightTest : public LobbyTest {
 protected:
  explicit FlightTest(Harness::Options options = {}) : LobbyTest(options) {}
  // A first launch whose consent was answered and whose daily bonus was taken today: nothing covers the
  // main screen.
  static void FirstLaunchWithoutPopups() {
    SetInt("GDPRAnswered", 1);
    SetInt("GDPRConsent", 1);
    SetInt("BonusDate", 14);
  }
  static GameObject* ShuffleSound() { return World::Get().FindWithTag("ShuffleSound"); }
  // Frames until the table is loaded, at most `limit` seconds; the seconds it took.
  float FlyUntilTheTable(float limit = 8) {
    float t = 0;
    for (; t < limit && SceneManager::activeSceneName() != "Table"; t += 1.0f / 60) harness.Frame();
    return t;
  }
};

TEST_F(FlightTest, PlayGivesFirstChipsOnlyToANewPlayerAndOpensTheTable) {
  const struct { int playedOnce, cash, expectedCash; } cases[] = {{0, 0, 100}, {0, -5, 100}, {0, 50, 50}, {1, 0, 0}};
  for (const auto& c : cases) {
    World::Get().Clear();
    SceneManager::Reset();
    DataScript::justLaunched = true;
    ReturningPlayer();
    SetInt("PlayedOnce", c.playedOnce);
    SetInt("Cash", c.cash);
    Launch();
    Settle();
    PressStyle("stylePlay");
    EXPECT_EQ(lobby->stage, MainMenuCamera::kStageToTheTable);
    EXPECT_EQ(IntOf("Cash"), c.expectedCash) << c.playedOnce << " " << c.cash;
    EXPECT_EQ(lobby->currentCash, c.expectedCash);
    EXPECT_FALSE(DataScript::justLaunched);
    FlyUntilTheTable();
    EXPECT_EQ(SceneManager::activeSceneName(), "Table");
  }
}

TEST_F(FlightTest, PlayWaitsForTheFadeAndForAStillChip) {
  ReturningPlayer();
  Launch();
  harness.Frame();
  PressStyle("stylePlay");   // within 0.37 s of arriving
  EXPECT_EQ(lobby->stage, MainMenuCamera::kStageMain);
  Settle();
  lobby->spinBonus = 1;
  PressStyle("stylePlay");
  EXPECT_EQ(lobby->stage, MainMenuCamera::kStageMain) << "not while a spin bonus counts";
}

TEST_F(FlightTest, VeryFirstLaunchPressesPlayItselfAndAsksForTheLearningMode) {
  const struct { const char* answer; int helpDisabled; } answers[] = {{"styleYes", 0}, {"styleNo", 1}};
  for (const auto& a : answers) {
    PlayerPrefs::DeleteAll();
    World::Get().Clear();
    SceneManager::Reset();
    DataScript::ResetClassFields();
    FirstLaunchWithoutPopups();
    Launch();
    harness.Frame();
    EXPECT_EQ(lobby->stage, MainMenuCamera::kStageToTheTable) << "pressed by itself";
    EXPECT_FALSE(DataScript::justLaunched);
    EXPECT_EQ(ShuffleSound(), nullptr) << "no shuffle before the answer";
    harness.Run(2);
    EXPECT_TRUE(Drawn("Learning Mode?"));
    EXPECT_TRUE(Drawn("YES"));
    EXPECT_EQ(SceneManager::activeSceneName(), "MainMenu") << "the question waits for its answer";
    PressStyle(a.answer);
    EXPECT_EQ(IntOf("HelpDisabled"), a.helpDisabled);
    EXPECT_TRUE(lobby->helpAnswered);
    ASSERT_NE(ShuffleSound(), nullptr);
    EXPECT_TRUE(ShuffleSound()->GetComponent<AudioSource>()->isPlaying());
    FlyUntilTheTable();
    EXPECT_EQ(SceneManager::activeSceneName(), "Table");
    EXPECT_NE(ShuffleSound(), nullptr) << "the shuffle outlives the lobby";
  }
}

TEST_F(FlightTest, TheAutomaticPressWaitsUntilThePopupsClose) {
  FirstLaunchWithoutPopups();
  Launch();
  lobby->earnedBonus = true;
  harness.Run(1);
  EXPECT_EQ(lobby->stage, MainMenuCamera::kStageMain);
  EXPECT_TRUE(DataScript::justLaunched);
  lobby->earnedBonus = false;
  harness.Frame();
  EXPECT_EQ(lobby->stage, MainMenuCamera::kStageToTheTable);
}

TEST_F(FlightTest, ALaterVisitOfTheFirstLaunchShowsTheTipAndNoShuffle) {
  FirstLaunchWithoutPopups();
  SetInt("TotalRound", 5);
  SetInt("LanguageChosen", 1);   // the language was chosen at the first visit, which moved the tip on
  SetInt("Language", 1);
  SetInt("TipOfTheDay", 3);
  DataScript::justLaunched = false;   // play was pressed earlier in this launch
  Launch();
  Settle();
  PressStyle("stylePlay");
  harness.Frame();
  EXPECT_TRUE(Drawn(std::string("^ ") + lang::Pick(texts::kTips[3], 1)));
  EXPECT_TRUE(Drawn("SHUFFLING CARDS..."));
  EXPECT_FALSE(Drawn("Learning Mode?"));
  EXPECT_EQ(ShuffleSound(), nullptr);
}

TEST_F(FlightTest, ALaterLaunchShufflesAtThePressAndAnOutOfRangeTipReadsTheFirst) {
  ReturningPlayer();
  SetInt("TipOfTheDay", 40);   // left as it is by the daily bonus: today's was taken
  Launch();
  Settle();
  PressStyle("stylePlay");
  ASSERT_NE(ShuffleSound(), nullptr);
  EXPECT_TRUE(ShuffleSound()->GetComponent<AudioSource>()->isPlaying());
  harness.Frame();
  EXPECT_TRUE(Drawn(std::string("^ ") + lang::Pick(texts::kTips[0], 1)));
  EXPECT_EQ(IntOf("TipOfTheDay"), 40) << "the stored value is left as it is";
}

TEST_F(FlightTest, BackStopsTheFlightAndPlayCanBePressedAgain) {
  ReturningPlayer();
  Launch();
  Settle();
  PressStyle("stylePlay");
  harness.Run(0.1f);
  EXPECT_LT(lobby->alphaLogo, 1.1f);
  harness.Back();
  EXPECT_EQ(lobby->stage, MainMenuCamera::kStageMain);
  harness.Run(3);
  EXPECT_EQ(SceneManager::activeSceneName(), "MainMenu");
  EXPECT_GT(lobby->alphaLogo, 1.1f) << "the logo comes back";
  const size_t reports = static_cast<size_t>(EventCount("Current Cash Amount"));
  PressStyle("stylePlay");
  EXPECT_EQ(static_cast<size_t>(EventCount("Current Cash Amount")), reports + 1) << "every press reports the cash";
  FlyUntilTheTable();
  EXPECT_EQ(SceneManager::activeSceneName(), "Table");
}

TEST_F(FlightTest, LearningQuestionInEveryLanguageWritesSizesWithAPointAndKeepsBetweenIconAndButtons) {
  Culture::SetCurrent("de-DE");
  const char* const modeName[8] = {"Öğrenme Modu’nu", "Learning Mode?", "Modo Aprendizaje?", "Modo de Aprendizagem?",
                                   "Mode Apprentissage ?", "Режим обучения?", "学习模式", "ラーニングモード"};
  FirstLaunchWithoutPopups();
  Launch();
  harness.Frame();
  for (int language = 0; language < 8; ++language) {
    lobby->language = language;
    harness.Frame();
    const DrawItem* question = Text(modeName[language]);
    ASSERT_NE(question, nullptr) << language;
    EXPECT_EQ(question->text.find(','), std::string::npos) << question->text;
    if (language == 1) { EXPECT_NE(question->text.find("<size=29.44>"), std::string::npos) << "0.023 H at 1280"; }
    // Every line lies below the question's picture and above the YES and NO buttons.
    const DrawItem* icon = Style("styleLearning");
    const DrawItem* yes = Style("styleYes");
    ASSERT_TRUE(icon && yes && question->textLayout);
    EXPECT_GE(question->textOrigin.y, icon->rect.yMax()) << language;
    EXPECT_LE(question->textOrigin.y + question->textLayout->height, yes->rect.y) << language;
  }
  Culture::SetCurrent("");
}

TEST_F(FlightTest, PlayStaysInTheLobbyWhileThereIsNoTable) {
  ReturningPlayer();
  SceneManager::Reset();
  SceneManager::Register("Start", 0, BuildStartScene);
  SceneManager::Register("MainMenu", 1, BuildLobbyScene);
  SceneManager::LoadNow("Start");
  harness.Frames(2);
  lobby = FindObjectOfType<MainMenuCamera>();
  ASSERT_NE(lobby, nullptr);
  lobby->PressPlay();
  harness.Run(3);
  EXPECT_EQ(SceneManager::activeSceneName(), "MainMenu");
}

class LandscapeFlightTest : public FlightTest {
 protected:
  static Harness::Options Landscape() {
    Harness::Options o;
    o.width = 1280;
    o.height = 720;
    return o;
  }
  LandscapeFlightTest() : FlightTest(Landscape()) {}
};

TEST_F(LandscapeFlightTest, TheLandscapeLobbyRestsAtTheTableAndLoadsItSoonAfterPlay) {
  ReturningPlayer();
  Launch();
  harness.Run(3);
  const Vector3 p = lobby->myTransform->position();
  EXPECT_NEAR(p.x, 0.04f, 0.01f);
  EXPECT_NEAR(p.y, 0, 0.01f);
  PressStyle("stylePlay");
  EXPECT_LT(FlyUntilTheTable(), 1.0f);
  EXPECT_EQ(SceneManager::activeSceneName(), "Table");
}

TEST_F(FlightTest, ThePortraitCameraSwingsWhileIdle) {
  ReturningPlayer();
  Launch();
  harness.Run(4);
  const Vector3 p = lobby->myTransform->position();
  EXPECT_GT(std::fabs(p.x - 0.04f), 0.2f) << "it drifts towards a side";
  EXPECT_GT(p.y, 0.05f);
}

}  // namespace
