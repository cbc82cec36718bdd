// The frame loop and the application hooks.
#include "engine/loop/loop.h"

#include "engine/core/main_thread.h"
#include "engine/input/input.h"
#include "engine/routine/routine.h"
#include "engine/scene/scene.h"
#include "engine/scenes/scenes.h"
#include "engine/time/time.h"

namespace engine {
namespace {
struct AppState {
  bool quit = false;
  bool quitNotified = false;
  bool paused = false;
  std::function<NetworkReachability()> reachability;
  std::vector<std::function<void(bool)>> pauseListeners;
  std::vector<std::function<void()>> quitListeners;
  FrameLoop::GuiRunner gui;
  std::vector<std::function<void()>> frameHooks;
  double fixedAccumulator = 0;     // scaled time not yet stepped through, under one step once the steps ran
  std::vector<Behaviour*> phase;   // the behaviours of the running phase, reused from frame to frame
};
AppState& A() {
  static AppState s;
  return s;
}

// Calls `call` on every behaviour that exists when the phase begins and is still live, active, enabled
// and started when its turn comes. Objects are freed only at the end of a frame, so the snapshot's
// pointers stay valid through the phase; one destroyed earlier in the phase is skipped.
template <class F>
void ForEachLive(F call) {
  std::vector<Behaviour*>& list = A().phase;
  World::Get().SnapshotBehaviours(list);
  for (Behaviour* b : list) {
    // isActiveAndEnabled and started, spelt out: this runs for every behaviour twice a frame.
    if (!b->started() || !b->enabled()) continue;
    GameObject* o = b->gameObject();
    if (!o || o->destroyed() || !o->activeInHierarchy()) continue;
    call(b);
  }
}
}  // namespace

int FrameLoop::maxFixedStepsPerFrame = 8;

void Application::Quit() { A().quit = true; }
bool Application::quitRequested() { return A().quit; }

NetworkReachability Application::internetReachability() {
  return A().reachability ? A().reachability() : NetworkReachability::NotReachable;
}
void Application::SetReachabilityProvider(std::function<NetworkReachability()> provider) {
  A().reachability = std::move(provider);
}

void Application::Pause(bool paused) {
  if (A().paused == paused) return;
  A().paused = paused;
  for (auto& l : A().pauseListeners) l(paused);
  for (Behaviour* b : World::Get().Behaviours())
    if (b->isActiveAndEnabled()) b->OnApplicationPause(paused);
}

void Application::OnPause(std::function<void(bool)> listener) { A().pauseListeners.push_back(std::move(listener)); }
void Application::OnQuit(std::function<void()> listener) { A().quitListeners.push_back(std::move(listener)); }

void Application::NotifyQuit() {
  if (A().quitNotified) return;
  A().quitNotified = true;
  for (auto& l : A().quitListeners) l();
}

void Application::ResetForTests() {
  A().quit = A().quitNotified = A().paused = false;
  A().fixedAccumulator = 0;
  targetFrameRate = -1;
}

void FrameLoop::SetGuiRunner(GuiRunner runner) { A().gui = std::move(runner); }
void FrameLoop::AddFrameHook(std::function<void()> hook) { A().frameHooks.push_back(std::move(hook)); }
void FrameLoop::ResetForTests() { A().fixedAccumulator = 0; }

void FrameLoop::Frame(float realDt) {
  World& world = World::Get();
  if (realDt < 0) realDt = 0;
  float stepDt = realDt > Time::maximumDeltaTime ? Time::maximumDeltaTime : realDt;

  Input::BeginFrame(realDt);
  DrainMainThreadQueue();
  for (auto& hook : A().frameHooks) hook();

  Time::unscaledDeltaTime = realDt;
  Time::realtimeSinceStartup += realDt;
  float scale = Time::timeScale < 0 ? 0 : Time::timeScale;
  float dt = stepDt * scale;
  const double frameEnd = Time::time + dt;

  world.RunPendingStarts();

  // Fixed steps due on scaled time: at speed 0.04 they come 25 times less often. A step's time is the
  // frame's end less what is left to step: a moment of the one scaled clock, never drifting from it,
  // and moving on also through the steps dropped after a stall.
  A().fixedAccumulator += dt;
  int steps = 0;
  while (A().fixedAccumulator >= Time::fixedDeltaTime && Time::fixedDeltaTime > 0) {
    A().fixedAccumulator -= Time::fixedDeltaTime;
    Time::fixedTime = frameEnd - A().fixedAccumulator;
    if (steps >= maxFixedStepsPerFrame) continue;  // drop what cannot be caught up
    ++steps;
    Time::time = Time::fixedTime;
    Time::deltaTime = Time::fixedDeltaTime;
    Time::inFixedTimeStep = true;
    ForEachLive([](Behaviour* b) { if (b->hasFixedUpdate()) b->FixedUpdate(); });
    Time::inFixedTimeStep = false;
    world.RunPendingStarts();
  }

  Time::time = frameEnd;
  Time::timeSinceLevelLoad += dt;
  Time::deltaTime = dt;

  ForEachLive([](Behaviour* b) { if (b->hasUpdate()) b->Update(); });
  RunDueRoutines();
  world.DestroyDue(Time::time);
  if (A().gui) A().gui(world.Behaviours());
  RunEndOfFrameRoutines();

  world.FlushDestroyed();
  SceneManager::ProcessPendingLoad();
  world.RunPendingStarts();
  ++Time::frameCount;
  if (A().quit) Application::NotifyQuit();
}

}  // namespace engine
