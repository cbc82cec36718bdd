// The lobby's touches and per-frame animation values: pages, carousels, scrolling, rains, light.
#include "lobby/main_menu_camera.h"

void MainMenuCamera::UpdateFreeRunningValues() {}
void MainMenuCamera::UpdateChipRainClocks() {}
void MainMenuCamera::ClampHowToStep() {}
void MainMenuCamera::DragAboutScreen() {}
void MainMenuCamera::EaseAmbientLight() {}
void MainMenuCamera::UpdateMoneyOffset() {}
void MainMenuCamera::EaseGraphOffset() {}
void MainMenuCamera::UpdateArrowPulse() {}
void MainMenuCamera::SwipeStatisticsPages() {}
void MainMenuCamera::TouchHowToPages() {}
void MainMenuCamera::TouchCarousel() {}
void MainMenuCamera::TouchBurst() {}
