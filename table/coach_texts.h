// The learning-mode coach's bubble texts in the eight UI languages (0 Turkish, 1 English, 2 Spanish,
// 3 Portuguese, 4 French, 5 Russian, 6 Chinese, 7 Japanese), and the functions that put a bubble's text
// together: prefix, sentence, number, ending and, for some languages, a size tag of H x factor.
#pragma once
#include <array>
#include <string>

#include "table/deck_texts.h"

namespace coach_texts {

using lang::Eight;
using Factors = std::array<float, 8>;   // size-tag factor per language; 0 = no tag

extern const Eight kClosestPrefix;            // "Closest to 9 wins. " for a new player
extern const Eight kSameTotalsPrefix;         // "Totals are same. " before the push, new player
extern const Eight kPlayerWin, kPlayerNaturalWin, kPush, kBankerWin, kBankerNaturalWin;
extern const Factors kOutcomeSize;            // the win, natural-win and push texts
extern const Eight kBothPairs, kPlayerPair, kBankerPair;
extern const Factors kBothPairsSize, kPlayerPairSize, kBankerPairSize;
extern const Eight kPlayerDraws;              // the Player's third-card rule
extern const Factors kPlayerDrawsSize;
extern const std::array<Eight, 5> kBankerDraws;        // Banker 0 to 2, 3, 4, 5, 6 draws
extern const std::array<Factors, 5> kBankerDrawsSize;
extern const Eight kPlayerStood;              // the Player stood, the Banker draws
extern const Factors kPlayerStoodSize;
extern const Eight kLessonBefore, kLessonAfter;        // the value lesson around its number
extern const std::array<bool, 8> kLessonHasNumber;     // French says it in one sentence without the number
extern const Factors kLessonPlayerSize, kLessonBankerSize;

// "<size=" + H x factor ("." as the mark) + ">" + body + "</size>"; the body alone for a factor of 0.
std::string Wrap(const std::string& body, float factor, int screenHeight);

// The result of a settled hand. winner: 0 Player, 1 tie, 2 Banker. natural: the winner made 8 or 9 with
// two cards. newPlayer: at most two rounds played (the rule of thumb leads). staked: a bet on the winner
// (ends in "!" instead of ".").
std::string OutcomeText(int language, int winner, bool natural, bool newPlayer, bool staked, int screenHeight);
// The pair of one or both hands (at least one of the two).
std::string PairText(int language, bool playerPair, bool bankerPair, int screenHeight);
// Why the Player draws a third card.
std::string PlayerDrawsText(int language, int screenHeight);
// Why the Banker draws after the Player's third card; bankerTotal 0 to 6.
std::string BankerDrawsText(int language, int bankerTotal, int screenHeight);
// Why the Banker draws after the Player stood.
std::string PlayerStoodText(int language, int screenHeight);
// A total over 9 counts its second digit: the Player's (playerSide) or the Banker's value.
std::string ValueLessonText(int language, bool playerSide, int value, int screenHeight);

}  // namespace coach_texts
