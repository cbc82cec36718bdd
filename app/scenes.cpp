// Scene registration for the desktop program: the app shell's start scene and lobby, and the engine's
// GUI demo under "Demo" (styles, rich text in the eight languages, rotated and scaled buttons, a scroll
// view and a text field). A launch starts in the start scene, like a phone launch.
#include "app/scenes.h"

#include "app/demo_scene.h"
#include "engine/scenes/scenes.h"
#include "engine/store/store.h"
#include "shell/lobby_placeholder.h"
#include "shell/shell_scenes.h"
#include "table/table_felt.h"
#include "table/table_keys.h"
#include "table/table_labels.h"
#include "table/table_scene.h"
#include "table_gui/table_gui.h"

void RegisterScenes() {
  RegisterShellScenes();
  RegisterTableScene();
  RegisterTablePersistentObjects();
  // A run started at the table (--scene Table) gets the launch's persistent services too, as the
  // lobby's does; after a normal launch they exist already and nothing is made twice.
  engine::SceneManager::Register("Table", 2, [] {
    CreatePersistentObjects();
    BuildTableScene();
  });
  // The lobby re-skins the kept table labels for the stored felt and language at each of its starts.
  engine::SceneManager::Register("MainMenu", 1, [] {
    BuildLobbyPlaceholderScene();
    if (TableLabels* labels = TableLabels::labelInstance)
      labels->SetPictures(engine::PlayerPrefs::GetInt(keys::Theme), engine::PlayerPrefs::GetInt(keys::Language));
  });
  InstallTableGui();
  RegisterDemoScene();
}

std::string FirstSceneName() { return "Start"; }
