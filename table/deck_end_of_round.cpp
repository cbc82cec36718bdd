// The end of a round (ResetAll: bookkeeping, stored counters, reports, then the clear armed and the store
// saved) and the table clear (Flush), with the earnings series, today's day key and the cash report.
#include <cmath>
#include <string>

#include "engine/loop/loop.h"
#include "engine/render/render.h"
#include "engine/resources/resources.h"
#include "engine/services/services.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "shell/data_script.h"
#include "shell/stored_settings.h"
#include "table/bet_glow.h"
#include "table/card.h"
#include "table/chip.h"
#include "table/deck.h"
#include "table/money.h"
#include "table/money_text.h"
#include "table/table_keys.h"

using engine::PlayerPrefs;

namespace {
bool NetworkReachable() {
  return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}
}  // namespace

// ---- the end of a round ----

engine::Routine Deck::ResetAll() {
  EndOfRoundBookkeeping();
  co_await engine::WaitForSeconds{1.2f};

  // After the pause: the win sound, the all-in loss report, the chips let go and the clear armed.
  if (winStreak >= 1) PlaySound(soundChipWin);
  if (cash == 0) DataScript::Analytics::SendEvent(events::TableEvent, events::AllInLost, events::HandLabel, 1);
  chips.clear();
  secondChips.clear();
  thirdChips.clear();
  fourthChips.clear();
  fifthChips.clear();
  flushableByTouch = true;
  // A settlement leaves the clear to its trigger; a restart bonus clears at once.
  if (!flushDisabled) engine::StartCoroutine(this, Flush());
  allInBool = false;
  flushCountdown = 2.2f;
  lastCash = cash;
  DataScript::Analytics::SendEvent(events::TableEvent, events::NewHand, events::HandLabel, 1);
  justReset = false;
  PlayerPrefs::Save();
}

void Deck::EndOfRoundBookkeeping() {
  dealOffset = 0;

  // Earnings series and today's day key.
  for (int i = 0; i < 6; ++i) earnings[i] = earnings[i + 1];
  earnings[6] = money::Saturate(static_cast<int64_t>(cash) - lastCash);
  SaveEarnings();
  for (int i = 0; i < 6; ++i) moneyArray[i] = moneyArray[i + 1];
  GetGraphReady();

  if (engine::GameObject* shuffle = engine::FindWithTag(shell_names::ShuffleSoundTag)) engine::Destroy(shuffle);

  // One-time hints retire once the round has shown them.
  if (!settings::ReadFlag(keys::SelectingShown)) {
    PlayerPrefs::SetInt(keys::SelectingShown, 1);
    showSelecting = false;
  }
  if (!settings::ReadFlag(keys::BettingShown)) {
    PlayerPrefs::SetInt(keys::BettingShown, 1);
    showBetting = false;
  }
  if (showCardsLeft && !showAllIn && !showRebet && !showBetting && !showSelecting &&
      !settings::ReadFlag(keys::LeftCardsShown)) {
    PlayerPrefs::SetInt(keys::LeftCardsShown, 1);
    showCardsLeft = false;
  }
  if (showAllIn && !showRebet && !showBetting && !showSelecting && !settings::ReadFlag(keys::AllInShown)) {
    PlayerPrefs::SetInt(keys::AllInShown, 1);
    showAllIn = false;
  }
  showAllInRound = false;
  if (settings::ReadFlag(keys::RebetShown)) showRebet = false;

  settings::AddToCount(keys::TotalTime, engine::Mathf::RoundToInt(roundTime));
  roundCount += 1;

  if (prizeInt >= 1) {
    winStreak += 1;
    settings::AddToCount(keys::WinCount);
    if (level < levelCap) {
      if (level == 1) points += 30;
      points += 15;
      points += static_cast<float>(
          engine::Mathf::RoundToInt(std::sqrt(static_cast<float>(prizeInt)) * 0.5f));
    }
    DataScript::Analytics::SendEvent(events::TableEvent, events::Win, events::Outcome, prizeInt);
  } else {
    if (level < levelCap) points -= 5;
    winStreak = 0;
  }
  // The round's change of points is stored at once, so a quit at any moment keeps it.
  PlayerPrefs::SetInt(keys::Points, engine::Mathf::RoundToInt(points));

  // "TotalRound" starts at 1 and the first round after that start does not raise it, so that it counts
  // rounds played. Whether this is that first round is told by the hand history (empty at a fresh start
  // and after a statistics reset) rather than by the visit's round count, so a player who plays one round
  // per visit still leaves the first-rounds choice after two rounds.
  int totalRound = settings::ReadCount(keys::TotalRound);
  int earlierRecord = settings::ReadWhole(std::string(keys::Hand) + (flushDisabled ? "1" : "0"));
  if (!(totalRound == 1 && earlierRecord == 0)) settings::AddToCount(keys::TotalRound);
  if (roundCount >= 2) rounds += 1;

  int64_t staked = TotalBet();
  settings::AddToCount(keys::TotalBet, staked);
  bets = money::Add(bets, staked);
  if (settings::ReadCount(keys::LongestStreak) < winStreak) PlayerPrefs::SetInt(keys::LongestStreak, winStreak);
  if (settings::ReadCount(keys::HighestCash) < cash) PlayerPrefs::SetInt(keys::HighestCash, cash);
  PlayerPrefs::SetInt(keys::Cash, cash);
  SendInfo();

  if (engine::Services::Games().IsSignedIn() && NetworkReachable()) ReportAchievements();

  bankrupt = false;
  betsOrBankruptPhase = pitchPhase = chipPhase = false;
  alphaBetsOrBankrupt = alphaPitch = alphaChip = alphaStats = 0;
  alphaStrategy = 0.3f;
  levelOnScreenSecs = -1;
  playerWin = false;
  resetting = true;
}

void Deck::ReportAchievements() {
  engine::GameService& games = engine::Services::Games();
  auto report = [&](const char* name) {
    games.ReportProgress(name, 100.0, &DataScript::HandleAchievementProgressResponse);
  };
  bool onPlayer = bet >= 1, onBanker = betBanker >= 1;
  if (prizeInt >= 1) report(achievements::Win);
  if (prizeInt >= 1 && ((playerWin && j == 2 && realPlayerTotal == 9 && onPlayer) ||
                        (playerLost && m == 2 && realDealerTotal == 9 && onBanker)))
    report(achievements::Natural);
  if ((j == 3 && realPlayerTotal == 9 && onPlayer) || (m == 3 && realDealerTotal == 9 && onBanker))
    report(achievements::NineWithThreeCards);
  if ((playerWin && realPlayerTotal == 1 && onPlayer) || (playerLost && realDealerTotal == 1 && onBanker))
    report(achievements::WinWithOne);
  if (winStreak >= 3) report(achievements::WinStreak3);
  if (winStreak >= 5) report(achievements::WinStreak5);
  int wins = settings::ReadCount(keys::WinCount);
  if (wins >= 50) report(achievements::Wins50);
  if (wins >= 100) report(achievements::Wins100);
  if (wins >= 250) report(achievements::Wins250);
  // Fivefold cash needs a start with chips: from nothing any balance would count.
  if (engine::Time::timeSinceLevelLoad < 75 && initialCash > 0 && static_cast<int64_t>(cash) >= 5 * static_cast<int64_t>(initialCash))
    report(achievements::FiveTimesInAMinute);
  auto sameSuitNatural = [](const std::array<engine::Template, kHandCapacity>& hand, int cards, int total) {
    return cards == 2 && total >= 8 && CardInfoOf(hand[0]).face == CardInfoOf(hand[1]).face;
  };
  if ((sameSuitNatural(playerHand, j, realPlayerTotal) && onPlayer) ||
      (sameSuitNatural(dealerHand, m, realDealerTotal) && onBanker))
    report(achievements::SameSuitNatural);
  if (level == levelCap) report(achievements::LevelCap);
  if (cash > 100000) report(achievements::Dollars100000);
  else if (cash > 10000) report(achievements::Dollars10000);
  else if (cash > 1000) report(achievements::Dollars1000);
  if (engine::Time::timeSinceLevelLoad > 1200) report(achievements::Root);
  if (settings::ReadCount(keys::TotalNatural) >= 100) report(achievements::MasterOfCorvelle);
  if (cash >= 1000000) report(achievements::Millionaire);
  games.ReportScore(achievements::BoardChips, settings::ReadCount(keys::HighestCash), &DataScript::HandleScoreResponse);
  games.ReportScore(achievements::BoardLevel, settings::ReadLevel(keys::HighestLevel), &DataScript::HandleScoreResponse);
}

// ---- the table clear ----

engine::Routine Deck::Flush() {
  flushDisabled = flushableByTouch = false;
  clear = true;
  helpOnScreen = -1;
  for (engine::GameObject* spark : engine::World::Get().FindGameObjectsWithTag(table_names::NaturalSparkTag)) KillNaturalSpark(spark);
  if (settings::ReadFlag(keys::HelpDisabled)) helpOn = false;
  for (Card* c : engine::FindObjectsOfType<Card>()) c->clear = true;
  for (Chip* c : engine::FindObjectsOfType<Chip>()) c->clear = true;
  dealCooldown = 0.8f;
  if (!noWaitReset) co_await engine::WaitForSeconds{0.5f};

  // Back to betting.
  swipeStart = swipeEnd = {-1000, -1000};
  swipeWasActive = false;
  outcomeLabelOnScreen = resetting = clear = betMade = playerStand = outcomeDisplayed = false;
  realPlayerTotal = realDealerTotal = playerHandTotal = dealerHandTotal = j = m = 0;
  playerHand.fill(nullptr);
  dealerHand.fill(nullptr);
  roundTime = 0;
  sparkle21Shown = false;
  bet = betTie = betBanker = betPairPlayer = betPairBanker = chipOnTable = 0;
  chipOrder = 1;
  zOrder = 0;
  prize.assign(1, '0');
  prizeInt = 0;
  betAll = false;
  noWaitReset = false;
  viewedChip = ViewedChipFor(cash);
  if (!guiDisabled) strategyDamp = 1;   // an open hand history stays where it is
  donePlayingSound = playedScoop = false;
  chipScale = 0.02f;
  bankruptSoundPlayed = false;
  dealCooldown = 0;
  if (bigScript) bigScript->SetPosition(selectedBetCircle);
  if (smallScript) smallScript->SetPosition(selectedBetCircle);
  if (rounds % 5 == 0) engine::Resources::UnloadUnusedAssets();
}

// ---- earnings, availability and the cash report ----

void Deck::CheckInternetAvailability() {
  counter = 0;
  if (NetworkReachable()) internetAvailable = true;
  else if (!internetAvailable) return;
  videoAvailable = DataScript::instance && DataScript::instance->IsRewardedVideoAvailable();
}

void Deck::SaveEarnings() {
  money::SaveEarnings(static_cast<int64_t>(cash) - lastSavedCash);
  lastSavedCash = cash;
}

void Deck::GetGraphReady() {
  int64_t most = 1;
  for (int e : earnings) most = std::max(most, money::Magnitude(e));
  for (int i = 0; i < 7; ++i) line[i] = static_cast<float>(earnings[i]) / static_cast<float>(most);
  moneyArray[6] = cash;
  int64_t mostMoney = 1;
  for (int v : moneyArray) mostMoney = std::max(mostMoney, money::Magnitude(v));
  for (int i = 0; i < 7; ++i) lineMoney[i] = static_cast<float>(moneyArray[i]) / static_cast<float>(mostMoney);
}

void Deck::SendInfo() { money::SendInfo(); }
