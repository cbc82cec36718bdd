// Font sizes that keep a text inside its room. Text measures are laid out once and cached by the text
// module, so trying a few sizes in a GUI pass stays cheap.
#include "table_gui/text_fit.h"

namespace table_gui {

namespace {

// Measures with the style itself at each size tried and puts its size and wrapping back after: a copy
// of a style (its name, font and eight states) would cost more than the measures.
class SizeProbe {
 public:
  explicit SizeProbe(engine::GUIStyle& style) : style_(style), size_(style.fontSize), wrap_(style.wordWrap) {}
  ~SizeProbe() {
    style_.fontSize = size_;
    style_.wordWrap = wrap_;
  }
  engine::GUIStyle& At(int size) {
    style_.fontSize = size;
    return style_;
  }
 private:
  engine::GUIStyle& style_;
  const int size_;
  const bool wrap_;
};

}  // namespace

int FitWidth(engine::GUIStyle& style, const std::string& text, float room, int size) {
  SizeProbe probe(style);
  style.wordWrap = false;
  const engine::GUIContent content(text);
  return LargestFitting(size, room, [&](int s) { return probe.At(s).CalcSize(content).x; });
}

int FitHeight(engine::GUIStyle& style, const std::string& text, float width, float room, int size) {
  SizeProbe probe(style);
  const engine::GUIContent content(text);
  return LargestFitting(size, room, [&](int s) { return probe.At(s).CalcHeight(content, width); });
}

int FitLineHeight(engine::GUIStyle& style, float room, int size) {
  SizeProbe probe(style);
  return LargestFitting(size, room, [&](int s) { return probe.At(s).lineHeight(); });
}

}  // namespace table_gui
