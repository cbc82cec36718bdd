// Input state: fed events are queued and turned into this frame's touches, keys and GUI events.
#include "engine/input/input.h"

#include <algorithm>
#include <mutex>

#include "engine/loop/loop.h"

namespace engine {
namespace {
// Turns raw pointer, key and text feeds into a per-frame snapshot. The Feed methods append to a
// queue in one shared static state; BeginFrame takes that queue, replays it in order over the held
// touches and publishes the touches, keys and GUI events. The query methods read that state, so
// the results stand until the next BeginFrame. Finger 0 also drives mouse button 0. Nothing here
// locks, so feeding, BeginFrame and the queries must not overlap on different threads.
struct Fed {
  enum class Kind { Down, Move, Up, Key, Text } kind;
  int finger = 0;
  Vector2 guiPos;
  bool canceled = false;
  KeyCode key = KeyCode::None;
  std::string text;
};

struct TouchState {
  Touch touch;
  bool changedThisFrame = false;
  float sinceChange = 0;
  Vector2 lastGuiPos;
};

struct State {
  std::vector<Fed> fed;
  std::vector<TouchState> active;       // touches being held, plus those that ended this frame
  std::vector<Touch> touches;
  std::vector<InputEvent> events;
  std::vector<KeyCode> keysDown;
  // mouseHeld lasts across frames; the other two flags are cleared by each BeginFrame, and a quick
  // tap can set both in one frame.
  bool mouseHeld = false, mouseDown = false, mouseUp = false;
  Vector2 mouseGui;
  Vector3 acceleration{0, 0, -1};
};
State& St() {
  static State s;
  return s;
}

// Flips y between the two systems: with a height of 1280, GUI y 100 becomes 1180.
Vector2 ToScreen(Vector2 gui) { return {gui.x, static_cast<float>(Screen::height) - gui.y}; }
}  // namespace

bool Input::multiTouchEnabled = true;

int Input::touchCount() { return static_cast<int>(St().touches.size()); }
// A bad index gives a default Touch, whose phase is Began and finger 0, so check touchCount first.
Touch Input::GetTouch(int index) {
  if (index < 0 || index >= touchCount()) return {};
  return St().touches[index];
}
// The vector is refilled by the next BeginFrame; copy what must last longer.
const std::vector<Touch>& Input::touches() { return St().touches; }
bool Input::GetMouseButton(int button) { return button == 0 && St().mouseHeld; }
bool Input::GetMouseButtonDown(int button) { return button == 0 && St().mouseDown; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && St().mouseUp; }
Vector3 Input::mousePosition() { Vector2 p = ToScreen(St().mouseGui); return {p.x, p.y, 0}; }
Vector3 Input::acceleration() { return St().acceleration; }
bool Input::GetKeyDown(KeyCode key) {
  auto& k = St().keysDown;
  return std::find(k.begin(), k.end(), key) != k.end();
}
const std::vector<InputEvent>& Input::frameEvents() { return St().events; }

void Input::FeedPointerDown(int finger, Vector2 guiPos) { St().fed.push_back({Fed::Kind::Down, finger, guiPos}); }
void Input::FeedPointerMove(int finger, Vector2 guiPos) { St().fed.push_back({Fed::Kind::Move, finger, guiPos}); }
void Input::FeedPointerUp(int finger, Vector2 guiPos, bool canceled) {
  St().fed.push_back({Fed::Kind::Up, finger, guiPos, canceled});
}
void Input::FeedKey(KeyCode key) {
  Fed f{Fed::Kind::Key};
  f.key = key;
  St().fed.push_back(f);
}
void Input::FeedText(const std::string& utf8) {
  Fed f{Fed::Kind::Text};
  f.text = utf8;
  St().fed.push_back(f);
}
// Skips the queue: the new value is readable at once.
void Input::SetAcceleration(Vector3 g) { St().acceleration = g; }

// The frame loop passes real time, before its cap and time scale, so touch timing ignores slow
// motion.
void Input::BeginFrame(float dt) {
  State& s = St();
  // Touches that ended last frame leave; the rest become stationary until they move.
  std::erase_if(s.active, [](const TouchState& t) {
    return t.touch.phase == TouchPhase::Ended || t.touch.phase == TouchPhase::Canceled;
  });
  for (auto& t : s.active) {
    t.changedThisFrame = false;
    // Added before the replay, so the current frame counts: a touch that moves, rests one frame
    // and moves again at 0.016 s a frame reports 0.032.
    t.sinceChange += dt;
    t.touch.phase = TouchPhase::Stationary;
    t.touch.deltaPosition = {};
  }
  s.events.clear();
  s.keysDown.clear();
  s.mouseDown = s.mouseUp = false;

  // Ended touches are passed over, so a finger lifted and pressed again within one frame gets a
  // second entry.
  auto find = [&](int finger) -> TouchState* {
    for (auto& t : s.active)
      if (t.touch.fingerId == finger && t.touch.phase != TouchPhase::Ended && t.touch.phase != TouchPhase::Canceled)
        return &t;
    return nullptr;
  };
  auto stamp = [&](TouchState& t) {
    // The time step is the time since the touch last changed; 0 if it changed earlier this frame.
    t.touch.deltaTime = t.changedThisFrame ? 0 : t.sinceChange;
    t.sinceChange = 0;
    t.changedThisFrame = true;
  };

  std::vector<Fed> fed;
  fed.swap(s.fed);
  for (Fed& f : fed) {
    switch (f.kind) {
      case Fed::Kind::Down: {
        // A repeated Down for a held finger is dropped whole, with no event.
        if (find(f.finger)) break;
        TouchState t;
        t.touch.fingerId = f.finger;
        t.touch.phase = TouchPhase::Began;
        t.touch.position = ToScreen(f.guiPos);
        t.lastGuiPos = f.guiPos;
        t.changedThisFrame = true;
        t.touch.deltaTime = 0;
        s.active.push_back(t);
        if (f.finger == 0) { s.mouseHeld = true; s.mouseDown = true; s.mouseGui = f.guiPos; }
        s.events.push_back({InputEvent::Type::MouseDown, f.guiPos});
        break;
      }
      case Fed::Kind::Move: {
        // Done before the lookup, so a pointer moving with no button held still updates
        // mousePosition.
        if (f.finger == 0) s.mouseGui = f.guiPos;
        TouchState* t = find(f.finger);
        if (!t) break;
        Vector2 p = ToScreen(f.guiPos);
        // Moves within a frame add up: x going 10, 14, 20 gives 4 + 6 = 10.
        t->touch.deltaPosition = t->touch.deltaPosition + (p - t->touch.position);
        t->touch.position = p;
        // Began is kept, or a touch that lands and moves in one frame would never be seen to
        // begin.
        if (t->touch.phase != TouchPhase::Began) t->touch.phase = TouchPhase::Moved;
        stamp(*t);
        t->lastGuiPos = f.guiPos;
        s.events.push_back({InputEvent::Type::MouseDrag, f.guiPos});
        break;
      }
      case Fed::Kind::Up: {
        TouchState* t = find(f.finger);
        // The button is released even when no touch matches, so it cannot stay held.
        if (f.finger == 0) { s.mouseHeld = false; s.mouseUp = true; s.mouseGui = f.guiPos; }
        if (!t) break;
        Vector2 p = ToScreen(f.guiPos);
        t->touch.deltaPosition = t->touch.deltaPosition + (p - t->touch.position);
        t->touch.position = p;
        stamp(*t);
        // A cancelled touch counts as ended.
        t->touch.phase = TouchPhase::Ended;
        // A tap that starts and ends in one frame shows only as Ended in touches, but the GUI
        // still gets both its events.
        s.events.push_back({InputEvent::Type::MouseUp, f.guiPos});
        break;
      }
      case Fed::Kind::Key:
        s.keysDown.push_back(f.key);
        // Carries the pointer position as of this point in the queue, so feed order matters.
        s.events.push_back({InputEvent::Type::KeyDown, s.mouseGui, f.key});
        break;
      case Fed::Kind::Text: {
        InputEvent e{InputEvent::Type::Text, s.mouseGui};
        e.text = f.text;
        s.events.push_back(e);
        break;
      }
    }
  }
  s.touches.clear();
  // Order is that of going down, and indices shift when an earlier touch leaves; follow a touch by
  // fingerId.
  for (auto& t : s.active) s.touches.push_back(t.touch);
}

// Also discards feeds not yet applied and restores the default acceleration.
void Input::Reset() { St() = State{}; }

}  // namespace engine
