// The lobby scene builds, binds its sounds and styles, and runs frames without any screen drawn yet.
#include <gtest/gtest.h>

#include "engine/gui/gui.h"
#include "engine/scene/scene.h"
#include "engine/scenes/scenes.h"
#include "engine/testing/harness.h"
#include "lobby/lobby_scene.h"
#include "lobby/main_menu_camera.h"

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
