// The "Table" scene's structure: the camera, the table object carrying Deck and its twenty sounds in
// their fixed order, and the two bet glows Deck holds.
#include "table/table_scene.h"

#include <string>

#include "engine/audio/audio.h"
#include "engine/render/render.h"
#include "engine/resources/resources.h"
#include "engine/scenes/scenes.h"
#include "table/bet_glow.h"
#include "table/deck.h"

namespace {
// The sounds in the order Deck binds them.
const char* const kSoundNames[20] = {
    "soundWin",     "soundChip1",        "soundDeal1",    "soundChaching1", "soundBankrupt",
    "buttonSound",  "soundDing",         "soundKnock",    "soundFlip",      "soundScoop",
    "soundChipWin", "soundShortShuffle", "soundTallowin", "soundDeal2",     "soundDeal3",
    "soundChip2",   "soundChip3",        "soundChaching2", "soundAllInWin", "soundPop"};
}  // namespace

void BuildTableScene() {
  engine::World& world = engine::World::Get();

  engine::GameObject* cameraObject = world.Create("Main Camera");
  cameraObject->tag = "MainCamera";
  cameraObject->transform()->SetPosition({0, 0, -10});
  engine::Camera* camera = cameraObject->AddComponent<engine::Camera>();
  camera->orthographicSize = 6.4f;

  engine::GameObject* table = world.Create("Deck");
  table->tag = "deck";
  for (const char* name : kSoundNames)
    table->AddComponent<engine::AudioSource>()->clip = engine::Resources::Load<engine::AudioClip>(std::string("Sounds/") + name);
  Deck* deck = table->AddComponent<Deck>();

  engine::GameObject* big = world.Create("BetGlow");
  deck->bigScript = big->AddComponent<BetGlow>();
  deck->bigScript->type = 0;
  engine::GameObject* small = world.Create("BetGlowSmall");
  deck->smallScript = small->AddComponent<BetGlow>();
  deck->smallScript->type = 1;
}

void RegisterTableScene() { engine::SceneManager::Register("Table", 2, BuildTableScene); }
