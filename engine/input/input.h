// Input: touches with phases (mouse is touch 0), the accelerometer, the Back and Menu keys, and the
// frame's input events for the GUI. The desktop window and the test harness feed it the same way.
#pragma once
#include <string>
#include <vector>

#include "engine/core/core.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vector2 position;        // pixels from the bottom-left corner, y up
  Vector2 deltaPosition;   // movement since the last frame
  float deltaTime = 0;     // time since the touch last changed; 0 when it changed this frame too
  int tapCount = 1;
};

enum class KeyCode { None, Escape, Menu, Return, Backspace, Left, Right, Up, Down, Space, Tab };

// One event for the GUI passes of a frame, in GUI coordinates (y down from the top-left).
struct InputEvent {
  enum class Type { MouseDown, MouseUp, MouseDrag, KeyDown, Text } type;
  Vector2 mousePosition;
  KeyCode key = KeyCode::None;
  std::string text;        // typed text (UTF-8) for Text events
};

class Input {
 public:
  // Queries (read during a frame).
  static int touchCount();
  static Touch GetTouch(int index);
  static const std::vector<Touch>& touches();
  static bool GetMouseButton(int button);        // held (button 0 = the primary pointer)
  static bool GetMouseButtonDown(int button);    // went down this frame
  static bool GetMouseButtonUp(int button);      // went up this frame
  static Vector3 mousePosition();                // pixels from the bottom-left corner, y up
  static Vector3 acceleration();                 // in g, device axes (flat on its back: (0, 0, -1))
  static bool GetKeyDown(KeyCode key);           // pressed this frame
  static const std::vector<InputEvent>& frameEvents();  // this frame's events for the GUI passes
  static bool multiTouchEnabled;

  // Feeding (window or harness), in GUI coordinates (y down); applied at the next BeginFrame.
  static void FeedPointerDown(int finger, Vector2 guiPos);
  static void FeedPointerMove(int finger, Vector2 guiPos);
  static void FeedPointerUp(int finger, Vector2 guiPos, bool canceled = false);
  static void FeedKey(KeyCode key);
  static void FeedText(const std::string& utf8);
  static void SetAcceleration(Vector3 g);

  // Loop internal: turns what was fed into this frame's touches and events.
  static void BeginFrame(float unscaledDt);
  static void Reset();
};

}  // namespace engine
