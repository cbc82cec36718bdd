// The felt carousel and the re-skin of the kept table felt, labels and bet circles.
#include "lobby/main_menu_camera.h"

void MainMenuCamera::DrawFeltCarousel() {}
void MainMenuCamera::SetTextures() {}
