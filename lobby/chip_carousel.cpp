// The chip-set carousel.
#include "lobby/main_menu_camera.h"

void MainMenuCamera::DrawChipCarousel() {}
