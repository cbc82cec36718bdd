// The daily bonus: the first visit of a new day, special days and Fridays, its popup.
#include "lobby/main_menu_camera.h"

void MainMenuCamera::DailyBonusAtStart() {}
void MainMenuCamera::CheckSpecialDay() {}
void MainMenuCamera::DrawDailyBonusPopup() {}
