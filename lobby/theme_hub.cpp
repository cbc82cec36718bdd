// The theme chooser hub, the header of the theme screens and the shared carousel.
#include "lobby/main_menu_camera.h"

void MainMenuCamera::DrawThemeHub() {}
void MainMenuCamera::DrawThemeHeader() {}
