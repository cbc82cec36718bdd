// The learning-mode coach: after every card dealt and after the outcome it looks at the hand and raises
// the bubble that explains it (the value of a total over 9, pairs, who won and why, and each drawing
// rule as it applies). A situation that explains nothing leaves the bubble that is up.
#include "engine/store/store.h"
#include "shell/stored_settings.h"
#include "table/card.h"
#include "table/coach_texts.h"
#include "table/deck.h"
#include "table/table_keys.h"

using engine::PlayerPrefs;

namespace {

// The first two cards of a hand carry the same rank.
bool HasPair(const std::array<engine::Template, Deck::kHandCapacity>& hand, int cards) {
  return cards >= 2 && hand[0] && hand[1] && CardInfoOf(hand[0]).tag == CardInfoOf(hand[1]).tag;
}

}  // namespace

void Deck::AnalyzeSituation() {
  const float W = static_cast<float>(screenWidth), H = static_cast<float>(screenHeight);
  // Every bubble box is 0.4 H wide about the centre; y and height in units of H.
  auto box = [&](float y, float height) { helpRect = {W / 2 - 0.2f * H, y * H, 0.4f * H, height * H}; };

  // The bubble sits high once cards are out; a learning mode switched off ends here.
  if (j + m >= 2) box(0.085f, 0.17f);
  if (settings::ReadFlag(keys::HelpDisabled)) {
    helpOn = false;
    return;
  }

  // Once per install: a total over 9 counts its second digit.
  if (!settings::ReadFlag(keys::ValueCalculationShown) && j + m >= 3 &&
      (playerHandTotal >= 11 || dealerHandTotal >= 11)) {
    PlayerPrefs::SetInt(keys::ValueCalculationShown, 1);
    bool playerSide = playerHandTotal >= 11;
    RaiseBubble(coach_texts::ValueLessonText(language, playerSide, playerSide ? realPlayerTotal : realDealerTotal,
                                             screenHeight),
                playerSide ? bubbleLeft : bubbleRight);
    return;
  }

  // After the outcome: a pair that was bet on, else who won.
  if (outcomeDisplayed) {
    bool playerPaired = HasPair(playerHand, j) && betPairPlayer > 0;
    bool bankerPaired = HasPair(dealerHand, m) && betPairBanker > 0;
    if (playerPaired || bankerPaired) {
      if (playerPaired && bankerPaired) box(0.115f, 0.14f);
      else box(0.125f, 0.13f);
      RaiseBubble(coach_texts::PairText(language, playerPaired, bankerPaired, screenHeight), bubbleLeft);
      return;
    }
    // Read after the end of round has counted this round: the rule of thumb shows in the first two rounds.
    bool newPlayer = settings::ReadCount(keys::TotalRound) <= 2;
    if (!newPlayer) box(0.115f, 0.13f);
    else if (language == lang::French || language == lang::Russian) box(0.075f, 0.18f);   // the longer French and Russian texts
    if (realPlayerTotal > realDealerTotal) {
      RaiseBubble(coach_texts::OutcomeText(language, Player, realPlayerTotal >= 8 && j == 2, newPlayer, bet >= 1,
                                           screenHeight),
                  bubbleLeft);
    } else if (realPlayerTotal == realDealerTotal) {
      RaiseBubble(coach_texts::OutcomeText(language, Tie, false, newPlayer, betTie >= 1, screenHeight), bubbleNeutral);
    } else {
      RaiseBubble(coach_texts::OutcomeText(language, Banker, realDealerTotal >= 8 && m == 2, newPlayer, betBanker >= 1,
                                           screenHeight),
                  bubbleRight);
    }
    return;
  }

  // The Player's third card.
  if (!playerStand) {
    if (j == 2 && m == 2 && realDealerTotal <= 7)
      RaiseBubble(coach_texts::PlayerDrawsText(language, screenHeight), bubbleLeft);
    return;
  }

  // The Banker's third card, while the Banker has two.
  if (m >= 3) return;
  if (j == 3 && playerHand[2]) {
    const int b = realDealerTotal;
    const int t = GetValue(CardInfoOf(playerHand[2]).tag) % 10;
    bool draws = b <= 2 || (b == 3 && t != 8) || (b == 4 && t >= 2 && t <= 7) || (b == 5 && t >= 4 && t <= 7) ||
                 (b == 6 && (t == 6 || t == 7));
    if (draws) RaiseBubble(coach_texts::BankerDrawsText(language, b, screenHeight), bubbleRight);
  } else if (m == 2 && realPlayerTotal <= 7 && realDealerTotal <= 5) {
    RaiseBubble(coach_texts::PlayerStoodText(language, screenHeight), bubbleRight);
  }
}
