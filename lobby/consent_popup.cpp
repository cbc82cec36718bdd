// The consent popup.
#include "lobby/main_menu_camera.h"

void MainMenuCamera::DrawConsentPopup() {}
