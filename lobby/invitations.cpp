// The invitations to the maker's other games.
#include "lobby/main_menu_camera.h"

void MainMenuCamera::DrawWrenfieldInvitation() {}
void MainMenuCamera::DrawTallowinInvitation() {}
