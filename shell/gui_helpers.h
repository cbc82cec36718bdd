// Small helpers of the immediate-mode GUI that the table's screen and the lobby share.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/gui/gui.h"

void SetGuiAlpha(float a);   // the GUI colour keeps its colour and takes alpha a (DataScript::SetAlpha)
// The largest font size, at most `size`, at which `text` (its longest word when `byWord`) fits `room`
// pixels in `style`; never below 6.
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
