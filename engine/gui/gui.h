// The immediate-mode GUI: controls drawn and hit-tested in each pass of a component's OnGUI, styles and
// skins, the pass runner the frame loop calls, and queries over the last repaint's display list.
//
// Passes. For every input event of a frame each behaviour gets a Layout pass (unless its useGUILayout is
// false) and then the event's pass; after the events comes one Layout + Repaint round. Behaviours run one
// by one in GUI::depth order (the depth each one left in force in its previous pass): the repaint goes from
// the highest depth to the lowest, so lower depths are drawn on top, and input passes go the other way so
// the topmost component sees a press first. Every pass starts with white colours, the identity matrix,
// the default skin and the behaviour's own depth.
//
// Presses. A MouseDown inside a button (tested through the inverse of GUI::matrix, inside the clip of
// groups and scroll views) makes it the hot control and uses up the event; the button reports true once,
// in the pass of the MouseUp, when that MouseUp falls inside it. One event presses at most one button. A
// rectangle of zero width or height, or a matrix that cannot be inverted, takes no presses.
//
// Styles are plain mutable objects. A component keeps its own (or a std::shared_ptr<GUIStyle> shared with
// others) and passes it by reference; whatever a pass sets on a style stays until code sets it back.
// The display list copies what it needs from a style when the control is drawn.
//
// Text placement in a control: the text block (see engine/text) goes inside the rectangle less the
// style's padding, by the style's alignment. A rectangle of zero width draws its text anchored at its x by
// the alignment's column (no wrapping); zero width and height anchor it at the point in both directions.
// A rectangle of zero height and non-zero width lays its text downwards from its top, whatever the
// alignment's row (the column still applies). Text is clipped to the padded rectangle only when the style
// clips and the rectangle has a width; otherwise it overflows freely (0- and 1-pixel-high labels show).
// Negative widths or heights reach left or up from x or y and draw the background mirrored.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/gui/display_list.h"
#include "engine/input/input.h"
#include "engine/render/texture.h"
#include "engine/text/text.h"

namespace engine {

class Behaviour;

// ---- styles ----

enum class TextClipping { Overflow, Clip };

struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
  RectOffset() = default;
  RectOffset(int l, int r, int t, int b) : left(l), right(r), top(t), bottom(b) {}
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
  Rect Add(Rect r) const { return {r.x - left, r.y - top, r.width + horizontal(), r.height + vertical()}; }
  Rect Remove(Rect r) const { return {r.x + left, r.y + top, r.width - horizontal(), r.height - vertical()}; }
  bool operator==(const RectOffset&) const = default;
};

struct GUIStyleState {
  TexturePtr background;                  // may be null: no picture
  Color textColor = Color::black();
  std::string backgroundPath;             // the resource path it was loaded from ("" when set in code)
};

// What a control shows: a text, a picture, or both (the picture first).
struct GUIContent {
  std::string text;
  TexturePtr image;
  GUIContent() = default;
  GUIContent(const char* t) : text(t ? t : "") {}                // NOLINT: implicit, like the callers expect
  GUIContent(std::string t) : text(std::move(t)) {}              // NOLINT
  GUIContent(TexturePtr img) : image(std::move(img)) {}          // NOLINT
  GUIContent(std::string t, TexturePtr img) : text(std::move(t)), image(std::move(img)) {}
  static const GUIContent& none();
};

class GUIStyle {
 public:
  GUIStyle() = default;
  GUIStyle(const GUIStyle& other) = default;     // an independent copy
  GUIStyle& operator=(const GUIStyle& other) = default;

  std::string name;
  std::string font;                              // "" = the skin's font; see engine/text for font names
  int fontSize = 0;                              // pixels; 0 = the default size (13)
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  RectOffset padding, margin, border, overflow;  // border: the nine-slice edges of the background
  bool wordWrap = false;
  TextClipping clipping = TextClipping::Overflow;
  bool richText = true;
  GUIStyleState normal, hover, active, focused, onNormal, onHover, onActive;
  Vector2 contentOffset;
  float fixedWidth = 0, fixedHeight = 0;         // 0 = not fixed (layout)
  bool stretchWidth = true, stretchHeight = false;

  float CalcHeight(const GUIContent& content, float width) const;   // height of the content at this width, padding included
  Vector2 CalcSize(const GUIContent& content) const;                // unwrapped size, padding included
  float lineHeight() const;                                          // one line of text in this style
  TextSettings TextSettingsFor(float wrapWidth) const;              // what the text module lays out with
  static GUIStyle& none();                                           // a plain style ("" name, no pictures)
};

// A set of styles: the built-in control styles and named custom ones.
class GUISkin {
 public:
  GUISkin();                                     // the default look
  std::string name;
  std::string font;                              // default font of every style whose font is ""
  GUIStyle box, button, toggle, label, textField, verticalScrollbar, verticalScrollbarThumb;
  std::map<std::string, std::shared_ptr<GUIStyle>> customStyles;

  GUIStyle* FindStyle(const std::string& name);              // a built-in or custom style; null when absent
  const GUIStyle* FindStyle(const std::string& name) const;
  GUIStyle GetStyle(const std::string& name) const;          // a copy; absent: a plain style named `name` + one log line
  std::shared_ptr<GUIStyle> SharedStyle(const std::string& name);   // the custom style itself (made when absent)

  // Reads a skin from JSON (see assets/skins/). A missing or unreadable file gives the default skin and one
  // log line; a bad value gives that field's default and one log line. Pictures go through the texture loader.
  static GUISkin Load(const std::string& path);
  static std::string FindSkinFile(const std::string& name);  // "table" -> the path of table.json in the asset folders ("" if none)
  static GUISkin& Default();                                 // the engine's default skin (mutable)
};

// How skins turn a picture path into a texture; the resources module sets it. Unset: PNG files under
// the asset folder. The loader may return null (no picture).
void SetTextureLoader(std::function<TexturePtr(const std::string&)> loader);
TexturePtr LoadGuiTexture(const std::string& path);

// ---- events ----

enum class EventType { MouseDown, MouseUp, MouseDrag, KeyDown, Repaint, Layout, Used, Ignore };

class Event {
 public:
  EventType type = EventType::Ignore;
  Vector2 mousePosition;                         // screen pixels, y down (not transformed by the matrix)
  KeyCode keyCode = KeyCode::None;
  std::string character;                         // typed text (UTF-8) of a KeyDown from text input
  int button = 0;
  void Use() { type = EventType::Used; }         // later controls and passes ignore this event
  static Event current;                          // the event of the pass now running
};
inline Event Event::current;

// ---- controls ----

namespace GUI {
inline Color color = Color::white();             // tints everything drawn (recorded unclamped, clamped when drawn)
inline Color contentColor = Color::white();      // tints texts and images
inline Color backgroundColor = Color::white();   // tints backgrounds
inline Matrix4x4 matrix;                         // maps GUI coordinates to the screen
inline int depth = 0;                            // this component's order: lower is drawn on top
inline GUISkin* skin = nullptr;                  // the skin of this pass (the default skin at pass start)
inline bool changed = false;                     // set when a control changed its value in this pass
inline bool enabled = true;                      // false: controls draw but take no input

void Box(Rect position, const GUIContent& content);
void Box(Rect position, const GUIContent& content, const GUIStyle& style);
void Label(Rect position, const GUIContent& content);
void Label(Rect position, const GUIContent& content, const GUIStyle& style);
bool Button(Rect position, const GUIContent& content);                          // true once per press
bool Button(Rect position, const GUIContent& content, const GUIStyle& style);
bool RepeatButton(Rect position, const GUIContent& content);                    // true in every pass while held inside
bool RepeatButton(Rect position, const GUIContent& content, const GUIStyle& style);
bool Toggle(Rect position, bool value, const GUIContent& content);             // the new value
bool Toggle(Rect position, bool value, const GUIContent& content, const GUIStyle& style);
std::string TextField(Rect position, const std::string& text);                 // the text after this pass's typing
std::string TextField(Rect position, const std::string& text, const GUIStyle& style);
std::string TextField(Rect position, const std::string& text, int maxLength, const GUIStyle& style);
void DrawTexture(Rect position, const TexturePtr& image);                      // stretched over the rectangle; null draws nothing

void BeginGroup(Rect position);                                                  // later rectangles are relative to it, clipped to it
void BeginGroup(Rect position, const GUIContent& content, const GUIStyle& style);
void EndGroup();
// A clipped view of `viewRect` content through `position`; returns the scroll position, kept within the content.
Vector2 BeginScrollView(Rect position, Vector2 scrollPosition, Rect viewRect);
void EndScrollView();

// Test and harness queries over the last repaint (null when nothing matches).
const DisplayList& LastDisplayList();
const DrawItem* FindText(const std::string& substring);        // first item whose plain text contains it
const DrawItem* FindButtonByText(const std::string& substring); // first button (or repeat button, toggle) likewise
const DrawItem* FindByStyle(const std::string& styleName);     // first item drawn in that style
std::vector<const DrawItem*> FindAllByStyle(const std::string& styleName);

// The pass runner. Install() gives it to the frame loop (reading Input::frameEvents()); tests may call
// RunPasses directly.
void Install();
void SetTextInputHook(std::function<void(bool)> hook);          // told when a text field gains (true) or loses keyboard focus
void RunPasses(const std::vector<Behaviour*>& behaviours, const std::vector<InputEvent>& events);
int lastPassCount();                                             // passes run by the last RunPasses
void Reset();                                                    // tests: forgets pressed controls, focus, depths, the display list and changes to the default skin
}  // namespace GUI

namespace GUIUtility {
void ScaleAroundPivot(Vector2 scale, Vector2 pivot);             // matrix := T(p)·S·T(−p)·matrix
void RotateAroundPivot(float angle, Vector2 pivot);              // matrix := T(p)·R·T(−p)·matrix; positive = clockwise
inline int hotControl = 0;                                       // the control being pressed (0 none)
inline int keyboardControl = 0;                                  // the text field with keyboard focus (0 none)
}  // namespace GUIUtility

// ---- automatic layout (a vertical stack inside an area) ----

struct GUILayoutOption {
  enum class Kind { Width, Height, MinHeight, ExpandWidth, ExpandHeight } kind;
  float value = 0;
};

namespace GUILayout {
inline GUILayoutOption Width(float w) { return {GUILayoutOption::Kind::Width, w}; }
inline GUILayoutOption Height(float h) { return {GUILayoutOption::Kind::Height, h}; }
inline GUILayoutOption MinHeight(float h) { return {GUILayoutOption::Kind::MinHeight, h}; }
inline GUILayoutOption ExpandWidth(bool on) { return {GUILayoutOption::Kind::ExpandWidth, on ? 1.f : 0.f}; }
inline GUILayoutOption ExpandHeight(bool on) { return {GUILayoutOption::Kind::ExpandHeight, on ? 1.f : 0.f}; }

void BeginArea(Rect screenRect);                                 // a fixed area; the stack starts at its top-left
void EndArea();
// A scroll view filling the area's width (or Width), Height high; returns the position, never below 0.
Vector2 BeginScrollView(Vector2 scrollPosition, const std::vector<GUILayoutOption>& options = {});
void EndScrollView();
void Label(const GUIContent& content, const std::vector<GUILayoutOption>& options = {});
void Label(const GUIContent& content, const GUIStyle& style, const std::vector<GUILayoutOption>& options = {});

template <class... O> Vector2 BeginScrollView(Vector2 p, GUILayoutOption first, O... rest) { return BeginScrollView(p, std::vector<GUILayoutOption>{first, rest...}); }
template <class... O> void Label(const GUIContent& c, const GUIStyle& s, GUILayoutOption first, O... rest) { Label(c, s, std::vector<GUILayoutOption>{first, rest...}); }
}  // namespace GUILayout

}  // namespace engine
