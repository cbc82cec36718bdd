// The statistics screen with the 7-day earnings and balance graphs.
#include "lobby/main_menu_camera.h"

void MainMenuCamera::DrawStatistics() {}
