// GUI helpers shared by the table's screen and the lobby.
#include "shell/gui_helpers.h"

#include <algorithm>
#include <vector>

#include "shell/data_script.h"

void SetGuiAlpha(float a) { engine::GUI::color = DataScript::SetAlpha(engine::GUI::color, a); }

int FitFontSize(const engine::GUIStyle& style, const std::string& text, float room, int size, bool byWord) {
  std::vector<std::string> parts{text};
  if (byWord) {
    parts.assign(1, "");
    for (char ch : text) {
      if (ch == ' ' || ch == '\n') parts.emplace_back();
      else parts.back() += ch;
    }
  }
  engine::GUIStyle probe = style;
  probe.fontSize = size;
  float widest = 0;
  for (const std::string& part : parts) widest = std::max(widest, probe.CalcSize(engine::GUIContent(part)).x);
  if (widest <= room || widest <= 0) return size;
  // Long translations shrink to their room rather than run into the controls beside them.
  int fitted = static_cast<int>(static_cast<float>(size) * room / widest);
  return fitted < 6 ? 6 : fitted;
}
