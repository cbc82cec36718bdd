// Play and the flight to the table: the first chips, the automatic press of the very first launch, the
// learning-mode question, the tip of the day, the shuffle sound, the Back key and the load of "Table", and
// the felt's cloth that fills the swinging and flying camera's view.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/backend/software_renderer.h"
#include "engine/culture/culture.h"
#include "engine/render/render.h"
#include "engine/render/texture.h"
#include "engine/time/time.h"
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
  SetInt("Language", lang::English);
  SetInt("TipOfTheDay", 3);
  DataScript::justLaunched = false;   // play was pressed earlier in this launch
  Launch();
  Settle();
  PressStyle("stylePlay");
  harness.Frame();
  EXPECT_TRUE(Drawn("▸ You can keep track of the recent outcomes by hitting the 'Menu' button at the top-left"));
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
  EXPECT_TRUE(Drawn("▸ The house advantage on the banker bet is the lowest"));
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
    if (language == lang::English) { EXPECT_NE(question->text.find("<size=29.44>"), std::string::npos) << "0.023 H at 1280"; }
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

// ---- what the camera sees past the felt ----

// The world points under the view's four corners.
std::vector<Vector3> ViewCorners() {
  const Camera* camera = Camera::main();
  std::vector<Vector3> corners;
  for (float vx : {0.0f, 1.0f})
    for (float vy : {0.0f, 1.0f}) corners.push_back(camera->ViewportToWorldPoint({vx, vy, 10}));
  return corners;
}

// The camera's tilt about the view axis, in degrees either way of upright.
float Tilt() {
  const float z = Camera::main()->transform()->eulerAngles().z;
  return z > 180 ? z - 360 : z;
}

// The lobby on a screen of (width, height) pixels.
class FeltFloorTest : public FlightTest, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  static Harness::Options Size(std::pair<int, int> size) {
    Harness::Options o;
    o.width = size.first;
    o.height = size.second;
    return o;
  }
  FeltFloorTest() : FlightTest(Size(GetParam())) {}

  // Whether the drawn floor lies under this world point (it is opaque wherever the felt is not).
  bool OnTheFloor(Vector3 p) const {
    const SpriteRenderer* floor = lobby->feltFloor;
    if (!floor || !floor->enabled || !floor->sprite || !floor->sprite->drawable()) return false;
    const Vector2 half = floor->sprite->size() * 0.5f;
    const Vector3 centre = floor->transform()->position();
    return std::fabs(p.x - centre.x) <= half.x && std::fabs(p.y - centre.y) <= half.y;
  }
  // Frames for `seconds` (or until the table opens), each view's corners on the floor; the widest tilt seen.
  float ExpectClothEverywhere(float seconds, const char* when) {
    float widest = 0;
    for (float t = 0; t < seconds; t += 1.0f / 60) {
      harness.Frame();
      if (SceneManager::activeSceneName() != "MainMenu") break;   // the lobby and its floor are gone
      widest = std::max(widest, std::fabs(Tilt()));
      for (const Vector3& corner : ViewCorners())
        if (!OnTheFloor(corner)) {
          ADD_FAILURE() << when << " at " << t << " s: the view's corner (" << corner.x << ", " << corner.y
                        << ") is off the floor, tilt " << Tilt();
          return widest;
        }
    }
    return widest;
  }
};

TEST_P(FeltFloorTest, TheViewShowsClothThroughTheWholeSwingAndTheFlight) {
  ReturningPlayer();
  Launch();
  const bool portrait = GetParam().second > GetParam().first;
  const float firstTilt = ExpectClothEverywhere(14, "first visit");
  if (portrait) { EXPECT_GT(firstTilt, 16) << "a whole swing was watched"; }
  // A later visit that starts as the swing turns left keeps turning one way for a whole half swing, twice as
  // far as the first: the camera starts upright whatever the moment.
  SceneManager::LoadNow("Table");
  const double period = 40.0 / 3, turn = 10.0 / 3 + 0.05;
  harness.Run(static_cast<float>(std::fmod(turn - std::fmod(Time::time, period) + period, period)));
  SceneManager::LoadNow("MainMenu");
  harness.Frame();
  lobby = FindObjectOfType<MainMenuCamera>();
  ASSERT_NE(lobby, nullptr);
  const float laterTilt = ExpectClothEverywhere(14, "later visit");
  if (portrait) { EXPECT_GT(laterTilt, 32) << "the widest tilt was watched"; }
  lobby->PressPlay();
  ExpectClothEverywhere(8, "flight");
  EXPECT_EQ(SceneManager::activeSceneName(), "Table");
}

INSTANTIATE_TEST_SUITE_P(Screens, FeltFloorTest,
                         testing::Values(std::pair{720, 1280}, std::pair{1080, 2400}, std::pair{768, 1024},
                                         std::pair{1280, 720}, std::pair{2400, 1080}),
                         [](const auto& info) {
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

// Rendered at a wide moment of the swing, no pixel shows the black behind the scene, and the colours
// run on across the felt's edges: the floor is as dark as the dimmed felt and meets it without a seam.
TEST_F(FlightTest, TheFloorMeetsTheDimmedFeltWithoutASeam) {
  ReturningPlayer();
  Launch();
  harness.Run(10);
  ASSERT_GT(std::fabs(Tilt()), 12);
  Texture frame(720, 1280);
  SoftwareRenderer().RenderScene(frame);
  int black = 0;
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x) black += (frame.GetPixel(x, y) >> 8) == 0;
  EXPECT_EQ(black, 0) << "pixels of the bare background";

  // Across each edge of the felt (3.6 x 6.4 units either way of its middle), from 0.3 units inside to 0.3
  // outside, at places clear of the printed arcs and the labels.
  const Camera* camera = Camera::main();
  struct Edge { Vector3 at, outwards; };
  std::vector<Edge> edges;
  for (float y : {2.6f, 3.6f, 4.6f, 5.6f}) {
    edges.push_back({{-3.6f, y, 5}, {-1, 0, 0}});
    edges.push_back({{3.6f, y, 5}, {1, 0, 0}});
  }
  for (float x : {-2.5f, 0.0f, 2.5f}) {
    edges.push_back({{x, 6.4f, 5}, {0, 1, 0}});
    edges.push_back({{x, -6.4f, 5}, {0, -1, 0}});
  }
  int crossed = 0;
  for (const Edge& edge : edges) {
    int low[3] = {255, 255, 255}, high[3] = {0, 0, 0};
    bool seen = true;
    for (float d = -0.3f; d <= 0.301f && seen; d += 0.01f) {
      const Vector3 s = camera->WorldToScreenPoint(edge.at + edge.outwards * d);
      const int px = static_cast<int>(s.x), py = frame.height() - 1 - static_cast<int>(s.y);
      seen = px >= 0 && py >= 0 && px < frame.width() && py < frame.height();
      const uint32_t c = frame.GetPixel(px, py);
      for (int k = 0; k < 3; ++k) {
        const int v = static_cast<int>((c >> (24 - 8 * k)) & 0xFF);
        low[k] = std::min(low[k], v);
        high[k] = std::max(high[k], v);
      }
    }
    if (!seen) continue;
    ++crossed;
    for (int k = 0; k < 3; ++k)
      EXPECT_LE(high[k] - low[k], 4) << "channel " << k << " across the edge at (" << edge.at.x << ", " << edge.at.y << ")";
  }
  EXPECT_GE(crossed, 3) << "edges of the felt in view";
}

TEST_F(FlightTest, BackDuringTheFlightLeavesTheHowToPagesAndTheCreditsWrapped) {
  for (int language : {1, 4}) {
    SCOPED_TRACE(language);
    World::Get().Clear();
    SceneManager::Reset();
    ReturningPlayer();
    SetInt("Language", language);
    Launch();
    Settle();
    PressStyle("stylePlay");
    harness.Run(0.3f);   // the tip of the day is drawn
    harness.Back();
    Settle();
    const float W = static_cast<float>(lobby->screenWidth), H = static_cast<float>(lobby->screenHeight);
    PressStyle("styleHowToButton");
    for (int page = 0; page < 7; ++page) {
      lobby->howToStepTarget = page;
      Settle();
      int paragraphs = 0;
      for (const DrawItem* label : All("earnChipLabel")) {
        if (!label->textLayout) continue;
        EXPECT_GE(label->textOrigin.x, 0) << "page " << page + 1 << ": " << label->plainText;
        EXPECT_LE(label->textOrigin.x + label->textLayout->width, W) << "page " << page + 1 << ": " << label->plainText;
        paragraphs += label->textLayout->lines.size() > 2;
      }
      if (page != 5) { EXPECT_GE(paragraphs, 1) << "page " << page + 1 << " has its paragraph over several lines"; }
    }
    harness.Back();
    Settle();
    PressStyle("styleLogo");
    Settle();
    const DrawItem* credits = nullptr;
    for (const DrawItem* label : All("earnChipLabel"))
      if (!credits || label->plainText.size() > credits->plainText.size()) credits = label;
    ASSERT_TRUE(credits && credits->textLayout);
    EXPECT_LE(credits->textLayout->width, 0.5f * H) << "the credits keep to their view's width";
    EXPECT_GT(credits->textLayout->lines.size(), 10u);
  }
}

}  // namespace
