// The spinning play chip: drag, flick, free spin, ticks and the spin bonus every three hours.
#include "lobby/main_menu_camera.h"

engine::Routine MainMenuCamera::CheckSpinBonus() { co_return; }
void MainMenuCamera::UpdateSpinFactor() {}
void MainMenuCamera::GrabChip() {}
void MainMenuCamera::ReleaseChipOrCoast() {}
void MainMenuCamera::TurnChip() {}
void MainMenuCamera::UpdateChipGlow() {}
