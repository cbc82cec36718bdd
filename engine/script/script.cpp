// Script parsing and playback through Input's feeding functions.
#include "engine/script/script.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/loop/loop.h"

namespace engine {
namespace {
// Turns one whole word into a number. stof stops at the first character it cannot use, so
// comparing the used length rejects "12px"; it throws on words such as "abc" or on overflow, and
// both become false. "inf" and "nan" do parse, hence the finite test. Only a written point makes a
// fraction: "1" is pixel 1, "1.0" is the full width or height, and "1.5" is a pixel position
// again.
bool ParseCoord(const std::string& t, float& v, bool& fraction) {
  try {
    size_t used = 0;
    v = std::stof(t, &used);
    if (used != t.size() || !std::isfinite(v)) return false;
  } catch (...) {
    return false;
  }
  fraction = t.find('.') != std::string::npos && v >= 0 && v <= 1;
  return true;
}
// For seconds and tilt, where a point has no special meaning, so the fraction flag is dropped.
// Negative values pass; callers that need a duration test the sign themselves.
bool ParseNumber(const std::string& t, float& v) {
  bool f;
  return ParseCoord(t, v, f);
}

// A script line as an error message shows it: at most 80 bytes, control bytes written as \xNN, so a
// binary file given as a script cannot flood or garble the terminal.
std::string ShownLine(const std::string& raw) { return LogSafe(raw, 80); }
}  // namespace

// Stops at the first bad line. The output then still holds the commands parsed before it, so
// callers must go by the return value; the error text is written only on failure.
bool ParseScript(const std::string& source, std::vector<ScriptCommand>& out, std::string& error) {
  // A byte-order mark that some editors put before UTF-8 text is not part of the first line.
  const bool bom = source.rfind("\xEF\xBB\xBF", 0) == 0;
  std::istringstream in(bom ? source.substr(3) : source);
  std::string raw;
  int lineNo = 0;
  out.clear();
  while (std::getline(in, raw)) {
    ++lineNo;
    // getline leaves the carriage return of a CRLF file, which would otherwise show up in the
    // quoted error line.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    std::istringstream words(raw);
    std::vector<std::string> w;
    for (std::string t; words >> t;) w.push_back(t);
    // A '#' counts only at the start of the first word. After a command it is an ordinary word:
    // "wait 1 # pause" fails the operand count.
    if (w.empty() || w[0][0] == '#') continue;
    ScriptCommand c{};
    c.line = lineNo;
    auto fail = [&](const std::string& why) {
      error = "script line " + std::to_string(lineNo) + ": " + why + ": \"" + ShownLine(raw) + "\"";
      return false;
    };
    const std::string& op = w[0];
    // Counts the operands after the command word. It has to be tested first in each condition,
    // since the short circuit is what keeps w[1] and later words in range.
    auto need = [&](size_t n) { return w.size() == n + 1; };
    if (op == "wait") {
      if (!need(1) || !ParseNumber(w[1], c.seconds) || c.seconds < 0) return fail("expected: wait SECONDS");
      c.kind = ScriptCommand::Kind::Wait;
    } else if (op == "tap") {
      if (!need(2) || !ParseCoord(w[1], c.a, c.fa) || !ParseCoord(w[2], c.b, c.fb)) return fail("expected: tap X Y");
      c.kind = ScriptCommand::Kind::Tap;
    } else if (op == "hold") {
      if (!need(3) || !ParseCoord(w[1], c.a, c.fa) || !ParseCoord(w[2], c.b, c.fb) || !ParseNumber(w[3], c.seconds) ||
          c.seconds < 0)
        return fail("expected: hold X Y SECONDS");
      c.kind = ScriptCommand::Kind::Hold;
    } else if (op == "swipe") {
      if (!need(5) || !ParseCoord(w[1], c.a, c.fa) || !ParseCoord(w[2], c.b, c.fb) || !ParseCoord(w[3], c.c, c.fc) ||
          !ParseCoord(w[4], c.d, c.fd) || !ParseNumber(w[5], c.seconds) || c.seconds < 0)
        return fail("expected: swipe X1 Y1 X2 Y2 SECONDS");
      c.kind = ScriptCommand::Kind::Swipe;
    } else if (op == "key") {
      if (!need(1) || (w[1] != "back" && w[1] != "menu")) return fail("expected: key back|menu");
      c.kind = ScriptCommand::Kind::Key;
      c.text = w[1];
    } else if (op == "tilt") {
      if (!need(3) || !ParseNumber(w[1], c.a) || !ParseNumber(w[2], c.b) || !ParseNumber(w[3], c.c))
        return fail("expected: tilt X Y Z");
      c.kind = ScriptCommand::Kind::Tilt;
    } else if (op == "screenshot") {
      if (!need(1)) return fail("expected: screenshot FILE.png");
      c.kind = ScriptCommand::Kind::Screenshot;
      c.text = w[1];
    } else if (op == "texts") {
      if (!need(1)) return fail("expected: texts FILE.txt");
      c.kind = ScriptCommand::Kind::Texts;
      c.text = w[1];
    } else if (op == "quit") {
      if (!need(0)) return fail("expected: quit");
      c.kind = ScriptCommand::Kind::Quit;
    } else {
      return fail("unknown command");
    }
    out.push_back(c);
  }
  return true;
}

// Fractions are resolved during playback, against the screen size at that moment: 0.5 on a screen
// 1280 wide gives 640.
Vector2 ScriptPlayer::Point(float x, bool fx, float y, bool fy) const {
  return {fx ? x * Screen::width : x, fy ? y * Screen::height : y};
}

// Works in a fixed order: a tap's release, then a running wait or gesture, then new commands until
// one of them ends the frame.
void ScriptPlayer::BeforeFrame(float dt) {
  if (releaseIn_ >= 0 && releaseIn_-- == 0) {
    Input::FeedPointerUp(0, tapPoint_);
    releaseIn_ = -1;
    return;  // one input change per frame keeps taps distinct
  }
  if (releaseIn_ >= 0) return;
  // The frame that starts a wait takes nothing off it. With dt 0.02, "wait 0.05" leaves 0.03,
  // 0.01, then -0.01, and the next command starts in that third later frame. The overshoot is not
  // carried into the next wait.
  if (waitLeft_ > 0 || inGesture_) {
    waitLeft_ -= dt;
    if (inGesture_) {
      // next_ was advanced when the gesture began, so the running command is the one before it.
      const ScriptCommand& c = commands_[next_ - 1];
      gestureTime_ += dt;
      // Progress from 0 to 1, clamped so a long frame cannot overshoot the target. A swipe from x
      // 100 to 300 over 1 second is at 150 after 0.25 seconds.
      float t = c.seconds > 0 ? Mathf::Clamp01(gestureTime_ / c.seconds) : 1;
      Vector2 from = Point(c.a, c.fa, c.b, c.fb);
      Vector2 to = c.kind == ScriptCommand::Kind::Swipe ? Point(c.c, c.fc, c.d, c.fd) : from;
      Vector2 p = from + (to - from) * t;
      // The last step sends only the release, which carries the end position itself. The return
      // below keeps the next command out of this frame.
      if (waitLeft_ <= 0) {
        Input::FeedPointerUp(0, p);
        inGesture_ = false;
      } else if (c.kind == ScriptCommand::Kind::Swipe) {
        Input::FeedPointerMove(0, p);
      }
      return;
    }
    if (waitLeft_ > 0) return;
  }
  // Tilts and zero waits fall through to the next command in the same frame; the other kinds
  // return.
  while (next_ < commands_.size()) {
    const ScriptCommand& c = commands_[next_++];
    switch (c.kind) {
      case ScriptCommand::Kind::Wait:
        waitLeft_ = c.seconds;
        if (waitLeft_ > 0) return;
        break;
      case ScriptCommand::Kind::Tap:
        tapPoint_ = Point(c.a, c.fa, c.b, c.fb);
        Input::FeedPointerDown(0, tapPoint_);
        // Zero means the next call releases the tap, so the press lasts for one frame.
        releaseIn_ = 0;
        return;
      case ScriptCommand::Kind::Hold:
      case ScriptCommand::Kind::Swipe:
        Input::FeedPointerDown(0, Point(c.a, c.fa, c.b, c.fb));
        inGesture_ = true;
        gestureTime_ = 0;
        // A zero-second gesture still gets its press and release in separate frames, as the tiny
        // remainder runs out on the next ordinary dt.
        waitLeft_ = c.seconds > 0 ? c.seconds : 1e-6f;
        return;
      case ScriptCommand::Kind::Key:
        Input::FeedKey(c.text == "back" ? KeyCode::Escape : KeyCode::Menu);
        return;
      case ScriptCommand::Kind::Tilt:
        Input::SetAcceleration({c.a, c.b, c.c});
        break;
      case ScriptCommand::Kind::Screenshot:
      case ScriptCommand::Kind::Texts:
        // Kept for AfterFrame, once the frame is drawn. Returning here stops later commands from
        // changing the picture being recorded.
        pendingRecords_.push_back(c);
        return;
      case ScriptCommand::Kind::Quit:
        // Only raises a flag; a further BeforeFrame call would carry on with the commands after
        // the quit.
        quit_ = true;
        return;
    }
  }
}

void ScriptPlayer::AfterFrame(const std::function<void(const std::string&)>& screenshot,
                              const std::function<void(const std::string&)>& texts) {
  for (const ScriptCommand& c : pendingRecords_) {
    // An empty callback skips its record, and the list is still cleared, so finished() is not held
    // up.
    const auto& record = c.kind == ScriptCommand::Kind::Texts ? texts : screenshot;
    if (record) record(c.text);
  }
  pendingRecords_.clear();
}

// Having started the last command is not enough: a final tap still owes its release, and a wait,
// gesture or record may be outstanding.
bool ScriptPlayer::finished() const {
  return next_ >= commands_.size() && waitLeft_ <= 0 && !inGesture_ && releaseIn_ < 0 && pendingRecords_.empty();
}

}  // namespace engine
