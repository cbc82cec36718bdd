// The test harness: the real engine with a manual clock, a memory store, seeded randomness and a
// fixed screen size; frames advance by hand and input is scripted the way a person would give it.
#pragma once
#include <memory>
#include <string>

#include "engine/core/core.h"
#include "engine/input/input.h"
#include "engine/time/time.h"

namespace engine {

class Harness {
 public:
  struct Options {
    int width = 720, height = 1280;
    DateTime start{2026, 3, 14, 12, 0, 0};
    uint64_t seed = 1;
    float frameSeconds = 1.0f / 60.0f;   // default length of one frame
  };
  Harness();
  explicit Harness(Options options);
  ~Harness();                            // clears every object, routine and scene registration
  Harness(const Harness&) = delete;

  void Frame();                          // one frame of the default length
  void Frame(float seconds);             // one frame of this length (the clock advances too)
  void Frames(int count);
  void Run(float seconds);               // frames of the default length until `seconds` have passed

  // Input in GUI coordinates (pixels from the top-left, y down).
  void Tap(float x, float y);            // down, one frame, up, one frame
  void TouchDown(int finger, float x, float y);
  void TouchMove(int finger, float x, float y);
  void TouchUp(int finger, float x, float y);
  void Back();                           // the Back key (Escape) and one frame
  void Menu();                           // the Menu key and one frame
  void Tilt(Vector3 g);                  // the accelerometer, from the next frame on

  ManualClock& clock() { return *clock_; }
  const Options& options() const { return options_; }
 private:
  Options options_;
  std::shared_ptr<ManualClock> clock_;
};

void ResetEngineForTests();              // what the harness does at start and end

}  // namespace engine
