// Two launches of the desktop program, read back from the store file: the launch counter, the first-run
// defaults, the language, and the player's own settings kept by the second launch.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "tests/e2e/run_program.h"

namespace {

std::string Corvelle() { return BinaryDir() + "/app/corvelle"; }

std::optional<int> Value(const std::map<std::string, int>& values, const std::string& key) {
  auto it = values.find(key);
  return it == values.end() ? std::nullopt : std::optional<int>(it->second);
}

TEST(Launch, FirstLaunchWritesDefaultsAndTheNextKeepsThePlayersSettings) {
  const TempFolder folder("corvelle-launch");
  const std::string& dir = folder.path();
  const std::string prefs = dir + "/prefs.sqlite3";
  const std::vector<std::string> args = {"--headless", "--data-dir", dir, "--frames", "120", "--lang", "fr_FR"};

  auto first = RunProgram(Corvelle(), args);
  ASSERT_EQ(first.exitCode, 0) << first.output;
  auto values = ReadStoreInts(prefs);
  const struct { const char* key; int value; } afterFirst[] = {
      {"GameStartCount", 1}, {"Theme", 1}, {"deckCount", 6}, {"PenetrationPercentage", 70}, {"Commission", 500},
      {"RulesReset", 1}, {"Language", 4}, {"LanguageChosen", 1}, {"TipOfTheDay", 0},   // -1, then the lobby's first day
      {"JustStarted", 0}, {"Level", 1}, {"TotalRound", 1},
  };
  for (const auto& e : afterFirst) EXPECT_EQ(Value(values, e.key), e.value) << e.key;

  // At the table the player chose two decks and Russian for the next launch.
  ASSERT_TRUE(WriteStoreInts(prefs, {{"deckCount", 2}, {"ChangeLanguage", 1}, {"LanguageNextTime", 5}}));
  auto second = RunProgram(Corvelle(), args);
  ASSERT_EQ(second.exitCode, 0) << second.output;
  values = ReadStoreInts(prefs);
  const struct { const char* key; int value; } afterSecond[] = {
      {"GameStartCount", 2}, {"Theme", 1}, {"deckCount", 2}, {"Commission", 500},
      {"Language", 5}, {"ChangeLanguage", 0}, {"LanguageChosen", 1},
  };
  for (const auto& e : afterSecond) EXPECT_EQ(Value(values, e.key), e.value) << e.key;
}

}  // namespace
