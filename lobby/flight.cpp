// Play, the to-the-table screen with the learning-mode question, and the camera's swing and flight.
#include "lobby/main_menu_camera.h"

void MainMenuCamera::PressPlay() {}
void MainMenuCamera::PlayShuffleSound() {}
void MainMenuCamera::DrawToTheTable() {}
void MainMenuCamera::UpdateCameraAndFlight() {}
