// The about screen: the maker's logo (a link to the maker's page), the support id in a read-only field,
// the scrolling credits, and buttons to the dealing routine's source and to the support mail.
#include <array>
#include <string>

#include "engine/gui/gui.h"
#include "engine/platform/platform.h"
#include "engine/services/analytics.h"
#include "engine/store/store.h"
#include "lobby/lobby_keys.h"
#include "lobby/main_menu_camera.h"
#include "shell/data_script.h"
#include "shell/maker_links.h"
#include "shell/language.h"

using engine::GUI::Box;
using engine::GUI::Button;
using engine::GUI::Label;
using engine::Rect;

namespace {

// The entries stand in one fixed order: Turkish, English, Spanish, Portuguese, French, Russian,
// Chinese, Japanese. The caption tables below and kCredits are indexed with the same
// TextLanguage() value, so an entry moved in one table would show another language's words.
const lang::Eight kAboutTitle = {
    "Hakkında", "About", "Información", "Informações", "Information", "Информация", "信息", "情報",
};
const lang::Eight kCodeCaption = {"Kod", "Code", "Código", "Código", "Code", "Код", "代码", "コード"};
const lang::Eight kSupportCaption = {"Destek", "Support", "Apoyo", "Apoio", "Soutien", "Подд.", "支持", "サポート"};
const lang::Eight kSupportIdCaption = {
    "Destek ID:", "Support ID:", "Soporte ID:", "Apoio ID:", "ID de Soutien:", "Поддержка ID:", "支持ID:", "サポートID:",
};

// The credits' words in one language. {D} is a deck, {F} its maker, {S} an icon's subject.
struct CreditWords {
  const char* development;
  const char* translators;     // "" : no translators section
  const char* cards;
  const char* icons;
  const char* references;
  // Replace fills the first occurrence of a mark, so each template may hold a mark once; its place
  // in the sentence is free, which is how Turkish can put the maker before its verb.
  const char* deckBy;          // "{D} by {F}"
  const char* iconBy;          // "“{S}” designed by {F}"
  const char* artworkProject;  // the card artwork project's line
  // CreditsText turns every entry into a std::string. An initialiser with fewer than 17 words
  // would still compile and leave null pointers at the end, so each language has to list them all.
  std::array<const char*, 17> subjects;
};

constexpr char kMaker[] = "Quenby Games";
constexpr char kArtMaker[] = "Quenby Games Art";
// Both names are one string with its own line break. They are drawn only for a language whose
// translators heading is not empty, which in kCredits is Chinese alone.
constexpr char kTranslatorNames[] = "林梅\n赵伟";
constexpr std::array<const char*, 3> kDecks = {"CMYK", "LUX", "NOX"};
// These are drawn as plain text, not as links. CreditsText names entries 0 and 1 directly, so a
// third page would also need a change there.
constexpr std::array<const char*, 2> kRulePages = {"en.wikipedia.org/wiki/Baccarat",
                                                  "wizardofodds.com/games/baccarat"};

const std::array<CreditWords, 8> kCredits = {{
    {"Tasarım ve Geliştirme:", "", "Kartlar:", "Simgeler:", "Kaynaklar:", "{D}, {F} tarafından", "“{S}”, {F} tasarımı",
     "Corvelle Kart Yüzleri 1.0, 2026, Quenby Games; bu oyunda serbestçe kullanılabilir.",
     {"Çanta", "Afiş", "Kurdele", "Ok", "Ok", "Kilit", "Grafik", "Taç", "Kurdele", "Kupa", "Televizyon", "Kronometre",
      "Ekran Döndürme", "Düdük", "Poker Fişleri", "Tiara", "Fiyat Etiketi"}},
    {"Design & Development:", "", "Cards:", "Icons:", "References:", "{D} by {F}", "“{S}” designed by {F}",
     "Corvelle Card Faces 1.0, 2026, Quenby Games; free to use in this game.",
     {"Bag", "Banner", "Ribbon", "Arrow", "Arrow", "Lock", "Graph", "Crown", "Ribbon", "Trophy", "Television",
      "Stopwatch", "Screen Rotation", "Whistle", "Poker Chips", "Tiara", "Price Tag"}},
    {"Diseño y desarrollo:", "", "Cartas:", "Iconos:", "Referencias:", "{D} de {F}", "“{S}” diseñado por {F}",
     "Corvelle Card Faces 1.0, 2026, Quenby Games; uso libre en este juego.",
     {"Bolsa", "Pancarta", "Cinta", "Flecha", "Flecha", "Candado", "Gráfico", "Corona", "Cinta", "Trofeo",
      "Televisión", "Cronómetro", "Rotación de pantalla", "Silbato", "Fichas de póquer", "Tiara",
      "Etiqueta de precio"}},
    {"Design e desenvolvimento:", "", "Cartas:", "Ícones:", "Referências:", "{D} por {F}", "“{S}” criado por {F}",
     "Corvelle Card Faces 1.0, 2026, Quenby Games; uso livre neste jogo.",
     {"Bolsa", "Faixa", "Fita", "Seta", "Seta", "Cadeado", "Gráfico", "Coroa", "Fita", "Troféu", "Televisão",
      "Cronômetro", "Rotação de tela", "Apito", "Fichas de pôquer", "Tiara", "Etiqueta de preço"}},
    {"Conception et développement :", "", "Cartes :", "Icônes :", "Références :", "{D} par {F}",
     "« {S} » conçu par {F}",
     "Corvelle Card Faces 1.0, 2026, Quenby Games ; libre d'usage dans ce jeu.",
     {"Sac", "Bannière", "Ruban", "Flèche", "Flèche", "Cadenas", "Graphique", "Couronne", "Ruban", "Trophée",
      "Télévision", "Chronomètre", "Rotation d'écran", "Sifflet", "Jetons de poker", "Diadème", "Étiquette de prix"}},
    {"Дизайн и разработка:", "", "Карты:", "Иконки:", "Источники:", "{D} от {F}", "«{S}» — дизайн {F}",
     "Corvelle Card Faces 1.0, 2026, Quenby Games; свободно для этой игры.",
     {"Сумка", "Баннер", "Лента", "Стрелка", "Стрелка", "Замок", "График", "Корона", "Лента", "Кубок", "Телевизор",
      "Секундомер", "Поворот экрана", "Свисток", "Фишки для покера", "Диадема", "Ценник"}},
    {"设计与开发：", "翻译：", "纸牌：", "图标：", "参考资料：", "{D}，作者 {F}", "“{S}” 由 {F} 设计",
     "Corvelle 牌面 1.0，2026，Quenby Games；可在本游戏中免费使用。",
     {"包", "横幅", "丝带", "箭头", "箭头", "锁", "图表", "皇冠", "丝带", "奖杯", "电视", "秒表", "屏幕旋转", "哨子",
      "扑克筹码", "头冠", "价签"}},
    {"デザインと開発：", "", "カード：", "アイコン：", "参考文献：", "{D}（{F}）", "「{S}」デザイン：{F}",
     "Corvelle カードフェイス 1.0、2026、Quenby Games。本ゲームで自由に使用できます。",
     {"バッグ", "バナー", "リボン", "矢印", "矢印", "錠前", "グラフ", "王冠", "リボン", "トロフィー", "テレビ",
      "ストップウォッチ", "画面回転", "ホイッスル", "ポーカーチップ", "ティアラ", "値札"}},
}};

// Changes the first occurrence only and returns the text as it was when the mark is absent. Calls
// are nested: "{D} by {F}" becomes "CMYK by {F}", then "CMYK by Quenby Games Art". The outer call
// also searches the value just put in, so a deck or subject name must not contain "{F}".
std::string Replace(std::string text, const std::string& mark, const std::string& value) {
  const std::size_t at = text.find(mark);
  if (at != std::string::npos) text.replace(at, mark.size(), value);
  return text;
}

// Opens the tag only; the caller has to add the matching "</size>".
std::string Size(int size) { return "<size=" + std::to_string(size) + ">"; }

// A red section heading, bold except in Chinese and Japanese.
std::string Heading(const char* words, int language) {
  const bool bold = lang::WritesBold(language);
  return std::string("<color=red>") + (bold ? "<b>" : "") + words + (bold ? "</b>" : "") + "</color>";
}

}  // namespace

std::string MainMenuCamera::StoredSupportId() {
  // An id of another form (long, with control bytes) would cover the screen's buttons: the analytics service
  // makes it anew at its next event, and until then none is shown.
  const std::string id = engine::PlayerPrefs::GetString(lobby_keys::SupportId);
  // A rejected id is left in the store; only the returned text is empty.
  return engine::LocalAnalytics::IsClientId(id) ? id : std::string();
}

// Joins the sections into one rich-text string: developer, translators if there are any, cards,
// icons, references. DrawCredits calls it in each pass and measures the same string it draws, so
// the scroll limit follows the language and screen height.
std::string MainMenuCamera::CreditsText() const {
  const int lang = TextLanguage();
  const int Hi = screenHeight;
  const CreditWords& w = kCredits[lang];
  std::string cards, icons;
  for (const char* deck : kDecks)
    cards += Replace(Replace(w.deckBy, "{D}", deck), "{F}", kArtMaker) + "\n";
  // Every deck line already ends in a line break, so this second one leaves an empty line before
  // the artwork line.
  cards += std::string("\n") + w.artworkProject;
  // The last subject gets no line break, because the text built below adds the blank line that
  // follows the icons.
  for (std::size_t i = 0; i < w.subjects.size(); ++i)
    icons += Replace(Replace(w.iconBy, "{S}", w.subjects[i]), "{F}", kMaker) + (i + 1 < w.subjects.size() ? "\n" : "");
  const std::string references =
      Heading(w.references, lang) + "\n" + kRulePages[0] + "\n" + kRulePages[1];

  // The developer section stands outside any size tag and so takes the label style's own size,
  // which DrawCredits sets to H / 32.
  std::string text = Heading(w.development, lang) + "\n" + kMaker + "\n";
  // Tests the first character, so an absent section must be "" and not a null pointer.
  if (*w.translators) text += "\n" + Heading(w.translators, lang) + "\n" + kTranslatorNames + "\n";
  // The local variable does not hide the namespace here, since a name before "::" is looked up
  // among namespaces and types only. With H = 1400 the English headings are 40 px, the cards 35
  // and the icons 28; the references sit inside the icons' size tag, so only their heading, like
  // the rest, is 28.
  if (lang == lang::English) {
    text += "\n" + Size(Hi / 35) + Heading(w.cards, lang) + "</size>\n" + Size(Hi / 40) + cards + "</size>\n\n" +
            Size(Hi / 35) + Heading(w.icons, lang) + "</size>\n" + Size(Hi / 50) + icons + "\n\n" + references +
            "</size>";
  } else {
    // Every other language draws all that follows the developer at one size.
    text += "\n" + Size(Hi / 50) + Heading(w.cards, lang) + "\n" + cards + "\n\n" + Heading(w.icons, lang) + "\n" +
            icons + "\n\n" + references + "</size>";
  }
  return text;
}

// Draws and handles input in one pass. The corner and bottom buttons and the title come first,
// unscaled; the logo, support id and credits follow under one scale that lasts until ResetScale.
void MainMenuCamera::DrawAbout() {
  const float W = static_cast<float>(screenWidth), H = static_cast<float>(screenHeight);
  const int lang = TextLanguage();
  engine::GUI::color = DataScript::SetAlpha(engine::Color::white(), alpha);

  // Button stands first in the condition because the call also draws it. With the fade test in
  // front, the button would be missing while the screen fades in.
  if (Button(Rect(W - 0.09f * H, 0.91f * H, 0.08f * H, 0.08f * H), "", *backButton) && PassesFadeGate(alpha)) {
    Click();
    useGUILayout = false;
    scrollPosition.y = 0;
    ChangeStage(kStageMain);   // a glide under way keeps its speed for the next opening
    // Leaves before the scale is set, so there is nothing to reset, and the rest of the old screen
    // is not handled after the stage has changed.
    return;
  }
  if (Button(Rect(W / 2 - 0.1f * H, 0.87f * H, 0.08f * H, 0.08f * H), "", *styleCodeButton) && PassesFadeGate(alpha)) {
    Click();
    engine::Platform::OpenURL(SourceCodeUrl(lang));
  }
  if (Button(Rect(W / 2 + 0.02f * H, 0.87f * H, 0.08f * H, 0.08f * H), "", *styleSupportButton) && PassesFadeGate(alpha)) {
    Click();
    engine::Platform::OpenURL(SupportMailUrl(clientID));
  }

  // The label style is shared with other drawing code, so its alignment and size are kept here and
  // put back after the two captions.
  const engine::TextAnchor restingAlignment = earnChipLabel->alignment;
  const int restingSize = earnChipLabel->fontSize;
  earnChipLabel->fontSize = engine::Mathf::RoundToInt(0.023f * H);
  earnChipLabel->alignment = engine::TextAnchor::MiddleCenter;
  // The box has no size, so the centred text spreads evenly around the point. That point is the
  // button's middle: -0.1 H plus half of 0.08 H gives -0.06 H, and on the other side 0.02 H + 0.04
  // H gives 0.06 H.
  Label(Rect(W / 2 - 0.06f * H, 0.968f * H, 0, 0), kCodeCaption[lang], *earnChipLabel);
  Label(Rect(W / 2 + 0.06f * H, 0.968f * H, 0, 0), kSupportCaption[lang], *earnChipLabel);
  earnChipLabel->alignment = restingAlignment;
  earnChipLabel->fontSize = restingSize;

  Label(Rect(W / 2 - 0.2f * H, 1.43f * H / 8, 0.4f * H, 0.06f * H), kAboutTitle[lang], *earnChipHeader);

  const float scale = DataScript::scaleFactor * 0.9f;
  // Positions from here on are given before scaling. With a scaleFactor of 1, the logo's top at
  // 0.225 H lands at 0.5 H - 0.9 * 0.275 H = 0.2525 H.
  engine::GUIUtility::ScaleAroundPivot({scale, scale}, {W / 2, H / 2});
  if (Button(Rect(W / 2 - 0.18f * H, 0.225f * H, 0.36f * H, 0.18f * H), "", *quenbyGamesLogo)) {
    Click();
    OpenLinkIfSet(MakerFacebookUrl(), link_settings::kFacebook);
  }

  // The support id can be selected but not changed: what is typed is dropped and the next pass shows the id.
  earnChipLabel->fontSize = engine::Mathf::RoundToInt(0.02f * H);
  const engine::TextAnchor alignment = earnChipLabel->alignment;
  // Right alignment in a box of no width makes the caption end at W/2 - 0.1 H, just left of the
  // field, however long its words are.
  earnChipLabel->alignment = engine::TextAnchor::MiddleRight;
  Label(Rect(W / 2 - 0.1f * H, 6.5f * H / 8, 0, 0.03f * H), kSupportIdCaption[lang], *earnChipLabel);
  earnChipLabel->alignment = engine::TextAnchor::MiddleLeft;
  engine::GUI::color = engine::Color(0, 1, 1, alpha);
  engine::GUI::TextField(Rect(W / 2 - 0.09f * H, 6.5f * H / 8, 0.35f * H, 0.03f * H), clientID, *earnChipLabel);
  // Ends the cyan tint of the id, which would otherwise colour the credits too.
  engine::GUI::color = DataScript::SetAlpha(engine::Color::white(), alpha);
  earnChipLabel->alignment = alignment;

  DrawCredits();
  ResetScale();
}

// Runs inside DrawAbout's scale. It sets the label's size and alignment before measuring, because
// CalcHeight depends on both, and leaves the style at H / 27 and middle left.
void MainMenuCamera::DrawCredits() {
  const float W = static_cast<float>(screenWidth), H = static_cast<float>(screenHeight);
  engine::GUILayout::BeginArea(Rect(W / 2 - 0.24f * H, 0.2f * H + 1.5f * H / 8, 0.5f * H, 0.6f * H));
  scrollPosition = engine::GUILayout::BeginScrollView(scrollPosition, engine::GUILayout::Width(0.5f * H),
                                                      engine::GUILayout::Height(0.4f * H));
  if (engine::GUI::skin) engine::GUI::skin->box.wordWrap = true;
  earnChipLabel->alignment = engine::TextAnchor::UpperCenter;
  earnChipLabel->fontSize = screenHeight / 32;
  const std::string text = CreditsText();
  // The view stops 0.275 H before the text's end, however far a flick carries it.
  const float height = earnChipLabel->CalcHeight(text, 0.5f * H);
  // With H = 800 and a text 1000 px high, the limit is 1000 - 220 = 780. BeginScrollView has
  // already taken this pass's position, so a corrected value takes effect in the next pass.
  if (scrollPosition.y + 2.2f * H / 8 > height) scrollPosition.y = height - 2.2f * H / 8;
  engine::GUILayout::Label(text, *earnChipLabel);
  earnChipLabel->fontSize = screenHeight / 27;
  earnChipLabel->alignment = engine::TextAnchor::MiddleLeft;
  // The view was opened inside the area, so it is closed first.
  engine::GUILayout::EndScrollView();
  engine::GUILayout::EndArea();
  // A second limit that does not depend on the text. It matters only for a text higher than 2.475
  // H, where the limit above would allow more than 2.2 H.
  if (scrollPosition.y > 2.2f * H) scrollPosition.y = 2.2f * H;
}
