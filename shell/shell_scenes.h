// The app shell's scenes and its persistent objects.
#pragma once
#include <functional>

void RegisterShellScenes();          // "Start" (index 0); the lobby and the table register themselves above the shell
void BuildStartScene();              // the persistent objects, then the start scene's own object
void CreatePersistentObjects();      // DataScript, AdServiceScript, FadeBlack, GuiTextDebug and the extras, once
void AddPersistentObjects(std::function<void()> create);   // an extra maker run once with the shell's own (the table's felt and labels)
