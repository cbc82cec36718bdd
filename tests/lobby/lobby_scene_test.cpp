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

}  // namespace
