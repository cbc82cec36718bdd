// Internals shared by the GUI's files: the state of the pass now running and the bookkeeping kept
// between passes (pressed control, focus, depths, the display list being recorded).
#pragma once
#include <unordered_map>
#include <vector>

#include "engine/gui/gui.h"

namespace engine::gui_detail {

// A group, scroll view or layout area in force: rectangles are offset by `offset` and clipped to `clip`.
struct ClipFrame {
  Vector2 offset;                  // GUI-space translation of the frame's content
  Rect clip{0, 0, -1, -1};         // screen-space clip (width < 0: none)
};

// An automatic-layout stack level (an area or a scroll view).
struct LayoutFrame {
  float width = 0;                 // width of the elements
  float cursor = 0;                // y of the next element, in the frame's content coordinates
  float height = -1;               // the frame's height (-1: unbounded)
  bool scrollView = false;
  int scrollId = 0;
  Rect viewRect;                   // a scroll view's rectangle in its parent's coordinates
  Vector2 scroll;
  float contentHeight = 0;         // a scroll view's content height as measured in an earlier pass
};

struct State {
  // Per pass.
  Behaviour* behaviour = nullptr;
  int passIndex = 0;
  int serial = 0;                  // the behaviour's number for control ids
  int controlCounter = 0;
  std::vector<ClipFrame> clips;
  std::vector<LayoutFrame> layouts;
  std::vector<Vector2> scrollStack;   // GUI scroll views: the position each returned (for EndScrollView)

  // Between passes.
  DisplayList building, last;
  bool repainting = false;
  Vector2 mouse;                   // the last pointer position seen (layout and repaint passes use it)
  bool mouseHeld = false;
  std::unordered_map<Behaviour*, int> depths;
  std::unordered_map<Behaviour*, int> serials;
  int nextSerial = 1;
  std::unordered_map<int, float> scrollContent;   // layout scroll view id -> content height
  std::unordered_map<int, float> dragStart;       // scroll bar id -> pointer y where the thumb drag began
  std::unordered_map<int, float> dragScroll;      // scroll bar id -> scroll y where it began
  int passCount = 0;
  std::vector<Behaviour*> withGui;  // this frame's components that have a GUI pass
  bool focusDrawn = false;         // the focused text field was drawn in this round's repaint
  std::function<void(bool)> textInputHook;
};

State& S();
int NextControlId();                                   // a control id stable across the passes of one frame
Rect Offset(Rect local);                               // local rectangle to GUI coordinates (groups, areas)
Rect CurrentClip();                                    // screen clip in force (width < 0: none)
Rect ScreenBounds(Rect guiRect);                       // axis-aligned screen bounds after GUI::matrix
Rect Intersect(Rect a, Rect b);                        // clips (width < 0 = none)
bool MouseOver(Rect guiRect);                          // the pointer is over the rectangle (inverse matrix, clip)
// Records a control in the repaint's display list.
void Record(DrawItem::Kind kind, Rect guiRect, const GUIContent& content, const GUIStyle* style, bool pressed,
            bool on, bool hover, bool focused);
const GUISkin& SkinInForce();

}  // namespace engine::gui_detail
