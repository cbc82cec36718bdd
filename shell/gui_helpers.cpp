// GUI helpers shared by the table's screen and the lobby.
#include "shell/gui_helpers.h"

#include <algorithm>
#include <iterator>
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
  return std::max(fitted, kSmallestFit);
}

KeptStyles::KeptStyles(engine::GUISkin& skin) {
  engine::GUIStyle* const builtIn[] = {&skin.box,       &skin.button,           &skin.toggle,
                                       &skin.label,     &skin.textField,        &skin.verticalScrollbar,
                                       &skin.verticalScrollbarThumb};
  kept.reserve(std::size(builtIn) + skin.customStyles.size());
  const auto keep = [this](engine::GUIStyle* s) {
    kept.push_back({s, {s->font, s->fontSize, s->fontStyle, s->alignment, s->wordWrap, s->richText, s->clipping,
                        s->padding, s->margin, s->contentOffset, s->normal.textColor}});
  };
  for (engine::GUIStyle* s : builtIn) keep(s);
  for (auto& [name, style] : skin.customStyles)
    if (style) keep(style.get());
}

KeptStyles::~KeptStyles() {
  for (auto& [s, l] : kept) {
    s->font = std::move(l.font);
    s->fontSize = l.fontSize;
    s->fontStyle = l.fontStyle;
    s->alignment = l.alignment;
    s->wordWrap = l.wordWrap;
    s->richText = l.richText;
    s->clipping = l.clipping;
    s->padding = l.padding;
    s->margin = l.margin;
    s->contentOffset = l.contentOffset;
    s->normal.textColor = l.textColor;
  }
}

// Text measures are laid out once and cached by the text module, so trying a few sizes in a GUI pass
// stays cheap.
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
