// The GUI pass runner (layout, input and repaint passes of every component, in depth order), the matrix
// helpers, and queries over the last repaint.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/gui/gui_internal.h"
#include "engine/loop/loop.h"
#include "engine/scene/scene.h"

namespace engine {

using namespace gui_detail;

namespace GUIUtility {

// Multiplies from the left, so the scaling acts on the result of what GUI::matrix already does,
// and the pivot is a point in that resulting space. With an identity matrix, scale (2, 2) and
// pivot (100, 50), the point (110, 50) goes to (10, 0), then (20, 0), then (120, 50); the pivot
// itself stays where it is.
void ScaleAroundPivot(Vector2 scale, Vector2 pivot) {
  GUI::matrix = Matrix4x4::Translate(pivot) * Matrix4x4::Scale(scale) * Matrix4x4::Translate({-pivot.x, -pivot.y}) * GUI::matrix;
}

// Composes like ScaleAroundPivot, so the order of calls matters: a later call turns or scales what
// the earlier ones produced. The effect lasts until the matrix is set again, at the latest when
// RunPass puts the identity back for the next pass.
void RotateAroundPivot(float angle, Vector2 pivot) {
  GUI::matrix = Matrix4x4::Translate(pivot) * Matrix4x4::RotateZ(angle) * Matrix4x4::Translate({-pivot.x, -pivot.y}) * GUI::matrix;
}

}  // namespace GUIUtility

namespace {

// The null and destroyed tests come first because the later ones go through the game object.
// Ordered filters with this, and RunPasses asks again just before a behaviour's turn, since an
// OnGUI that ran in between can disable or destroy other behaviours.
bool Live(Behaviour* b) {
  if (!b || !b->gameObject() || b->gameObject()->destroyed()) return false;
  if (!World::Get().IsAlive(b->gameObject()->id())) return false;
  return b->isActiveAndEnabled() && b->started();
}

// Hands out a number on the first pass and returns the same one afterwards, until Prune or Reset
// drops the entry. Numbers start at 1 and the counter goes back to 1 after 0x7FFF, so 0 is not
// given out.
int SerialOf(Behaviour* b) {
  State& s = S();
  auto it = s.serials.find(b);
  if (it != s.serials.end()) return it->second;
  int serial = s.nextSerial++;
  if (s.nextSerial > 0x7FFF) s.nextSerial = 1;
  s.serials.emplace(b, serial);
  return serial;
}

// One component's pass: fresh colours, matrix, skin and clip stacks; the component's own depth.
void RunPass(Behaviour* b, int passIndex, const Event& ev) {
  State& s = S();
  s.behaviour = b;
  s.passIndex = passIndex;
  s.serial = SerialOf(b);
  // The count restarts in every pass so that the passes of one behaviour number their controls
  // from the same point; ids that must match between a MouseDown pass and a later MouseUp pass
  // depend on this.
  s.controlCounter = 0;
  s.clips.clear();
  s.layouts.clear();
  s.scrollStack.clear();
  GUI::color = GUI::contentColor = GUI::backgroundColor = Color::white();
  GUI::matrix = Matrix4x4::identity();
  GUI::skin = &GUISkin::Default();
  GUI::changed = false;
  GUI::enabled = true;
  // The depth from the previous pass is put back before OnGUI and read again after it, so an OnGUI
  // that doesn't touch GUI::depth keeps its place. A new depth counts from the next call of
  // Ordered, not in the round already under way.
  auto d = s.depths.find(b);
  GUI::depth = d == s.depths.end() ? 0 : d->second;
  // OnGUI works on a copy: Use() changes Event::current only, and RunPasses reads that back after
  // the pass to learn whether the event was taken.
  Event::current = ev;
  b->OnGUI();
  s.depths[b] = GUI::depth;
  // A single layout level left over raises no warning; two or more do, as does any open clip or
  // scroll view.
  if (!s.clips.empty() || !s.scrollStack.empty() || s.layouts.size() > 1)
    LogOnce(LogLevel::Warning, "gui: a pass ended with a group, area or scroll view still open");
  s.clips.clear();
  s.layouts.clear();
  s.scrollStack.clear();
  s.behaviour = nullptr;
  ++s.passCount;
}

// The order of a round of passes: repaint order draws the highest depth first (lowest ends on top);
// input order is the reverse, so the topmost component sees a press first.
std::vector<Behaviour*> Ordered(const std::vector<Behaviour*>& list, bool inputOrder) {
  State& s = S();
  std::vector<std::pair<int, Behaviour*>> keyed;
  keyed.reserve(list.size());
  for (Behaviour* b : list) {
    if (!Live(b)) continue;
    auto d = s.depths.find(b);
    keyed.push_back({d == s.depths.end() ? 0 : d->second, b});
  }
  // The sort must be stable so that equal depths keep their list order and don't swap from frame
  // to frame. For A, B, C with depths 0, 5, 0 the repaint order is B, A, C.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<Behaviour*> out;
  out.reserve(keyed.size());
  for (auto& k : keyed) out.push_back(k.second);
  // Reversing the finished list, rather than sorting upwards, turns ties round as well: B, A, C
  // becomes C, A, B. C is drawn over A at the same depth, so C must also get the press before A.
  if (inputOrder) std::reverse(out.begin(), out.end());
  return out;
}

// A key press and typed text both become KeyDown events, told apart by which field is filled:
// keyCode for a key, character for text. The other field keeps its empty default.
Event FromInput(const InputEvent& in) {
  Event e;
  e.mousePosition = in.mousePosition;
  switch (in.type) {
    case InputEvent::Type::MouseDown: e.type = EventType::MouseDown; break;
    case InputEvent::Type::MouseUp: e.type = EventType::MouseUp; break;
    case InputEvent::Type::MouseDrag: e.type = EventType::MouseDrag; break;
    case InputEvent::Type::KeyDown: e.type = EventType::KeyDown; e.keyCode = in.key; break;
    case InputEvent::Type::Text: e.type = EventType::KeyDown; e.character = in.text; break;
  }
  return e;
}

bool IsMouse(EventType t) { return t == EventType::MouseDown || t == EventType::MouseUp || t == EventType::MouseDrag; }

// Rebuilding the maps in every frame would be wasted work, so entries of absent behaviours stay
// until a map outgrows twice the list plus 16; with 10 behaviours that is more than 36 entries.
// The pointers serve only as keys here and are not followed. A behaviour that was dropped and
// comes back starts at depth 0 with a new serial.
void Prune(const std::vector<Behaviour*>& list) {
  State& s = S();
  if (s.depths.size() <= 2 * list.size() + 16 && s.serials.size() <= 2 * list.size() + 16) return;
  std::unordered_map<Behaviour*, int> depths, serials;
  for (Behaviour* b : list) {
    if (auto it = s.depths.find(b); it != s.depths.end()) depths.insert(*it);
    if (auto it = s.serials.find(b); it != s.serials.end()) serials.insert(*it);
  }
  s.depths.swap(depths);
  s.serials.swap(serials);
}

}  // namespace

namespace GUI {

void RunPasses(const std::vector<Behaviour*>& all, const std::vector<InputEvent>& events) {
  State& s = S();
  s.passCount = 0;
  // Only components with a GUI pass of their own take part.
  std::vector<Behaviour*>& behaviours = s.withGui;
  behaviours.clear();
  for (Behaviour* b : all)
    if (b->hasOnGUI()) behaviours.push_back(b);
  Prune(behaviours);
  for (const InputEvent& in : events) {
    Event ev = FromInput(in);
    if (IsMouse(ev.type)) {
      // Key events, layouts and the repaint use this remembered position, so hover tests still
      // work in a frame without pointer events.
      s.mouse = ev.mousePosition;
    } else {
      ev.mousePosition = s.mouse;
    }
    if (ev.type == EventType::MouseDown) s.mouseHeld = true;
    // The order is worked out afresh for every event, so a depth or active state changed while
    // handling one event already counts for the next.
    std::vector<Behaviour*> order = Ordered(behaviours, true);
    bool used = false;
    for (size_t i = 0; i < order.size(); ++i) {
      Behaviour* b = order[i];
      if (!Live(b)) continue;   // an earlier pass may have switched it off
      // Input order runs backwards, so the index is turned round to agree with the closing round:
      // of three behaviours the first to see the press has index 2, the last one drawn.
      int index = static_cast<int>(order.size() - 1 - i);   // its place in drawing order
      if (b->useGUILayout) {
        Event layout;
        layout.type = EventType::Layout;
        layout.mousePosition = s.mouse;
        RunPass(b, index, layout);
      }
      Event pass = ev;
      // Behaviours after the one that used the event still get their pass, but as Used, so their
      // OnGUI runs without reacting to the press a second time.
      if (used) pass.type = EventType::Used;
      RunPass(b, index, pass);
      if (Event::current.type == EventType::Used) used = true;
    }
    if (ev.type == EventType::MouseUp) {
      // This waits until every behaviour has had its MouseUp pass, because a button needs the hot
      // control in that pass to report its press.
      s.mouseHeld = false;
      GUIUtility::hotControl = 0;   // a press whose control was not drawn at the release ends here
    }
  }
  // The closing round: a layout and the repaint that records the display list.
  std::vector<Behaviour*> order = Ordered(behaviours, false);
  // Recording goes into a separate list, so queries made from within an OnGUI still see the
  // complete previous repaint.
  s.building.Clear();
  s.building.width = Screen::width;
  s.building.height = Screen::height;
  s.repainting = true;
  s.focusDrawn = false;
  for (size_t i = 0; i < order.size(); ++i) {
    Behaviour* b = order[i];
    if (!Live(b)) continue;
    Event layout;
    layout.type = EventType::Layout;
    layout.mousePosition = s.mouse;
    if (b->useGUILayout) RunPass(b, static_cast<int>(i), layout);
    Event repaint = layout;
    repaint.type = EventType::Repaint;
    RunPass(b, static_cast<int>(i), repaint);
  }
  s.repainting = false;
  if (GUIUtility::keyboardControl != 0 && !s.focusDrawn) {   // the focused field is gone: so is the focus
    GUIUtility::keyboardControl = 0;
    if (s.textInputHook) s.textInputHook(false);
  }
  // After the swap the old list becomes the next recording buffer and is cleared, which ends the
  // life of item pointers handed out by the Find functions before this call.
  std::swap(s.last, s.building);
  s.building.Clear();
  Event::current = Event{};
  GUI::matrix = Matrix4x4::identity();
  GUI::color = GUI::contentColor = GUI::backgroundColor = Color::white();
}

void Install() {
  // The events are fetched inside the lambda, when the frame loop calls it, so each frame gets its
  // own events and not those present at installation.
  FrameLoop::SetGuiRunner([](const std::vector<Behaviour*>& behaviours) { RunPasses(behaviours, Input::frameEvents()); });
}

void SetTextInputHook(std::function<void(bool)> hook) { S().textInputHook = std::move(hook); }

// Layout passes count too: two behaviours with useGUILayout on and one event give 2 × 2 passes for
// the event and 2 × 2 for the closing round, 8 in all.
int lastPassCount() { return S().passCount; }

// The text input hook stays installed, and it isn't told about the focus being cleared here.
void Reset() {
  State& s = S();
  s.building.Clear();
  s.last = DisplayList{};
  s.depths.clear();
  s.serials.clear();
  s.nextSerial = 1;
  s.scrollContent.clear();
  s.dragStart.clear();
  s.dragScroll.clear();
  s.mouse = {};
  s.mouseHeld = false;
  s.passCount = 0;
  GUIUtility::hotControl = 0;
  GUIUtility::keyboardControl = 0;
  Event::current = Event{};
  GUI::color = GUI::contentColor = GUI::backgroundColor = Color::white();
  GUI::matrix = Matrix4x4::identity();
  GUI::depth = 0;
  GUI::skin = nullptr;
  // Assigning into the existing object keeps references and pointers to the default skin usable,
  // while its built-in styles and custom style map are replaced.
  GUISkin::Default() = GUISkin();   // undo what earlier code set on the default skin
}

const DisplayList& LastDisplayList() { return S().last; }

// The pointer leads into the last display list, so use it before the next RunPasses or Reset. An
// empty substring matches the first item.
const DrawItem* FindText(const std::string& substring) {
  for (const auto& item : S().last.items)
    if (item.plainText.find(substring) != std::string::npos) return &item;
  return nullptr;
}

const DrawItem* FindButtonByText(const std::string& substring) {
  for (const auto& item : S().last.items) {
    bool pressable = item.kind == DrawItem::Kind::Button || item.kind == DrawItem::Kind::RepeatButton ||
                     item.kind == DrawItem::Kind::Toggle;
    if (pressable && item.plainText.find(substring) != std::string::npos) return &item;
  }
  return nullptr;
}

const DrawItem* FindByStyle(const std::string& styleName) {
  for (const auto& item : S().last.items)
    if (item.styleName == styleName) return &item;
  return nullptr;
}

std::vector<const DrawItem*> FindAllByStyle(const std::string& styleName) {
  std::vector<const DrawItem*> out;
  for (const auto& item : S().last.items)
    if (item.styleName == styleName) out.push_back(&item);
  return out;
}

}  // namespace GUI

}  // namespace engine
