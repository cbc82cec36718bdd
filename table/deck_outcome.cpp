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

std::string HistoryKey(const char* prefix, int index) { return std::string(prefix) + std::to_string(index); }

bool FirstTwoPair(const std::array<engine::Template, Deck::kHandCapacity>& hand, int cards) {
  if (cards < 2) return false;
  const std::string& a = CardInfoOf(hand[0]).tag;
  return !a.empty() && a == CardInfoOf(hand[1]).tag;
}

enum RoundResult { TieOutcome = 0, PlayerOutcome = 1, BankerOutcome = 2 };   // as the history record writes it

// Which hand won, or a tie.
RoundResult ResultOf(const Deck& d) {
  return d.realPlayerTotal == d.realDealerTotal ? TieOutcome
         : d.realPlayerTotal > d.realDealerTotal ? PlayerOutcome
                                                 : BankerOutcome;
}

// Pairs of the first two cards, staked or not, are counted; the pair bets' winnings (13 to 1 with the
// stake) are returned.
int64_t PairWinnings(Deck& d, bool pPair, bool bPair) {
  int64_t pairWin = 0;
  if (pPair) {
    settings::AddToCount(keys::PlayerPairs);
    pairWin += 13 * static_cast<int64_t>(d.betPairPlayer);
  }
  if (bPair) {
    settings::AddToCount(keys::BankerPairs);
    pairWin += 13 * static_cast<int64_t>(d.betPairBanker);
  }
  return pairWin;
}

// The outcome's label and flags and the payouts. A stake left `cash` when placed, so each credit
// includes it.
void PayOut(Deck& d, RoundResult outcome, int64_t pairWin) {
  d.outcomeDisplayed = true;
  d.outcomeLabelOnScreen = true;
  bool credited = false;
  auto credit = [&](int64_t amount) {
    d.prizeInt = money::Saturate(amount);
    d.cash = money::Add(d.cash, d.prizeInt);
    credited = true;
  };
  if (outcome == TieOutcome) {
    settings::AddToCount(keys::TieHands);
    d.label = lang::Pick(texts::kLabelPush, d.language);
    d.playerPushed = true;
    if (d.betTie >= 1) credit(pairWin + 9 * static_cast<int64_t>(d.betTie));
    else if (pairWin >= 1) credit(pairWin);
  } else if (outcome == PlayerOutcome) {
    settings::AddToCount(keys::PlayerHandWins);
    d.label = lang::Pick(texts::kLabelLost, d.language);
    d.playerWin = d.playerWon = true;
    if (d.bet >= 1) credit(pairWin + 2 * static_cast<int64_t>(d.bet));
    else if (pairWin >= 1) credit(pairWin);
  } else {
    settings::AddToCount(keys::BankerHandWins);
    d.label = lang::Pick(texts::kLabelLost, d.language);
    d.playerLost = true;
    if (d.betBanker >= 1) {
      // Single precision on purpose, in this order (factor, product, sum), then halves to even: the
      // commission's rounding depends on it (19.5 -> 20, 58.5 -> 58 at 5 %).
      float factor = 2.0f - static_cast<float>(d.CommissionRate()) / 10000.0f;
      float amount = factor * static_cast<float>(d.betBanker) + static_cast<float>(pairWin);
      credit(money::RoundHalfEven(amount));
    } else if (pairWin >= 1) {
      credit(pairWin);
    }
  }
  if (credited) d.prize = engine::Culture::FormatN0(d.prizeInt);
}

// The hand history moves down one place, oldest copied first so that nothing is overwritten before it
// moves, and the round becomes its newest record with the chips it won or lost.
void RecordHand(const Deck& d, RoundResult outcome, bool pPair, bool bPair) {
  for (int h = 28; h >= 0; --h) {
    PlayerPrefs::SetInt(HistoryKey(keys::Hand, h + 1), settings::ReadWhole(HistoryKey(keys::Hand, h)));
    PlayerPrefs::SetInt(HistoryKey(keys::CashDif, h + 1), settings::ReadWhole(HistoryKey(keys::CashDif, h)));
  }
  int winningTotal = outcome == BankerOutcome ? d.realDealerTotal : d.realPlayerTotal;
  bool winnerNatural = outcome == PlayerOutcome   ? (d.j == 2 && d.realPlayerTotal >= 8)
                       : outcome == BankerOutcome ? (d.m == 2 && d.realDealerTotal >= 8)
                                                  : false;
  PlayerPrefs::SetInt(HistoryKey(keys::Hand, 0),
                      Deck::HandValue(winningTotal, outcome, (pPair ? 1 : 0) + (bPair ? 2 : 0), winnerNatural));
  int64_t lost = outcome == TieOutcome ? static_cast<int64_t>(d.betTie) + d.betPairPlayer + d.betPairBanker : d.TotalBet();
  PlayerPrefs::SetInt(HistoryKey(keys::CashDif, 0), money::Saturate(d.prizeInt - lost));
}

// Each staked spot counts once as a win, loss or push.
void CountSpotResults(Deck& d, RoundResult outcome, bool pPair, bool bPair) {
  auto count = [&d](int result) {   // 1 win, -1 loss, 0 push
    if (result > 0) {
      settings::AddToCount(keys::TotalWin);
      d.winCount += 1;
    } else if (result < 0) {
      settings::AddToCount(keys::TotalLoss);
      d.loseCount += 1;
    } else {
      settings::AddToCount(keys::TotalPush);
    }
  };
  if (d.betPairPlayer >= 1) count(pPair ? 1 : -1);
  if (d.betPairBanker >= 1) count(bPair ? 1 : -1);
  if (d.bet >= 1) count(outcome == PlayerOutcome ? 1 : outcome == TieOutcome ? 0 : -1);
  if (d.betBanker >= 1) count(outcome == BankerOutcome ? 1 : outcome == TieOutcome ? 0 : -1);
  if (d.betTie >= 1) count(outcome == TieOutcome ? 1 : -1);
}

// Naturals of either side; the visit counts those of a staked hand.
void CountNaturals(Deck& d) {
  if (d.j == 2 && d.realPlayerTotal >= 8) {
    if (d.bet >= 1) d.naturals += 1;
    settings::AddToCount(keys::PlayerNaturals);
    settings::AddToCount(keys::TotalNatural);
  }
  if (d.m == 2 && d.realDealerTotal >= 8) {
    if (d.betBanker >= 1) d.naturals += 1;
    settings::AddToCount(keys::BankerNaturals);
    settings::AddToCount(keys::TotalNatural);
  }
}

}  // namespace

int Deck::CommissionRate() const { return settings::Read(settings::kCommission); }

int Deck::HandValue(int total, int outcome, int pairs, bool natural) {
  return 10000 + 1000 * total + 100 * outcome + 10 * pairs + (natural ? 1 : 0);
}

void Deck::Outcome() {
  const int cashAtEntry = cash;
  const bool pPair = FirstTwoPair(playerHand, j), bPair = FirstTwoPair(dealerHand, m);
  const RoundResult outcome = ResultOf(*this);
  PayOut(*this, outcome, PairWinnings(*this, pPair, bPair));
  RecordHand(*this, outcome, pPair, bPair);

  // The tie returns the Player and Banker stakes; the end of round starts now, its first step inside.
  flushDisabled = true;
  if (outcome == TieOutcome) cash = money::Add(cash, static_cast<int64_t>(bet) + betBanker);
  engine::StartCoroutine(this, ResetAll());

  playerPair = betPairPlayer >= 1 && pPair;   // the pair bets that were paid
  bankerPair = betPairBanker >= 1 && bPair;
  CountSpotResults(*this, outcome, pPair, bPair);
  CountNaturals(*this);
  showCooldown = 1.1f;   // the banner, the payout and any level change wait this long

  // Everything in hand was staked and something came back.
  engine::GameService& games = engine::Services::Games();
  if (cashAtEntry == 0 && prizeInt >= 1 && games.IsSignedIn())
    games.ReportProgress(achievements::DoubleOrNothing, 100.0, &DataScript::HandleAchievementProgressResponse);

  roundInPlay = false;
  if (helpOn) AnalyzeSituation();
  // The settled balance, the hand record and the round's counters reach the file in one commit, before
  // the payout is shown.
  PlayerPrefs::Save();
}
