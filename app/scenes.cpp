// Scene registration for the desktop program. Until the game's own scenes are in, the program opens a
// demo scene that shows the engine's GUI: styles, rich text in the eight languages, a rotated and a
// scaled button, a scroll view and a text field.
#include "app/scenes.h"

#include "app/demo_scene.h"

void RegisterScenes() { RegisterDemoScene(); }

std::string FirstSceneName() { return "Demo"; }
