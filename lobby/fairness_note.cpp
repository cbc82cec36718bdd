// The one-time fairness note.
#include "lobby/main_menu_camera.h"

void MainMenuCamera::DrawFairnessNote() {}
