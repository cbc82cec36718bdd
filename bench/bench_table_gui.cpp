// The table GUI's cost: one GUI pass in the middle of a betting phase (rack, amounts, deal block,
// circles, top bar) with warm text caches, and a whole table frame at 720x1280 painted by the software
// renderer.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/bench_util.h"
#include "engine/gui/gui.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/scenes/scenes.h"
#include "engine/services/services.h"
#include "engine/store/store.h"
#include "engine/testing/harness.h"
#include "table/deck.h"
#include "table/table_keys.h"
#include "table/table_scene.h"
#include "table_gui/table_gui.h"

namespace {

// A table in its betting phase with chips on three spots.
Deck* StartBetting(engine::Harness& h) {
  engine::Services::InstallFakes().ads->available = false;
  table_gui::InstallTableGui();
  engine::PlayerPrefs::SetInt(keys::Cash, 250000);
  engine::PlayerPrefs::SetInt(keys::TotalRound, 100);
  engine::PlayerPrefs::SetInt(keys::HelpDisabled, 1);
  RegisterTableScene();
  engine::SceneManager::LoadNow("Table");
  h.Frame();
  Deck* deck = engine::FindWithTag("deck")->GetComponent<Deck>();
  for (int spot : {Deck::Player, Deck::Tie, Deck::PairBanker}) {
    deck->selectedBetCircle = spot;
    deck->PlaceAmount(1550);
  }
  h.Run(2);   // the rack grown in, the texts laid out once
  return deck;
}

}  // namespace

// The table's repaint pass as a frame runs it: its display list starts empty each time (a pass that
// appended to the last one's list would also measure a list growing without end).
static void BM_TableGuiPass(benchmark::State& state) {
  engine::Harness h;
  const std::vector<engine::Behaviour*> table{StartBetting(h)};
  for (auto _ : state) engine::GUI::RunPasses(table, {});
  engine::Services::ResetForTests();
}
BENCHMARK(BM_TableGuiPass)->Unit(benchmark::kMicrosecond);

static void BM_TableFrameWithSoftwareRendering(benchmark::State& state) {
  engine::Harness h;
  StartBetting(h);
  PaintFrames(state, h, 720, 1280);
  engine::Services::ResetForTests();
}
BENCHMARK(BM_TableFrameWithSoftwareRendering)->Unit(benchmark::kMillisecond);

