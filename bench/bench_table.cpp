// The table's cost: one whole round through the frame loop at the engine's step (stake, deal, settle,
// end of round and clear, hurried by taps as a player would), and building and shuffling an 8-deck shoe.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/input/input.h"
#include "engine/loop/loop.h"
#include "engine/scene/scene.h"
#include "engine/scenes/scenes.h"
#include "engine/store/store.h"
#include "engine/testing/harness.h"
#include "engine/time/time.h"
#include "table/card.h"
#include "table/deck.h"
#include "table/table_keys.h"
#include "table/table_scene.h"
#include "table/table_services.h"

namespace {

class QuietServices : public TableServices {
 public:
  void SendAnalytics(const std::string&, const std::string&, const std::string&, int64_t) override {}
  bool IsSignedIn() override { return false; }
  void ReportProgress(const std::string&) override {}
  void ReportScore(const std::string&, int64_t) override {}
};

Deck* StartTable(engine::Harness& h) {
  TableServices::Set(std::make_shared<QuietServices>());
  engine::PlayerPrefs::SetInt(keys::Cash, 2000000000);
  engine::PlayerPrefs::SetInt(keys::TotalRound, 100);
  engine::PlayerPrefs::SetInt(keys::HelpDisabled, 1);
  engine::PlayerPrefs::SetInt(keys::DeckCount, 8);
  RegisterTableScene();
  engine::SceneManager::LoadNow("Table");
  h.Frame(engine::Time::fixedDeltaTime);
  return engine::FindWithTag("deck")->GetComponent<Deck>();
}

}  // namespace

static void BM_RoundThroughTheFrameLoop(benchmark::State& state) {
  engine::Harness h;
  Deck* deck = StartTable(h);
  const float step = engine::Time::fixedDeltaTime;
  bool down = false;
  int64_t frames = 0;
  for (auto _ : state) {
    deck->selectedBetCircle = Deck::Banker;
    deck->PlaceAmount(100);
    deck->CommitRound();
    bool settled = false;
    while (!(settled && !deck->betMade && !deck->resetting && !deck->clear)) {
      if (down) engine::Input::FeedPointerUp(0, {360, 640});
      else engine::Input::FeedPointerDown(0, {360, 640});
      down = !down;
      h.Frame(step);
      ++frames;
      settled |= deck->outcomeDisplayed;
    }
  }
  state.counters["frames/round"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
  TableServices::Set(nullptr);
}
BENCHMARK(BM_RoundThroughTheFrameLoop)->Unit(benchmark::kMicrosecond);

static void BM_ShoeBuildAndShuffle(benchmark::State& state) {
  engine::Harness h;
  Deck* deck = StartTable(h);
  for (auto _ : state) {
    deck->FillShoe(BuiltInCardTemplates());
    deck->Shuffle();
    benchmark::DoNotOptimize(deck->deck.data());
  }
  TableServices::Set(nullptr);
}
BENCHMARK(BM_ShoeBuildAndShuffle)->Unit(benchmark::kMicrosecond);
