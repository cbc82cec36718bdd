// Deck's creation values and message, the table operations the GUI calls (chips placed and taken back,
// the deal, leaving the table), the per-spot accessors and the sound routines.
#include <algorithm>
#include <cassert>

#include "engine/core/log.h"
#include "engine/loop/loop.h"
#include "engine/render/render.h"
#include "engine/scenes/scenes.h"
#include "engine/services/services.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "shell/data_script.h"
#include "shell/stored_settings.h"
#include "table/bet_glow.h"
#include "table/chip.h"
#include "table/deck.h"
#include "table/deck_texts.h"
#include "table/money.h"
#include "table/table_keys.h"

using engine::PlayerPrefs;

// ---- creation ----

void Deck::Awake() {
  // The threshold is a fifth of the screen height in whole pixels, with the fraction cut off: a
  // height of 1334 gives 266.8, stored as 266.
  swipeThresh = static_cast<int>(static_cast<float>(engine::Screen::height) * 0.2f);
  moneyUnit = "$";
  pitchLabel = texts::kPitchLabel[0];
  BindStyles();
  // The handler reads the message as a bool. A message carrying another type makes get_if return
  // null, so it counts as a video that was not shown.
  OnMessage(shell_names::OnVideoFinishedMessage, [this](const engine::MessageArg& arg) {
    const bool* shown = std::get_if<bool>(&arg);
    OnVideoFinished(shown && *shown);
  });
}

void Deck::OnGUI() {
  // A build with asserts stops here when no GUI pass is set. With asserts compiled out, the next
  // test simply draws nothing.
  assert(guiPass && "the table's GUI pass is installed (InstallTableGui) before the table is drawn");
  if (guiPass) guiPass(*this);
}

// ---- per-spot fields ----

int Deck::SpotBet(int spot) const {
  switch (spot) {
    case Player: return bet;
    case Tie: return betTie;
    case Banker: return betBanker;
    case PairPlayer: return betPairPlayer;
    case PairBanker: return betPairBanker;
  }
  return 0;
}

// The result is a live reference to the stake field, so callers change the stake through it. A
// reference must name some field, so without asserts an unknown spot lands on the Player stake,
// while SpotBet answers 0 for it.
int& Deck::SpotBetRef(int spot) {
  assert(spot >= Player && spot <= PairBanker && "a bet spot is 0 to 4");
  switch (spot) {
    case Tie: return betTie;
    case Banker: return betBanker;
    case PairPlayer: return betPairPlayer;
    case PairBanker: return betPairBanker;
    default: return bet;
  }
}

// The cases must pair each spot with the same one as in SpotBetRef, because placing and taking
// back a chip change the stake and its pile together.
std::vector<engine::Ref<Chip>>& Deck::SpotChips(int spot) {
  assert(spot >= Player && spot <= PairBanker && "a bet spot is 0 to 4");
  switch (spot) {
    case Tie: return secondChips;
    case Banker: return thirdChips;
    case PairPlayer: return fourthChips;
    case PairBanker: return fifthChips;
    default: return chips;
  }
}

int Deck::LastSpotBet(int spot) const {
  switch (spot) {
    case Player: return lastBet;
    case Tie: return lastBetTie;
    case Banker: return lastBetBanker;
    case PairPlayer: return lastBetPairPlayer;
    case PairBanker: return lastBetPairBanker;
  }
  return 0;
}

// The first stake is widened before the additions, so the whole sum runs in 64 bits. Five stakes
// of 1000000000 give 5000000000, which would overflow a 32-bit int.
int64_t Deck::TotalBet() const {
  return static_cast<int64_t>(bet) + betTie + betBanker + betPairPlayer + betPairBanker;
}

engine::Template Deck::ChipTemplate(int value) const {
  const engine::Template* t = nullptr;
  switch (value) {
    case 1: t = &chip1; break;
    case 5: t = &chip5; break;
    case 10: t = &chip10; break;
    case 50: t = &chip50; break;
    case 100: t = &chip100; break;
    case 500: t = &chip500; break;
    case 1000: t = &chip1000; break;
    case 10000: t = &chip10000; break;
    case 50000: t = &chip50000; break;
    case 100000: t = &chip100000; break;
    case 500000: t = &chip500000; break;
    case 1000000: t = &chip1000000; break;
    default: return nullptr;
  }
  // A denomination whose template field is empty falls back to the built-in template. A value
  // outside the list has already returned an empty template above.
  return *t ? *t : BuiltInChipTemplate(value);
}

namespace {

bool IsDenomination(int v) {
  return std::find(std::begin(Deck::kDenominations), std::end(Deck::kDenominations), v) != std::end(Deck::kDenominations);
}

engine::Vector3 ScreenToTable(engine::Vector3 screen) {
  engine::Camera* cam = engine::Camera::main();
  return cam ? cam->ScreenToWorldPoint(screen) : engine::Vector3{};
}

// A chip piece of `value` created at a screen point, drawn at `order`.
Chip* MakeChip(const engine::Template& t, engine::Vector3 screenPoint, int order) {
  // The result is null when nothing could be created or the object has no Chip component. A
  // missing sprite renderer only skips the drawing order.
  engine::GameObject* o = engine::Instantiate(t, ScreenToTable(screenPoint));
  if (!o) return nullptr;
  if (auto* r = o->GetComponent<engine::SpriteRenderer>()) r->sortingOrder = order;
  return o->GetComponent<Chip>();
}

// The largest denomination not above `amount` (amount >= 1).
int LargestDenomination(int amount) {
  // The last denomination that fits wins, so the list must be in ascending order. With 500 and
  // 1000 in it, an amount of 700 gives 500.
  int v = 1;
  for (int d : Deck::kDenominations)
    if (d <= amount) v = d;
  return v;
}

}  // namespace

// ---- chips on the table ----

bool Deck::PlaceChip(int value, engine::Vector3 screenPoint) {
  // The rack offers a chip only while betting, below 30 chips, with room under the cap and cash to cover it.
  if (betMade || resetting || !IsDenomination(value) || value > cash) return false;
  if (chipOnTable >= 30 || betCap - TotalBet() <= 0) return false;
  betScale = 1.6f;
  buttonPressed = true;
  // Money leaves cash as soon as the chip is placed, not at the deal. TakeBackChip and LeaveTable
  // rely on this when they add stakes back. The value was checked against cash above, so the
  // balance cannot go negative.
  cash -= value;
  Chip* piece = MakeChip(ChipTemplate(value), {screenPoint.x, screenPoint.y, 0}, chipOrder);
  chipOrder += 1;
  SpotBetRef(selectedBetCircle) = money::Add(SpotBet(selectedBetCircle), value);
  SpotChips(selectedBetCircle).push_back(piece);
  chipOnTable += 1;
  PlayChipSound();
  return true;
}

void Deck::PlaceAllIn() {
  if (betMade || resetting) return;
  // The all-in's room is measured on the Player stake alone, whichever spot is selected.
  int64_t room = static_cast<int64_t>(betCap) - bet;
  // betAll is the pending all-in request. It is dropped when there is no room or no cash, and
  // cleared before placing so that one request acts once. With a cap of 10000, 4000 on Player and
  // 7500 in cash, the room is 6000 and 1500 stays in cash.
  if (room <= 0 || cash == 0) betAll = false;
  if (cash >= 1 && betAll) {
    betAll = false;
    PlayChipCollectSound();
    PlaceAmount(static_cast<int>(std::min<int64_t>(room, cash)));
  }
}

// Pays the amount out greedily, largest chip first: 1660 becomes 1000, 500, 100, 50 and 10. It
// stops at 44 chips on the table, against 30 in PlaceChip, so the returned sum can be below the
// request; the rest stays in cash.
int Deck::PlaceAmount(int amount) {
  roundCash = std::min(amount, cash);
  int placed = 0;
  float W = static_cast<float>(screenWidth), H = static_cast<float>(screenHeight);
  while (chipOnTable < 44 && roundCash >= 1) {
    int v = LargestDenomination(roundCash);
    // The offset picks the rack column the chip starts from, and values of 500 and above share the
    // last one. For a 10 chip with viewedChip at 6 and a width of 1000, x is (0.75 + 3.48) * 1000
    // / 10 = 423.
    float f = v == 1 ? 0.2f : v == 5 ? 1.84f : v == 10 ? 3.48f : v == 50 ? 5.12f : v == 100 ? 6.75f : 8.35f;
    float x = (0.75f + f + 0.82f * static_cast<float>(6 - viewedChip)) * W / 10;
    float y = 0.02f * H - 0.075f * W;
    Chip* piece = MakeChip(ChipTemplate(v), {x, y, 0}, chipOrder);
    SpotBetRef(selectedBetCircle) = money::Add(SpotBet(selectedBetCircle), v);
    SpotChips(selectedBetCircle).push_back(piece);
    chipOrder += 1;
    chipOnTable += 1;
    cash -= v;
    roundCash -= v;
    placed += v;
    drawerOn = false;
  }
  return placed;
}

bool Deck::TakeBackChip() {
  auto& list = SpotChips(selectedBetCircle);
  if (list.empty()) return false;
  PlayChipSound();
  showRetrieve = false;
  rebetCooldown = 0.8f;
  chipOnTable -= 1;
  // Copied, not referenced, because pop_back destroys the list's own element.
  engine::Ref<Chip> last = list.back();
  list.pop_back();
  if (Chip* c = last.get()) {
    // The refund is limited to what the spot still holds, so the stake cannot drop below zero: a
    // 100 chip on a stake of 60 returns 60.
    int value = std::min(c->chipValue, SpotBet(selectedBetCircle));
    SpotBetRef(selectedBetCircle) -= value;
    cash = money::Add(cash, value);
    c->chipRetrieved = true;
  }
  return true;
}

// The first press on a spot selects it and moves both markers there. A press on the spot already
// selected takes back its newest chip instead.
void Deck::PressBetCircle(int spot) {
  if (spot < 0 || spot > 4) return;
  buttonPressed = true;
  showSelecting = false;
  if (spot != selectedBetCircle) {
    PlaySound(buttonSound);
    selectedBetCircle = spot;
    if (bigScript) bigScript->SetPosition(spot);
    if (smallScript) smallScript->SetPosition(spot);
    alphaCircle = 0;
  } else {
    TakeBackChip();
  }
}

// ---- the deal and leaving ----

bool Deck::CommitRound() {
  if (betMade || resetting || TotalBet() < 1) return false;
  bankerPair = playerPair = playerWon = playerLost = playerPushed = false;
  buttonPressed = true;
  if (helpOn && settings::ReadCount(keys::TotalRound) <= 3) {
    // The bubble is 0.4 of the height wide and starts 0.2 of it left of the middle, so it is
    // centred. A 2000 by 1000 screen gives x 800, y 340, width 400 and height 170.
    float half = static_cast<float>(screenWidth / 2), H = static_cast<float>(screenHeight);
    helpOnScreen = 4;
    PlaySound(soundPop);
    helpRect = {half - 0.2f * H, 0.34f * H, 0.4f * H, 0.17f * H};
    styleBubble->normal.background = bubbleNeutral;
    helpString = lang::Pick(texts::kDealBubble, language);
  }
  // Stakes were taken from cash when placed, so zero here means the player has everything on the
  // table.
  if (cash == 0) {
    allInBool = true;
    DataScript::Analytics::SendEvent(events::TableEvent, events::AllInBet, events::HandLabel, bet);
    engine::GameService& games = engine::Services::Games();
    if (games.IsSignedIn()) games.ReportProgress(achievements::AllIn, 100.0, &DataScript::HandleAchievementProgressResponse);
  }
  swipeStart = swipeEnd = {-1000, -1000};
  SaveEarnings();
  betMade = true;
  // These copies are what LastSpotBet returns, so the stakes of this round stay readable after the
  // live ones change.
  lastBet = bet;
  lastBetTie = betTie;
  lastBetBanker = betBanker;
  lastBetPairPlayer = betPairPlayer;
  lastBetPairBanker = betPairBanker;
  roundInPlay = true;
  if (bigScript) bigScript->situation = 0;
  if (smallScript) smallScript->situation = 0;
  PlayerPrefs::SetInt(keys::Cash, cash);
  SendInfo();
  PlayerPrefs::Save();   // the stakes taken are on disk before the cards show: a kill never undoes a round
  return true;
}

// With 900 in cash and 100 staked, leaving before the deal stores 1000 and leaving after it stores
// 900.
void Deck::LeaveTable() {
  engine::Time::timeScale = 1;
  PlaySound(buttonSound);
  buttonPressed = true;
  // A committed round's stakes are lost on leaving; stakes not yet dealt go back to the player.
  int keep = betMade ? cash : money::Add(cash, TotalBet());
  PlayerPrefs::SetInt(keys::Cash, keep);
  if (settings::ReadCount(keys::HighestCash) < keep) PlayerPrefs::SetInt(keys::HighestCash, keep);
  engine::GameService& games = engine::Services::Games();
  if (games.IsSignedIn())
    games.ReportScore(achievements::BoardLevel, settings::ReadLevel(keys::HighestLevel), &DataScript::HandleScoreResponse);
  if (gameStartCount > 1 && settings::ReadCount(keys::TotalTime) >= 240) PlayerPrefs::SetInt(keys::CanOfferRate, 1);
  SendInfo();
  // The last round's change of points reaches storage here too, or it would be lost with the visit.
  PlayerPrefs::SetInt(keys::Points, engine::Mathf::RoundToInt(points));
  PlayerPrefs::Save();   // the visit's last balance and points, in one commit before the lobby loads
  engine::SceneManager::LoadScene(shell_names::MainMenuScene);
}

// Zero means an empty slot. A stored value outside 10000 to 19999 is logged once and also returned
// as 0, so callers get either 0 or a value in that range.
int Deck::HistoryHand(int index) {
  int v = settings::ReadWhole(std::string(keys::Hand) + std::to_string(index));
  if (v == 0) return 0;
  if (v < 10000 || v > 19999) {
    engine::LogOnce(engine::LogLevel::Warning, "table: stored " + std::string(keys::Hand) + std::to_string(index) +
                                                   " = " + std::to_string(v) + " is not a hand record; shown empty");
    return 0;
  }
  return v;
}

// ---- sounds ----

void Deck::PlaySound(engine::AudioSource* source) {
  if (source) source->Play();
}

bool Deck::IsPlaying(const engine::AudioSource* source) { return source && source->isPlaying(); }

void Deck::PlayChipSound() {
  int r = engine::Random::Range(1, 4);
  PlaySound(r == 1 ? soundChip1 : r == 2 ? soundChip2 : soundChip3);
}

void Deck::PlayDealSound() {
  int r = engine::Random::Range(1, 4);
  PlaySound(r == 1 ? soundDeal1 : r == 2 ? soundDeal2 : soundDeal3);
}

// The two collect sounds take turns through the flag, which flips after each request that gets
// through. A request made while either is still playing is ignored, and the turn does not change.
void Deck::PlayChipCollectSound() {
  if (IsPlaying(soundChaching1) || IsPlaying(soundChaching2)) return;
  PlaySound(lastPlayedCollectSound1 ? soundChaching1 : soundChaching2);
  lastPlayedCollectSound1 = !lastPlayedCollectSound1;
}
