// The fixed-step round driver, the shoe (fill, shuffle, cut card and reshuffle), dealing at its pace,
// the punto banco drawing rules, the first-rounds choice, the natural bubbles and the nine sparkle.
#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "engine/input/input.h"
#include "engine/render/render.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "shell/stored_settings.h"
#include "table/card.h"
#include "table/deck.h"
#include "table/deck_texts.h"
#include "table/table_keys.h"

using engine::PlayerPrefs;

// ---- the fixed step ----

void Deck::FixedUpdate() {
  float step = engine::Time::deltaTime;   // the fixed step's length inside FixedUpdate

  // The table rules panel's commission text, with the culture's decimal mark like every number shown.
  // The text depends on the rate and the mark alone, so it is formed again only when one of them changes.
  static int textRate = -1;
  static std::string textMark, rateText;
  int rate = CommissionRate();
  std::string mark = engine::Culture::DecimalMark();
  if (rate != textRate || mark != textMark) {
    rateText = engine::Culture::FloatToString(static_cast<float>(rate) / 100.0f);
    std::string::size_type point = rateText.find('.');
    if (point != std::string::npos) rateText.replace(point, 1, mark);
    textRate = rate;
    textMark = mark;
  }
  commissionString = "% " + rateText + " ~";

  // Availability poll and the cash label's size.
  counter += step;
  SetMoneySize(viewCash);
  if (counter >= 20) {
    CheckInternetAvailability();
    counter = 0;
  }

  // The shown balance turns from white to gold as it nears 100,000.
  float a = engine::Mathf::Clamp01(static_cast<float>(viewCash) / 100000.0f);
  cashColor = {1, 1 - 0.2f * a, 1 - a, 1};

  // Countdowns of the panels and the cards-left display.
  tapOnceMoreToReset -= step;
  adNotAvailableTimer -= step;
  changeTextTimer -= step;
  cardLeftTimer -= step;
  deckLeftTimer -= step;

  // The nine sparkle.
  NineSparkle();

  // Motion gestures; the remembered acceleration follows the device whether or not they are on.
  if (useHandGestures) MotionGestures();
  lastFrameAcceleration = engine::Input::acceleration();

  // Bankruptcy.
  if (bankrupt && !bankruptSoundPlayed) {
    bankruptSoundPlayed = true;
    CheckInternetAvailability();
    BonusMenu();
  }

  // Dealing, drawing rules, settlement and the reshuffle at the cut card.
  RoundDriver();
}

void Deck::RoundDriver() {
  DealFirstFour();
  if (!outcomeDisplayed) ThirdCardsAndSettlement();
  CheckReshuffle();
}

void Deck::DealFirstFour() {
  bool bubbleUp = helpOn && helpOnScreen > 0;
  if (dealCooldown > 0 || !betMade || bubbleUp) return;
  if ((m == 0 && j == 1) || (m == 1 && j == 2 && !resetting)) {
    Deal("dealer");
    dealCooldown = m == 2 ? 0.9f : (helpOn ? 0.55f : 0.33f);
  } else if (j == 0 || (j == 1 && m == 1)) {
    Deal("player");
    dealCooldown = helpOn ? 0.55f : 0.33f;
  }
}

void Deck::ThirdCardsAndSettlement() {
  // Both branches wait until the pause is strictly below zero.
  if (!playerStand && j == 2 && dealCooldown < 0 && realDealerTotal <= 7) {
    Deal("player");
    dealCooldown = 0.9f;
    return;
  }
  if (!playerStand || m >= 3) return;
  if (j == 3 && dealCooldown < 0) {
    int t = GetValue(CardInfoOf(playerHand[2]).tag) % 10;
    int b = realDealerTotal;
    bool draws = b <= 2 || (b == 3 && t != 8) || (b == 4 && t >= 2 && t <= 7) || (b == 5 && t >= 4 && t <= 7) ||
                 (b == 6 && (t == 6 || t == 7));
    if (draws) {
      Deal("dealer");   // the Banker's third card settles the round inside the deal
      dealCooldown = showCooldown = 1.1f;
    } else {
      Outcome();
    }
  } else if (m == 2 && dealCooldown < 0) {
    // The Player stood on two cards.
    if (realPlayerTotal >= 8 || realDealerTotal >= 6) {
      Outcome();
    } else {
      Deal("dealer");
      dealCooldown = 0.8f;
    }
  }
}

void Deck::CheckReshuffle() {
  // At most one card is dealt per step, so k meets the cut exactly; ">=" only guards a shoe cut shorter
  // than where k already stands.
  if (k < Cut()) return;
  PlaySound(soundShortShuffle);
  if (refresh) engine::Instantiate(refresh);
  shufflingSecs = 2;
  dealCooldown = showCooldown = 1.5f;
  Shuffle();
  k = 0;
}

// ---- the shoe ----

int Deck::Cut() const { return deckCount * penetrationPercentage * 52 / 100; }

void Deck::FillShoe(const std::vector<engine::Template>& design) {
  const std::vector<engine::Template>* cards = &design;
  if (design.size() < 52) {
    engine::LogWarning("table: a card design of " + std::to_string(design.size()) +
                       " cards cannot fill the shoe; using the plain cards");
    cards = &BuiltInCardTemplates();
  }
  if (static_cast<int>(deck.size()) < deckCount * 52) deck.resize(deckCount * 52);
  for (int a = 0; a < deckCount; ++a)
    for (int b = 0; b < 52; ++b) deck[a * 52 + b] = (*cards)[b];
}

void Deck::Shuffle() {
  // A uniform Fisher-Yates shuffle: entry i swaps with a random entry in [i, N).
  int n = deckCount * 52;
  engine::RandomGenerator& rng = engine::Random::Game();
  for (int i = 0; i < n - 1; ++i) {
    int r = rng.Range(i, n);
    std::swap(deck[i], deck[r]);
  }
}

int Deck::GetValue(const std::string& cardTag) {
  if (cardTag.size() == 1 && cardTag[0] >= '2' && cardTag[0] <= '9') return cardTag[0] - '0';
  if (cardTag == "10" || cardTag == "jack" || cardTag == "queen" || cardTag == "king") return 10;
  return 11;   // "ace", and any tag that names no rank
}

namespace {

// An absent (or 0) rule is stored at its default before it is read; neither 0 is an allowed value.
int ReadRule(const settings::BoundedSetting& rule) {
  if (settings::ReadWhole(rule.key) == 0) PlayerPrefs::SetInt(rule.key, rule.defaultValue);
  return settings::Read(rule);
}

}  // namespace

void Deck::SetRules() { penetrationPercentage = ReadRule(settings::kPenetrationPercentage); }

int Deck::ReadDeckCount() { return ReadRule(settings::kDeckCount); }

// ---- dealing ----

void Deck::Deal(const std::string& dealWho) {
  bool toPlayer = dealWho == "player";
  FirstRoundsChoice(toPlayer);
  PlayDealSound();

  int& n = toPlayer ? j : m;
  if (n >= kHandCapacity || k >= static_cast<int>(deck.size())) return;   // never reached by the drawing rules
  engine::Template card = deck[k];
  (toPlayer ? playerHand : dealerHand)[n] = card;
  int value = GetValue(CardInfoOf(card).tag);
  if (toPlayer) {
    playerHandTotal += value;
    realPlayerTotal = playerHandTotal % 10;
  } else {
    dealerHandTotal += value;
    realDealerTotal = dealerHandTotal % 10;
  }

  float x = toPlayer ? 0.3f * static_cast<float>(n) - 1.1f : 0.3f * static_cast<float>(n) + 1.1f;
  if (engine::GameObject* piece = engine::Instantiate(card, {x, 0.81f, -0.01f * static_cast<float>(n)})) {
    if (auto* r = piece->GetComponent<engine::SpriteRenderer>()) r->sortingOrder = chipOrder + zOrder;
    if (Card* c = piece->GetComponent<Card>()) {
      c->cardOrder = n;
      if (!toPlayer) c->owner = "Dealer";
    }
  }
  zOrder += 1;
  (toPlayer ? playerTotalScale : dealerTotalScale) = 1.6f;
  k += 1;
  n += 1;

  if (toPlayer) {
    swipeStart = swipeEnd = {-1000, -1000};
    if (j == 3 || (j == 2 && realPlayerTotal >= 6)) playerStand = true;
    if (j == 2 && realPlayerTotal >= 8 && helpOn) NaturalBubble(false);
  } else {
    if (m == 2 && realDealerTotal >= 8) {
      if (helpOn) NaturalBubble(true);
      playerStand = true;
    }
    if (m == 3) Outcome();
  }

  // The hand fans about its slot.
  const char* side = toPlayer ? "Player" : "Dealer";
  for (Card* c : engine::FindObjectsOfType<Card>()) {
    if (c->owner != side) continue;
    c->offset = -0.15f * static_cast<float>(n);
    c->currentCardOrder = static_cast<float>(n - 1);
  }

  if ((Cut() - k) % 52 == 0) cardLeftTimer = deckLeftTimer = 3;
  if (helpOn) AnalyzeSituation();
}

void Deck::FirstRoundsChoice(bool toPlayer) {
  if (!(settings::ReadCount(keys::TotalRound) < 2 || showAllInRound)) return;
  if (bet == betBanker || k > 50) return;
  bool favourPlayer = bet > betBanker;
  auto valueAt = [this](int i) { return GetValue(CardInfoOf(deck[i]).tag); };
  if (toPlayer) {
    for (int i = k; i <= 50; ++i) {
      int total = (realPlayerTotal + valueAt(i)) % 10;
      if (favourPlayer ? total >= 8 : total <= 3) {
        std::swap(deck[i], deck[k]);
        return;
      }
    }
  } else {
    for (int i = 51; i >= k + 1; --i) {
      int total = (realDealerTotal + valueAt(i)) % 10;
      if (favourPlayer ? total <= 3 : total >= 8) {
        std::swap(deck[i], deck[k]);
        return;
      }
    }
  }
}

void Deck::NaturalBubble(bool banker) {
  if (!banker) {
    RaiseBubble(texts::Compose(texts::kPlayerNatural, language, std::to_string(realPlayerTotal), screenHeight), bubbleLeft);
  } else if (realPlayerTotal < 8) {
    RaiseBubble(texts::Compose(texts::kBankerNatural, language, std::to_string(realDealerTotal), screenHeight), bubbleRight);
  } else {
    RaiseBubble(texts::Compose(texts::kBankerAlsoNatural, language, "", screenHeight), bubbleRight);
  }
}

void Deck::RaiseBubble(const std::string& text, const engine::TexturePtr& background) {
  helpString = text;
  styleBubble->normal.background = background;
  helpOnScreen = 7;
  PlaySound(soundPop);
  styleBubble->fontSize = engine::Mathf::RoundToInt(static_cast<float>(screenHeight) * 0.025f);
}

void Deck::NineSparkle() {
  if (sparkle21Shown) return;
  bool bankerNine = realDealerTotal == 9 && m >= 2 && betBanker > bet;
  bool playerNine = realPlayerTotal == 9 && playerStand && bet > betBanker;
  if (!bankerNine && !playerNine) return;
  if (!cardTotalDisabled && sparkNew) {
    float W = static_cast<float>(screenWidth), H = static_cast<float>(screenHeight);
    float x = bankerNine ? 1.2f : -2.7f;
    float third = static_cast<float>(screenHeight / 36);
    engine::Vector3 screen{W * 0.5f + H * x / 18 + third, H - (W * 0.1f / 10 + H * 2.1f * 0.125f + third), 4};
    if (engine::Camera* cam = engine::Camera::main()) engine::Instantiate(sparkNew, cam->ScreenToWorldPoint(screen));
  }
  PlaySound(soundDing);
  colorWhiteGradient = {0, 1, 0, 1};
  sparkle21Shown = true;
}
