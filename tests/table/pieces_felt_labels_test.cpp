// The persistent felt and labels: made once at launch, dimmed behind the lobby and full at the table.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/render/render.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "table/table_felt.h"
#include "table/table_labels.h"
#include "tests/table/table_fixture.h"

class FeltLabelsTest : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    // A launch: the persistent objects in the first scene, then the lobby and the table by name.
    engine::SceneManager::Register("Start", 0, [] { EnsureTablePersistentObjects(); });
    engine::SceneManager::Register("MainMenu", 1, [] {});
    RegisterTableScene();
  }
  static engine::SpriteRenderer* Felt() { return engine::FindWithTag("tallowin3")->GetComponent<engine::SpriteRenderer>(); }
  static engine::SpriteRenderer* Label(engine::GameObject* TableLabels::*field) {
    return (TableLabels::labelInstance->*field)->GetComponent<engine::SpriteRenderer>();
  }
};

TEST_F(FeltLabelsTest, LobbyTableLobbyDimsAndRestores) {
  engine::SceneManager::LoadNow("Start");
  harness->Frame();
  ASSERT_NE(TableLabels::labelInstance, nullptr);
  engine::Color tieScene = Label(&TableLabels::betCircleTie)->color;
  struct Step { const char* scene; float felt, labels; } steps[] = {
      {"MainMenu", 0.25f, 0.3f}, {"Table", 1, 0.92f}, {"MainMenu", 0.25f, 0.3f}};
  for (const Step& s : steps) {
    engine::SceneManager::LoadNow(s.scene);
    harness->Frame();
    EXPECT_FLOAT_EQ(Felt()->color.a, s.felt) << s.scene;
    for (auto field : {&TableLabels::playerString, &TableLabels::cardLine, &TableLabels::betCircleTie,
                       &TableLabels::dealerPairString})
      EXPECT_FLOAT_EQ(Label(field)->color.a, s.labels) << s.scene;
  }
  EXPECT_EQ(engine::World::Get().FindGameObjectsWithTag("tallowin3").size(), 1u) << "made once";
  // The creation tints: red Player side, gold Banker side; the tie circle keeps its own colour.
  EXPECT_FLOAT_EQ(Label(&TableLabels::betCirclePlayer)->color.g, 32 / 255.f);
  EXPECT_FLOAT_EQ(Label(&TableLabels::bankerString)->color.g, 197 / 255.f);
  EXPECT_FLOAT_EQ(Label(&TableLabels::betCircleTie)->color.r, tieScene.r);
  EXPECT_FLOAT_EQ(Label(&TableLabels::betCircleTie)->color.g, tieScene.g);
}

TEST_F(FeltLabelsTest, TheFeltShowsTheStoredTheme) {
  struct Case { int stored; const char* sprite; } cases[] = {
      {1, "tallowinTableBlue"}, {0, "tallowinTable"}, {4, "tallowinTablePurple"},
      {7, "tallowinTableBlue"},   // out of range: the felt keeps the picture it was made with
  };
  for (const Case& c : cases) {
    Store(keys::Theme, c.stored);
    engine::SceneManager::LoadNow("Start");
    harness->Frame();
    EXPECT_EQ(Felt()->sprite, engine::Resources::Load<engine::Sprite>(c.sprite)) << c.stored;
    TearDown();
    SetUp();
  }
}

TEST_F(FeltLabelsTest, ChipsLandOnTheLabelsCircles) {
  engine::SceneManager::LoadNow("Start");
  harness->Frame();
  TableLabels::labelInstance->betCircleBanker->transform()->SetPosition({1.7f, -3.0f, 0});
  EXPECT_FLOAT_EQ(BetCircleCentre(2).x, 1.7f);
  EXPECT_FLOAT_EQ(BetCircleCentre(0).x, -1.5f);
  EXPECT_FLOAT_EQ(BetCircleCentre(3).y, BetSpotLayoutPoint(3).y);
}

// A tap on a printed circle must land on that spot's button, which the GUI centres 0.095 H above the
// spot's projected point: each circle lies under the centre of its button.
TEST_F(FeltLabelsTest, PrintedCirclesLieUnderTheirButtons) {
  StartTable();
  Deck* d = deck;
  engine::Camera* cam = engine::Camera::main();
  ASSERT_NE(cam, nullptr);
  const float H = static_cast<float>(d->screenHeight);
  engine::Vector3 points[5] = {d->chipScreenPositionPlayer, d->chipScreenPositionTie, d->chipScreenPositionBanker,
                               d->chipScreenPositionPairPlayer, d->chipScreenPositionPairBanker};
  for (int spot = 0; spot < 5; ++spot) {
    engine::Vector3 circle = cam->WorldToScreenPoint(BetCircleCentre(spot));
    EXPECT_NEAR(circle.x, points[spot].x, 1) << spot;
    EXPECT_NEAR(circle.y, points[spot].y + 0.095f * H, 1) << spot;
  }
}

TEST_F(FeltLabelsTest, AStraightLaunchIntoTheTableMakesThemAtFullStrength) {
  StartTable();
  EXPECT_FLOAT_EQ(Felt()->color.a, 1);
  EXPECT_FLOAT_EQ(Label(&TableLabels::playerString)->color.a, 0.92f);
}

TEST_F(FeltLabelsTest, LabelPicturesByThemeAndLanguage) {
  struct Case { int theme, language; const char* sheet; const char* circle; } cases[] = {
      {0, 1, "Labels/EN/labelsEng1", "Labels/betCircle"}, {2, 0, "Labels/TR/labelsTr2", "Labels/betCircleWreath"},
      {4, 3, "Labels/PR/labelsPr3", "Labels/betCircleRose"}, {3, 6, "Labels/CH/labelsCh", "Labels/betCircle"},
      {4, 9, "Labels/EN/labelsEng3", "Labels/betCircleRose"}, {5, 1, "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LabelSheetPath(c.theme, c.language), c.sheet) << c.theme << " " << c.language;
    EXPECT_EQ(BetCirclePicturePath(c.theme), c.circle) << c.theme;
  }
}

// A label sheet that is missing or holds fewer than its seven sprites leaves the words as they were; the
// circles still take the felt's picture (an empty one when it is missing too), and nothing fails.
TEST_F(FeltLabelsTest, AShortOrMissingSheetKeepsTheWords) {
  namespace fs = std::filesystem;
  engine::SceneManager::LoadNow("Start");
  harness->Frame();
  TableLabels* labels = TableLabels::labelInstance;
  ASSERT_NE(labels, nullptr);
  const fs::path dir = fs::temp_directory_path() / ("corvelle_short_sheet_" + std::to_string(::getpid()));
  struct Case { const char* name; int sheetSprites; } cases[] = {{"missing sheet", -1}, {"three sprites", 3}};
  for (const Case& c : cases) {
    fs::remove_all(dir);
    fs::create_directories(dir / "Labels" / "EN");
    engine::Texture picture(64, 16);
    ASSERT_TRUE(engine::SaveTexturePNG(picture, (dir / "Labels" / "betCircle.png").string()));
    if (c.sheetSprites > 0) {
      ASSERT_TRUE(engine::SaveTexturePNG(picture, (dir / "Labels" / "EN" / "labelsEng1.png").string()));
      std::string list;
      for (int i = 0; i < c.sheetSprites; ++i)
        list += (i ? "," : "") + std::string("{\"rect\": [") + std::to_string(i * 16) + ", 0, 16, 16]}";
      std::ofstream(dir / "Labels" / "EN" / "labelsEng1.json") << "{\"sprites\": [" << list << "]}";
    }
    engine::SpritePtr word = Label(&TableLabels::playerString)->sprite;
    engine::Resources::ResetForTests();
    engine::Resources::SetRoot(dir.string());
    labels->SetPictures(1, 1);
    EXPECT_EQ(Label(&TableLabels::playerString)->sprite, word) << c.name;
    EXPECT_EQ(Label(&TableLabels::betCircleTie)->sprite, engine::Resources::Load<engine::Sprite>("Labels/betCircle")) << c.name;
    EXPECT_EQ(Label(&TableLabels::betCircleTie)->sprite->texture->width(), 64) << c.name;
  }
  labels->SetPictures(5, 1);   // a theme with no label set changes nothing
  EXPECT_EQ(Label(&TableLabels::betCircleTie)->sprite, engine::Resources::Load<engine::Sprite>("Labels/betCircle"));
  engine::Resources::ResetForTests();
  fs::remove_all(dir);
}
