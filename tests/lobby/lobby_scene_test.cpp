// The lobby scene builds, binds its sounds and styles, and runs frames without any screen drawn yet.
#include <gtest/gtest.h>

#include "engine/gui/gui.h"
#include "engine/scene/scene.h"
#include "engine/scenes/scenes.h"
#include "engine/testing/harness.h"
#include "lobby/lobby_scene.h"
#include "lobby/main_menu_camera.h"
#include "engine/render/render.h"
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

}  // namespace
