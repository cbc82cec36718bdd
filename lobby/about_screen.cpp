// The about and support screen.
#include "lobby/main_menu_camera.h"

void MainMenuCamera::DrawAbout() {}
