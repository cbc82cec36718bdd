// The statistics reset.
#include "lobby/main_menu_camera.h"

void MainMenuCamera::DrawStatisticsReset() {}
