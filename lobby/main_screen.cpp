// The main lobby screen: the play chip, its lights, the how-to, awards and theme buttons, the NEW! marks.
#include "lobby/main_menu_camera.h"

bool MainMenuCamera::DrawMainScreen() { return false; }
void MainMenuCamera::UpdateLightCycle() {}
void MainMenuCamera::UpdateLightBrightness() {}
void MainMenuCamera::UpdateNewPulse() {}
