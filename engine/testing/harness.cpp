// The harness drives the same frame loop the desktop program runs.
#include "engine/testing/harness.h"

#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/gui/gui.h"
#include "engine/loop/loop.h"
#include "engine/routine/routine.h"
#include "engine/scene/scene.h"
#include "engine/scenes/scenes.h"
#include "engine/store/store.h"

namespace engine {

// Puts the engine's global state back to a clean start and drives its frame loop by hand. A
// Harness resets on construction, then installs its own clock, screen size and random seed; its
// destructor resets again and drops the clock. Because that state is shared, a second live harness
// would wipe the first one's. Feeding input runs no frame by itself: Tap, Back and Menu add
// frames, while the touch calls and Tilt leave that to the test.
void ResetEngineForTests() {
  StopAllRoutines();
  World::Get().Clear();
  SceneManager::Reset();
  DrainMainThreadQueue();
  Input::Reset();
  Time::Reset();
  Application::ResetForTests();
  FrameLoop::ResetForTests();
  GUI::Reset();
  // UseMemory goes first because it commits and closes any open file; DeleteAll then empties the
  // memory store, not the file.
  PlayerPrefs::UseMemory();
  PlayerPrefs::DeleteAll();
}

Harness::Harness() : Harness(Options{}) {}

Harness::Harness(Options options) : options_(options), clock_(std::make_shared<ManualClock>(options.start)) {
  SetLogQuiet(true);
  ResetEngineForTests();
  SetClock(clock_);
  Screen::width = options.width;
  Screen::height = options.height;
  Screen::refreshRate = 60;
  Random::SeedAll(options.seed);
  GUI::Install();
}

Harness::~Harness() {
  ResetEngineForTests();
  SetClock(nullptr);
}

void Harness::Frame() { Frame(options_.frameSeconds); }

void Harness::Frame(float seconds) {
  clock_->Advance(seconds);
  FrameLoop::Frame(seconds);
}

void Harness::Frames(int count) {
  for (int i = 0; i < count; ++i) Frame();
}

void Harness::Run(float seconds) {
  // Rounds to the nearest frame count: 0.03 s at 1/60 s is 1.8 + 0.5, cut to 2. Zero still runs
  // one frame.
  int frames = static_cast<int>(seconds / options_.frameSeconds + 0.5f);
  Frames(frames < 1 ? 1 : frames);
}

void Harness::Tap(float x, float y) {
  Input::FeedPointerDown(0, {x, y});
  Frame();
  Input::FeedPointerUp(0, {x, y});
  Frame();
}

void Harness::TouchDown(int finger, float x, float y) { Input::FeedPointerDown(finger, {x, y}); }
void Harness::TouchMove(int finger, float x, float y) { Input::FeedPointerMove(finger, {x, y}); }
void Harness::TouchUp(int finger, float x, float y) { Input::FeedPointerUp(finger, {x, y}); }

void Harness::Back() {
  Input::FeedKey(KeyCode::Escape);
  Frame();
}

void Harness::Menu() {
  Input::FeedKey(KeyCode::Menu);
  Frame();
}

void Harness::Tilt(Vector3 g) { Input::SetAcceleration(g); }

}  // namespace engine
