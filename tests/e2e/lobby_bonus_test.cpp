// A lobby visit in the desktop program with a store file prepared beforehand: the day's first visit shows
// the daily bonus, COLLECT credits it, a swipe flicks the play chip into a spin bonus, and the store file
// read back holds both credits in "Cash" and in today's day key.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/time/time.h"
#include "tests/e2e/run_program.h"

namespace {

std::string Corvelle() { return BinaryDir() + "/app/corvelle"; }

// The values of the analytics events of this name, in order.
std::vector<int64_t> EventValues(const std::string& file, const std::string& name) {
  std::vector<int64_t> values;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
    if (event.is_object() && event.value("event", "") == name) values.push_back(event["params"].value("event_value", 0));
  }
  return values;
}

}  // namespace

TEST(LobbyBonuses, TheDailyBonusIsCollectedAndASwipedChipEarnsTheSpinBonus) {
  const std::string dir = MakeTempDir("corvelle-lobby-bonus");
  const std::string store = dir + "/prefs.sqlite3";
  // A returning level-2 player whose last daily bonus was yesterday and last spin bonus four hours ago.
  const engine::DateTime now = engine::DateTime::Now();
  const std::string lastSpin = now.AddSeconds(-4 * 3600).Format("yyyy-MM-dd HH:mm:ss");
  ASSERT_TRUE(WriteStoreInts(store, {{"GameStartCount", 4}, {"GDPRAnswered", 1}, {"GDPRConsent", 1},
                                     {"DontShowDisclaimer2", 1}, {"BonusDate", now.AddDays(-1).day}, {"Level", 2},
                                     {"HighestLevel", 2}, {"Cash", 1000}, {"TotalRound", 10}}));
  ASSERT_TRUE(WriteStoreStrings(store, {{"SpinBonusTime", lastSpin}}));

  // 720x1280, panels at 0.9 about the centre: COLLECT's centre lands at (222, 951). The swipe starts on the
  // chip right of its pivot (360, 512) and turns clockwise, ending beyond the chip so it is no press of play.
  std::ofstream(dir + "/visit.txt") << "wait 2\n"
                                       "screenshot " << dir << "/daily.png\n"
                                       "tap 222 951\nwait 1.5\n"
                                       "swipe 480 400 620 700 0.15\nwait 7\n"
                                       "screenshot " << dir << "/spin.png\n"
                                       "wait 0.5\n";
  auto visit = RunProgram(Corvelle(), {"--headless", "--data-dir", dir, "--lang", "en", "--seed", "3", "--script",
                                       dir + "/visit.txt"});
  ASSERT_EQ(visit.exitCode, 0) << visit.output;

  const auto v = ReadStoreInts(store);
  const std::string dayKey = engine::DayKey(engine::DateTime::Now());
  ASSERT_EQ(v.count(dayKey), 1u) << "today's earnings under " << dayKey;
  const std::vector<int64_t> spins = EventValues(dir + "/analytics.jsonl", "Earned Bonus Amount");
  ASSERT_EQ(spins.size(), 1u) << "one spin bonus credited";
  const int64_t spin = spins[0];
  EXPECT_GT(spin, 0);
  EXPECT_EQ(spin % (10 * 2 * 10), 0) << "10 units a tick x level 2 x factor 10";
  const int64_t daily = v.at(dayKey) - spin;
  EXPECT_TRUE(daily == 2 * 5000 || daily == 2 * 10000 || daily == 2 * 25000) << "the daily bonus of level 2: " << daily;
  EXPECT_EQ(v.at("Cash"), 1000 + daily + spin);
  EXPECT_EQ(v.at("BonusDate"), engine::DateTime::Now().day);
  EXPECT_NE(ReadStoreString(store, "SpinBonusTime"), lastSpin) << "the new spin bonus's time";
  int w = 0, h = 0;
  EXPECT_TRUE(ReadPngSize(dir + "/daily.png", w, h));
  EXPECT_TRUE(ReadPngSize(dir + "/spin.png", w, h));
}
