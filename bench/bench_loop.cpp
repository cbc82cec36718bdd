// The frame loop's own cost with many behaviours.
#include <benchmark/benchmark.h>

#include "engine/loop/loop.h"
#include "engine/scene/scene.h"
#include "engine/testing/harness.h"

using namespace engine;

namespace {
// Times the frame loop over 500 behaviours whose callbacks only change a float, so calling them
// dominates the figure.
struct Spinner : Behaviour {
  float angle = 0;
  void Update() override { angle += 1; }
  void FixedUpdate() override { angle -= 0.5f; }
};
}  // namespace

static void BM_FrameWith500Behaviours(benchmark::State& state) {
  Harness h;
  for (int i = 0; i < 500; ++i) World::Get().Create("s")->AddComponent<Spinner>();
  // One frame ahead of the timing, so first-frame work stays out of the figure.
  h.Frame();
  for (auto _ : state) FrameLoop::Frame(1.0f / 60.0f);
}
BENCHMARK(BM_FrameWith500Behaviours);
