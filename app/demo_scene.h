// A scene of ours that shows what the GUI layer draws.
#pragma once

void RegisterDemoScene();   // registers "Demo" (index 99, after the game's scenes)
