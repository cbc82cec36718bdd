// The bonuses screen and the install rewards for the maker's other apps.
#include "lobby/main_menu_camera.h"

void MainMenuCamera::DrawBonuses() {}
void MainMenuCamera::CheckGames() {}
