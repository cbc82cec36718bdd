// The stored settings that hold one of a fixed set of values: the table rules, the felt, card and chip
// designs, the UI language and the tip of the day. One row each, with its default and its values in
// cycle order; one reader applies the rule for a value outside them (the default, one log line, the
// stored value left as it is).
#pragma once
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
// allowed, else the default; any other value reads as the default with one log line per bad value.
int Read(const BoundedSetting& s);
bool IsAllowed(const BoundedSetting& s, int value);   // value is one of `values`
int Next(const BoundedSetting& s, int current);        // the value after `current`, wrapping; a value outside stays
void StoreTableRuleDefaults();                          // "deckCount", "PenetrationPercentage" and "Commission" at their defaults

}  // namespace settings
