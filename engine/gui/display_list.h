// What a frame's GUI repaint drew, in order: the drawing backends paint it and tests read it.
#pragma once
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/render/texture.h"
#include "engine/text/text.h"

namespace engine {

struct GUIStyle;

// One drawn control. Rectangles are in screen pixels (y down) before the matrix; `matrix` maps them
// to the screen. `screenRect` is the axis-aligned bounds after the matrix (what tests search by).
struct DrawItem {
  enum class Kind { Box, Label, Button, RepeatButton, Toggle, TextField, Texture, ScrollView, Group } kind;
  Rect rect;                    // the control's rectangle in GUI coordinates, before the matrix
  Rect screenRect;              // bounds on the screen after the matrix
  Matrix4x4 matrix;             // the GUI matrix in force
  Rect clip;                    // screen-space clip rectangle (groups, scroll views); width < 0: none
  std::string text;             // the raw text (with rich-text tags)
  std::string plainText;        // the text with tags removed
  std::string styleName;        // the style's name ("" for none)
  Color color = Color::white(); // GUI colour in force (unclamped)
  Color contentColor = Color::white();
  bool pressed = false;         // drawn in its pressed (active) state
  bool on = false;              // toggles: the value drawn
  int depth = 0;                // GUI depth of the pass that drew it
  int componentIndex = 0;       // which pass (component) drew it, in pass order
  TexturePtr texture;           // a DrawTexture's picture, or the style's background for this state
  int border[4] = {0, 0, 0, 0}; // nine-slice border of the background (left, right, top, bottom)
  const GUIStyle* style = nullptr;   // the style object; it may have changed since: draw from the fields here
  // What to draw, captured when the control was drawn (styles are mutable, so backends must not re-read them).
  Color backgroundColor = Color::white();  // GUI.backgroundColor in force; a background is tinted color x backgroundColor
  Rect backgroundRect;          // where the background goes (rect grown by the style's overflow); negative sizes mirror
  Color textColor = Color::black();  // the style state's text colour; a text is tinted by color x contentColor
  TextLayoutPtr textLayout;     // the laid-out text (null: no text); draw with engine/text (RenderRun or DrawTextInto)
  Vector2 textOrigin;           // top-left of the text block in GUI coordinates, before the matrix
  Rect textClip;                // screen-space clip for the text (already within `clip`); width < 0: none
  TexturePtr image;             // the content's picture (a label or button showing an image), or null
  Rect imageRect;               // where the content picture goes, GUI coordinates before the matrix
};

struct DisplayList {
  std::vector<DrawItem> items;
  int width = 0, height = 0;    // screen size when recorded
  void Clear() { items.clear(); }
};

}  // namespace engine
