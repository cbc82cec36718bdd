// The lobby's cost: one GUI pass of the main screen with warm text caches, a whole lobby frame at
// 720x1280 painted by the software renderer, and a launch to the first drawn lobby frame (a headless
// run from the start scene, process start and font loading included).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/bench_util.h"
#include "engine/gui/gui.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/scenes/scenes.h"
#include "engine/services/services.h"
#include "engine/store/store.h"
#include "engine/testing/harness.h"
#include "lobby/lobby_scene.h"
#include "lobby/main_menu_camera.h"
#include "shell/shell_scenes.h"
#include "table/table_felt.h"

namespace {

// A returning player's lobby on its main screen, faded in, with no popup due.
MainMenuCamera* MainScreen(engine::Harness& h) {
  engine::Services::InstallFakes();
  for (auto [key, value] : std::initializer_list<std::pair<const char*, int>>{
           {"GameStartCount", 4}, {"TotalRound", 40}, {"PlayedOnce", 1}, {"Level", 3}, {"GDPRAnswered", 1},
           {"GDPRConsent", 1}, {"DontShowDisclaimer2", 1}, {"Language", 1}, {"LanguageChosen", 1},
           {"BonusDate", 14}, {"Cash", 25000}})
    engine::PlayerPrefs::SetInt(key, value);
  RegisterTablePersistentObjects();
  engine::SceneManager::Register("Start", 0, BuildStartScene);
  engine::SceneManager::Register("MainMenu", 1, BuildLobbyScene);
  engine::SceneManager::LoadNow("Start");
  h.Run(2);   // the lobby loaded, faded in, its texts laid out once
  return engine::FindObjectOfType<MainMenuCamera>();
}

}  // namespace

// The lobby's repaint pass as a frame runs it, its display list starting empty each time.
static void BM_LobbyMainScreenGuiPass(benchmark::State& state) {
  engine::Harness h;
  MainMenuCamera* lobby = MainScreen(h);
  if (!lobby || lobby->stage != MainMenuCamera::kStageMain) {
    state.SkipWithError("the lobby did not reach its main screen");
    return;
  }
  const std::vector<engine::Behaviour*> passes{lobby};
  for (auto _ : state) engine::GUI::RunPasses(passes, {});
  engine::Services::ResetForTests();
}
BENCHMARK(BM_LobbyMainScreenGuiPass)->Unit(benchmark::kMicrosecond);

static void BM_LobbyFrameWithSoftwareRendering(benchmark::State& state) {
  engine::Harness h;
  MainScreen(h);
  PaintFrames(state, h, 720, 1280);
  engine::Services::ResetForTests();
}
BENCHMARK(BM_LobbyFrameWithSoftwareRendering)->Unit(benchmark::kMillisecond);

static void BM_LaunchToFirstDrawnLobbyFrame(benchmark::State& state) {
  const ScratchFolder dir("corvelle-bench-lobby");
  if (!dir.made()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string shot = dir.path() + "/lobby.png";
  for (auto _ : state) {
    // The start scene's frame hands over to the lobby, whose first pass is drawn in the second frame.
    if (!RunCorvelleOnce({"--headless", "--data-dir", dir.path(), "--frames", "2", "--screenshot", shot}))
      state.SkipWithError("the program failed");
  }
}
BENCHMARK(BM_LaunchToFirstDrawnLobbyFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
