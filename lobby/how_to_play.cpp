// The seven how-to-play pages.
#include "lobby/main_menu_camera.h"

void MainMenuCamera::DrawHowToPlay() {}
