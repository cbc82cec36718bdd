// The "Table" scene's structure: the camera, the rug, chair and shoe, the table object carrying Deck and
// its twenty sounds in their fixed order, the two bet glows Deck holds and the effect templates. The felt
// and its labels are kept from the launch; a launch straight into the table makes them here.
#include "table/table_scene.h"

#include <string>

#include "engine/audio/audio.h"
#include "engine/render/render.h"
#include "engine/resources/resources.h"
#include "engine/scenes/scenes.h"
#include "shell/shell_keys.h"
#include "table/bet_glow.h"
#include "table/deck.h"
#include "table/table_felt.h"
#include "table/table_keys.h"
#include "table/table_labels.h"
#include "table/table_templates.h"

namespace {
// The sounds in the order Deck binds them.
const char* const kSoundNames[20] = {
    "soundWin",     "soundChip1",        "soundDeal1",    "soundChaching1", "soundBankrupt",
    "buttonSound",  "soundDing",         "soundKnock",    "soundFlip",      "soundScoop",
    "soundChipWin", "soundShortShuffle", "soundTallowin", "soundDeal2",     "soundDeal3",
    "soundChip2",   "soundChip3",        "soundChaching2", "soundAllInWin", "soundPop"};

// A sprite object of the table's decor.
engine::GameObject* Decor(const char* name, const char* picture, engine::Vector3 at, int order) {
  engine::GameObject* o = engine::World::Get().Create(name);
  o->transform()->SetPosition(at);
  auto* r = o->AddComponent<engine::SpriteRenderer>();
  r->sprite = engine::Resources::Load<engine::Sprite>(picture);
  r->sortingOrder = order;
  return o;
}

// A bet glow, its picture under the circles of its row.
BetGlow* Glow(const char* name, int type, float scale) {
  // Under the printed circles of its row (the pair row for type 1).
  float y = BetSpotLayoutPoint(type == 1 ? 3 : 0).y;
  engine::GameObject* o = Decor(name, "Labels/betGlow", {0, y, 2}, -60);
  o->transform()->SetLocalScale({scale, scale, 1});
  auto* glow = o->AddComponent<BetGlow>();
  glow->type = type;
  return glow;
}
}  // namespace

void BuildTableScene() {
  engine::World& world = engine::World::Get();
  RegisterTableTemplates();
  EnsureTablePersistentObjects();

  // The floor and the dealer's chair behind the felt (seen past its sides on a wide screen), and the shoe.
  engine::GameObject* rug = Decor("Rug", "rugRed", {0, 0, 20}, -300);
  rug->tag = table_names::RugTag;
  rug->transform()->SetLocalScale({16, 8, 1});
  if (auto* r = rug->GetComponent<engine::SpriteRenderer>()) r->material()->mainTextureScale = {12, 6};
  engine::GameObject* chair = Decor("Chair", "Table/chair", {0, 7.6f, 10}, -200);
  chair->tag = table_names::ChairTag;
  Decor("Shoe", "Table/shoe", {2.6f, 3.45f, 1}, -40);

  engine::GameObject* cameraObject = world.Create("Main Camera");
  cameraObject->tag = shell_names::MainCameraTag;
  cameraObject->transform()->SetPosition({0, 0, -10});
  engine::Camera* camera = cameraObject->AddComponent<engine::Camera>();
  camera->orthographicSize = 6.4f;

  engine::GameObject* table = world.Create("Deck");
  table->tag = shell_names::DeckTag;
  for (const char* name : kSoundNames)
    table->AddComponent<engine::AudioSource>()->clip = engine::Resources::Load<engine::AudioClip>(std::string("Sounds/") + name);
  Deck* deck = table->AddComponent<Deck>();

  deck->bigScript = Glow("BetGlow", 0, 1);
  deck->smallScript = Glow("BetGlowSmall", 1, 0.75f);
  deck->refresh = engine::Resources::LoadTemplate("Effects/refresh");
  deck->sparkNew = engine::Resources::LoadTemplate("Effects/spark");
  deck->dust = engine::Resources::LoadTemplate("Effects/dust");
  deck->trail = engine::Resources::LoadTemplate("Effects/trail");
}

void RegisterTableScene() { engine::SceneManager::Register(shell_names::TableScene, shell_names::TableSceneIndex, BuildTableScene); }
