// Money text, the cash report, the day earnings and the 7-day graph series.
#include "lobby/main_menu_camera.h"

std::string MainMenuCamera::FormatNumber(int) const { return {}; }
void MainMenuCamera::SendInfo() {}
void MainMenuCamera::SaveEarnings(int) {}
void MainMenuCamera::CleanStats() {}
void MainMenuCamera::GetGraphReady() {}
