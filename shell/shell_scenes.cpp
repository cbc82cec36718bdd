// Scene data of the app shell: the start scene, the objects that live through every load, and the
// registration of the start scene.
#include "shell/shell_scenes.h"

#include <vector>

#include "engine/platform/settings.h"
#include "engine/render/render.h"
#include "engine/scene/scene.h"
#include "engine/scenes/scenes.h"
#include "shell/ad_service_script.h"
#include "shell/data_script.h"
#include "shell/fade_black.h"
#include "shell/gui_text_debug.h"
#include "shell/natural_orientation.h"
#include "shell/shell_keys.h"
#include "shell/start.h"

using namespace engine;

namespace {
// The launch overlay clears in about a second at 60 frames a second: k = 15 x 0.02 x 0.25 = 0.075 a
// frame leaves under 1 % of the black after 60 frames.
constexpr float kFadeSpeed = 15;

std::vector<std::function<void()>>& Extras() {
  static std::vector<std::function<void()>> extras;
  return extras;
}
}  // namespace

void AddPersistentObjects(std::function<void()> create) { Extras().push_back(std::move(create)); }

void CreatePersistentObjects() {
  // None of these guards against a second copy, so they are made only while no services object exists.
  if (DataScript::instance) return;
  World& world = World::Get();
  auto* services = world.Create("DataScript")->AddComponent<DataScript>();
  services->languageTesting = Settings::GetBool(shell_names::LanguageTestingSetting, false);
  services->notificationTesting = Settings::GetBool(shell_names::NotificationTestingSetting, false);
  world.Create("AdServiceScript")->AddComponent<AdServiceScript>();

  GameObject* fade = world.Create("FadeBlack");
  auto* overlay = fade->AddComponent<SpriteRenderer>();
  overlay->color = Color::black();
  fade->AddComponent<FadeBlack>()->fadeSpeed = kFadeSpeed;

  auto* log = world.Create("GuiTextDebug")->AddComponent<GuiTextDebug>();
  log->debugIsOn = Settings::GetBool(shell_names::DebugOverlaySetting, false);

  for (auto& create : Extras()) create();
}

void BuildStartScene() {
  CreatePersistentObjects();
  GameObject* start = World::Get().Create(shell_names::StartScene);
  start->AddComponent<NaturalOrientation>();
  start->AddComponent<Start>();
}

void RegisterShellScenes() {
  SceneManager::Register(shell_names::StartScene, shell_names::StartSceneIndex, &BuildStartScene);
}
