// Deck's theming: the stored chip set, card design and felt theme applied to the table once at start-up
// (chip templates and rack pictures, the shoe's cards, the interface pictures, the level ring, the glow
// colours, the chair and the rug), and the end of a natural's sparkle at the table clear.
#include <cassert>
#include <iterator>
#include <string>

#include "engine/core/log.h"
#include "engine/render/render.h"
#include "engine/resources/resources.h"
#include "engine/store/store.h"
#include "shell/data_script.h"
#include "shell/stored_settings.h"
#include "table/card.h"
#include "table/deck.h"
#include "table/effects.h"
#include "table/level_ring.h"
#include "table/table_keys.h"
#include "table/table_templates.h"

namespace {

// The row number is the stored ChipTheme value, and SetTheme also tests row 1 by number for the
// printed chips, so the rows can't be reordered or have one inserted before Onyx without changing
// that test and the meaning of saved settings.
struct ChipSet {
  const char* action;
  const char* folder;
  const char* prizePicture;
};
const ChipSet kChipSets[6] = {
    {"Theme (Classic Chip)", "ChipsOriginal", "prizeColor"}, {"Theme (Onyx Chip)", "ChipsBlack", "prize"},
    {"Theme (Legacy Chip)", "ChipsLegacy", "prizeColor"},    {"Theme (Timber Chip)", "ChipsWood", "prizeColor"},
    {"Theme (Night Chip)", "ChipsNight", "prize"},           {"Theme (Standard Chip)", "ChipsStandard", "prizeColor"},
};
// Shared by all twelve Onyx rack styles, which differ by the printed text alone. The chip
// templates still come one per denomination from the set's own folder.
constexpr char kOnyxPlainChip[] = "ChipsBlack/Texture/blackChipOld";
// The Onyx set prints the denomination on its plain chip: text and font size divisor of H per denomination.
const char* const kOnyxTexts[12] = {"1", "5", "10", "50", "100", "500", "1k", "10k", "50k", "100k", "500k", "1M"};
// Longer texts get a larger divisor and so a smaller font. The division is in whole numbers: at H
// = 1200 the "1" is 1200 / 30 = 40 high and the "500k" is 1200 / 47 = 25.
const int kOnyxFontDivisors[12] = {30, 30, 35, 35, 42, 42, 35, 42, 44, 46, 47, 35};

// The row number is the stored CardTheme value. The folder is loaded as a whole in SetTheme, so no
// card is named here.
struct CardDesign {
  const char* action;
  const char* folder;
};
const CardDesign kCardDesigns[13] = {
    {"Theme (Classic Deck)", "Cards"},          {"Theme (Onyx Deck)", "CardsBlack"},
    {"Theme (LUX Deck)", "CardsLUX"},           {"Theme (CMYK Deck)", "CardsCMYK"},
    {"Theme (Vintage Deck)", "CardsVintage"},   {"Theme (Wood Deck)", "CardsWood"},
    {"Theme (NOX Deck)", "CardsNOX"},           {"Theme (Minimal Deck)", "CardsMinimal"},
    {"Theme (Casino Deck)", "CardsCasino"},     {"Theme (Grandeur Deck)", "CardsGrandeur"},
    {"Theme (Gloom Deck)", "CardsShadow"},      {"Theme (Feral Deck)", "CardsFeral"},
    {"Theme (Gilded Deck)", "CardsGilded"},
};

// The row number is the stored theme. SetTheme sets themeBlack for row 3 by number, which is not
// the same as the black column: rows 2 and 3 both use the black interface set, but row 3 alone
// also gets black banners.
struct FeltTheme {
  const char* action;
  engine::Color glow;
  bool black;                  // the black interface set
  const char* cardTotalBackground;
  const char* levelRing;
  const char* betGlow;
  engine::Color chair;
  const char* rug;
};
// The levelRing column has to agree with LevelRingTemplatePath in level_ring.cpp, which gives
// "LevelBar" for 0, 1 and 4 and "LevelBarBlack" for 2 and 3.
const FeltTheme kFeltThemes[5] = {
    {"Theme (Classic)", {0.73333335f, 1, 0.64705884f, 1}, false, "cardTotalBackground", "LevelBar", "Labels/betGlow",
     {0.5f, 0.5f, 0.5f, 1}, "rugRed"},
    {"Theme (Azure)", {0.5294118f, 1, 0.9607843f, 1}, false, "cardTotalBackgroundBlue", "LevelBar", "Labels/betGlow",
     {0.5f, 0.5f, 0.5f, 1}, "rugRed"},
    {"Theme (Crimson)", {1, 0.6666667f, 0.4117647f, 1}, true, "cardTotalBackgroundRed", "LevelBarBlack",
     "Labels/betGlowWreath", {1, 0, 0, 1}, "rugBlue"},
    {"Theme (Onyx)", {1, 1, 1, 1}, true, "cardTotalBackgroundBlack", "LevelBarBlack", "Labels/betGlow",
     {0.5f, 0.5f, 0.5f, 1}, "rugBlack"},
    {"Theme (Roseate)", {1, 1, 1, 1}, false, "cardTotalBackgroundPurple", "LevelBar", "Labels/betGlowRose",
     {1, 0, 0, 1}, "rugGreen"},
};

// One style of an interface set: its normal and pressed pictures in the wood and black sets ("": not set).
struct InterfacePictures {
  // A pointer to the Deck member, not to a style, so this constant table can exist before there is
  // any Deck. SetTheme binds it to its own object with this->*.
  Deck::StylePtr Deck::*style;
  const char *woodNormal, *woodPressed, *blackNormal, *blackPressed;
};
// An empty name leaves that state's picture as it was. The colour buttons and banners repeat the
// same names in both sets, so they don't change with the set; the banners can still be replaced
// after the loop in SetTheme.
const InterfacePictures kInterface[] = {
    {&Deck::styleDrawer, "drawer", "", "drawerBlack", ""},
    {&Deck::styleTopLabel, "Top", "", "TopBlack", ""},
    {&Deck::drawerBackground, "drawerBackground", "", "drawerBackgroundBlack", ""},
    {&Deck::styleEarnChipsWood, "earnChipsWood", "earnChipsWoodPressed", "earnChipsBlack", "earnChipsBlackPressed"},
    {&Deck::styleSettingsButton, "settingsButton", "settingsButtonPressed", "settingsButtonBlack", "settingsButtonBlackPressed"},
    {&Deck::styleStrategy, "strategy", "strategyPressed", "strategyBlack", "strategyBlackPressed"},
    {&Deck::styleExit, "exitButton", "exitButtonPressed", "exitButtonBlack", "exitButtonBlackPressed"},
    {&Deck::stylePrivacy, "privacyButton", "privacyButtonPressed", "privacyButtonBlack", "privacyButtonBlackPressed"},
    {&Deck::styleWoodYes, "yesWood", "yesWoodPressed", "yesBlack", "yesBlackPressed"},
    {&Deck::styleWoodNo, "noWood", "noWoodPressed", "noBlack", "noBlackPressed"},
    {&Deck::styleInstruction, "gestureInstruction", "", "gestureInstructionBlack", ""},
    {&Deck::styleRestart, "restartWood", "restartWoodPressed", "restartBlack", "restartBlackPressed"},
    {&Deck::styleSponsor, "sponsorWood", "sponsorWoodPressed", "sponsorBlack", "sponsorBlackPressed"},
    {&Deck::styleRules, "rulesWood", "rulesWoodPressed", "rulesBlack", "rulesBlackPressed"},
    {&Deck::styleColorYes, "yesColor", "yesColorPressed", "yesColor", "yesColorPressed"},
    {&Deck::styleColorNo, "noColor", "noColorPressed", "noColor", "noColorPressed"},
    {&Deck::bannerGreen, "bannerGreen", "", "bannerGreen", ""},
    {&Deck::bannerRed, "bannerRed", "", "bannerRed", ""},
    {&Deck::bannerBlue, "bannerBlue", "", "bannerBlue", ""},
};
constexpr char kBlackBanner[] = "bannerBlack";

// Sets the texture and its path together, so that the path kept in a style state names the picture
// it shows.
void SetPicture(engine::GUIStyleState& state, const std::string& path) {
  state.background = engine::Resources::Load<engine::Texture>(path);
  state.backgroundPath = path;
}

// SetTheme calls this three times a run, for chips, cards and felt, so the events report the
// choices in force at start-up and not the moment a player changes one.
void SendThemeEvent(const char* action) {
  DataScript::Analytics::SendEvent(events::GuiEvent, action, events::ThemeLabel, 1);
}

}  // namespace

// The templates are registered first because the steps below load templates by path. The styles
// used here are dereferenced without a check, so they must have been created before this call.
void Deck::SetTheme() {
  RegisterTableTemplates();
  int H = screenHeight;

  // The felt theme; the rug (if any) drawn before everything else.
  theme = settings::Read(settings::kTheme);
  // The rug may be absent from the scene, or have no sprite renderer. The two pointers are tested
  // separately below, since stretching the rug needs just the object while its texture needs the
  // renderer.
  engine::GameObject* rug = engine::FindWithTag(table_names::RugTag);
  engine::SpriteRenderer* rugRenderer = rug ? rug->GetComponent<engine::SpriteRenderer>() : nullptr;
  if (rugRenderer) rugRenderer->material()->renderQueue = 1;

  // The bonus factor of the maker's other apps found installed.
  int games = DataScript::gameCount;
  // A single app gives no bonus: counts 0 and 1 both yield 1, while 3 yields 3. The factor is
  // therefore never below 1.
  installFactor = games >= 2 ? games : 1;

  // The deal button's pictures.
  SetPicture(styleButton->normal, "buttonWhite");
  SetPicture(styleButton->active, "buttonWhitePressed");

  // The chip set: templates, rack pictures and, for Onyx, the printed values.
  {
    int set = settings::Read(settings::kChipTheme);
    assert(set >= 0 && set < static_cast<int>(std::size(kChipSets)) && "a chip set row per allowed ChipTheme");
    const ChipSet& c = kChipSets[set];
    SendThemeEvent(c.action);
    SetPicture(stylePrize->normal, c.prizePicture);
    // These three arrays run in step with kDenominations, kOnyxTexts and kOnyxFontDivisors: one
    // index means the same chip in all of them. A new denomination needs an entry at the same
    // place in each, and the loop's 12 raised.
    engine::Template* templates[12] = {&chip1, &chip5, &chip10, &chip50, &chip100, &chip500,
                                       &chip1000, &chip10000, &chip50000, &chip100000, &chip500000, &chip1000000};
    StylePtr* styles[12] = {&style1, &style5, &style10, &style50, &style100, &style500,
                            &style1000, &style10000, &style50000, &style100000, &style500000, &style1000000};
    std::string* names[12] = {&style1Name, &style5Name, &style10Name, &style50Name, &style100Name, &style500Name,
                              &style1000Name, &style10000Name, &style50000Name, &style100000Name, &style500000Name,
                              &style1000000Name};
    for (int i = 0; i < 12; ++i) {
      // The value is part of the file names. For 10000 in the classic set the template is
      // "ChipsOriginal/chip10000" and the rack picture "ChipsOriginal/Texture/chip10000".
      std::string v = std::to_string(kDenominations[i]);
      *templates[i] = engine::Resources::LoadTemplate(std::string(c.folder) + "/chip" + v);
      SetPicture((*styles[i])->normal, set == 1 ? kOnyxPlainChip : std::string(c.folder) + "/Texture/chip" + v);
      // Only Onyx writes the names and font sizes. The other sets leave them as they stand.
      if (set == 1) {
        *names[i] = kOnyxTexts[i];
        (*styles[i])->fontSize = H / kOnyxFontDivisors[i];
      }
    }
  }

  // The card design fills the shoe with deckCount copies of its 52 cards, in the loader's order.
  {
    const int design = settings::Read(settings::kCardTheme);
    assert(design >= 0 && design < static_cast<int>(std::size(kCardDesigns)) && "a card design per allowed CardTheme");
    const CardDesign& d = kCardDesigns[design];
    SendThemeEvent(d.action);
    FillShoe(engine::Resources::LoadAllTemplates(d.folder));
  }

  // The chair, and the rug stretched on a landscape screen.
  engine::GameObject* chair = engine::FindWithTag(table_names::ChairTag);
  // The rug grows by 15% in height and its centre rises by half the growth. With a y scale of 2 it
  // becomes 2.3 and moves up 0.15, which keeps the lower edge in place for a picture one unit high
  // with its pivot in the middle.
  if (tablet && rug) {
    engine::Transform* t = rug->transform();
    engine::Vector3 scale = t->localScale();
    float s = scale.y;
    t->SetLocalScale({scale.x, s * 1.15f, scale.z});
    engine::Vector3 p = t->position();
    p.y += (s * 1.15f - s) * 0.5f;
    t->SetPosition(p);
    // The texture repeat grows by the same 1.15, so the pattern is continued over the added height
    // and not drawn out with it.
    if (rugRenderer) rugRenderer->material()->mainTextureScale.y *= 1.15f;
  }

  // The felt theme dresses the interface.
  const FeltTheme& f = kFeltThemes[theme];
  glowColor = f.glow;
  SendThemeEvent(f.action);
  themeBlack = theme == 3;
  for (const InterfacePictures& p : kInterface) {
    engine::GUIStyle& style = *(this->*p.style);
    // The column is picked by f.black, so theme 2 takes the black pictures too, although
    // themeBlack is false for it.
    const char* normal = f.black ? p.blackNormal : p.woodNormal;
    const char* pressed = f.black ? p.blackPressed : p.woodPressed;
    if (*normal) SetPicture(style.normal, normal);
    if (*pressed) SetPicture(style.active, pressed);
  }
  SetPicture(cartTotalStyle->normal, f.cardTotalBackground);
  // Must follow the loop, which has just given the three banners their coloured pictures and would
  // otherwise overwrite the black one.
  if (themeBlack)
    for (StylePtr* banner : {&bannerGreen, &bannerRed, &bannerBlue}) SetPicture((*banner)->normal, kBlackBanner);
  // The ring is not kept here. Its LifeBar finds the Deck by tag and reads the level and points
  // from it.
  engine::Instantiate(engine::Resources::LoadTemplate(f.levelRing));
  SetPicture(styleBetGlow->normal, f.betGlow);
  if (chair)
    if (auto* r = chair->GetComponent<engine::SpriteRenderer>()) r->color = f.chair;
  if (rugRenderer) rugRenderer->material()->mainTexture = engine::Resources::Load<engine::Texture>(f.rug);
}

// The spark must not be null. Either branch destroys the object; Kill is used when the effect
// component is there, so its ending stays in one place.
void Deck::KillNaturalSpark(engine::GameObject* spark) {
  if (auto* effect = spark->GetComponent<SparkleDeath>()) effect->Kill();
  else engine::Destroy(spark);
}
