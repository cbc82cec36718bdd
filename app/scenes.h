// The scenes the desktop program knows.
#pragma once
#include <string>

void RegisterScenes();          // every scene by name and index
std::string FirstSceneName();   // the scene a launch starts in
