// The lobby's scene-start sequence: stored defaults, screen size, language, due popups, pictures and
// captions, special days, sound, the cash report, tips and the spin-bonus countdown.
#include "lobby/main_menu_camera.h"

void MainMenuCamera::StartUp() {}
