// The awards screen and the game-service sign-in.
#include "lobby/main_menu_camera.h"

void MainMenuCamera::DrawAwards() {}
