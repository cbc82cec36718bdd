// The card-design carousel.
#include "lobby/main_menu_camera.h"

void MainMenuCamera::DrawDeckCarousel() {}
