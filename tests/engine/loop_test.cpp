// The frame loop, routines, objects and scene loads as the game relies on them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/loop/loop.h"
#include "engine/routine/routine.h"
#include "engine/scene/scene.h"
#include "engine/scenes/scenes.h"
#include "engine/testing/harness.h"
#include "engine/time/time.h"

using namespace engine;

namespace {
std::vector<std::string> trace;

// Records its callbacks; starts a routine that waits one of each kind of wait.
class Recorder : public Behaviour {
 public:
  std::string id = "r";
  void Awake() override { trace.push_back(id + ".Awake"); }
  void Start() override { trace.push_back(id + ".Start"); }
  void FixedUpdate() override { trace.push_back(id + ".Fixed"); }
  void Update() override { trace.push_back(id + ".Update"); }
  void OnGUI() override { trace.push_back(id + ".GUI"); }
  void OnLevelWasLoaded(int level) override { trace.push_back(id + ".Loaded" + std::to_string(level)); }
};

Routine EndOfFrameThenNext(std::vector<std::string>* log) {
  log->push_back("first part");
  co_await WaitForEndOfFrame{};
  log->push_back("end of frame");
  co_await NextFrame{};
  log->push_back("next frame");
}

Routine WaitSeconds(float s, bool* done) {
  co_await WaitForSeconds{s};
  *done = true;
}

Routine Outer(Behaviour* owner, std::vector<std::string>* log);
Routine Inner(std::vector<std::string>* log) {
  log->push_back("inner");
  co_await NextFrame{};
  log->push_back("inner resumed");
}
Routine Outer(Behaviour* owner, std::vector<std::string>* log) {
  log->push_back("outer");
  StartCoroutine(owner, Inner(log));
  log->push_back("outer after start");
  co_return;
}

struct Counter : Behaviour {
  int fixed = 0;
  void FixedUpdate() override { ++fixed; }
};
}  // namespace

TEST(FrameLoop, CallbacksRunInTheDocumentedOrder) {
  Harness h;
  trace.clear();
  FrameLoop::SetGuiRunner([](const std::vector<Behaviour*>& list) {
    for (Behaviour* b : list) b->OnGUI();
  });
  GameObject* obj = World::Get().Create("rec");
  obj->AddComponent<Recorder>();
  EXPECT_EQ(trace, (std::vector<std::string>{"r.Awake"}));  // Awake inside AddComponent
  trace.clear();
  h.Frame(0.02f);
  EXPECT_EQ(trace, (std::vector<std::string>{"r.Start", "r.Fixed", "r.Update", "r.GUI"}));
  FrameLoop::SetGuiRunner(nullptr);
}

TEST(FrameLoop, FixedStepsFollowScaledTime) {
  Harness h;
  auto* c = World::Get().Create("c")->AddComponent<Counter>();
  h.Frame(0.0f);  // Start
  for (int i = 0; i < 100; ++i) h.Frame(0.02f);
  EXPECT_NEAR(c->fixed, 100, 1);
  c->fixed = 0;
  Time::timeScale = 0.04f;  // behind the exit screen: 25 times fewer steps
  for (int i = 0; i < 250; ++i) h.Frame(0.02f);
  EXPECT_NEAR(c->fixed, 10, 1);
  c->fixed = 0;
  Time::timeScale = 0;
  for (int i = 0; i < 50; ++i) h.Frame(0.02f);
  EXPECT_EQ(c->fixed, 0);
}

TEST(FrameLoop, LongFrameCatchesUpAtMostTheCap) {
  Harness h;
  auto* c = World::Get().Create("c")->AddComponent<Counter>();
  h.Frame(0.0f);
  h.Frame(5.0f);  // a stall: clamped to the maximum frame time, then capped in steps
  EXPECT_LE(c->fixed, FrameLoop::maxFixedStepsPerFrame);
  EXPECT_GE(c->fixed, 1);
}

TEST(Routines, FirstPartRunsInsideStartAndWaitsResumeInPhase) {
  Harness h;
  auto* owner = World::Get().Create("o")->AddComponent<Recorder>();
  std::vector<std::string> log;
  StartCoroutine(owner, EndOfFrameThenNext(&log));
  EXPECT_EQ(log, (std::vector<std::string>{"first part"}));
  h.Frame();
  EXPECT_EQ(log.back(), "end of frame");
  h.Frame();
  EXPECT_EQ(log.back(), "next frame");
  EXPECT_EQ(ActiveRoutineCount(), 0);
}

TEST(Routines, WaitForSecondsUsesScaledTime) {
  Harness h;
  auto* owner = World::Get().Create("o")->AddComponent<Recorder>();
  bool done = false;
  StartCoroutine(owner, WaitSeconds(1.2f, &done));
  h.Run(1.1f);
  EXPECT_FALSE(done);
  h.Run(0.2f);
  EXPECT_TRUE(done);

  done = false;
  Time::timeScale = 0.5f;
  StartCoroutine(owner, WaitSeconds(1.0f, &done));
  h.Run(1.5f);
  EXPECT_FALSE(done);
  h.Run(0.6f);
  EXPECT_TRUE(done);
}

TEST(Routines, NestedStartsAndStopWithTheirObject) {
  Harness h;
  GameObject* obj = World::Get().Create("o");
  auto* owner = obj->AddComponent<Recorder>();
  std::vector<std::string> log;
  StartCoroutine(owner, Outer(owner, &log));
  EXPECT_EQ(log, (std::vector<std::string>{"outer", "inner", "outer after start"}));
  Destroy(obj);
  h.Frame();
  h.Frame();
  EXPECT_EQ(log.size(), 3u);  // the inner routine stopped with its object
  EXPECT_EQ(ActiveRoutineCount(), 0);
}

TEST(Objects, DelayedDestroyAndRefsTurnNull) {
  Harness h;
  GameObject* obj = World::Get().Create("chip");
  Ref<GameObject> ref(obj);
  Destroy(obj, 0.5f);
  h.Run(0.4f);
  EXPECT_TRUE(ref);
  h.Run(0.2f);
  EXPECT_FALSE(ref);
  EXPECT_EQ(World::Get().Find("chip"), nullptr);
}

TEST(Objects, MessagesByMethodNameReachHandlersAndOthersAreIgnored) {
  Harness h;
  GameObject* obj = World::Get().Create("deck");
  auto* r = obj->AddComponent<Recorder>();
  bool got = false;
  r->OnMessage("OnVideoFinished", [&](const MessageArg& a) { got = std::get<bool>(a); });
  obj->SendMessage("OnVideoFinished", true);
  obj->SendMessage("NobodyHandlesThis");  // ignored
  EXPECT_TRUE(got);
}

TEST(Objects, TagsTemplatesAndFindObjectsOfType) {
  Harness h;
  Template t = MakeTemplate("Chip", [](GameObject& o) {
    o.tag = "chip";
    o.AddComponent<Counter>();
  });
  GameObject* a = Instantiate(t, {1, 2, 0});
  Instantiate(t);
  EXPECT_EQ(a->name, "Chip(Clone)");
  EXPECT_EQ(a->transform()->position(), Vector3(1, 2, 0));
  EXPECT_EQ(FindWithTag("chip"), a);
  EXPECT_EQ(FindObjectsOfType<Counter>().size(), 2u);
  EXPECT_EQ(FindWithTag("nothing"), nullptr);
}

TEST(Scenes, LoadKeepsMarkedObjectsAndTellsThemTheIndex) {
  Harness h;
  trace.clear();
  SceneManager::Register("Start", 0, [] {
    GameObject* keep = World::Get().Create("services");
    keep->AddComponent<Recorder>()->id = "keep";
    DontDestroyOnLoad(keep);
    World::Get().Create("startOnly")->AddComponent<Recorder>()->id = "start";
  });
  SceneManager::Register("MainMenu", 1, [] {
    auto* a = World::Get().Create("lobby")->AddComponent<Recorder>();
    a->id = "lobby";
    auto* b = World::Get().Create("camera")->AddComponent<Recorder>();
    b->id = "camera";
  });
  SceneManager::LoadNow("Start");
  h.Frame();
  trace.clear();
  SceneManager::LoadScene("MainMenu");
  SceneManager::LoadScene("MainMenu");  // a repeat in the same frame loads once
  EXPECT_EQ(SceneManager::activeSceneName(), "Start");  // acts at the end of the frame
  h.Frame();
  EXPECT_EQ(SceneManager::activeSceneName(), "MainMenu");
  EXPECT_EQ(World::Get().Find("startOnly"), nullptr);
  EXPECT_NE(World::Get().Find("services"), nullptr);
  // Every Awake of the new scene comes before the kept objects hear of the load.
  std::vector<std::string> got;
  for (auto& t : trace)
    if (t.find("Awake") != std::string::npos || t.find("Loaded") != std::string::npos) got.push_back(t);
  EXPECT_EQ(got, (std::vector<std::string>{"lobby.Awake", "camera.Awake", "keep.Loaded1"}));
  int loads = 0;
  for (auto& t : trace) loads += t == "lobby.Awake";
  EXPECT_EQ(loads, 1);
}

TEST(Objects, DestroyFromOwnAwakeLeavesNoStart) {
  struct SelfDestroy : Behaviour {
    bool started = false;
    void Awake() override { Destroy(gameObject()); }
    void Start() override { started = true; }
  };
  Harness h;
  auto* s = World::Get().Create("dup")->AddComponent<SelfDestroy>();
  EXPECT_TRUE(s->gameObject()->destroyed());
  h.Frame();
  EXPECT_EQ(World::Get().Find("dup"), nullptr);
}

namespace {
Routine RecordFrameAfter(float seconds, int64_t* endFrame) {
  co_await WaitForSeconds{seconds};
  *endFrame = Time::frameCount;
}

// Starts the three kinds of timed wait when asked: a routine from a fixed step (as the table's
// end-of-round wait is), a routine from an Update, and a delayed destroy from an Update.
struct WaitProbe : Behaviour {
  static constexpr float kWait = 0.5f;
  bool armFixed = false, armUpdate = false;
  int64_t fixedStart = -1, fixedEnd = -1, updateStart = -1, updateEnd = -1, destroyStart = -1;
  Ref<GameObject> doomed;
  void FixedUpdate() override {
    if (!armFixed) return;
    armFixed = false;
    fixedStart = Time::frameCount;
    StartCoroutine(this, RecordFrameAfter(kWait, &fixedEnd));
  }
  void Update() override {
    if (!armUpdate) return;
    armUpdate = false;
    updateStart = Time::frameCount;
    StartCoroutine(this, RecordFrameAfter(kWait, &updateEnd));
    GameObject* o = World::Get().Create("doomed");
    doomed = Ref<GameObject>(o);
    destroyStart = Time::frameCount;
    Destroy(o, kWait);
  }
};

// Runs one round of the three waits at `hz` frames a second and returns their lengths in frames.
struct WaitLengths { int64_t fixed, update, destroy; };
WaitLengths MeasureWaits(Harness& h, WaitProbe* probe, float frame) {
  probe->armFixed = probe->armUpdate = true;
  probe->fixedEnd = probe->updateEnd = -1;
  int64_t destroyEnd = -1;
  for (int i = 0; i < 1000 && (probe->fixedEnd < 0 || probe->updateEnd < 0 || destroyEnd < 0); ++i) {
    h.Frame(frame);
    if (destroyEnd < 0 && !probe->doomed) destroyEnd = Time::frameCount;
  }
  return {probe->fixedEnd - probe->fixedStart, probe->updateEnd - probe->updateStart, destroyEnd - probe->destroyStart};
}
}  // namespace

// Days of play at 60 Hz and 144 Hz: the frame clock and the fixed clock advance and keep together, and a
// half-second wait of every kind keeps its length to the frame, wherever on the clock it starts.
TEST(FrameLoop, WaitsKeepTheirLengthOverDaysOfPlay) {
  for (int hz : {60, 144}) {
    SCOPED_TRACE(hz);
    Harness h;
    const float frame = 1.0f / static_cast<float>(hz);
    auto* probe = World::Get().Create("probe")->AddComponent<WaitProbe>();
    h.Frame(frame);
    const int64_t expected = static_cast<int64_t>(std::ceil(WaitProbe::kWait * hz));
    auto expectLengths = [&](const char* when) {
      WaitLengths w = MeasureWaits(h, probe, frame);
      EXPECT_NEAR(w.fixed, expected, 1) << when;
      EXPECT_NEAR(w.update, expected, 1) << when;
      EXPECT_NEAR(w.destroy, expected, 1) << when;
      EXPECT_GE(Time::time, Time::fixedTime) << when;
      EXPECT_LE(Time::time - Time::fixedTime, Time::fixedDeltaTime + 1e-6) << when;
    };
    expectLengths("at launch");
    // Two hours without a break, frame by frame: the clocks must not drift apart.
    for (int64_t i = 0; i < 2LL * 3600 * hz; ++i) h.Frame(frame);
    EXPECT_NEAR(Time::time, 7200.5, 0.1);
    expectLengths("after two hours");
    // Later days: the clocks are put forward as if the frames had run (beyond 2^19 s, where single
    // precision can no longer add a step), then run on frame by frame.
    for (double day : {3.0, 6.5, 30.0}) {
      Time::time = Time::fixedTime = day * 86400;
      h.Frame(frame);
      const double before = Time::time;
      for (int i = 0; i < hz; ++i) h.Frame(frame);
      EXPECT_NEAR(Time::time - before, 1.0, 1e-6) << "day " << day;
      expectLengths(("day " + std::to_string(day)).c_str());
    }
  }
}
