// The developer log overlay: a scrollable box with the log (newest first) and two buttons, "Debug" to
// show or hide it and "Clear" to empty it. Draws nothing unless debugIsOn is set.
#pragma once
#include <string>

#include "engine/core/core.h"
#include "engine/gui/gui.h"
#include "engine/scene/scene.h"

class GuiTextDebug : public engine::Behaviour {
 public:
  static inline std::string windowText;       // the log, newest entry first
  static void debug(const std::string& newString);   // puts a line on top of the log and into the engine's log

  float windowPosition = -440;                // x of the log window (-440: off screen)
  int positionCheck = 2;                      // 2 hidden, 1 shown
  engine::Vector2 scrollViewVector;           // scroll position of the log
  engine::GUIStyle debugBoxStyle;             // plain, upper-left text (made at start)
  float leftSide = 0;                         // 120 from start
  float debugWidth = 420;
  bool debugIsOn = false;                     // scene data

  void Awake() override;                      // kept across scene loads
  void Start() override;                      // the style and leftSide
  void OnGUI() override;
};
