// The one credit of every bonus but the daily one, the earned-bonus popup and the video bonus.
#include "lobby/main_menu_camera.h"

void MainMenuCamera::GiveBonus(int) {}
engine::Routine MainMenuCamera::WaitAndPlaySound() { co_return; }
void MainMenuCamera::OnVideoFinished(bool) {}
void MainMenuCamera::DrawEarnedBonusPopup() {}
