// Small helpers of the immediate-mode GUI that the table's screen and the lobby share.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/gui/gui.h"

// The mark before a text that the screen points at (the tip of the day, a theme's current choice): a small
// triangle every face of the fonts holds.
inline constexpr char kPointerMark[] = "▸ ";

void SetGuiAlpha(float a);   // the GUI colour keeps its colour and takes alpha a (DataScript::SetAlpha)

constexpr int kSmallestFit = 6;   // below this a text is no longer read; it then overflows a little instead

// The largest font size, at most `size`, at which `text` (its longest word when `byWord`) fits `room`
// pixels in `style`; never below kSmallestFit.
int FitFontSize(const engine::GUIStyle& style, const std::string& text, float room, int size, bool byWord);

// The text layout of every style of a skin (font, size and face, alignment, word wrap, clipping, rich text,
// padding, margin, content offset, text colour), taken when made and put back when the scope ends: code
// that sets a shared style for the labels it draws leaves it as it found it, on every way out.
class KeptStyles {
 public:
  explicit KeptStyles(engine::GUISkin& skin);
  ~KeptStyles();
  KeptStyles(const KeptStyles&) = delete;
  KeptStyles& operator=(const KeptStyles&) = delete;

 private:
  struct Layout {
    std::string font;
    int fontSize;
    engine::FontStyle fontStyle;
    engine::TextAnchor alignment;
    bool wordWrap, richText;
    engine::TextClipping clipping;
    engine::RectOffset padding, margin;
    engine::Vector2 contentOffset;
    engine::Color textColor;
  };
  std::vector<std::pair<engine::GUIStyle*, Layout>> kept;
};

// Font sizes that keep a text inside its room: the largest size, never above the one asked for, at which
// the text (rich-text tags included) is no wider, or no taller, than the room.
// Each measures with the style itself and leaves it as it found it.
int FitWidth(engine::GUIStyle& style, const std::string& text, float room, int size);    // one line, unwrapped
int FitHeight(engine::GUIStyle& style, const std::string& text, float width, float room, int size);  // as wrapped at width
int FitLineHeight(engine::GUIStyle& style, float room, int size);   // one line of the style's face

// The largest size from `size` down whose measure(size) fits `room`, for texts whose tags change with
// the size. A first guess in proportion, then a step at a time (tags of a fixed size do not shrink).
template <typename Measure>
int LargestFitting(int size, float room, Measure measure) {
  if (size <= kSmallestFit || measure(size) <= room) return size;
  int s = static_cast<int>(static_cast<float>(size) * room / measure(size));
  if (s >= size) s = size - 1;
  if (s < kSmallestFit) s = kSmallestFit;
  while (s < size - 1 && measure(s + 1) <= room) ++s;
  while (s > kSmallestFit && measure(s) > room) --s;
  return s;
}
