// Timed input scripts for the desktop program and end-to-end tests. One command a line:
//   wait S | tap X Y | hold X Y S | swipe X1 Y1 X2 Y2 S | key back|menu | tilt X Y Z | screenshot FILE.png |
//   texts FILE.txt | quit
// X and Y are pixels from the top-left, or fractions of the screen when written with a point and at most 1
// ("0.5"). Blank lines, lines starting with '#' and a leading UTF-8 byte-order mark are skipped. The script
// feeds the same input path as a person's mouse and keys.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/core.h"

namespace engine {

struct ScriptCommand {
  enum class Kind { Wait, Tap, Hold, Swipe, Key, Tilt, Screenshot, Texts, Quit } kind;
  float a = 0, b = 0, c = 0, d = 0;   // coordinates or tilt
  bool fa = false, fb = false, fc = false, fd = false;  // coordinate given as a fraction
  float seconds = 0;
  std::string text;                   // key name or file
  int line = 0;
};

// Parses a script; false with a message naming the line on the first bad line.
bool ParseScript(const std::string& source, std::vector<ScriptCommand>& out, std::string& error);

class ScriptPlayer {
 public:
  explicit ScriptPlayer(std::vector<ScriptCommand> commands) : commands_(std::move(commands)) {}
  // Called once per frame before the frame runs: feeds the input that is due.
  void BeforeFrame(float dt);
  // Called once per frame after it was drawn: writes the screenshots and the lists of drawn texts that
  // are due, each to its file.
  void AfterFrame(const std::function<void(const std::string&)>& screenshot,
                  const std::function<void(const std::string&)>& texts = {});
  bool finished() const;              // every command done
  bool quitAsked() const { return quit_; }
 private:
  Vector2 Point(float x, bool fx, float y, bool fy) const;
  std::vector<ScriptCommand> commands_;
  size_t next_ = 0;
  double waitLeft_ = 0;               // current wait / hold / swipe time left (double: hours-long waits keep their length)
  bool inGesture_ = false;
  float gestureTime_ = 0;
  int releaseIn_ = -1;                // frames until a tap's release
  Vector2 tapPoint_;
  std::vector<ScriptCommand> pendingRecords_;   // screenshots and text lists due after this frame
  bool quit_ = false;
};

}  // namespace engine
