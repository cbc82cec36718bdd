// Every stored whole number the game reads, each through one reader here: the settings that hold one of a
// fixed set of values (the table rules, the felt, card and chip designs, the UI language, the tip of the
// day), the level, the chips and counters that cannot be negative, the flags, and the amounts of any sign.
// A value a reader cannot use (of another type, a row the store could not read, outside its values) reads
// as that key's default with one log line per start, however many readers meet it; the stored value is
// left as it is until the game writes that key for its own reasons.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace settings {

struct BoundedSetting {
  const char* key;                // the stored key
  int defaultValue;               // the first launch's value, and what an out-of-range value reads as
  std::vector<int> values;        // the allowed values, in the order a cycle steps through them
};

extern const BoundedSetting kDeckCount, kPenetrationPercentage, kCommission, kTheme, kCardTheme, kChipTheme,
    kLanguage, kTipOfTheDay;

const std::vector<const BoundedSetting*>& All();   // every row
// The stored value when it is one of `values`; an absent key reads as the store reads it (0) when 0 is
// allowed, else the default; any other value reads as the default with one log line.
int Read(const BoundedSetting& s);
bool IsAllowed(const BoundedSetting& s, int value);   // value is one of `values`
int Next(const BoundedSetting& s, int current);        // the value after `current`, wrapping; a value outside stays
void StoreTableRuleDefaults();                          // "deckCount", "PenetrationPercentage" and "Commission" at their defaults

inline constexpr int kLowestLevel = 1;
inline constexpr int kHighestLevel = 100;   // the table's level cap
inline constexpr int kMostGamesListed = 4;  // "AvailableGameCount" beyond this selects no more apps
inline constexpr int kNoLanguage = -1;      // a pending language that is none of the eight

// Whole numbers held to a range. An absent key reads as the store reads it (0), held to the range without
// a word; every reader below logs a value it does not use.
int ReadWithin(std::string_view key, int lowest, int highest, int fallback);   // lowest..highest; else `fallback`
int ReadLevel(std::string_view key);     // "Level" or "HighestLevel": 1 to 100; below reads 1, above 100
int ReadCount(std::string_view key);     // chips, points, a counter: 0 and up; below 0 reads 0
int ReadGamesCount();                    // "AvailableGameCount": 0 to 4; above reads 4, below 0
int ReadPendingLanguage();               // "LanguageNextTime": 0 to 7; any other value reads kNoLanguage
int ReadWhole(std::string_view key);     // any whole number (a day's change, a round's result); another type reads 0
bool ReadFlag(std::string_view key);     // a flag: true when it holds 1; 0 and absent are false, any other value too
int AddToCount(std::string_view key, int64_t by = 1);   // a counter raised by `by`, held at the 32-bit limits; the new count

void ForgetLoggedValues();   // as at a new start: each bad value is logged again when next met (tests)

}  // namespace settings
