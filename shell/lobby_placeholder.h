// A stand-in for the lobby scene "MainMenu" until the real lobby is built: on the lobby's camera object it
// does only what the app shell and the table rely on of the lobby (the games count, the two messages,
// the start-up keys, the first sign-in record) and shows a plain "Play" button that opens the table.
#pragma once
#include "engine/gui/gui.h"
#include "engine/scene/scene.h"

class LobbyPlaceholder : public engine::Behaviour {
 public:
  int videosFinished = 0;          // "OnVideoFinished" (true) messages received
  bool doneOnce = false;           // the first signed-in fixed step of this visit was recorded
  engine::GUIStyle titleStyle, playStyle;   // the name and the "Play" button, sized from the screen height

  void Awake() override;           // offers "CheckGames" and "OnVideoFinished"
  void Start() override;           // the lobby's start-up keys, CheckGames, "JustStarted" = 0
  void FixedUpdate() override;     // "OnceAuthenticated" = 1 on the first signed-in step
  void OnGUI() override;           // the "Play" button
  void CheckGames();               // DataScript::gameCount := 1 + the maker's other apps installed
  void PressPlay();                // first chips, justLaunched off, loads "Table" when it exists
};

void BuildLobbyPlaceholderScene();   // the scene "MainMenu": the camera object with the placeholder and the reminders
