// The rating prompt.
#include "lobby/main_menu_camera.h"

void MainMenuCamera::DrawRatingPopup() {}
