// The readers of the stored whole numbers, and the one record of the bad values they have logged.
#include "shell/stored_settings.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <string>

#include "engine/core/log.h"
#include "engine/store/store.h"
#include "shell/shell_keys.h"

namespace settings {
namespace {

std::vector<int> Range(int first, int last, int step = 1) {
  std::vector<int> v;
  for (int x = first; x <= last; x += step) v.push_back(x);
  return v;
}

// "0 to 16" for a run of whole numbers, else the values one by one.
std::string ValuesText(const std::vector<int>& values) {
  bool run = values.size() > 2;
  for (size_t i = 1; run && i < values.size(); ++i) run = values[i] == values[i - 1] + 1;
  if (run) return std::to_string(values.front()) + " to " + std::to_string(values.back());
  std::string text;
  for (int v : values) text += (text.empty() ? "" : ", ") + std::to_string(v);
  return text;
}

// What was last logged per key, so a value met by several readers, or read every step, is logged once a
// start: a reader that takes the value (a looser one) does not make the next stricter reading log again.
std::map<std::string, std::string, std::less<>>& LoggedBadValues() {
  static std::map<std::string, std::string, std::less<>> logged;
  return logged;
}

// One line for a bad stored value, unless this very value of the key was logged last.
int ReadAsBad(std::string_view key, const std::string& what, int reading) {
  auto& logged = LoggedBadValues();
  auto it = logged.find(key);
  if (it == logged.end() || it->second != what) {
    logged[std::string(key)] = what;
    engine::LogWarning("settings: stored " + std::string(key) + " " + what + "; reading " + std::to_string(reading));
  }
  return reading;
}

// Why a present key that holds no whole number cannot be read as one.
std::string NotWhole(engine::StoredType type) {
  switch (type) {
    case engine::StoredType::String: return "is text, not a whole number";
    case engine::StoredType::Float: return "is a decimal number, not a whole number";
    default: return "cannot be read";
  }
}

// The stored whole number, or nothing for a present key of another type or a row the store could not read
// (then `what` says why). An absent key reads as the store reads it: 0.
bool StoredWhole(std::string_view key, int& value, std::string& what) {
  const engine::StoredType type = engine::PlayerPrefs::TypeOf(key);
  value = engine::PlayerPrefs::GetInt(key);
  if (type == engine::StoredType::None || type == engine::StoredType::Int) return true;
  what = NotWhole(type);
  return false;
}

// lowest..highest; a value below reads `below`, one above reads `above`, another type reads `fallback`.
int Held(std::string_view key, int lowest, int highest, int below, int above, int fallback) {
  int v = 0;
  std::string what;
  if (!StoredWhole(key, v, what)) return ReadAsBad(key, what, fallback);
  if (!engine::PlayerPrefs::HasKey(key)) return std::clamp(v, lowest, highest);
  if (v < lowest) return ReadAsBad(key, std::to_string(v) + " is below " + std::to_string(lowest), below);
  if (v > highest) return ReadAsBad(key, std::to_string(v) + " is above " + std::to_string(highest), above);
  return v;
}

constexpr int kLargest = std::numeric_limits<int32_t>::max();

}  // namespace

const BoundedSetting kDeckCount{shell_keys::DeckCount, 6, {1, 2, 4, 6, 8}};
const BoundedSetting kPenetrationPercentage{shell_keys::PenetrationPercentage, 70, Range(20, 100, 10)};
const BoundedSetting kCommission{shell_keys::Commission, 500, {0, 275, 300, 400, 500}};   // hundredths of a percent
const BoundedSetting kTheme{shell_keys::Theme, 1, Range(0, 4)};
const BoundedSetting kCardTheme{shell_keys::CardTheme, 0, Range(0, 12)};
const BoundedSetting kChipTheme{shell_keys::ChipTheme, 0, Range(0, 5)};
const BoundedSetting kLanguage{shell_keys::Language, 1, Range(0, 7)};
const BoundedSetting kTipOfTheDay{shell_keys::TipOfTheDay, 0, Range(0, 16)};

const std::vector<const BoundedSetting*>& All() {
  static const std::vector<const BoundedSetting*> all{&kDeckCount, &kPenetrationPercentage, &kCommission, &kTheme,
                                                      &kCardTheme, &kChipTheme, &kLanguage, &kTipOfTheDay};
  return all;
}

bool IsAllowed(const BoundedSetting& s, int value) {
  return std::find(s.values.begin(), s.values.end(), value) != s.values.end();
}

int Read(const BoundedSetting& s) {
  int stored = 0;
  std::string what;
  if (!StoredWhole(s.key, stored, what)) return ReadAsBad(s.key, what, s.defaultValue);
  if (IsAllowed(s, stored)) return stored;
  if (!engine::PlayerPrefs::HasKey(s.key)) return s.defaultValue;
  return ReadAsBad(s.key, std::to_string(stored) + " is not one of " + ValuesText(s.values), s.defaultValue);
}

int Next(const BoundedSetting& s, int current) {
  auto it = std::find(s.values.begin(), s.values.end(), current);
  if (it == s.values.end()) return current;
  return ++it == s.values.end() ? s.values.front() : *it;
}

void StoreTableRuleDefaults() {
  for (const BoundedSetting* rule : {&kDeckCount, &kPenetrationPercentage, &kCommission})
    engine::PlayerPrefs::SetInt(rule->key, rule->defaultValue);
}

int ReadWithin(std::string_view key, int lowest, int highest, int fallback) {
  return Held(key, lowest, highest, fallback, fallback, fallback);
}

int ReadLevel(std::string_view key) {
  return Held(key, kLowestLevel, kHighestLevel, kLowestLevel, kHighestLevel, kLowestLevel);
}

int ReadCount(std::string_view key) { return Held(key, 0, kLargest, 0, kLargest, 0); }

int ReadGamesCount() { return Held(shell_keys::AvailableGameCount, 0, kMostGamesListed, 0, kMostGamesListed, 0); }

int ReadPendingLanguage() {
  return ReadWithin(shell_keys::LanguageNextTime, kLanguage.values.front(), kLanguage.values.back(), kNoLanguage);
}

int ReadWhole(std::string_view key) {
  int v = 0;
  std::string what;
  if (!StoredWhole(key, v, what)) return ReadAsBad(key, what, 0);
  return v;
}

bool ReadFlag(std::string_view key) {
  int v = 0;
  std::string what;
  if (!StoredWhole(key, v, what)) return ReadAsBad(key, what, 0) != 0;
  if (v != 0 && v != 1) return ReadAsBad(key, std::to_string(v) + " is neither 0 nor 1", 0) != 0;
  return v == 1;
}

int AddToCount(std::string_view key, int64_t by) {
  const int64_t sum = static_cast<int64_t>(ReadCount(key)) + by;
  const int count = static_cast<int>(std::clamp<int64_t>(sum, 0, kLargest));
  engine::PlayerPrefs::SetInt(key, count);
  return count;
}

void ForgetLoggedValues() { LoggedBadValues().clear(); }

}  // namespace settings
