// Scene registration for the desktop program: the start scene, the lobby and the table under the names
// and indices of shell_names, each registered once here, and the engine's GUI demo under "Demo" (styles,
// rich text in the eight languages, rotated and scaled buttons, a scroll view and a text field). A launch
// starts in the start scene, like a phone launch.
#include "app/scenes.h"

#include "app/demo_scene.h"
#include "engine/scenes/scenes.h"
#include "lobby/lobby_scene.h"
#include "shell/shell_keys.h"
#include "shell/shell_scenes.h"
#include "table/table_felt.h"
#include "table/table_scene.h"
#include "table_gui/table_gui.h"

namespace {

// A run started at the table (--scene Table) gets the launch's persistent services too, as the lobby's
// does; after a normal launch they exist already and nothing is made twice.
void BuildTable() {
  CreatePersistentObjects();
  BuildTableScene();
}

}  // namespace

void RegisterScenes() {
  RegisterTablePersistentObjects();
  table_gui::InstallTableGui();
  engine::SceneManager::Register(shell_names::StartScene, shell_names::StartSceneIndex, &BuildStartScene);
  engine::SceneManager::Register(shell_names::MainMenuScene, shell_names::MainMenuSceneIndex, &BuildLobbyScene);
  engine::SceneManager::Register(shell_names::TableScene, shell_names::TableSceneIndex, &BuildTable);
  RegisterDemoScene();
}

std::string FirstSceneName() { return shell_names::StartScene; }
