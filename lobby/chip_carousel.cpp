// The chip-set carousel: six sets at positions 6 to 11, the one pressed stored under "ChipTheme" for
// the table's next visit.
#include "engine/store/store.h"
#include "lobby/main_menu_camera.h"
#include "lobby/theme_carousel.h"
#include "shell/shell_keys.h"
#include "shell/stored_settings.h"

namespace {

using Item = MainMenuCamera::ThemeCarousel::Item;

// Carousel order, which is not the order of the stored values. In Japanese every status line but the
// classic set's is drawn smaller. Each item's highlight alpha is named like its style (alphaChipClassic
// for styleChipClassic).
const Item kChipSets[] = {
    {"styleChipClassic", 0, "ThemeThumbnails/themeClassicChips",
     {"Klasik pullar.", "Classic chips.", "Fichas clásicas.", "Fichas clássicas.", "Jetons classiques.",
      "Классические фишки.", "经典的筹码。", "クラシックチップ"}},
    {"styleChipLegacy", 2, "ThemeThumbnails/themeLegacyChips",
     {"Standard pullar.", "Legacy chips.", "Fichas legado.", "Fichas legado.", "Chips de l'héritage.", "Старые чипы.",
      "传统的芯片。", "レガシー·チップ"},
     27, 35},
    {"styleChipStandard", 5, "ThemeThumbnails/themeStandardChips",
     {"Standart pullar.", "Standard chips.", "Fichas estándar.", "Fichas padrão.", "Frites standard.",
      "Стандартные фишки.", "标准芯片。", "スタンダードチップ"},
     27, 35},
    {"styleChipWood", 3, "ThemeThumbnails/themeWoodenChips",
     {"Ahşap pullar.", "Wooden chips.", "Fichas de madera.", "Fichas de madeira.", "Jetons de bois.",
      "Древесная стружка.", "木屑。", "木材チップ"},
     27, 35},
    {"styleChipNight", 4, "ThemeThumbnails/themeNightChips",
     {"Siyah pullar.", "Black chips.", "Fichas negras.", "Fichas pretas.", "Jetons noirs.", "Черные фишки.",
      "黑色的芯片。", "ブラックチップ"},
     27, 35},
    {"styleChipOnyx", 1, "ThemeThumbnails/themeOnyxChips",
     {"Kara pullar.", "Dark chips.", "Fichas de ónix.", "Fichas cinzas.", "Jetons agate.", "Черные фишки.",
      "玛瑙筹码。", "オニキスチップ"},
     27, 35},
};

}  // namespace

static_assert(std::size(kChipSets) == MainMenuCamera::kChipSetCount);

// The stored set is read in every pass: the lobby keeps no copy. A stored value outside the sets reads as
// Classic, the set the table then draws.
const MainMenuCamera::ThemeCarousel kChipCarousel{
    MainMenuCamera::kStageChips, 6, kChipSets, &theme_texts::kChipWord,
    [](MainMenuCamera& lobby) { return std::span<MainMenuCamera::StylePtr>(lobby.styleChip); },
    [](MainMenuCamera& lobby) { return std::span<float>(lobby.alphaChip); },
    [](const MainMenuCamera&) { return settings::Read(settings::kChipTheme); },
    [](MainMenuCamera&, int value) { engine::PlayerPrefs::SetInt(shell_keys::ChipTheme, value); }};

void MainMenuCamera::DrawChipCarousel() { DrawCarousel(kChipCarousel); }
