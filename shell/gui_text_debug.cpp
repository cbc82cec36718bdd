// The developer log overlay. Sizes are GUI pixels, not scaled with the screen.
#include "shell/gui_text_debug.h"

#include "engine/core/log.h"

using namespace engine;

void GuiTextDebug::debug(const std::string& newString) {
  windowText = newString + "\n" + windowText;
  LogInfo(newString);
}

void GuiTextDebug::Awake() { DontDestroyOnLoad(gameObject()); }

void GuiTextDebug::Start() {
  debugBoxStyle = GUIStyle();
  debugBoxStyle.name = "debugBoxStyle";
  debugBoxStyle.alignment = TextAnchor::UpperLeft;
  leftSide = 120;
}

void GuiTextDebug::OnGUI() {
  if (!debugIsOn) return;
  GUI::depth = 0;
  // The group is only leftSide wide, so only the left of the log box shows.
  GUI::BeginGroup(Rect(windowPosition, 40, leftSide, 200));
  scrollViewVector = GUI::BeginScrollView(Rect(0, 0, debugWidth, 200), scrollViewVector, Rect(0, 0, 400, 2000));
  GUI::Box(Rect(0, 0, debugWidth - 20, 2000), windowText, debugBoxStyle);
  GUI::EndScrollView();
  GUI::EndGroup();

  if (GUI::Button(Rect(leftSide, 0, 75, 40), "Debug")) {
    if (positionCheck == 1) {
      windowPosition = -440;
      positionCheck = 2;
    } else {
      windowPosition = leftSide;
      positionCheck = 1;
    }
  }
  if (GUI::Button(Rect(leftSide + 80, 0, 75, 40), "Clear")) windowText.clear();
}
