// Scene registration for the desktop program: the app shell's start scene and lobby, and the engine's
// GUI demo under "Demo" (styles, rich text in the eight languages, rotated and scaled buttons, a scroll
// view and a text field). A launch starts in the start scene, like a phone launch.
#include "app/scenes.h"

#include "app/demo_scene.h"
#include "shell/shell_scenes.h"
#include "table/table_scene.h"
#include "table_gui/table_gui.h"

void RegisterScenes() {
  RegisterShellScenes();
  RegisterTableScene();
  InstallTableGui();
  RegisterDemoScene();
}

std::string FirstSceneName() { return "Start"; }
