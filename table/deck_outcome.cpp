// Settlement of a finished round: pairs, the winning side, payouts with the banker's commission, the
// outcome label and flags, the stored hand history and the round's statistics.
#include <string>

#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "engine/routine/routine.h"
#include "engine/services/services.h"
#include "engine/store/store.h"
#include "shell/data_script.h"
#include "shell/stored_settings.h"
#include "table/card.h"
#include "table/deck.h"
#include "table/deck_texts.h"
#include "table/money.h"
#include "table/table_keys.h"

using engine::PlayerPrefs;

namespace {

// A stored counter raised by `by`, held at the 32-bit limits.
void Bump(const char* key, int64_t by = 1) { PlayerPrefs::SetInt(key, money::Add(PlayerPrefs::GetInt(key), by)); }

std::string HistoryKey(const char* prefix, int index) { return std::string(prefix) + std::to_string(index); }

bool FirstTwoPair(const std::array<engine::Template, Deck::kHandCapacity>& hand, int cards) {
  if (cards < 2) return false;
  const std::string& a = CardInfoOf(hand[0]).tag;
  return !a.empty() && a == CardInfoOf(hand[1]).tag;
}

}  // namespace

int Deck::CommissionRate() const { return settings::Read(settings::kCommission); }

int Deck::HandValue(int total, int outcome, int pairs, bool natural) {
  return 10000 + 1000 * total + 100 * outcome + 10 * pairs + (natural ? 1 : 0);
}

void Deck::Outcome() {
  // 1. Chips in hand at entry.
  int cash0 = cash;

  // 2. Pairs of the first two cards, staked or not.
  bool pPair = FirstTwoPair(playerHand, j);
  bool bPair = FirstTwoPair(dealerHand, m);
  int64_t pairWin = 0;
  if (pPair) {
    Bump(keys::PlayerPairs);
    pairWin += 13 * static_cast<int64_t>(betPairPlayer);
  }
  if (bPair) {
    Bump(keys::BankerPairs);
    pairWin += 13 * static_cast<int64_t>(betPairBanker);
  }

  // 3. The outcome and the payouts. A stake left `cash` when placed, so each credit includes it.
  enum { TieOutcome = 0, PlayerOutcome = 1, BankerOutcome = 2 };
  int outcome = realPlayerTotal == realDealerTotal ? TieOutcome
                : realPlayerTotal > realDealerTotal ? PlayerOutcome
                                                    : BankerOutcome;
  outcomeDisplayed = true;
  outcomeLabelOnScreen = true;
  bool credited = false;
  auto credit = [&](int64_t amount) {
    prizeInt = money::Saturate(amount);
    cash = money::Add(cash, prizeInt);
    credited = true;
  };
  if (outcome == TieOutcome) {
    Bump(keys::TieHands);
    label = lang::Pick(texts::kLabelPush, language);
    playerPushed = true;
    if (betTie >= 1) credit(pairWin + 9 * static_cast<int64_t>(betTie));
    else if (pairWin >= 1) credit(pairWin);
  } else if (outcome == PlayerOutcome) {
    Bump(keys::PlayerHandWins);
    label = lang::Pick(texts::kLabelLost, language);
    playerWin = playerWon = true;
    if (bet >= 1) credit(pairWin + 2 * static_cast<int64_t>(bet));
    else if (pairWin >= 1) credit(pairWin);
  } else {
    Bump(keys::BankerHandWins);
    label = lang::Pick(texts::kLabelLost, language);
    playerLost = true;
    if (betBanker >= 1) {
      // Single precision on purpose, in this order (factor, product, sum), then halves to even: the
      // commission's rounding depends on it (19.5 -> 20, 58.5 -> 58 at 5 %).
      float factor = 2.0f - static_cast<float>(CommissionRate()) / 10000.0f;
      float amount = factor * static_cast<float>(betBanker) + static_cast<float>(pairWin);
      credit(money::RoundHalfEven(amount));
    } else if (pairWin >= 1) {
      credit(pairWin);
    }
  }
  if (credited) prize = engine::Culture::FormatN0(prizeInt);

  // 4. The hand history, oldest copied first so that nothing is overwritten before it moves.
  for (int h = 28; h >= 0; --h) {
    PlayerPrefs::SetInt(HistoryKey(keys::Hand, h + 1), PlayerPrefs::GetInt(HistoryKey(keys::Hand, h)));
    PlayerPrefs::SetInt(HistoryKey(keys::CashDif, h + 1), PlayerPrefs::GetInt(HistoryKey(keys::CashDif, h)));
  }
  int winningTotal = outcome == BankerOutcome ? realDealerTotal : realPlayerTotal;
  bool winnerNatural = outcome == PlayerOutcome   ? (j == 2 && realPlayerTotal >= 8)
                       : outcome == BankerOutcome ? (m == 2 && realDealerTotal >= 8)
                                                  : false;
  PlayerPrefs::SetInt(HistoryKey(keys::Hand, 0),
                      HandValue(winningTotal, outcome, (pPair ? 1 : 0) + (bPair ? 2 : 0), winnerNatural));
  int64_t lost = outcome == TieOutcome ? static_cast<int64_t>(betTie) + betPairPlayer + betPairBanker : TotalBet();
  PlayerPrefs::SetInt(HistoryKey(keys::CashDif, 0), money::Saturate(prizeInt - lost));

  // 5. The tie returns the Player and Banker stakes; the end of round starts now, its first step inside.
  flushDisabled = true;
  if (outcome == TieOutcome) cash = money::Add(cash, static_cast<int64_t>(bet) + betBanker);
  engine::StartCoroutine(this, ResetAll());

  // 6. Pair bets that were paid.
  playerPair = betPairPlayer >= 1 && pPair;
  bankerPair = betPairBanker >= 1 && bPair;

  // 7. Each staked spot counts once as a win, loss or push.
  auto count = [this](int result) {   // 1 win, -1 loss, 0 push
    if (result > 0) {
      Bump(keys::TotalWin);
      winCount += 1;
    } else if (result < 0) {
      Bump(keys::TotalLoss);
      loseCount += 1;
    } else {
      Bump(keys::TotalPush);
    }
  };
  if (betPairPlayer >= 1) count(pPair ? 1 : -1);
  if (betPairBanker >= 1) count(bPair ? 1 : -1);
  if (bet >= 1) count(outcome == PlayerOutcome ? 1 : outcome == TieOutcome ? 0 : -1);
  if (betBanker >= 1) count(outcome == BankerOutcome ? 1 : outcome == TieOutcome ? 0 : -1);
  if (betTie >= 1) count(outcome == TieOutcome ? 1 : -1);

  // 8. Naturals of either side.
  if (j == 2 && realPlayerTotal >= 8) {
    if (bet >= 1) naturals += 1;
    Bump(keys::PlayerNaturals);
    Bump(keys::TotalNatural);
  }
  if (m == 2 && realDealerTotal >= 8) {
    if (betBanker >= 1) naturals += 1;
    Bump(keys::BankerNaturals);
    Bump(keys::TotalNatural);
  }

  // 9. The banner, the payout and any level change wait this long.
  showCooldown = 1.1f;

  // 10. Everything in hand was staked and something came back.
  engine::GameService& games = engine::Services::Games();
  if (cash0 == 0 && prizeInt >= 1 && games.IsSignedIn())
    games.ReportProgress(achievements::DoubleOrNothing, 100.0, &DataScript::HandleAchievementProgressResponse);

  roundInPlay = false;
  if (helpOn) AnalyzeSituation();
}
