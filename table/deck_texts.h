// The table's own texts in the eight UI languages (0 Turkish, 1 English, 2 Spanish, 3 Portuguese,
// 4 French, 5 Russian, 6 Chinese, 7 Japanese), each table with its languages side by side.
#pragma once
#include <array>
#include <string>

#include "shell/language.h"

namespace texts {

// A text with a number in it, optionally wrapped in a size tag of H x sizeFactor (0: no tag).
struct WithNumber {
  float sizeFactor;
  const char* before;
  const char* after;
};
using EightWithNumber = std::array<WithNumber, 8>;

extern const lang::Eight kLabelPush;                  // outcome label on a tie
extern const lang::Eight kLabelLost;                  // outcome label on a Player or Banker win
extern const lang::Eight kPitchLabel;                 // the word on the deal button
extern const lang::Eight kBonusText;                  // the video bonus invitation
extern const std::array<lang::Eight, 17> kTips;       // tips of the day, tip index first
extern const EightWithNumber kPlayerNatural;    // "Player got a natural N ..."
extern const EightWithNumber kBankerNatural;    // the Banker's natural while the Player is below 8
extern const EightWithNumber kBankerAlsoNatural;   // the Banker's natural after the Player's (no number)
extern const lang::Eight kDealBubble;                 // the learning-mode bubble at the deal
extern const lang::Eight kEarningsCaption;            // the earnings graph's page name (the exit screen, the lobby)
extern const lang::Eight kCashCaption;                // the balance graph's page name

// The numbered text for a language, the size tag written with H x factor ("." as the mark).
std::string Compose(const EightWithNumber& table, int language, const std::string& number, int screenHeight);

}  // namespace texts
