// The table's start-up: screen size and layout values, stored settings with their defaults, the texts of
// the UI language, the twenty sounds, the theme and the first shuffle, and the bet spots on screen. Also
// the money text FormatNumber, the cash label's size and two small GUI helpers.
#include <string>

#include "engine/core/log.h"
#include "engine/loop/loop.h"
#include "engine/render/render.h"
#include "engine/resources/resources.h"
#include "engine/store/store.h"
#include "shell/stored_settings.h"
#include "table/bet_glow.h"
#include "table/chip.h"
#include "table/deck.h"
#include "table/deck_texts.h"
#include "table/money_text.h"
#include "table/table_keys.h"

using engine::PlayerPrefs;

namespace {

// The most points one round adds: a level-1 win of the largest prize, 30 + 15 + √prize × 0.5 rounded. Stored
// "Points" more than that above a full level cannot come from play and read as 0, so a damaged value never
// walks the level up through its bonuses.
constexpr int kMostPointsOfARound = 30 + 15 + 23170;

// The bubble pictures, the language and its flag on the language button.
void ReadLanguage(Deck& d) {
  d.bubbleRight = engine::Resources::Load<engine::Texture>("bubbleRight");
  d.bubbleLeft = engine::Resources::Load<engine::Texture>("bubbleLeft");
  d.bubbleNeutral = engine::Resources::Load<engine::Texture>("bubbleNeutral");
  d.language = settings::Read(settings::kLanguage);
  d.styleLanguage->normal.background = engine::Resources::Load<engine::Texture>("Languages/" + std::to_string(d.language));
}

// Both glows start on the Player spot, shown.
void ShowGlowsOnThePlayerSpot(Deck& d) {
  for (BetGlow* glow : {d.bigScript, d.smallScript})
    if (glow) {
      glow->SetPosition(0);
      glow->situation = 1;
    }
}

// The one-time hints still to show.
void ReadHintsToShow(Deck& d) {
  d.styleButton->padding.left = d.screenHeight / 16;
  d.showSelecting = !settings::ReadFlag(keys::SelectingShown);
  d.showBetting = d.showRetrieve = !settings::ReadFlag(keys::BettingShown);
  d.showRetrieveAll = !settings::ReadFlag(keys::RetrieveAllShown);
  d.showRebet = !settings::ReadFlag(keys::RebetShown);
  d.showAllIn = !settings::ReadFlag(keys::AllInShown);
  d.showCardsLeft = !settings::ReadFlag(keys::LeftCardsShown);
  d.showSwingRetrieve = !settings::ReadFlag(keys::SwingRetrieveShown);
}

// The settings, with the defaults of absent keys written first (tested for presence, not for 0).
void ReadSettings(Deck& d) {
  d.levelBonusDisabled = settings::ReadFlag(keys::LevelBonusDisabled);
  d.cardTotalDisabled = settings::ReadFlag(keys::CardTotalDisabled);
  if (!PlayerPrefs::HasKey(keys::UseHandGestures)) PlayerPrefs::SetInt(keys::UseHandGestures, 1);
  if (!PlayerPrefs::HasKey(keys::UseTouchGestures)) PlayerPrefs::SetInt(keys::UseTouchGestures, 1);
  if (!PlayerPrefs::HasKey(keys::HighestCash)) PlayerPrefs::SetInt(keys::HighestCash, 0);
  if (!PlayerPrefs::HasKey(keys::Level)) PlayerPrefs::SetInt(keys::Level, 1);
  if (!PlayerPrefs::HasKey(keys::Points)) PlayerPrefs::SetInt(keys::Points, 0);
  d.level = settings::ReadLevel(keys::Level);
  d.points = static_cast<float>(settings::ReadWithin(keys::Points, 0, 100 * d.level + kMostPointsOfARound, 0));
  d.useHandGestures = settings::ReadWhole(keys::UseHandGestures) < 2;
  d.notifications = !settings::ReadFlag(keys::NotificationsDisabled);
  d.useTouchGestures = settings::ReadWhole(keys::UseTouchGestures) < 2;
  d.dataSharing = d.targetedAds = settings::ReadFlag(keys::GDPRConsent);
}

// The twenty sounds, by their order on the table object.
void BindSounds(Deck& d) {
  std::vector<engine::AudioSource*> sources = d.gameObject()->GetComponents<engine::AudioSource>();
  if (sources.size() < 20)
    engine::LogWarning("table: the table object has " + std::to_string(sources.size()) + " of its 20 sounds");
  engine::AudioSource** slots[20] = {
      &d.soundWin,     &d.soundChip1,        &d.soundDeal1,    &d.soundChaching1, &d.soundBankrupt,
      &d.buttonSound,  &d.soundDing,         &d.soundKnock,    &d.soundFlip,      &d.soundScoop,
      &d.soundChipWin, &d.soundShortShuffle, &d.soundTallowin, &d.soundDeal2,     &d.soundDeal3,
      &d.soundChip2,   &d.soundChip3,        &d.soundChaching2, &d.soundAllInWin, &d.soundPop};
  for (size_t i = 0; i < 20; ++i) *slots[i] = i < sources.size() ? sources[i] : nullptr;
}

// The chips in hand, the bonus factor and the bet cap (both hold from the table's start), and the
// level held at its cap.
void ReadMoneyAndLevel(Deck& d) {
  d.cash = d.lastCash = d.lastSavedCash = d.initialCash = d.viewCash = money::StoredCash();
  d.viewedChip = Deck::ViewedChipFor(d.cash);
  d.contributorFactor = 10;
  d.betCap = 10000000;
  if (d.level >= d.levelCap) {
    d.level = d.levelCap;
    d.points = static_cast<float>(d.levelCap * 100);
  }
}

// The chip pieces of the twelve denominations: a chip set's template, else the plain one.
void BindChipTemplates(Deck& d) {
  engine::Template* slots[12] = {&d.chip1,    &d.chip5,     &d.chip10,     &d.chip50,     &d.chip100,     &d.chip500,
                                 &d.chip1000, &d.chip10000, &d.chip50000,  &d.chip100000, &d.chip500000, &d.chip1000000};
  for (size_t i = 0; i < 12; ++i) *slots[i] = d.ChipTemplate(Deck::kDenominations[i]);
}

// The bet spots as the main camera projects them.
void ProjectBetSpots(Deck& d) {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return;
  d.camTransform = cam->transform();
  d.chipScreenPositionPlayer = cam->WorldToScreenPoint({-1.5f, -3.37f, 0});
  d.chipScreenPositionTie = cam->WorldToScreenPoint({0, -3.37f, 0});
  d.chipScreenPositionBanker = cam->WorldToScreenPoint({1.5f, -3.37f, 0});
  d.chipScreenPositionPairPlayer = cam->WorldToScreenPoint({-2, -2.323022f, 0});
  d.chipScreenPositionPairBanker = cam->WorldToScreenPoint({2, -2.323022f, 0});
}

}  // namespace

void Deck::Start() { StartUp(); }

void Deck::StartUp() {
  useGUILayout = false;
  engine::Resources::UnloadUnusedAssets();
  // The screen is read once; the layout does not follow a later change of orientation.
  screenHeight = engine::Screen::height;
  screenWidth = engine::Screen::width;
  tablet = screenHeight < screenWidth;

  ReadLanguage(*this);
  ShowGlowsOnThePlayerSpot(*this);
  helpOn = !settings::ReadFlag(keys::HelpDisabled);
  deckCount = ReadDeckCount();
  PlayerPrefs::SetInt(keys::PlayedOnce, 1);
  prizeScale = -0.01f;
  ReadHintsToShow(*this);
  SetRules();
  moneySize = screenHeight / 25;
  gameStartCount = settings::ReadCount(keys::GameStartCount);
  LoadTexts();
  ApplyStyleSizes();
  ReadSettings(*this);
  fadeBlackTarget = 0;
  BindSounds(*this);
  ReadMoneyAndLevel(*this);
  BindChipTemplates(*this);
  SetTheme();   // fills the shoe from the card design
  Shuffle();
  CheckInternetAvailability();
  ProjectBetSpots(*this);
}

void Deck::LoadTexts() {
  pitchLabel = lang::Pick(texts::kPitchLabel, language);
  bonusText = lang::Pick(texts::kBonusText, language);
  moneyUnit = money::MoneyUnit(language);
  for (size_t i = 0; i < texts::kTips.size(); ++i) {
    if (tips.size() <= i) tips.resize(i + 1);
    tips[i] = lang::Pick(texts::kTips[i], language);
  }
}

// ---- GUI styles ----

void Deck::BindStyles() {
  skin = engine::GUISkin::Load(engine::GUISkin::FindSkinFile("table"));
  struct Named {
    const char* name;
    StylePtr Deck::*field;
  };
  static const Named all[] = {
      {"style1", &Deck::style1}, {"style5", &Deck::style5}, {"style10", &Deck::style10},
      {"style50", &Deck::style50}, {"style100", &Deck::style100}, {"style500", &Deck::style500},
      {"style1000", &Deck::style1000}, {"style10000", &Deck::style10000}, {"style50000", &Deck::style50000},
      {"style100000", &Deck::style100000}, {"style500000", &Deck::style500000},
      {"style1000000", &Deck::style1000000}, {"styleBetGlow", &Deck::styleBetGlow},
      {"styleButton", &Deck::styleButton}, {"styleBlack", &Deck::styleBlack}, {"styleWhite", &Deck::styleWhite},
      {"styleStatsBox", &Deck::styleStatsBox}, {"cartTotalStyle", &Deck::cartTotalStyle},
      {"styleInsuranceBox", &Deck::styleInsuranceBox}, {"styleColorYes", &Deck::styleColorYes},
      {"styleColorNo", &Deck::styleColorNo}, {"styleWoodYes", &Deck::styleWoodYes},
      {"styleWoodNo", &Deck::styleWoodNo}, {"styleRetrieveBet", &Deck::styleRetrieveBet},
      {"styleStrategy", &Deck::styleStrategy}, {"styleBet", &Deck::styleBet}, {"styleTop", &Deck::styleTop},
      {"styleTopLabel", &Deck::styleTopLabel}, {"styleRestart", &Deck::styleRestart},
      {"bannerGreen", &Deck::bannerGreen}, {"bannerRed", &Deck::bannerRed}, {"bannerBlue", &Deck::bannerBlue},
      {"styleDrawer", &Deck::styleDrawer}, {"drawerBackground", &Deck::drawerBackground},
      {"styleSettingsButton", &Deck::styleSettingsButton}, {"styleSettingsImages", &Deck::styleSettingsImages},
      {"styleToggleTick1", &Deck::styleToggleTick1}, {"styleInstruction", &Deck::styleInstruction},
      {"styleHistoryBubble", &Deck::styleHistoryBubble}, {"styleHistoryNatural", &Deck::styleHistoryNatural},
      {"styleEarnChipsWood", &Deck::styleEarnChipsWood}, {"styleEarnLabel", &Deck::styleEarnLabel},
      {"stylePrivacy", &Deck::stylePrivacy}, {"styleExit", &Deck::styleExit}, {"styleSponsor", &Deck::styleSponsor},
      {"styleCheckBox", &Deck::styleCheckBox}, {"stylePrize", &Deck::stylePrize},
      {"bettingStyle", &Deck::bettingStyle}, {"whiteDot", &Deck::whiteDot}, {"plusStyle", &Deck::plusStyle},
      {"sparkStyle", &Deck::sparkStyle}, {"styleWhiteCircle", &Deck::styleWhiteCircle},
      {"styleChipGold", &Deck::styleChipGold}, {"styleRules", &Deck::styleRules},
      {"styleWhiteGradient", &Deck::styleWhiteGradient}, {"styleSwingRetrieve", &Deck::styleSwingRetrieve},
      {"hitStyle", &Deck::hitStyle}, {"styleCards", &Deck::styleCards}, {"glowSmallStyle", &Deck::glowSmallStyle},
      {"styleBubble", &Deck::styleBubble}, {"styleCircleBevel", &Deck::styleCircleBevel},
      {"styleToggle", &Deck::styleToggle}, {"styleLanguage", &Deck::styleLanguage}, {"styleHand", &Deck::styleHand},
      {"styleGestureText", &Deck::styleGestureText},
  };
  for (const Named& n : all) this->*n.field = skin.SharedStyle(n.name);
}

void Deck::ApplyStyleSizes() {
  int H = screenHeight;
  auto R = [H](float f) { return engine::Mathf::RoundToInt(static_cast<float>(H) * f); };
  styleBubble->wordWrap = true;
  styleBubble->fontSize = R(0.025f);
  styleBubble->padding.bottom = R(0.05f);
  styleBubble->padding.left = styleBubble->padding.right = R(0.02f);
  styleToggle->wordWrap = false;
  styleToggle->fontSize = R(0.014f);
  styleToggle->padding.right = R(0.033f);
  styleToggle->alignment = engine::TextAnchor::MiddleRight;
  styleCheckBox->fontSize = R(0.014f);
  styleCheckBox->padding.right = R(0.033f);
  styleHistoryBubble->fontSize = R(0.04f);
  cartTotalStyle->fontSize = H / 35;
  for (const StylePtr& banner : {bannerGreen, bannerRed, bannerBlue}) {
    banner->fontSize = H / 27;
    banner->padding.top = H / 160;
  }
  styleButton->fontSize = H / 25;
  styleBet->fontSize = H / 37;
  styleTop->fontSize = H / 20;
  styleTopLabel->fontSize = H / 25;
  styleInsuranceBox->fontSize = H / 25;
  stylePrize->fontSize = H / 30;
}

// ---- money text and the cash label ----

std::string Deck::FormatNumber(int x) const { return money::FormatNumber(x, language); }

void Deck::SetMoneySize(int number) {
  int n = static_cast<int>(std::to_string(number).size());
  float base = static_cast<float>(screenHeight) * 0.04f;
  float shrink = static_cast<float>(screenHeight * n) * -0.0008f;
  moneySize = engine::Mathf::RoundToInt(base + shrink);
  styleTopLabel->fontSize = moneySize;
}

void Deck::ResetScale() { engine::GUI::matrix = engine::Matrix4x4::identity(); }

void Deck::SetBlur(bool status) { fadeBlackTarget = status ? 0.5f : 0; }

int Deck::ViewedChipFor(int cash) {
  if (cash <= 4) return 1;
  if (cash <= 9) return 2;
  if (cash <= 49) return 3;
  if (cash <= 99) return 4;
  if (cash <= 499) return 5;
  return 6;
}
