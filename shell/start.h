// The start scene's one component: at its creation it sets the frame rate, counts the launch, writes the
// first-run defaults, applies the UI language, asks for a sign-in when nobody is signed in, and hands
// over to the lobby at the end of the first frame.
#pragma once
#include "engine/routine/routine.h"
#include "engine/scene/scene.h"

class Start : public engine::Behaviour {
 public:
  void Awake() override;                                       // the whole launch sequence
  engine::Routine Continue();                                  // waits for the end of the frame, loads "MainMenu"
};
