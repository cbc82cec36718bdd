// The table's cost as corvelle-sim runs it: whole rounds through the frame loop at the engine's step
// (stakes placed, the deal committed, settled, the end of round and the clear, hurried by taps), with no
// GUI passes and no rendering; the peak memory of a 100,000-round run; building and shuffling a shoe.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/loop/loop.h"
#include "engine/render/render.h"
#include "engine/scene/scene.h"
#include "engine/scenes/scenes.h"
#include "engine/services/services.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "table/card.h"
#include "table/deck.h"
#include "table/table_keys.h"
#include "table/table_scene.h"

namespace {

// The table as the simulator sets it up, started once per program and shared by the benchmarks.
struct Table {
  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
  engine::FakeServices services;
  Deck* deck = nullptr;
  bool fingerDown = false;
  int64_t frames = 0;
  std::vector<engine::SpritePtr> pinned;   // the pieces' pictures, held like the simulator does

  Table() {
    engine::SetLogQuiet(true);
    engine::PlayerPrefs::UseMemory();
    engine::PlayerPrefs::HoldCommits(true);   // as the simulator: one commit, at the end
    engine::SetClock(clock);
    engine::Random::SeedAll(1);
    engine::Screen::width = 720;
    engine::Screen::height = 1280;
    services = engine::Services::InstallFakes();   // as the simulator: nobody signed in, no video
    services.ads->available = false;
    engine::PlayerPrefs::SetInt(keys::DeckCount, 8);
    engine::PlayerPrefs::SetInt(keys::HelpDisabled, 1);
    engine::PlayerPrefs::SetInt(keys::TotalRound, 2);
    engine::PlayerPrefs::SetInt(keys::Cash, 1000000);
    RegisterTableScene();
    engine::SceneManager::LoadNow("Table");
    Frame(false);
    deck = engine::FindWithTag("deck")->GetComponent<Deck>();
    // As the simulator: the pictures of the card and chip pieces stay loaded, and its taps raise no dust.
    std::vector<engine::Template> templates(deck->deck.begin(), deck->deck.end());
    for (const engine::Template& t : {deck->chip1, deck->chip5, deck->chip10, deck->chip50, deck->chip100,
                                      deck->chip500, deck->chip1000, deck->chip10000, deck->chip50000,
                                      deck->chip100000, deck->chip500000, deck->chip1000000})
      templates.push_back(t);
    for (const engine::Template& t : templates) {
      if (!t || !t->build) continue;
      engine::GameObject* probe = engine::World::Get().Create("probe");
      probe->SetActive(false);
      t->build(*probe);
      if (auto* r = probe->GetComponent<engine::SpriteRenderer>(); r && r->sprite) pinned.push_back(r->sprite);
      engine::World::Get().Destroy(probe);
    }
    deck->dust = nullptr;
    Frame(false);
  }

  // One frame; a tap (down, then up the next frame) whenever it hurries the deal or starts the clear.
  void Frame(bool mayTap) {
    if (fingerDown) {
      engine::Input::FeedPointerUp(0, {360, 640});
      fingerDown = false;
    } else if (mayTap && deck) {
      bool hurries = !deck->clear && !deck->resetting && (deck->dealCooldown > 0.1f || deck->showCooldown > 0.1f);
      if (hurries || (deck->flushableByTouch && deck->flushCountdown < 2.5f)) {
        engine::Input::FeedPointerDown(0, {360, 640});
        fingerDown = true;
      }
    }
    clock->Advance(engine::Time::fixedDeltaTime);
    engine::FrameLoop::Frame(engine::Time::fixedDeltaTime);
    ++frames;
  }

  // One round with 100 on the Player and 100 on the Banker, from betting to the next betting phase.
  void Round() {
    while (deck->betMade || deck->resetting || deck->clear) Frame(true);
    if (fingerDown) Frame(true);
    if (deck->cash < 400) deck->cash = 1000000;
    for (int spot : {Deck::Player, Deck::Banker}) {
      deck->selectedBetCircle = spot;
      deck->PlaceAmount(100);
    }
    deck->CommitRound();
    while (!deck->outcomeDisplayed) Frame(true);
    services.analytics->events.clear();   // as the simulator, the events sent are dropped round by round
  }
};

Table& TheTable() {
  static Table table;
  return table;
}

double ResidentMiB() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double PeakMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;   // kilobytes on Linux
}

}  // namespace

// Rounds per second of one core: items_per_second.
static void BM_RoundAsTheSimulatorRunsIt(benchmark::State& state) {
  Table& table = TheTable();
  int64_t frames0 = table.frames;
  for (auto _ : state) table.Round();
  state.SetItemsProcessed(state.iterations());
  state.counters["frames/round"] = benchmark::Counter(static_cast<double>(table.frames - frames0), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RoundAsTheSimulatorRunsIt)->Unit(benchmark::kMicrosecond)->MinTime(2);

// 100,000 rounds in one go: the program's peak resident memory, and how much the resident memory grew
// over the run (flat: it does not grow with the rounds).
static void BM_HundredThousandRoundsMemory(benchmark::State& state) {
  Table& table = TheTable();
  for (int i = 0; i < 200; ++i) table.Round();   // settled in: every picture and pool in use
  double before = ResidentMiB();
  for (auto _ : state)
    for (int i = 0; i < 100000; ++i) table.Round();
  state.counters["peak_MiB"] = PeakMiB();
  state.counters["growth_MiB"] = ResidentMiB() - before;
  state.SetItemsProcessed(100000);
}
BENCHMARK(BM_HundredThousandRoundsMemory)->Unit(benchmark::kSecond)->Iterations(1);

static void BM_ShoeBuildAndShuffle(benchmark::State& state) {
  Table& table = TheTable();
  for (auto _ : state) {
    table.deck->FillShoe(BuiltInCardTemplates());
    table.deck->Shuffle();
    benchmark::DoNotOptimize(table.deck->deck.data());
  }
}
BENCHMARK(BM_ShoeBuildAndShuffle)->Unit(benchmark::kMicrosecond);
