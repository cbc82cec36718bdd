// Font sizes that keep a text inside its room. Text measures are laid out once and cached by the text
// module, so trying a few sizes in a GUI pass stays cheap.
#include "table_gui/text_fit.h"

namespace table_gui {

int FitWidth(const engine::GUIStyle& style, const std::string& text, float room, int size) {
  engine::GUIStyle probe = style;
  probe.wordWrap = false;
  return LargestFitting(size, room, [&](int s) {
    probe.fontSize = s;
    return probe.CalcSize(engine::GUIContent(text)).x;
  });
}

int FitHeight(const engine::GUIStyle& style, const std::string& text, float width, float room, int size) {
  engine::GUIStyle probe = style;
  return LargestFitting(size, room, [&](int s) {
    probe.fontSize = s;
    return probe.CalcHeight(engine::GUIContent(text), width);
  });
}

int FitLineHeight(const engine::GUIStyle& style, float room, int size) {
  engine::GUIStyle probe = style;
  return LargestFitting(size, room, [&](int s) {
    probe.fontSize = s;
    return probe.lineHeight();
  });
}

}  // namespace table_gui
