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

void Deck::Start() { StartUp(); }

// The stored balance; a negative one (a damaged or hand-edited store) reads as 0, so the bankrupt
// player's restart runs as it does for an empty balance. The stored value stays until the game writes it.
static int StoredCash() {
  const int stored = PlayerPrefs::GetInt(keys::Cash);
  if (stored >= 0) return stored;
  engine::LogWarning("table: stored Cash " + std::to_string(stored) + " is below 0; reading 0");
  return 0;
}

void Deck::StartUp() {
  // 1.
  useGUILayout = false;
  engine::Resources::UnloadUnusedAssets();

  // 2. The screen is read once; the layout does not follow a later change of orientation.
  screenHeight = engine::Screen::height;
  screenWidth = engine::Screen::width;
  tablet = screenHeight < screenWidth;

  // 3. Bubble pictures, the language flag and the language.
  bubbleRight = engine::Resources::Load<engine::Texture>("bubbleRight");
  bubbleLeft = engine::Resources::Load<engine::Texture>("bubbleLeft");
  bubbleNeutral = engine::Resources::Load<engine::Texture>("bubbleNeutral");
  language = settings::Read(settings::kLanguage);
  styleLanguage->normal.background = engine::Resources::Load<engine::Texture>("Languages/" + std::to_string(language));

  // 4. Both glows on the Player spot, shown.
  for (BetGlow* glow : {bigScript, smallScript})
    if (glow) {
      glow->SetPosition(0);
      glow->situation = 1;
    }

  // 5.
  helpOn = PlayerPrefs::GetInt(keys::HelpDisabled) == 0;
  deckCount = ReadDeckCount();
  PlayerPrefs::SetInt(keys::PlayedOnce, 1);
  prizeScale = -0.01f;

  // 6. Hints still to show.
  int H = screenHeight;
  styleButton->padding.left = H / 16;
  showSelecting = PlayerPrefs::GetInt(keys::SelectingShown) == 0;
  showBetting = showRetrieve = PlayerPrefs::GetInt(keys::BettingShown) == 0;
  showRetrieveAll = PlayerPrefs::GetInt(keys::RetrieveAllShown) == 0;
  showRebet = PlayerPrefs::GetInt(keys::RebetShown) == 0;
  showAllIn = PlayerPrefs::GetInt(keys::AllInShown) == 0;
  showCardsLeft = PlayerPrefs::GetInt(keys::LeftCardsShown) == 0;
  showSwingRetrieve = PlayerPrefs::GetInt(keys::SwingRetrieveShown) == 0;

  // 7.
  SetRules();

  // 8, 9. Layout sizes and the language's texts.
  moneySize = H / 25;
  gameStartCount = PlayerPrefs::GetInt(keys::GameStartCount);
  LoadTexts();
  ApplyStyleSizes();

  // 10. Settings, with the defaults of absent keys (tested for presence, not for 0).
  levelBonusDisabled = PlayerPrefs::GetInt(keys::LevelBonusDisabled) != 0;
  cardTotalDisabled = PlayerPrefs::GetInt(keys::CardTotalDisabled) != 0;
  if (!PlayerPrefs::HasKey(keys::UseHandGestures)) PlayerPrefs::SetInt(keys::UseHandGestures, 1);
  if (!PlayerPrefs::HasKey(keys::UseTouchGestures)) PlayerPrefs::SetInt(keys::UseTouchGestures, 1);
  if (!PlayerPrefs::HasKey(keys::HighestCash)) PlayerPrefs::SetInt(keys::HighestCash, 0);
  if (!PlayerPrefs::HasKey(keys::Level)) PlayerPrefs::SetInt(keys::Level, 1);
  if (!PlayerPrefs::HasKey(keys::Points)) PlayerPrefs::SetInt(keys::Points, 0);
  level = PlayerPrefs::GetInt(keys::Level);
  points = static_cast<float>(PlayerPrefs::GetInt(keys::Points));
  useHandGestures = PlayerPrefs::GetInt(keys::UseHandGestures) < 2;
  notifications = PlayerPrefs::GetInt(keys::NotificationsDisabled) == 0;
  useTouchGestures = PlayerPrefs::GetInt(keys::UseTouchGestures) < 2;
  dataSharing = targetedAds = PlayerPrefs::GetInt(keys::GDPRConsent) == 1;

  // 12.
  fadeBlackTarget = 0;

  // 13. The twenty sounds, by their order on the table object.
  std::vector<engine::AudioSource*> sources = gameObject()->GetComponents<engine::AudioSource>();
  if (sources.size() < 20)
    engine::LogWarning("table: the table object has " + std::to_string(sources.size()) + " of its 20 sounds");
  engine::AudioSource** slots[20] = {&soundWin,     &soundChip1,    &soundDeal1,      &soundChaching1, &soundBankrupt,
                                     &buttonSound,  &soundDing,     &soundKnock,      &soundFlip,      &soundScoop,
                                     &soundChipWin, &soundShortShuffle, &soundTallowin, &soundDeal2,     &soundDeal3,
                                     &soundChip2,   &soundChip3,    &soundChaching2,  &soundAllInWin,  &soundPop};
  for (size_t i = 0; i < 20; ++i) *slots[i] = i < sources.size() ? sources[i] : nullptr;

  // 14. Money. The bonus factor and the bet cap hold from the table's start.
  cash = lastCash = lastSavedCash = initialCash = viewCash = StoredCash();
  viewedChip = ViewedChipFor(cash);
  contributorFactor = 10;
  betCap = 10000000;

  // 15.
  if (level >= levelCap) {
    level = levelCap;
    points = static_cast<float>(levelCap * 100);
  }

  // 16, 17. Chip pieces and the shoe from the theme, then the first shuffle.
  for (int v : kDenominations) {
    engine::Template t = ChipTemplate(v);   // a chip set's template, else the plain one
    switch (v) {
      case 1: chip1 = t; break;
      case 5: chip5 = t; break;
      case 10: chip10 = t; break;
      case 50: chip50 = t; break;
      case 100: chip100 = t; break;
      case 500: chip500 = t; break;
      case 1000: chip1000 = t; break;
      case 10000: chip10000 = t; break;
      case 50000: chip50000 = t; break;
      case 100000: chip100000 = t; break;
      case 500000: chip500000 = t; break;
      default: chip1000000 = t; break;
    }
  }
  SetTheme();
  Shuffle();

  // 18.
  CheckInternetAvailability();

  // 19. The bet spots as the main camera projects them.
  if (engine::Camera* cam = engine::Camera::main()) {
    camTransform = cam->transform();
    chipScreenPositionPlayer = cam->WorldToScreenPoint({-1.5f, -3.37f, 0});
    chipScreenPositionTie = cam->WorldToScreenPoint({0, -3.37f, 0});
    chipScreenPositionBanker = cam->WorldToScreenPoint({1.5f, -3.37f, 0});
    chipScreenPositionPairPlayer = cam->WorldToScreenPoint({-2, -2.323022f, 0});
    chipScreenPositionPairBanker = cam->WorldToScreenPoint({2, -2.323022f, 0});
  }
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
