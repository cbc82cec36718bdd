// GUI controls: recording what a repaint draws, hit tests through the matrix, presses, text fields,
// groups and scroll views.
#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/gui/gui_internal.h"
#include "engine/loop/loop.h"

namespace engine {
namespace gui_detail {

// Runs an immediate-mode GUI: a control call shifts its rectangle by the innermost group, then
// acts on the type of Event::current. Mouse and key events change the shared hotControl,
// keyboardControl and scroll positions, while a Repaint event goes through Record, which appends a
// DrawItem to the list being built. Groups, areas and scroll views push onto stacks in the one
// State object, so each Begin needs its End in reverse order. Presses span several passes and are
// matched by control id, which works only if the same controls run in the same order in those
// passes.
State& S() {
  static State s;
  return s;
}

const GUISkin& SkinInForce() { return GUI::skin ? *GUI::skin : GUISkin::Default(); }

// Packs the low 15 bits of the serial above a 16-bit call count: serial 1 and count 2 give 65538.
// The count rises before use, so the first id after a zero count is not 0, the value that means no
// control in hotControl and keyboardControl. Controls call this before looking at the event, so
// the count moves alike for every event type.
int NextControlId() {
  State& s = S();
  ++s.controlCounter;
  return ((s.serial & 0x7FFF) << 16) | (s.controlCounter & 0xFFFF);
}

// Only the top entry is added because BeginGroup stores offsets already summed: a group at (10,
// 20) inside one at (100, 50) stores (110, 70).
Rect Offset(Rect local) {
  const State& s = S();
  if (s.clips.empty()) return local;
  Vector2 o = s.clips.back().offset;
  return {local.x + o.x, local.y + o.y, local.width, local.height};
}

Rect CurrentClip() {
  const State& s = S();
  // A negative width stands for "no clip"; a width of 0 is a real clip that shows nothing.
  return s.clips.empty() ? Rect{0, 0, -1, -1} : s.clips.back().clip;
}

// Maps all four corners, since a rotated or mirroring matrix can make any of them the extreme one.
// The result has no negative size, even for a rectangle that had one, so it can't be mistaken for
// "no clip".
Rect ScreenBounds(Rect r) {
  const Matrix4x4& m = GUI::matrix;
  Vector2 c[4] = {m.MultiplyPoint({r.x, r.y}), m.MultiplyPoint({r.x + r.width, r.y}),
                  m.MultiplyPoint({r.x, r.y + r.height}), m.MultiplyPoint({r.x + r.width, r.y + r.height})};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (auto& p : c) {
    x0 = std::min(x0, p.x); x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y); y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect Intersect(Rect a, Rect b) {
  if (a.width < 0) return b;
  if (b.width < 0) return a;
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  // Rectangles that don't meet must end at size 0, not below: spans 0..10 and 20..30 give 10 - 20
  // = -10, and a negative width would be read as "no clip" and show everything.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Tests in two spaces: the clip is in screen pixels and meets the raw mouse position, while r is
// before the matrix and meets the position mapped back through the inverse. The caller passes r
// already shifted by Offset.
bool MouseOver(Rect r) {
  if (!GUI::enabled) return false;
  if (r.width == 0 || r.height == 0) return false;          // a rectangle without area takes no presses
  if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.width) || !std::isfinite(r.height)) return false;
  if (!GUI::matrix.Invertible()) return false;              // a collapsed matrix (scale 0) takes no presses
  Vector2 p = Event::current.mousePosition;
  Rect clip = CurrentClip();
  if (clip.width >= 0 && !clip.Contains(p)) return false;
  return r.Contains(GUI::matrix.Inverse().MultiplyPoint(p));
}

namespace {

// A state counts only if it has a background, and its text colour comes along with it. Pressed
// beats focused, which beats hover. A control that is on falls back to onNormal before any off
// state: pressed with no onActive picture, it shows onNormal, not active. The off states serve
// only when no usable "on" picture exists.
const GUIStyleState& PickState(const GUIStyle& st, bool on, bool pressed, bool hover, bool focused) {
  if (on) {
    if (pressed && st.onActive.background) return st.onActive;
    if (hover && st.onHover.background) return st.onHover;
    if (st.onNormal.background) return st.onNormal;
  }
  if (pressed && st.active.background) return st.active;
  if (focused && st.focused.background) return st.focused;
  if (hover && st.hover.background) return st.hover;
  return st.normal;
}

// Places the text of a control (the rules are written at the top of gui.h).
void PlaceText(DrawItem& item, const std::string& text, const GUIStyle& st, Rect r) {
  bool zeroW = r.width == 0, zeroH = r.height == 0;
  Rect n{r.xMin(), r.yMin(), std::fabs(r.width), std::fabs(r.height)};
  Rect c = st.padding.Remove(n);
  // A wrap width of 0 leaves lines unbroken, so a zero-width rectangle acts as an anchor point
  // that the text spreads from.
  float wrap = (!zeroW && c.width > 0) ? c.width : 0;
  TextSettings ts = st.TextSettingsFor(wrap);
  item.textLayout = LayoutText(text, ts);
  float bw = item.textLayout->width, bh = item.textLayout->height;
  int col = AnchorColumn(st.alignment), row = AnchorRow(st.alignment);
  // Column 0, 1 or 2 puts none, half or all of the spare width on the left: a text 80 wide in 200
  // with column 1 starts 60 in. With no width the spare is negative, so column 1 centres the text
  // on the point.
  float x = c.x + (c.width - bw) * col / 2.0f;
  float y = (zeroH && !zeroW) ? c.y : c.y + (c.height - bh) * row / 2.0f;   // a 0-high strip: downwards from its top
  item.textOrigin = {x + st.contentOffset.x, y + st.contentOffset.y};
  bool clips = st.clipping == TextClipping::Clip && !zeroW;
  // Padding larger than the control leaves a negative size, which ScreenBounds would turn into a
  // real area; a zero-size rectangle is passed instead so that the text is hidden.
  item.textClip = clips ? Intersect(CurrentClip(), ScreenBounds(c.width >= 0 && c.height >= 0 ? c : Rect{c.x, c.y, 0, 0}))
                        : CurrentClip();
}

void PlaceImage(DrawItem& item, const TexturePtr& image, const GUIStyle& st, Rect r, bool besideText) {
  Rect n{r.xMin(), r.yMin(), std::fabs(r.width), std::fabs(r.height)};
  Rect c = st.padding.Remove(n);
  float iw = static_cast<float>(image->width()), ih = static_cast<float>(image->height());
  float scale = 1;
  // Shrinks to fit with the proportions kept and never enlarges: 64x32 in a 32x32 space gives
  // min(1, 0.5, 1) = 0.5, so 32x16. With no space to fit into, the picture keeps its own size.
  if (c.width > 0 && c.height > 0 && iw > 0 && ih > 0) scale = std::min({1.0f, c.width / iw, c.height / ih});
  float w = iw * scale, h = ih * scale;
  // Beside text the picture keeps to the left whatever the alignment, because Record starts the
  // text at the picture's right edge.
  int col = besideText ? 0 : AnchorColumn(st.alignment), row = AnchorRow(st.alignment);
  item.image = image;
  item.imageRect = {c.x + (c.width - w) * col / 2.0f, c.y + (c.height - h) * row / 2.0f, w, h};
}

}  // namespace

// Copies the GUI colours, matrix, clip and depth into the item, since they can change before the
// list is painted. Call it only during a repaint, with r already passed through Offset; the item
// goes at the end, so call order is paint order.
void Record(DrawItem::Kind kind, Rect r, const GUIContent& content, const GUIStyle* style, bool pressed, bool on,
            bool hover, bool focused) {
  State& s = S();
  DrawItem item;
  item.kind = kind;
  item.rect = r;
  item.matrix = GUI::matrix;
  item.screenRect = ScreenBounds(Rect{r.xMin(), r.yMin(), std::fabs(r.width), std::fabs(r.height)});
  item.clip = CurrentClip();
  item.textClip = item.clip;
  item.color = GUI::color;
  item.contentColor = GUI::contentColor;
  item.backgroundColor = GUI::backgroundColor;
  item.pressed = pressed;
  item.on = on;
  item.depth = GUI::depth;
  item.componentIndex = s.passIndex;
  // Keeps the sign of the sizes, as a negative one mirrors the background; screenRect above is
  // built from the positive form.
  item.backgroundRect = r;
  // A plain picture has no style, text or border, so it leaves early with those fields at their
  // defaults.
  if (kind == DrawItem::Kind::Texture) {
    item.texture = content.image;
    s.building.items.push_back(std::move(item));
    return;
  }
  item.text = content.text;
  if (style) {
    item.style = style;
    item.styleName = style->name;
    const GUIStyleState& state = PickState(*style, on, pressed, hover, focused);
    item.texture = state.background;
    item.textColor = state.textColor;
    item.border[0] = style->border.left;
    item.border[1] = style->border.right;
    item.border[2] = style->border.top;
    item.border[3] = style->border.bottom;
    // The overflow is added only to sizes that aren't negative; a mirrored rectangle goes through
    // unchanged.
    if (r.width >= 0 && r.height >= 0) item.backgroundRect = style->overflow.Add(r);
    bool hasImage = content.image && !content.image->empty();
    if (hasImage) PlaceImage(item, content.image, *style, r, !content.text.empty());
    if (!content.text.empty()) {
      Rect textRect = r;
      if (hasImage && r.width > 0) {   // the picture stands first, the text after it
        // Measured from the control's left edge, so it includes the gap before the picture: r.x
        // 10, picture at 14 and 20 wide gives 24, and the text area starts at 34.
        float used = item.imageRect.x + item.imageRect.width - r.x;
        textRect = {r.x + used, r.y, std::max(0.0f, r.width - used), r.height};
      }
      PlaceText(item, content.text, *style, textRect);
      item.plainText = item.textLayout->plainText;   // parsed once with the cached layout
    }
  } else {
    // Without a style nothing is laid out, so there is no parsed text to take and the raw text
    // stands in.
    item.plainText = content.text;
  }
  s.building.items.push_back(std::move(item));
}

}  // namespace gui_detail

using namespace gui_detail;

// ---- boxes, labels, pictures ----

namespace GUI {

void Box(Rect position, const GUIContent& content) { Box(position, content, SkinInForce().box); }
// Boxes and labels take no control id, so adding or removing one leaves the ids of the controls
// after it unchanged.
void Box(Rect position, const GUIContent& content, const GUIStyle& style) {
  if (Event::current.type == EventType::Repaint)
    Record(DrawItem::Kind::Box, Offset(position), content, &style, false, false, false, false);
}

void Label(Rect position, const GUIContent& content) { Label(position, content, SkinInForce().label); }
void Label(Rect position, const GUIContent& content, const GUIStyle& style) {
  if (Event::current.type == EventType::Repaint)
    Record(DrawItem::Kind::Label, Offset(position), content, &style, false, false, false, false);
}

// A null picture records nothing, so a caller may pass one that isn't there.
void DrawTexture(Rect position, const TexturePtr& image) {
  if (Event::current.type == EventType::Repaint && image)
    Record(DrawItem::Kind::Texture, Offset(position), GUIContent(image), nullptr, false, false, false, false);
}

// ---- buttons ----

namespace {

// Shared by buttons and toggles: true in the pass of a release inside after a press inside.
bool DoPress(Rect position, const GUIContent& content, const GUIStyle& style, DrawItem::Kind kind, bool on) {
  int id = NextControlId();
  Rect r = Offset(position);
  Event& e = Event::current;
  switch (e.type) {
    case EventType::MouseDown:
      if (MouseOver(r)) {
        GUIUtility::hotControl = id;
        e.Use();
      }
      break;
    case EventType::MouseDrag:
      // Drags are consumed by id, not position, so a press keeps hold of the mouse after it has
      // left the button.
      if (GUIUtility::hotControl == id) e.Use();
      break;
    case EventType::MouseUp:
      if (GUIUtility::hotControl == id) {
        // Cleared before the position is tested, so a release outside ends the press without
        // counting as a click.
        GUIUtility::hotControl = 0;
        e.Use();
        if (MouseOver(r)) {
          GUI::changed = true;
          return true;
        }
      }
      break;
    case EventType::Repaint: {
      bool over = MouseOver(r);
      // The pressed look goes away while the pointer is outside and comes back on return. Hover is
      // held back while the mouse is down, so dragging across other buttons doesn't light them up.
      Record(kind, r, content, &style, GUIUtility::hotControl == id && over, on, over && !S().mouseHeld, false);
      break;
    }
    default:
      break;
  }
  return false;
}

}  // namespace

bool Button(Rect position, const GUIContent& content) { return Button(position, content, SkinInForce().button); }
bool Button(Rect position, const GUIContent& content, const GUIStyle& style) {
  return DoPress(position, content, style, DrawItem::Kind::Button, false);
}

bool RepeatButton(Rect position, const GUIContent& content) { return RepeatButton(position, content, SkinInForce().button); }
// Unlike Button it is true from the press onwards, in any pass where it is still held with the
// pointer over it, and false in the pass of the release. One held press can therefore give true
// several times a frame, repaints included.
bool RepeatButton(Rect position, const GUIContent& content, const GUIStyle& style) {
  int id = NextControlId();
  Rect r = Offset(position);
  Event& e = Event::current;
  switch (e.type) {
    case EventType::MouseDown:
      if (MouseOver(r)) {
        GUIUtility::hotControl = id;
        e.Use();
        return true;
      }
      return false;
    case EventType::MouseDrag:
      if (GUIUtility::hotControl == id) e.Use();
      break;
    case EventType::MouseUp:
      if (GUIUtility::hotControl == id) {
        GUIUtility::hotControl = 0;
        e.Use();
      }
      return false;
    case EventType::Repaint: {
      bool over = MouseOver(r);
      Record(DrawItem::Kind::RepeatButton, r, content, &style, GUIUtility::hotControl == id && over, false,
             over && !S().mouseHeld, false);
      break;
    }
    default:
      break;
  }
  return GUIUtility::hotControl == id && MouseOver(r);
}

bool Toggle(Rect position, bool value, const GUIContent& content) { return Toggle(position, value, content, SkinInForce().toggle); }
// Nothing is stored here: the flipped value is returned in the release pass alone, and the caller
// must pass it back in next time or the toggle drops back.
bool Toggle(Rect position, bool value, const GUIContent& content, const GUIStyle& style) {
  return DoPress(position, content, style, DrawItem::Kind::Toggle, value) ? !value : value;
}

// ---- text fields ----

std::string TextField(Rect position, const std::string& text) { return TextField(position, text, -1, SkinInForce().textField); }
std::string TextField(Rect position, const std::string& text, const GUIStyle& style) { return TextField(position, text, -1, style); }
// The caller owns the text: each pass starts from the argument and returns the edited copy, so a
// result that isn't kept loses the typing.
std::string TextField(Rect position, const std::string& text, int maxLength, const GUIStyle& style) {
  int id = NextControlId();
  Rect r = Offset(position);
  Event& e = Event::current;
  State& s = S();
  std::string out = text;
  auto setFocus = [&](int focus) {
    if (GUIUtility::keyboardControl == focus) return;
    bool had = GUIUtility::keyboardControl != 0;
    GUIUtility::keyboardControl = focus;
    // The hook hears only of changes between no focus and some focus. Pressing a later field while
    // an earlier one has focus gives false, then true, in one pass, because the earlier field lets
    // go first; with the order reversed it isn't called.
    if (s.textInputHook && had != (focus != 0)) s.textInputHook(focus != 0);
  };
  switch (e.type) {
    case EventType::MouseDown:
      if (MouseOver(r)) {
        setFocus(id);
        e.Use();
      } else if (GUIUtility::keyboardControl == id) {
        setFocus(0);
      }
      break;
    case EventType::KeyDown:
      if (GUIUtility::keyboardControl != id) break;
      if (!e.character.empty()) {
        // Works on code points, not bytes, so that maxLength counts "é" as one and no character is
        // cut in half.
        std::vector<uint32_t> cps = DecodeUtf8(out);
        for (uint32_t cp : DecodeUtf8(e.character)) {
          if (cp < 0x20 || cp == 0x7F) continue;   // one line: no breaks or control characters
          // Zero or a negative maxLength means no limit. A text that is already too long is not
          // shortened; it just takes no more.
          if (maxLength > 0 && static_cast<int>(cps.size()) >= maxLength) break;
          cps.push_back(cp);
        }
        out.clear();
        for (uint32_t cp : cps) AppendUtf8(out, cp);
        GUI::changed = true;
        e.Use();
      } else if (e.keyCode == KeyCode::Backspace) {
        std::vector<uint32_t> cps = DecodeUtf8(out);
        if (!cps.empty()) {
          cps.pop_back();
          out.clear();
          for (uint32_t cp : cps) AppendUtf8(out, cp);
          GUI::changed = true;
        }
        // Taken even when the field is already empty, as the key was still meant for it.
        e.Use();
      }
      break;
    case EventType::Repaint: {
      // A text field shows its text as typed: tags are not mark-up here.
      GUIStyle plain = style;
      // Changed on a copy, because the style belongs to the caller and may be the shared skin's.
      plain.richText = false;
      bool over = MouseOver(r);
      Record(DrawItem::Kind::TextField, r, GUIContent(out), &plain, false, false, over && !s.mouseHeld,
             GUIUtility::keyboardControl == id);
      // Record stored the address of the local copy, which dies at the end of this block, so the
      // item is pointed at the caller's style instead.
      s.building.items.back().style = &style;
      if (GUIUtility::keyboardControl == id) s.focusDrawn = true;
      break;
    }
    default:
      break;
  }
  return out;
}

// ---- groups and scroll views ----

void BeginGroup(Rect position) {
  State& s = S();
  Rect r = Offset(position);
  // The clip is fixed in screen space with the matrix in force now; a later change to GUI::matrix
  // doesn't move it. Intersecting with the current clip keeps a nested group inside its parent.
  s.clips.push_back({{r.x, r.y}, Intersect(CurrentClip(), ScreenBounds(r))});
}

void BeginGroup(Rect position, const GUIContent& content, const GUIStyle& style) {
  if (Event::current.type == EventType::Repaint)
    Record(DrawItem::Kind::Group, Offset(position), content, &style, false, false, false, false);
  // Pushed after the background is recorded, so the background is placed and clipped by the parent
  // and may overflow the group's own edge.
  BeginGroup(position);
}

void EndGroup() {
  State& s = S();
  if (s.clips.empty()) {
    LogOnce(LogLevel::Warning, "gui: EndGroup without BeginGroup ignored");
    return;
  }
  s.clips.pop_back();
}

}  // namespace GUI

namespace gui_detail {

// The vertical bar of a scroll view: dragging its thumb or pressing beside it moves `scrollY` within [0, maxY].
void ScrollBar(int id, Rect view, float contentHeight, float& scrollY, float maxY) {
  const GUISkin& skin = SkinInForce();
  float barW = skin.verticalScrollbar.fixedWidth > 0 ? skin.verticalScrollbar.fixedWidth : 15;
  Rect bar{view.x + view.width - barW, view.y, barW, view.height};
  // The thumb takes the visible share of the bar, but at least 20 pixels, or the whole bar if that
  // is shorter: view 100 with content 400 gives 25, with content 1000 gives 20, not 10.
  float thumbH = contentHeight > 0 ? std::max(std::min(view.height, 20.0f), view.height * view.height / contentHeight) : view.height;
  float track = view.height - thumbH;
  float t = maxY > 0 ? std::clamp(scrollY / maxY, 0.0f, 1.0f) : 0;
  Rect thumb{bar.x, bar.y + track * t, barW, thumbH};
  Event& e = Event::current;
  State& s = S();
  // The mouse is mapped back through the matrix so that drag distances are in the same units as
  // the bar, also when the GUI is scaled.
  auto guiY = [&]() { return GUI::matrix.Invertible() ? GUI::matrix.Inverse().MultiplyPoint(e.mousePosition).y : 0.0f; };
  switch (e.type) {
    case EventType::MouseDown:
      if (MouseOver(thumb)) {
        GUIUtility::hotControl = id;
        // A drag is worked out from where it began rather than step by step, so running past an
        // end and back keeps the thumb under the pointer.
        s.dragStart[id] = guiY();
        s.dragScroll[id] = scrollY;
        e.Use();
      } else if (MouseOver(bar)) {
        // A press beside the thumb moves by one view height towards the pointer; the clamp at the
        // end handles overshoot.
        scrollY += guiY() < thumb.y ? -view.height : view.height;
        e.Use();
      }
      break;
    case EventType::MouseDrag:
      if (GUIUtility::hotControl == id) {
        // Scales thumb travel to content travel: with view 100, content 400 and maxY 300 the track
        // is 75, so dragging 15 pixels scrolls 15 * 300 / 75 = 60. A thumb that fills the bar has
        // no track to divide by.
        if (track > 0) scrollY = s.dragScroll[id] + (guiY() - s.dragStart[id]) * maxY / track;
        e.Use();
      }
      break;
    case EventType::MouseUp:
      if (GUIUtility::hotControl == id) {
        GUIUtility::hotControl = 0;
        e.Use();
      }
      break;
    case EventType::Repaint:
      Record(DrawItem::Kind::Box, bar, GUIContent::none(), &skin.verticalScrollbar, false, false, false, false);
      Record(DrawItem::Kind::Box, thumb, GUIContent::none(), &skin.verticalScrollbarThumb,
             GUIUtility::hotControl == id, false, false, false);
      break;
    default:
      break;
  }
  scrollY = std::clamp(scrollY, 0.0f, std::max(0.0f, maxY));
}

}  // namespace gui_detail

namespace GUI {

Vector2 BeginScrollView(Rect position, Vector2 scroll, Rect viewRect) {
  State& s = S();
  // Taken even when no bar is needed, so content growing past the view doesn't shift the ids of
  // later controls.
  int id = NextControlId();
  Rect r = Offset(position);
  float maxX = std::max(0.0f, viewRect.width - position.width), maxY = std::max(0.0f, viewRect.height - position.height);
  // Must come before the clamp, which lets NaN through.
  if (!std::isfinite(scroll.x)) scroll.x = 0;
  if (!std::isfinite(scroll.y)) scroll.y = 0;
  scroll.x = std::clamp(scroll.x, 0.0f, maxX);
  if (viewRect.height > position.height) ScrollBar(id, r, viewRect.height, scroll.y, maxY);
  scroll.y = std::clamp(scroll.y, 0.0f, maxY);
  if (Event::current.type == EventType::Repaint)
    Record(DrawItem::Kind::ScrollView, r, GUIContent::none(), nullptr, false, false, false, false);
  // Subtracting the scroll moves the content up as the position grows: a view at y 50 scrolled by
  // 30 has offset 20, so a child at 40 lands at 60. The clip stays on the view itself.
  s.clips.push_back({{r.x - viewRect.x - scroll.x, r.y - viewRect.y - scroll.y}, Intersect(CurrentClip(), ScreenBounds(r))});
  // Kept beside the clip stack so that EndScrollView can tell its own entry from a group's.
  s.scrollStack.push_back(scroll);
  return scroll;
}

void EndScrollView() {
  State& s = S();
  if (s.scrollStack.empty()) {
    LogOnce(LogLevel::Warning, "gui: EndScrollView without BeginScrollView ignored");
    return;
  }
  s.scrollStack.pop_back();
  if (!s.clips.empty()) s.clips.pop_back();
}

}  // namespace GUI

// ---- automatic layout ----

namespace GUILayout {

namespace {

// The first option of a kind wins; later duplicates are ignored.
float Option(const std::vector<GUILayoutOption>& options, GUILayoutOption::Kind kind, float fallback) {
  for (const auto& o : options)
    if (o.kind == kind) return o.value;
  return fallback;
}

bool HasOption(const std::vector<GUILayoutOption>& options, GUILayoutOption::Kind kind) {
  for (const auto& o : options)
    if (o.kind == kind) return true;
  return false;
}

LayoutFrame MakeFrame(float width, float height) {
  LayoutFrame f;
  f.width = width;
  f.height = height;
  return f;
}

// The bottom frame covers the screen and is made on first use. Don't hold the returned reference
// across a push to layouts, which may move the frames.
LayoutFrame& Top() {
  State& s = S();
  if (s.layouts.empty()) s.layouts.push_back(MakeFrame(static_cast<float>(Screen::width), static_cast<float>(Screen::height)));
  return s.layouts.back();
}

}  // namespace

void BeginArea(Rect screenRect) {
  State& s = S();
  // Called for its side effect: the screen frame must lie below the area's, because EndArea
  // refuses to remove the last frame.
  Top();
  GUI::BeginGroup(screenRect);
  s.layouts.push_back(MakeFrame(screenRect.width, screenRect.height));
}

void EndArea() {
  State& s = S();
  // Also refuses while a scroll view is open on top, so that its frame isn't taken for the area's.
  if (s.layouts.size() <= 1 || s.layouts.back().scrollView) {
    LogOnce(LogLevel::Warning, "gui: GUILayout::EndArea without BeginArea ignored");
    return;
  }
  s.layouts.pop_back();
  GUI::EndGroup();
}

Vector2 BeginScrollView(Vector2 scroll, const std::vector<GUILayoutOption>& options) {
  State& s = S();
  LayoutFrame& parent = Top();
  float width = Option(options, GUILayoutOption::Kind::Width, parent.width);
  // Inside another scroll view the parent height is -1, so nothing remains and the view gets
  // height 0 unless a Height option is given.
  float remaining = parent.height >= 0 ? parent.height - parent.cursor : 0;
  float height = Option(options, GUILayoutOption::Kind::Height, std::max(0.0f, remaining));
  Rect local{0, parent.cursor, width, height};
  parent.cursor += height;
  int id = NextControlId();
  // The content height is known only once EndScrollView has run, so it comes from the last pass
  // with this id. At first it is 0 and no bar shows.
  float content = s.scrollContent.count(id) ? s.scrollContent[id] : 0;
  // The position never goes above the top; the far end is left to the caller.
  if (!std::isfinite(scroll.x) || scroll.x < 0) scroll.x = 0;
  if (!std::isfinite(scroll.y) || scroll.y < 0) scroll.y = 0;
  Rect r = Offset(local);
  if (content > height) {
    float y = scroll.y;
    float maxY = std::max(content - height, scroll.y);   // a drag reaches the end of the content, and never clamps below
    ScrollBar(id, r, content, y, maxY);
    // y differs only if the bar was used. With content 500 and height 200, a caller's position of
    // 400 is left alone, but once the bar moves it is held to 300.
    if (y != scroll.y) scroll.y = std::min(y, std::max(0.0f, content - height));
  }
  if (Event::current.type == EventType::Repaint)
    Record(DrawItem::Kind::ScrollView, r, GUIContent::none(), nullptr, false, false, false, false);
  s.clips.push_back({{r.x - scroll.x, r.y - scroll.y}, Intersect(CurrentClip(), ScreenBounds(r))});
  // Height -1 marks a frame with no fixed end; its cursor can run on past the visible part.
  LayoutFrame f = MakeFrame(width, -1);
  f.scrollView = true;
  f.scrollId = id;
  f.viewRect = local;
  f.scroll = scroll;
  f.contentHeight = content;
  s.layouts.push_back(f);
  return scroll;
}

void EndScrollView() {
  State& s = S();
  if (s.layouts.empty() || !s.layouts.back().scrollView) {
    LogOnce(LogLevel::Warning, "gui: GUILayout::EndScrollView without BeginScrollView ignored");
    return;
  }
  // The cursor now stands at the end of the content, so it is the full height the next pass needs.
  // It must be read before the frame is popped.
  s.scrollContent[s.layouts.back().scrollId] = s.layouts.back().cursor;
  s.layouts.pop_back();
  if (!s.clips.empty()) s.clips.pop_back();
}

void Label(const GUIContent& content, const std::vector<GUILayoutOption>& options) {
  Label(content, SkinInForce().label, options);
}

void Label(const GUIContent& content, const GUIStyle& style, const std::vector<GUILayoutOption>& options) {
  LayoutFrame& f = Top();
  float width = HasOption(options, GUILayoutOption::Kind::Width) ? Option(options, GUILayoutOption::Kind::Width, 0)
                                                                  : f.width - style.margin.horizontal();
  // CalcHeight depends on the width chosen above, since wrapping sets the number of lines; a given
  // Height skips the measuring.
  float height = HasOption(options, GUILayoutOption::Kind::Height) ? Option(options, GUILayoutOption::Kind::Height, 0)
                                                                    : style.CalcHeight(content, width);
  height = std::max(height, Option(options, GUILayoutOption::Kind::MinHeight, 0));
  Rect r{static_cast<float>(style.margin.left), f.cursor + style.margin.top, width, height};
  GUI::Label(r, content, style);
  // Margins add up instead of merging: from cursor 10, with margins of 4 and height 20, the label
  // sits at 14 and the cursor moves to 38, so the next such label starts at 42.
  f.cursor = r.y + height + style.margin.bottom;
}

}  // namespace GUILayout

}  // namespace engine
