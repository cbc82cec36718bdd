// The persistent felt and the one-time registration of the table's persistent objects with the shell.
#include "table/table_felt.h"

#include "engine/render/render.h"
#include "engine/resources/resources.h"
#include "engine/scenes/scenes.h"
#include "shell/shell_keys.h"
#include "shell/shell_scenes.h"
#include "shell/stored_settings.h"
#include "table/table_labels.h"

namespace {
const char* const kFeltSprites[5] = {"tallowinTable", "tallowinTableBlue", "tallowinTableRed", "tallowinTableBlack",
                                     "tallowinTablePurple"};
constexpr float kLobbyAlpha = 0.25f;
}  // namespace

std::string FeltSpritePath(int theme) { return theme >= 0 && theme < 5 ? kFeltSprites[theme] : ""; }

void Table::Awake() {
  engine::DontDestroyOnLoad(gameObject());
  if (auto* r = GetComponent<engine::SpriteRenderer>()) r->color = {1, 1, 1, kLobbyAlpha};
  // Made while the table itself is loading (a launch straight into it): no load is announced, so the
  // felt takes the table's strength now.
  if (engine::SceneManager::activeSceneIndex() == shell_names::TableSceneIndex)
    OnLevelWasLoaded(shell_names::TableSceneIndex);
}

void Table::Start() {
  // A stored value outside the felts reads as the first launch's felt (the settings table logs it).
  std::string path = FeltSpritePath(settings::Read(settings::kTheme));
  if (auto* r = GetComponent<engine::SpriteRenderer>()) r->sprite = engine::Resources::Load<engine::Sprite>(path);
}

void Table::OnLevelWasLoaded(int level) {
  auto* r = GetComponent<engine::SpriteRenderer>();
  if (!r) return;
  if (level == shell_names::MainMenuSceneIndex) {
    r->color = {1, 1, 1, kLobbyAlpha};
    return;
  }
  r->color = engine::Color::white();
  if (const engine::MaterialPtr& m = r->sharedMaterial()) m->color.a = 1.1f;
}

engine::GameObject* CreateTableFelt() {
  engine::GameObject* felt = engine::World::Get().Create("Table");
  felt->tag = shell_names::FeltTag;
  auto* r = felt->AddComponent<engine::SpriteRenderer>();
  // Its own material, so the felt's material alpha touches no other sprite.
  r->SetSharedMaterial(engine::MakeMaterial("felt"));
  r->sortingOrder = -100;
  r->sprite = engine::Resources::Load<engine::Sprite>(kFeltSprites[1]);
  felt->transform()->SetPosition({0, 0, 5});
  felt->AddComponent<Table>();
  return felt;
}

void EnsureTablePersistentObjects() {
  if (!engine::FindWithTag(shell_names::FeltTag)) CreateTableFelt();
  // The labels object may not have woken yet while a scene is being built, so it is looked up by name too.
  if (!TableLabels::labelInstance && !engine::World::Get().Find("TableLabels")) CreateTableLabels();
}

void RegisterTablePersistentObjects() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  AddPersistentObjects(EnsureTablePersistentObjects);
}
