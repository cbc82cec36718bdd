// The app shell's scenes and its persistent objects.
#pragma once
#include <functional>

void RegisterShellScenes();          // "Start" (index 0) and the stand-in "MainMenu" (index 1)
void BuildStartScene();              // the persistent objects, then the start scene's own object
void CreatePersistentObjects();      // DataScript, AdServiceScript, FadeBlack, GuiTextDebug and the extras, once
void AddPersistentObjects(std::function<void()> create);   // an extra maker run once with the shell's own (the table's felt and labels)
