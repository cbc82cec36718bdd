// The felt carousel and the re-skin of the kept table felt, its labels and its bet circles. A chosen
// felt shows at once on the dimmed felt behind the lobby and stays on it when the table opens; the
// lobby's floor carries that felt's cloth on past its edges, so a swinging camera never sees them.
#include <string>

#include "engine/core/log.h"
#include "engine/render/render.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/store/store.h"
#include "lobby/main_menu_camera.h"
#include "lobby/theme_carousel.h"
#include "shell/shell_keys.h"
#include "shell/stored_settings.h"
#include "table/table_felt.h"
#include "table/table_labels.h"

namespace {

using Item = MainMenuCamera::ThemeCarousel::Item;

// Carousel order, which is not the order of the stored values: it always opens on Azure. Each item's
// highlight alpha is named like its style (alphaThemeAzure for styleThemeAzure).
const Item kFelts[] = {
    {"styleThemeAzure", 1, "ThemeThumbnails/themeAzure",
     {"Gök mavisi masa.", "The relaxing azure rug.", "La relajante alfombra celeste.", "Tapete azul relaxante.",
      "Tapis azur relaxant.", "Лазурный цвет.", "轻松的天蓝色赌桌。", "リラックスできる空色のラグ"},
     27, 27},
    {"styleThemeClassic", 0, "ThemeThumbnails/themeClassic",
     {"Klasik yeşil masa.", "Classic green rug.", "Alfombra verde clásica.", "Tapete verde clássico.",
      "Tapis vert classique.", "Классический зеленый стол.", "经典的绿色赌桌。", "クラシックグリーンラグ"},
     30, 30, 1},   // the only highlight that starts lit
    {"styleThemeCrimson", 2, "ThemeThumbnails/themeCrimson",
     {"Fes rengi masa.", "The rare crimson rug.", "La rara alfombra carmesí.", "Tapete vermelho raro.",
      "Tapis pourpe rare.", "Изысканный бордовый цвет.", "罕见的深红色赌桌。", "レアなクリムゾンラグ"},
     27, 27},
    {"styleThemeRoseate", 4, "ThemeThumbnails/themeRoseate",
     {"Sümbül rengi masa.", "The lovely roseate rug.", "La hermosa alfombra rosada.", "O lindo Tapete rosa.",
      "Tapis rosé adorable.", "Приятный розоватый цвет.", "可爱的粉红赌桌。", "可愛らしいバラ色のラグ"},
     27, 35},
    {"styleThemeOnyx", 3, "ThemeThumbnails/themeOnyx",
     {"Kara masa.", "The dark rug.", "La alfobmra de ónix.", "O tapete de cinza.", "Tapis agate.",
      "Стол черного цвета.", "玛瑙赌桌。", "オニキスラグ"},
     27, 35},
};

// The floor picture that carries a felt picture's cloth on past its edges.
std::string FloorPicturePath(const engine::Sprite& felt) { return "FeltFloors/" + felt.name; }

// What a renderer's tint makes of an opaque picture over the black behind the lobby, as an opaque tint:
// the felt is dimmed by its alpha there, and the floor must be as dark without showing what lies below it.
engine::Color OpaqueTint(const engine::SpriteRenderer& renderer) {
  engine::Color tint = renderer.color.Clamped();
  if (const engine::MaterialPtr& m = renderer.sharedMaterial()) tint = (tint * m->DrawTint()).Clamped();
  return {tint.r * tint.a, tint.g * tint.a, tint.b * tint.a, 1};
}

}  // namespace

static_assert(std::size(kFelts) == MainMenuCamera::kFeltCount);

const MainMenuCamera::ThemeCarousel kFeltCarousel{
    MainMenuCamera::kStageFelts, 0, kFelts, &theme_texts::kFeltWord,
    [](MainMenuCamera& lobby) { return std::span<MainMenuCamera::StylePtr>(lobby.styleTheme); },
    [](MainMenuCamera& lobby) { return std::span<float>(lobby.alphaTheme); },
    [](const MainMenuCamera& lobby) { return lobby.theme; },
    [](MainMenuCamera& lobby, int value) { lobby.ChooseFelt(value); }};

void MainMenuCamera::DrawFeltCarousel() { DrawCarousel(kFeltCarousel); }

void MainMenuCamera::ChooseFelt(int value) {
  engine::PlayerPrefs::SetInt(shell_keys::Theme, value);
  engine::GameObject* felt = engine::FindWithTag(shell_names::FeltTag);
  engine::SpriteRenderer* renderer = felt ? felt->GetComponent<engine::SpriteRenderer>() : nullptr;
  if (renderer) renderer->sprite = engine::Resources::Load<engine::Sprite>(FeltSpritePath(value));
  else engine::LogWarning("lobby: no kept felt to show the chosen felt on");
  FollowFeltWithFloor();
  SetTextures();
  // Only the felt and labels in use stay loaded.
  engine::Resources::UnloadUnusedAssets();
  theme = value;
}

void MainMenuCamera::SetTextures() {
  TableLabels* labels = TableLabels::labelInstance;
  if (!labels) {
    engine::LogWarning("lobby: no kept table labels to re-skin");
    return;
  }
  // A stored felt or language outside their values reads as the first launch's (the settings table logs it).
  const int feltTheme = settings::Read(settings::kTheme);
  labels->SetScales(CardPlaceScale(feltTheme, settings::Read(settings::kLanguage)));
  labels->SetPictures(feltTheme, language);
}

void MainMenuCamera::FollowFeltWithFloor() {
  if (!feltFloor) return;
  engine::GameObject* felt = engine::FindWithTag(shell_names::FeltTag);
  engine::SpriteRenderer* cloth = felt ? felt->GetComponent<engine::SpriteRenderer>() : nullptr;
  // No felt to carry on, or one not drawn: no floor either (the view shows black past a missing felt).
  feltFloor->enabled = cloth && cloth->enabled && cloth->sprite && felt->activeInHierarchy();
  if (!feltFloor->enabled) return;
  const std::string path = FloorPicturePath(*cloth->sprite);
  if (!feltFloor->sprite || feltFloor->sprite->name != path) feltFloor->sprite = engine::Resources::Load<engine::Sprite>(path);
  feltFloor->color = OpaqueTint(*cloth);
  feltFloor->transform()->SetPosition(felt->transform()->position());
}
