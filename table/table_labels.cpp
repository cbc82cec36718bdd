// The felt's labels and bet circles: thirteen child sprites of one kept object, their creation tints,
// their strength per scene and the pictures for a felt theme and a language.
#include "table/table_labels.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/render/render.h"
#include "engine/resources/resources.h"
#include "engine/scenes/scenes.h"
#include "engine/store/store.h"
#include "shell/data_script.h"
#include "shell/language.h"
#include "shell/shell_keys.h"
#include "shell/stored_settings.h"
#include "table/table_keys.h"

namespace {
constexpr float kTableAlpha = 0.92f, kLobbyAlpha = 0.3f;
constexpr size_t kSheetSprites = 7;   // a label sheet's sprites; a sheet with fewer counts as missing
constexpr float kPairScale = 0.3f, kTieScale = 0.6f, kHandWordScale = 0.8f;
const engine::Color kPlayerRed{255 / 255.f, 32 / 255.f, 32 / 255.f, 200 / 255.f};
const engine::Color kWhite{1, 1, 1, 200 / 255.f};
const engine::Color kBankerGold{232 / 255.f, 197 / 255.f, 0, 200 / 255.f};

// Label sheets by language (0..7) and set (1..3); one sheet serves all sets in Russian, Chinese, Japanese.
const char* const kSheets[8][3] = {
    {"Labels/TR/labelsTr1", "Labels/TR/labelsTr2", "Labels/TR/labelsTr3"},
    {"Labels/EN/labelsEng1", "Labels/EN/labelsEng2", "Labels/EN/labelsEng3"},
    {"Labels/ES/labelsEs1", "Labels/ES/labelsEs2", "Labels/ES/labelsEs3"},
    {"Labels/PR/labelsPr1", "Labels/PR/labelsPr2", "Labels/PR/labelsPr3"},
    {"Labels/FR/labelsFr1", "Labels/FR/labelsFr2", "Labels/FR/labelsFr3"},
    {"Labels/RU/labelsRu", "Labels/RU/labelsRu", "Labels/RU/labelsRu"},
    {"Labels/CH/labelsCh", "Labels/CH/labelsCh", "Labels/CH/labelsCh"},
    {"Labels/JP/labelsJp", "Labels/JP/labelsJp", "Labels/JP/labelsJp"},
};

// The label set of a felt theme: 1 plain, 2 laurels (Crimson), 3 rosettes (Roseate); 0 none.
int LabelSet(int theme) {
  switch (theme) {
    case 0: case 1: case 3: return 1;
    case 2: return 2;
    case 4: return 3;
  }
  return 0;
}

}  // namespace

std::string LabelSheetPath(int theme, int language) {
  int set = LabelSet(theme);
  if (set == 0) return "";
  return kSheets[lang::TextLanguage(language)][set - 1];
}

std::string BetCirclePicturePath(int theme) {
  switch (LabelSet(theme)) {
    case 1: return "Labels/betCircle";
    case 2: return "Labels/betCircleWreath";
    case 3: return "Labels/betCircleRose";
  }
  return "";
}

// The table's GUI centres each spot's button and win glow 0.095 H above the spot's projected point; with
// the orthographic camera (12.8 world units over H) that is this lift. The printed circles and the
// chips resting on them sit there, so a tap on a printed circle lands on its button.
constexpr float kCircleLift = 0.095f * 12.8f;

engine::Vector3 BetSpotLayoutPoint(int spot) {
  switch (spot) {
    case 0: return {-1.5f, -3.37f + kCircleLift, 0};
    case 1: return {0, -3.37f + kCircleLift, 0};
    case 2: return {1.5f, -3.37f + kCircleLift, 0};
    case 3: return {-2, -2.323022f + kCircleLift, 0};
    case 4: return {2, -2.323022f + kCircleLift, 0};
  }
  return {};
}

engine::GameObject* TableLabels::BetCircle(int spot) const {
  switch (spot) {
    case 0: return betCirclePlayer;
    case 1: return betCircleTie;
    case 2: return betCircleBanker;
    case 3: return betCirclePairPlayer;
    case 4: return betCirclePairBanker;
  }
  return nullptr;
}

engine::Vector3 BetCircleCentre(int spot) {
  if (TableLabels* labels = TableLabels::labelInstance)
    if (engine::GameObject* circle = labels->BetCircle(spot)) return circle->transform()->position();
  return BetSpotLayoutPoint(spot);
}

void TableLabels::Awake() {
  engine::DontDestroyOnLoad(gameObject());
  labelInstance = this;
  auto tint = [](engine::GameObject* o, engine::Color c) {
    if (!o) return;
    if (auto* r = o->GetComponent<engine::SpriteRenderer>()) r->color = c;
  };
  for (engine::GameObject* o : {playerCardPlace, betCirclePlayer, betCirclePairPlayer, playerString, playerPairString})
    tint(o, kPlayerRed);
  for (engine::GameObject* o : {tieString, cardLine}) tint(o, kWhite);
  for (engine::GameObject* o : {dealerCardPlace, betCircleBanker, betCirclePairBanker, bankerString, dealerPairString})
    tint(o, kBankerGold);
  // betCircleTie keeps the colour it was built with.
  if (engine::SceneManager::activeSceneIndex() == shell_names::TableSceneIndex)
    OnLevelWasLoaded(shell_names::TableSceneIndex);   // made at the table itself: no load is announced
}

void TableLabels::OnLevelWasLoaded(int level) {
  std::vector<engine::SpriteRenderer*> renderers = gameObject()->GetComponents<engine::SpriteRenderer>();
  for (engine::Transform* child : transform()->children())
    if (child->gameObject()->activeSelf())
      for (auto* r : child->gameObject()->GetComponents<engine::SpriteRenderer>()) renderers.push_back(r);
  for (engine::SpriteRenderer* r : renderers) {
    r->enabled = true;
    if (level == shell_names::TableSceneIndex) r->color = DataScript::SetAlpha(r->color, kTableAlpha);
    else if (level == shell_names::MainMenuSceneIndex) r->color = DataScript::SetAlpha(r->color, kLobbyAlpha);
  }
}

void TableLabels::OnDestroy() {
  if (labelInstance == this) labelInstance = nullptr;
}

TableLabels::~TableLabels() {
  if (labelInstance == this) labelInstance = nullptr;
}

void TableLabels::SetPictures(int theme, int language) {
  if (LabelSet(theme) == 0) {
    engine::LogWarning("table: felt theme " + std::to_string(theme) + " has no label set; the labels keep their pictures");
    return;
  }
  auto set = [](engine::GameObject* o, engine::SpritePtr sprite) {
    if (!o) return;
    if (auto* r = o->GetComponent<engine::SpriteRenderer>()) r->sprite = std::move(sprite);
  };
  // One circle picture for all five circles; a missing one is an empty picture that draws nothing.
  engine::SpritePtr circle = engine::Resources::Load<engine::Sprite>(BetCirclePicturePath(theme));
  for (int spot = 0; spot < 5; ++spot) set(BetCircle(spot), circle);

  const std::string path = LabelSheetPath(theme, language);
  std::vector<engine::SpritePtr> sheet = engine::Resources::LoadAll<engine::Sprite>(path);
  if (sheet.size() < kSheetSprites) {
    engine::LogWarning("table: label sheet \"" + path + "\" holds " + std::to_string(sheet.size()) + " of its " +
                       std::to_string(kSheetSprites) + " sprites; the words keep their pictures");
    return;
  }
  // Stored order of a sheet: pair, tie, banker, player, player card place, card line, dealer card place.
  set(playerCardPlace, sheet[4]);
  set(dealerCardPlace, sheet[6]);
  set(playerString, sheet[3]);
  set(bankerString, sheet[2]);
  set(tieString, sheet[1]);
  set(playerPairString, sheet[0]);
  set(dealerPairString, sheet[0]);
  set(cardLine, sheet[5]);
}

void TableLabels::SetScales(float cardPlaceScale) {
  auto scale = [](engine::GameObject* o, float s) {
    if (o) o->transform()->SetLocalScale({s, s, s});
  };
  scale(playerPairString, kPairScale);
  scale(dealerPairString, kPairScale);
  scale(bankerString, kHandWordScale);
  scale(tieString, kTieScale);
  scale(playerString, kHandWordScale);
  scale(playerCardPlace, cardPlaceScale);
  scale(dealerCardPlace, cardPlaceScale);
}

float CardPlaceScale(int theme, int language) {
  // The rosette felt's card places are drawn larger where its words are in the Latin alphabet.
  return theme == 4 && language >= lang::Turkish && language <= lang::French ? 1.1f : 0.85f;
}

engine::GameObject* CreateTableLabels() {
  engine::World& world = engine::World::Get();
  engine::GameObject* root = world.Create("TableLabels");
  int theme = settings::Read(settings::kTheme);
  int language = settings::Read(settings::kLanguage);
  if (LabelSet(theme) == 0) theme = 1;   // scene data: the plain set when the stored felt has none

  std::vector<engine::SpritePtr> sheet = engine::Resources::LoadAll<engine::Sprite>(LabelSheetPath(theme, language));
  engine::SpritePtr circle = engine::Resources::Load<engine::Sprite>(BetCirclePicturePath(theme));
  auto piece = [&](const char* name, engine::SpritePtr sprite, engine::Vector3 at, float scale, int order) {
    engine::GameObject* o = world.Create(name);
    o->transform()->SetParent(root->transform(), false);
    o->transform()->SetPosition(at);
    o->transform()->SetLocalScale({scale, scale, scale});
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    r->sprite = std::move(sprite);
    r->sortingOrder = order;
    return o;
  };
  auto sheetSprite = [&](size_t i) { return i < sheet.size() ? sheet[i] : engine::SpritePtr(); };
  float placeScale = CardPlaceScale(theme, language);

  // The component wakes once its thirteen objects are in place.
  world.BeginDeferredAwake();
  auto* labels = root->AddComponent<TableLabels>();
  // The hands' places lie under where the deal fans each hand; the words sit below them.
  labels->playerCardPlace = piece("playerCardPlace", sheetSprite(4), {-1.25f, 0.81f, 1}, placeScale, -50);
  labels->dealerCardPlace = piece("dealerCardPlace", sheetSprite(6), {0.95f, 0.81f, 1}, placeScale, -50);
  labels->playerString = piece("playerString", sheetSprite(3), {-1.25f, 0.05f, 1}, kHandWordScale, -50);
  labels->bankerString = piece("bankerString", sheetSprite(2), {0.95f, 0.05f, 1}, kHandWordScale, -50);
  labels->cardLine = piece("cardLine", sheetSprite(5), {0, -0.8f, 1}, 1, -50);
  labels->cardLine->transform()->SetLocalScale({1.3f, 1, 1});
  labels->betCirclePlayer = piece("betCirclePlayer", circle, BetSpotLayoutPoint(0), 1, -50);
  labels->betCircleTie = piece("betCircleTie", circle, BetSpotLayoutPoint(1), 1, -50);
  labels->betCircleBanker = piece("betCircleBanker", circle, BetSpotLayoutPoint(2), 1, -50);
  labels->betCirclePairPlayer = piece("betCirclePairPlayer", circle, BetSpotLayoutPoint(3), 0.75f, -50);
  labels->betCirclePairBanker = piece("betCirclePairBanker", circle, BetSpotLayoutPoint(4), 0.75f, -50);
  labels->tieString = piece("tieString", sheetSprite(1), {0, -4.1f + kCircleLift, 1}, kTieScale, -50);
  // The pair words sit under their circles, like the tie's, clear of the pair amounts above the circles.
  labels->playerPairString = piece("playerPairString", sheetSprite(0), {-2, -2.78f + kCircleLift, 1}, kPairScale, -50);
  labels->dealerPairString = piece("dealerPairString", sheetSprite(0), {2, -2.78f + kCircleLift, 1}, kPairScale, -50);
  // The tie circle's own colour: a soft white.
  labels->betCircleTie->GetComponent<engine::SpriteRenderer>()->color = {1, 1, 1, 200 / 255.f};
  world.EndDeferredAwake();
  return root;
}
