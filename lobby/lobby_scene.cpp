// The lobby scene's structure: the camera object carrying MainMenuCamera, LocalNotificationScript and the
// six sounds in the order the controller binds them, the glows, the floor beyond the felt, the touch burst
// and the asset holder. The felt and its labels are kept from the launch and show dimmed behind the lobby.
#include "lobby/lobby_scene.h"

#include <string>

#include "engine/audio/audio.h"
#include "engine/render/render.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "lobby/main_menu_camera.h"
#include "shell/asset_script.h"
#include "shell/local_notification_script.h"
#include "shell/shell_keys.h"
#include "shell/shell_scenes.h"

namespace {
// The sounds in the order MainMenuCamera binds them.
const char* const kSoundNames[6] = {"buttonSound", "dingSound", "tickSound", "chachingSound", "chipFallSound",
                                    "chipFallSound2"};

// The shuffle sound played on the way to the table; it outlives the lobby, and the table removes it at
// the end of its first round.
engine::Template ShuffleSoundTemplate() {
  static const engine::Template shuffle = engine::MakeTemplate("ShuffleSound", [](engine::GameObject& o) {
    o.tag = shell_names::ShuffleSoundTag;
    o.AddComponent<engine::AudioSource>()->clip = engine::Resources::Load<engine::AudioClip>("Sounds/shuffle");
    engine::DontDestroyOnLoad(&o);
  });
  return shuffle;
}

// The warm lights over the felt, tinted out during the flight.
engine::GameObject* CreateGlows() {
  engine::GameObject* glows = engine::World::Get().Create("glows");
  glows->transform()->SetPosition({0.04f, 0, 0});
  auto* renderer = glows->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = engine::Resources::Load<engine::Sprite>("Effects/glows");
  renderer->sortingOrder = 1;
  return glows;
}

// The floor that carries the kept felt's cloth on past the felt's edges, so the swinging and flying
// camera sees table wherever it looks: drawn over the felt and under everything on it, clear over the
// felt's middle. Its picture, place and dimming follow the felt (MainMenuCamera::FollowFeltWithFloor).
engine::SpriteRenderer* CreateFeltFloor() {
  engine::GameObject* floor = engine::World::Get().Create("FeltFloor");
  auto* renderer = floor->AddComponent<engine::SpriteRenderer>();
  renderer->sortingOrder = -99;   // the felt's is -100, the labels' -50
  return renderer;
}
// The burst at each touch (MainMenuCamera::TouchBurst moves it to the touch and plays it): a few gold sparks
// that fly out from the finger and fade, over the felt and its lights.
engine::GameObject* CreateTouchBurst() {
  engine::GameObject* circle = engine::World::Get().Create("circle");
  auto* burst = circle->AddComponent<engine::ParticleEmitter>();
  burst->sprite = engine::Resources::Load<engine::Sprite>("Effects/spark");
  burst->count = 10;
  burst->lifetime = 0.45f;
  burst->speed = 1.8f;
  burst->size = 0.22f;
  burst->color = {1, 0.86f, 0.5f, 0.9f};
  burst->sortingOrder = 10;   // the glows' is 1
  burst->playOnStart = false;
  return circle;
}
}  // namespace

void BuildLobbyScene() {
  CreatePersistentObjects();   // present already after a launch; made here when a run starts in this scene
  engine::World& world = engine::World::Get();
  engine::GameObject* camera = world.Create("Main Camera");
  camera->tag = shell_names::MainCameraTag;
  camera->transform()->SetPosition({0, 0, -10});
  camera->AddComponent<engine::Camera>()->orthographicSize = 6.4f;
  for (const char* name : kSoundNames)
    camera->AddComponent<engine::AudioSource>()->clip =
        engine::Resources::Load<engine::AudioClip>(std::string("Sounds/") + name);
  camera->AddComponent<LocalNotificationScript>();
  auto* lobby = camera->AddComponent<MainMenuCamera>();
  lobby->glows = CreateGlows();
  lobby->feltFloor = CreateFeltFloor();
  lobby->circle = CreateTouchBurst();
  lobby->shuffleSoundInstance = ShuffleSoundTemplate();
  engine::GameObject* assets = world.Create("Assets");
  assets->AddComponent<AssetScript>()->FillFromSettings();
}
