// corvelle-sim from the outside: many rounds of the real table, checked against the known punto banco
// probabilities, and its command line.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/e2e/run_program.h"

namespace {

std::string Sim() { return BinaryDir() + "/app/corvelle-sim"; }

// The JSON object the simulator prints last.
nlohmann::json RunSim(const std::vector<std::string>& args) {
  ProgramResult r = RunProgram(Sim(), args);
  EXPECT_EQ(r.exitCode, 0) << r.output;
  size_t start = r.output.rfind("\n{");
  std::string text = r.output.substr(start == std::string::npos ? 0 : start + 1);
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  EXPECT_FALSE(j.is_discarded()) << r.output;
  return j;
}

}  // namespace

TEST(Simulator, EightDeckOutcomesMatchPuntoBancoOdds) {
  auto j = RunSim({"--rounds", "20000", "--seed", "7", "--decks", "8", "--penetration", "70"});
  ASSERT_TRUE(j.is_object());
  ASSERT_EQ(j["rounds"], 20000);
  const double n = 20000;
  // Shares of hands for eight decks; tolerances are about four standard errors.
  struct Case { const char* outcome; double expected, tolerance; } cases[] = {
      {"banker", 0.4586, 0.014}, {"player", 0.4462, 0.014}, {"tie", 0.0952, 0.009}};
  long total = 0;
  for (auto& c : cases) {
    double share = j["wins"][c.outcome].get<double>() / n;
    EXPECT_NEAR(share, c.expected, c.tolerance) << c.outcome;
    total += j["wins"][c.outcome].get<long>();
  }
  EXPECT_EQ(total, 20000);
  // Each side holds a natural in about 18.9 % of hands and a pair of its first two cards in about 7.5 %.
  for (const char* side : {"player", "banker"}) {
    EXPECT_NEAR(j["naturals"][side].get<double>() / n, 0.189, 0.012) << side;
    EXPECT_NEAR(j["pairs"][side].get<double>() / n, 0.0747, 0.008) << side;
  }
  // About 4.94 cards a hand against a cut at 291: a reshuffle every 59 hands or so.
  EXPECT_NEAR(j["reshuffles"].get<double>(), n * 4.94 / 291, 40);
  // House edges of 1.06 % (banker at 5 %) and 1.24 % (player), each over 10,000 hands of stake 100.
  EXPECT_NEAR(j["houseEdge"]["banker"]["houseEdge"].get<double>(), 0.0106, 0.04);
  EXPECT_NEAR(j["houseEdge"]["player"]["houseEdge"].get<double>(), 0.0124, 0.04);
  int64_t net = j["houseEdge"]["banker"]["net"].get<int64_t>() + j["houseEdge"]["player"]["net"].get<int64_t>();
  EXPECT_EQ(j["finalCash"].get<int64_t>(), j["startCash"].get<int64_t>() + net);
}

TEST(Simulator, StopsWhenTheChipsRunOutAndRefusesBadOptions) {
  auto j = RunSim({"--rounds", "500", "--cash", "300", "--bet-tie", "100", "--seed", "2"});
  EXPECT_LT(j["rounds"].get<long>(), 500);
  EXPECT_TRUE(j.contains("stoppedEarly"));
  EXPECT_LT(j["finalCash"].get<long>(), 100);

  for (std::vector<std::string> args : {std::vector<std::string>{"--decks", "3"}, {"--penetration", "75"},
                                        {"--commission", "450"}, {"--rounds"}, {"--frobnicate", "1"}}) {
    ProgramResult r = RunProgram(Sim(), args);
    EXPECT_EQ(r.exitCode, 2) << args[0];
  }
}
