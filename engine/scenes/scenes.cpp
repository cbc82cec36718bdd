// Scene registry and loading: a load destroys what is not kept, builds the new scene with its Awake
// calls deferred until the whole scene exists, then tells kept objects the new scene's index.
#include "engine/scenes/scenes.h"

#include <map>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"

namespace engine {
namespace {
struct SceneInfo {
  int index;
  SceneManager::Builder build;
};
struct State {
  std::map<std::string, SceneInfo> scenes;
  std::string active;
  int activeIndex = -1;
  std::string pending;
};
State& St() {
  static State s;
  return s;
}
}  // namespace

void SceneManager::Register(const std::string& name, int buildIndex, Builder build) {
  // A second registration is a programmer's mistake: it is logged, and the later builder is the one kept.
  for (const auto& [other, info] : St().scenes) {
    if (other == name) LogError("scenes: \"" + name + "\" is registered twice; the later builder replaces the earlier");
    else if (info.index == buildIndex)
      LogError("scenes: \"" + name + "\" takes index " + std::to_string(buildIndex) + " of \"" + other + "\"");
  }
  St().scenes[name] = {buildIndex, std::move(build)};
}

void SceneManager::LoadScene(const std::string& name) {
  if (!HasScene(name)) {
    LogError("scenes: no scene named \"" + name + "\"");
    return;
  }
  St().pending = name;
}

void SceneManager::LoadScene(int buildIndex) {
  for (auto& [name, info] : St().scenes)
    if (info.index == buildIndex) { LoadScene(name); return; }
  LogError("scenes: no scene with index " + std::to_string(buildIndex));
}

void SceneManager::LoadNow(const std::string& name) {
  auto it = St().scenes.find(name);
  if (it == St().scenes.end()) {
    LogError("scenes: no scene named \"" + name + "\"");
    return;
  }
  St().pending.clear();
  bool first = St().activeIndex < 0;
  World& world = World::Get();
  world.DestroyAllNotKept();
  std::vector<Behaviour*> kept = world.Behaviours();
  std::vector<uint64_t> keptIds;
  for (Behaviour* b : kept) keptIds.push_back(b->gameObject()->id());
  St().active = name;
  St().activeIndex = it->second.index;
  Time::timeSinceLevelLoad = 0;
  world.BeginDeferredAwake();
  if (it->second.build) it->second.build();
  world.EndDeferredAwake();
  if (first) return;  // the launch scene is not announced
  for (size_t i = 0; i < kept.size(); ++i)
    if (world.IsAlive(keptIds[i]) && kept[i]->isActiveAndEnabled()) kept[i]->OnLevelWasLoaded(St().activeIndex);
}

const std::string& SceneManager::activeSceneName() { return St().active; }
int SceneManager::activeSceneIndex() { return St().activeIndex; }
bool SceneManager::HasScene(const std::string& name) { return St().scenes.count(name) > 0; }
bool SceneManager::loadPending() { return !St().pending.empty(); }

void SceneManager::ProcessPendingLoad() {
  if (St().pending.empty()) return;
  std::string name = St().pending;
  LoadNow(name);
}

void SceneManager::Reset() {
  St().scenes.clear();
  St().active.clear();
  St().activeIndex = -1;
  St().pending.clear();
}

}  // namespace engine
