// The lobby scene builds, binds its sounds and styles, runs frames without any screen drawn yet, and its
// first painted frame holds every picture it shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/backend/gui_quads.h"
#include "engine/backend/software_renderer.h"

#include "engine/gui/gui.h"
#include "engine/scene/scene.h"
#include "engine/scenes/scenes.h"
#include "engine/testing/harness.h"
#include "lobby/lobby_scene.h"
#include "lobby/main_menu_camera.h"
#include "engine/render/render.h"
#include "engine/resources/resources.h"
#include "shell/ad_service_script.h"
#include "shell/fade_black.h"
#include "tests/lobby/lobby_fixture.h"

TEST(LobbyScene, BuildsItsCameraWithSoundsAndStyles) {
  engine::Harness harness;
  engine::GUI::Install();
  engine::SceneManager::Register("MainMenu", 1, BuildLobbyScene);
  engine::SceneManager::LoadNow("MainMenu");
  harness.Frames(3);
  MainMenuCamera* lobby = engine::FindObjectOfType<MainMenuCamera>();
  ASSERT_NE(lobby, nullptr);
  EXPECT_NE(lobby->buttonSound, nullptr);
  EXPECT_NE(lobby->chipFallSound2, nullptr);
  ASSERT_NE(lobby->stylePlay, nullptr);
  EXPECT_EQ(lobby->stylePlay->name, "stylePlay");
  EXPECT_TRUE(lobby->scrollBarSet);
}

namespace {

class LobbySceneLaunchTest : public LobbyTest {};

TEST_F(LobbySceneLaunchTest, PersistentObjectsAreMadeOnceAndSurviveEveryLoad) {
  Launch();
  engine::SceneManager::LoadNow("Table");
  engine::SceneManager::LoadNow("MainMenu");
  harness.Frame();
  EXPECT_EQ(engine::FindObjectsOfType<DataScript>().size(), 1u);
  EXPECT_EQ(engine::FindObjectsOfType<AdServiceScript>().size(), 1u);
  EXPECT_EQ(engine::FindObjectsOfType<FadeBlack>().size(), 1u);
  EXPECT_EQ(engine::FindObjectsOfType<GuiTextDebug>().size(), 1u);
  EXPECT_EQ(engine::FindObjectsOfType<MainMenuCamera>().size(), 1u);
}

TEST_F(LobbySceneLaunchTest, ExtraPersistentObjectsAreMadeWithTheShellsOwn) {
  static int made = 0;
  made = 0;
  AddPersistentObjects([] { ++made; });
  Launch();
  engine::SceneManager::LoadNow("MainMenu");
  EXPECT_EQ(made, 1);
}

TEST_F(LobbySceneLaunchTest, TheLobbyKeepsItsGlowsAndMakesTheShuffleSoundFromItsTemplate) {
  ReturningPlayer();
  Launch();
  ASSERT_NE(lobby->glows, nullptr);
  EXPECT_EQ(lobby->glowsRenderer, lobby->glows->GetComponent<engine::SpriteRenderer>());
  lobby->PlayShuffleSound();
  engine::GameObject* shuffle = engine::FindWithTag("ShuffleSound");
  ASSERT_NE(shuffle, nullptr);
  lobby->PlayShuffleSound();
  EXPECT_EQ(engine::World::Get().FindWithTag("ShuffleSound"), shuffle) << "one object, played again";
}

// The floor past the felt's edges is exactly as dark as the dimmed felt over the black behind it, yet
// opaque; it follows the felt's strength (a table visit leaves the felt's material at 1.1), and it goes with
// a felt that is not drawn.
TEST_F(LobbySceneLaunchTest, TheFloorIsTheDimmedFeltMadeOpaqueAndFollowsIt) {
  ReturningPlayer();
  Launch();
  harness.Frame();
  engine::GameObject* felt = engine::FindWithTag("tallowin3");
  ASSERT_TRUE(felt && lobby->feltFloor);
  auto expectFloor = [&](float strength, const char* when) {
    const engine::Color c = lobby->feltFloor->color;
    EXPECT_NEAR(c.r, strength, 1e-5f) << when;
    EXPECT_NEAR(c.g, strength, 1e-5f) << when;
    EXPECT_NEAR(c.b, strength, 1e-5f) << when;
    EXPECT_EQ(c.a, 1) << when;
    EXPECT_TRUE(lobby->feltFloor->enabled) << when;
  };
  expectFloor(0.25f, "after the launch");
  engine::SceneManager::LoadNow("Table");
  engine::SceneManager::LoadNow("MainMenu");
  harness.Frame();
  lobby = engine::FindObjectOfType<MainMenuCamera>();
  expectFloor(0.275f, "back from the table");
  felt->GetComponent<engine::SpriteRenderer>()->enabled = false;
  harness.Frame();
  EXPECT_FALSE(lobby->feltFloor->enabled) << "no felt drawn, no floor";
}

// Pictures decode on their first use: the first painted frame of the lobby already holds each picture it
// shows (the felt, its floor and labels, the logo, the buttons), as the same frame painted again does.
TEST_F(LobbySceneLaunchTest, TheFirstPaintedFrameHoldsEveryPictureItShows) {
  engine::Resources::ResetForTests();   // no picture decoded by an earlier test
  ReturningPlayer();
  Launch();
  const engine::DisplayList& gui = engine::GUI::LastDisplayList();
  std::vector<const engine::Texture*> pictures;
  for (const engine::SpriteDraw& sprite : engine::CollectScene(engine::Screen::width, engine::Screen::height).sprites)
    pictures.push_back(sprite.texture);
  std::vector<engine::PaintQuad> quads;   // what the GUI paints (a picture faded out to nothing is not)
  for (const engine::DrawItem& item : gui.items) engine::AppendItemQuads(item, quads);
  for (const engine::PaintQuad& quad : quads) pictures.push_back(quad.quad.texture);
  ASSERT_GT(std::count_if(pictures.begin(), pictures.end(), [](const engine::Texture* t) { return !t->decoded(); }), 5)
      << "the lobby's pictures wait for their first use";

  engine::SoftwareRenderer renderer;
  engine::Texture first(engine::Screen::width, engine::Screen::height), again(first);
  renderer.Render(gui, first);
  for (const engine::Texture* picture : pictures) EXPECT_TRUE(picture->decoded()) << picture->name;
  renderer.Render(gui, again);
  const size_t bytes = size_t(first.width()) * first.height() * 4;
  EXPECT_TRUE(std::equal(first.pixels(), first.pixels() + bytes, again.pixels()));
}

}  // namespace
