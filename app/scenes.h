// The scenes the desktop program knows.
#pragma once
#include <string>

void RegisterScenes();          // "Start", "MainMenu", "Table" (and "Demo"), each once, by the names and indices of shell_names
std::string FirstSceneName();   // the scene a launch starts in
