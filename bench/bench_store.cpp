// Store speed: reads and writes from the cache, and a save of 100 changed keys to a file.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/bench_util.h"
#include "engine/core/log.h"
#include "engine/store/store.h"

using namespace engine;

namespace {

// A store file in a fresh temporary folder for the length of one benchmark.
class TempStore {
 public:
  TempStore() { PlayerPrefs::Open(dir_.path() + "/prefs.sqlite3"); }
  ~TempStore() { PlayerPrefs::UseMemory(); }   // closed before the folder goes

 private:
  const ScratchFolder dir_{"corvelle-bench-store"};
};

// Keys shaped like the game's: settings, hand records and day keys.
std::vector<std::string> GameKeys() {
  std::vector<std::string> keys = {"Cash", "Level", "Points", "deckCount", "PenetrationPercentage", "Commission"};
  for (int i = 0; i <= 30; ++i) keys.push_back("Hand" + std::to_string(i));
  for (int i = 0; i <= 30; ++i) keys.push_back("CashDif" + std::to_string(i));
  for (int d = 1; d <= 28; ++d) keys.push_back((d < 10 ? "0" : "") + std::to_string(d) + "/01/2026");
  return keys;
}

void BM_GetIntFromCache(benchmark::State& state) {
  TempStore store;
  auto keys = GameKeys();
  for (std::size_t i = 0; i < keys.size(); ++i) PlayerPrefs::SetInt(keys[i], static_cast<int>(i));
  PlayerPrefs::Save();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(PlayerPrefs::GetInt(keys[i]));
    if (++i == keys.size()) i = 0;
  }
}
BENCHMARK(BM_GetIntFromCache);

void BM_GetIntLiteralKey(benchmark::State& state) {
  TempStore store;
  PlayerPrefs::SetInt("PenetrationPercentage", 70);
  for (auto _ : state) benchmark::DoNotOptimize(PlayerPrefs::GetInt("PenetrationPercentage"));
}
BENCHMARK(BM_GetIntLiteralKey);

void BM_SetIntToCache(benchmark::State& state) {
  TempStore store;
  auto keys = GameKeys();
  std::size_t i = 0;
  int value = 0;
  for (auto _ : state) {
    PlayerPrefs::SetInt(keys[i], ++value);   // always a change, so the key is marked for the next save
    if (++i == keys.size()) i = 0;
  }
}
BENCHMARK(BM_SetIntToCache);

void BM_Save100ChangedKeys(benchmark::State& state) {
  TempStore store;
  std::vector<std::string> keys;
  for (int i = 0; i < 100; ++i) keys.push_back("Key" + std::to_string(i));
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ++round;
    for (const std::string& k : keys) PlayerPrefs::SetInt(k, round);
    state.ResumeTiming();
    PlayerPrefs::Save();
  }
}
BENCHMARK(BM_Save100ChangedKeys)->Unit(benchmark::kMillisecond);

}  // namespace
