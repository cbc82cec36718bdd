// The desktop program's own figures: a software-rendered 720x1280 frame of the demo scene, and the
// time from starting the program to its first drawn frame of the demo scene and of the table (a
// headless run of one frame with a screenshot, process start and font loading included).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_util.h"

#include "app/demo_scene.h"
#include "engine/backend/software_renderer.h"
#include "engine/gui/gui.h"
#include "engine/scenes/scenes.h"
#include "engine/testing/harness.h"

using namespace engine;

static void BM_DemoFrameSoftwareRendered(benchmark::State& state) {
  Harness h;
  RegisterDemoScene();
  SceneManager::LoadNow("Demo");
  h.Frames(3);
  SoftwareRenderer renderer;
  Texture target(720, 1280);
  for (auto _ : state) {
    h.Frame();
    renderer.Render(GUI::LastDisplayList(), target);
  }
}
BENCHMARK(BM_DemoFrameSoftwareRendered)->Unit(benchmark::kMillisecond)->UseRealTime();

// Runs the program into `scene` for one frame with a screenshot, once per iteration.
static void LaunchToFirstDrawnFrame(benchmark::State& state, const char* scene) {
  const ScratchFolder dir("corvelle-bench");
  if (!dir.made()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string shot = dir.path() + "/first.png";
  for (auto _ : state) {
    if (!RunCorvelleOnce({"--headless", "--data-dir", dir.path(), "--scene", scene, "--frames", "1", "--screenshot", shot}))
      state.SkipWithError("the program failed");
  }
}

static void BM_StartUpToFirstDrawnFrame(benchmark::State& state) { LaunchToFirstDrawnFrame(state, "Demo"); }
BENCHMARK(BM_StartUpToFirstDrawnFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

static void BM_LaunchToFirstDrawnTableFrame(benchmark::State& state) { LaunchToFirstDrawnFrame(state, "Table"); }
BENCHMARK(BM_LaunchToFirstDrawnTableFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
