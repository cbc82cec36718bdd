// The lobby scene "MainMenu": its camera object with MainMenuCamera, the reminders and the six sounds.
#pragma once

void BuildLobbyScene();   // the persistent objects when missing, then the lobby's own objects
