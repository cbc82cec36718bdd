// The card-design carousel: thirteen designs, the one pressed stored under "CardTheme" for the table's
// next visit.
#include "engine/store/store.h"
#include "lobby/main_menu_camera.h"
#include "lobby/theme_carousel.h"
#include "shell/shell_keys.h"
#include "shell/stored_settings.h"

namespace {

using Item = MainMenuCamera::ThemeCarousel::Item;

// The outside artists credited on their designs: L drew LUX and NOX, C drew CMYK.
#define ARTIST_L "Mara Quill"
#define ARTIST_C "Oren Sallow"

// Carousel order, which is not the order of the stored values. In Japanese the last seven status lines
// are drawn smaller. Each item's highlight alpha is named like its style (alphaCardClassic for
// styleCardClassic).
const Item kDecks[] = {
    {"styleCardClassic", 0, "ThemeThumbnails/themeClassicCards",
     {"Klasik baskı deste.", "The classic deck.", "La baraja clásica.", "O baralho clássico.", "Paquet classique.",
      "Классические карты.", "经典板面。", "クラシックデッキ"}},
    {"styleCardCasino", 8, "ThemeThumbnails/themeCasinoCards",
     {"Büyük baskı deste.", "Casino grade deck.", "La baraja del casino.", "O baralho de casino.",
      "Le paquet de casino.", "Карты казино.", "赌场卡。", "カジノのカード"}},
    {"styleCardGilded", 12, "ThemeThumbnails/themeGildedCards",
     {"Klasik baskı altın deste.", "The deck of gold.", "La baraja de oro.", "O baralho de ouro.", "Le paquet d'or.",
      "Золотые карты.", "金卡。", "ゴールデンカード"}},
    {"styleCardGrandeur", 9, "ThemeThumbnails/themeGrandeurCards",
     {"İhtişamlı zarif deste.", "The deck of elegance.", "La baraja elegante.", "O baralho elegante.",
      "Le paquet de la grandeur.", "Элегантные карты.", "优雅卡。", "エレガントなカード"}},
    {"styleCardFeral", 11, "ThemeThumbnails/themeFeralCards",
     {"Doğa destesi.", "The deck of nature.", "La baraja de la naturaleza.", "O baralho da natureza.",
      "Le paquet de la nature.", "Карты природы.", "大自然的卡。", "自然のカード。"}},
    {"styleCardShadow", 10, "ThemeThumbnails/themeShadowCards",
     {"Kasvetli eflatun deste.", "The deck of shadows.", "La baraja de sombras.", "O baralho sombrio.",
      "Le paquet de la d'ombre.", "Темные карты.", "阴暗卡。", "陰カード"}},
    {"styleCardMinimal", 7, "ThemeThumbnails/themeMinimalCards",
     {"Minimalist deste.", "The minimalist deck.", "La baraja minimalista.", "O baralho minimalista.",
      "Paquet minimaliste.", "Минималистский карты.", "极简卡。", "ミニマリストのカード"},
     27, 35},
    {"styleCardLUX", 2, "ThemeThumbnails/themeLUXCards",
     {"Özel LUX destesi.", "LUX by " ARTIST_L ".", "LUX por " ARTIST_L ".", "LUX por " ARTIST_L ".",
      "LUX par " ARTIST_L ".", "LUX от " ARTIST_L ".", "LUX通过" ARTIST_L "。", ARTIST_L "によるLUX"},
     27, 35},
    {"styleCardCMYK", 3, "ThemeThumbnails/themeCMYKCards",
     {"Özel CMYK destesi.", "CMYK by " ARTIST_C ".", "CMYK por " ARTIST_C ".", "CMYK por " ARTIST_C ".",
      "CMYK par " ARTIST_C ".", "CMYK на " ARTIST_C ".", "CMYK通过" ARTIST_C "。", ARTIST_C "によるCMYK"},
     27, 35},
    {"styleCardVintage", 4, "ThemeThumbnails/themeVintageCards",
     {"Antika deste.", "The vintage deck.", "La baraja de la vendimia.", "O baralho do vintage.", "Paquet millésime.",
      "Старинные карты.", "复古卡。", "ヴィンテージのカード"},
     27, 35},
    {"styleCardWood", 5, "ThemeThumbnails/themeWoodenCards",
     {"Ahşap deste.", "The wooden deck.", "Baraja de madera.", "Baralho de madeira.", "Paquet en bois.",
      "Деревянные карты.", "木制卡。", "木製のカード。"},
     27, 35},
    {"styleCardNOX", 6, "ThemeThumbnails/themeNOXCards",
     {"Özel NOX destesi.", "NOX by " ARTIST_L ".", "NOX por " ARTIST_L ".", "NOX por " ARTIST_L ".",
      "NOX par " ARTIST_L ".", "NOX из " ARTIST_L ".", "NOX通过" ARTIST_L "。", ARTIST_L "によるNOX"},
     27, 35},
    {"styleCardOnyx", 1, "ThemeThumbnails/themeOnyxCards",
     {"Kara deste.", "The dark deck.", "La baraja de ónix.", "O baralho cinza.", "Paquet agate.", "Черные карты.",
      "玛瑙板面。", "オニキスデッキ"},
     27, 35},
};

#undef ARTIST_L
#undef ARTIST_C

}  // namespace

static_assert(std::size(kDecks) == MainMenuCamera::kDeckCount);

// The stored design is read in every pass: the lobby keeps no copy. A stored value outside the designs
// reads as Classic, the design the table then deals with.
const MainMenuCamera::ThemeCarousel kDeckCarousel{
    MainMenuCamera::kStageDecks, 0, kDecks, &theme_texts::kDeckWord,
    [](MainMenuCamera& lobby) { return std::span<MainMenuCamera::StylePtr>(lobby.styleCard); },
    [](MainMenuCamera& lobby) { return std::span<float>(lobby.alphaCard); },
    [](const MainMenuCamera&) { return settings::Read(settings::kCardTheme); },
    [](MainMenuCamera&, int value) { engine::PlayerPrefs::SetInt(shell_keys::CardTheme, value); }};

void MainMenuCamera::DrawDeckCarousel() { DrawCarousel(kDeckCarousel); }
