// The bounded stored settings and their one reader.
#include "shell/stored_settings.h"

#include <algorithm>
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

// The bad value last logged per key, so a value read every step is logged once while it stays.
std::map<std::string, int>& LoggedBadValues() {
  static std::map<std::string, int> logged;
  return logged;
}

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
  const int stored = engine::PlayerPrefs::GetInt(s.key);
  auto& logged = LoggedBadValues();
  if (IsAllowed(s, stored)) {
    logged.erase(s.key);
    return stored;
  }
  if (!engine::PlayerPrefs::HasKey(s.key)) return s.defaultValue;
  auto it = logged.find(s.key);
  if (it == logged.end() || it->second != stored) {
    logged[s.key] = stored;
    engine::LogWarning(std::string("settings: stored ") + s.key + " " + std::to_string(stored) + " is not one of " +
                       ValuesText(s.values) + "; using " + std::to_string(s.defaultValue));
  }
  return s.defaultValue;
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

}  // namespace settings
