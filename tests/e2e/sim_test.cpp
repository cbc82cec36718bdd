// corvelle-sim from the outside: many rounds of the real table checked against the known punto banco
// probabilities and house edges, the exact sums of its payouts, its data folder and its command line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/store/store.h"
#include "table/table_keys.h"
#include "tests/e2e/run_program.h"
#include "tests/engine/scoped_env.h"

namespace {

std::string Sim() { return BinaryDir() + "/app/corvelle-sim"; }

const char* const kKeys[] = {"rounds",          "player_wins",     "banker_wins", "ties",   "player_pairs",
                             "banker_pairs",    "player_naturals", "banker_naturals", "reshuffles", "staked",
                             "credited",        "seconds"};

// The one JSON object the simulator prints, checked for its keys in their order.
nlohmann::ordered_json RunSim(const std::vector<std::string>& args) {
  ProgramResult r = RunProgram(Sim(), args);
  EXPECT_EQ(r.exitCode, 0) << r.output;
  size_t start = r.output.find('{');
  nlohmann::ordered_json j =
      nlohmann::ordered_json::parse(start == std::string::npos ? "" : r.output.substr(start, r.output.find('\n', start) - start),
                                    nullptr, false);
  EXPECT_TRUE(j.is_object()) << r.output;
  if (!j.is_object()) return nlohmann::ordered_json::object();
  size_t i = 0;
  for (auto it = j.begin(); it != j.end() && i < std::size(kKeys); ++it, ++i) EXPECT_EQ(it.key(), kKeys[i]);
  EXPECT_EQ(i, std::size(kKeys)) << j.dump();
  return j;
}

double Get(const nlohmann::ordered_json& j, const char* key) { return j.value(key, -1.0); }

}  // namespace

TEST(Simulator, EightDeckShoeMatchesPuntoBancoOddsAndHouseEdges) {
  const double n = 30000;
  auto j = RunSim({"--rounds", "30000", "--seed", "7", "--decks", "8", "--penetration", "70",
                   "--stake", "player=100", "--stake", "banker=100"});
  ASSERT_EQ(Get(j, "rounds"), n);
  const double pw = Get(j, "player_wins"), bw = Get(j, "banker_wins"), ties = Get(j, "ties");
  EXPECT_EQ(pw + bw + ties, n);

  // Shares of hands for eight decks; each tolerance is about four standard errors at this many hands.
  struct Share { const char* key; double expected, tolerance; } shares[] = {
      {"banker_wins", 0.4586, 0.0115},     {"player_wins", 0.4462, 0.0115},    {"ties", 0.0952, 0.007},
      {"player_naturals", 0.189, 0.009},   {"banker_naturals", 0.189, 0.009},
      {"player_pairs", 31.0 / 415, 0.006}, {"banker_pairs", 31.0 / 415, 0.006}};
  for (const Share& s : shares) EXPECT_NEAR(Get(j, s.key) / n, s.expected, s.tolerance) << s.key;

  // About 4.94 cards a hand against a cut card at 291 (70 % of 416): one reshuffle per 291 cards.
  EXPECT_NEAR(Get(j, "reshuffles"), n * 4.9406 / 291, 6);

  // Both sides staked every round: a Player win or a tie returns all 200, a Banker win 100 x 1.95.
  EXPECT_EQ(Get(j, "staked"), n * 200);
  EXPECT_EQ(Get(j, "credited"), 200 * (pw + ties) + 195 * bw);
  // Together the two bets return 1 - (1.24 % + 1.06 %) / 2; one round varies by at most 2.5 %, so the
  // run's share is known to about 0.0003.
  EXPECT_NEAR(Get(j, "credited") / Get(j, "staked"), 0.98853, 0.0003);
  // Each bet alone, from the same hands: the Banker bet returns 98.94 %, the Player bet 98.76 % (four
  // standard errors of a single bet over these hands).
  EXPECT_NEAR((1.95 * bw + ties) / n, 0.98942, 0.0215) << "banker bet";
  EXPECT_NEAR((2 * pw + ties) / n, 0.98765, 0.022) << "player bet";
  EXPECT_GT(Get(j, "seconds"), 0);
}

TEST(Simulator, AllFiveStakesTogetherAreSettledExactlyAndRepeatably) {
  // Six decks cut at half the shoe, a 2.75 % commission: 100 on the Banker pays 197.25, rounded to 197.
  std::vector<std::string> args = {"--rounds", "3000", "--seed", "11", "--decks", "6", "--penetration", "50",
                                   "--commission", "275", "--stake", "player=10", "--stake", "tie=5",
                                   "--stake", "banker=100", "--stake", "player-pair=1", "--stake", "banker-pair=2"};
  auto j = RunSim(args);
  ASSERT_EQ(Get(j, "rounds"), 3000);
  const double pw = Get(j, "player_wins"), bw = Get(j, "banker_wins"), ties = Get(j, "ties");
  EXPECT_EQ(Get(j, "staked"), 3000 * 118);
  // Player win: 2 x 10; Banker win: 197; tie: 9 x 5 and both side stakes back; each pair pays 13 x its stake.
  EXPECT_EQ(Get(j, "credited"), 20 * pw + 197 * bw + (45 + 10 + 100) * ties + 13 * 1 * Get(j, "player_pairs") +
                                    13 * 2 * Get(j, "banker_pairs"));
  EXPECT_NEAR(Get(j, "reshuffles"), 3000 * 4.9406 / 156, 4);

  // The same seed deals the same hands; another seed deals others.
  auto again = RunSim(args);
  for (const char* key : kKeys)
    if (std::string(key) != "seconds") EXPECT_EQ(again[key], j[key]) << key;
  args[3] = "12";
  EXPECT_NE(RunSim(args)["credited"], j["credited"]);
}

TEST(Simulator, OnlyANewPlayerGetsTheFirstRoundsChoice) {
  // A new player staking on the Player is dealt a natural in each of the first two rounds.
  double favoured = 0, plain = 0;
  for (const char* seed : {"1", "2", "3", "4", "5"}) {
    auto fresh = RunSim({"--rounds", "2", "--seed", seed, "--stake", "player=10", "--new-player"});
    EXPECT_EQ(Get(fresh, "player_naturals"), 2) << "seed " << seed;
    favoured += Get(fresh, "player_wins");
    plain += Get(RunSim({"--rounds", "2", "--seed", seed, "--stake", "player=10"}), "player_wins");
  }
  EXPECT_EQ(favoured, 10);
  EXPECT_LT(plain, 10);
}

TEST(Simulator, KeepsItsStoreOnlyInTheFolderGiven) {
  const TempFolder folder("sim-data");
  const std::string& dir = folder.path();
  ASSERT_FALSE(dir.empty());
  // Temporary folders go to a TMPDIR of our own, so that what is left behind can be seen.
  const TempFolder tmpFolder("sim-tmp");
  const std::string& tmp = tmpFolder.path();
  ASSERT_FALSE(tmp.empty());
  const ScopedEnv env({{"TMPDIR", tmp.c_str()}});
  RunSim({"--rounds", "3"});
  EXPECT_TRUE(std::filesystem::is_empty(tmp)) << "the temporary data folder is removed";

  RunSim({"--rounds", "20", "--data-dir", dir, "--decks", "4"});
  RunSim({"--rounds", "10", "--data-dir", dir, "--decks", "4"});
  EXPECT_TRUE(std::filesystem::is_empty(tmp));
  ASSERT_TRUE(engine::PlayerPrefs::Open(dir + "/prefs.sqlite3"));
  // A player past the first rounds (2), then one more per round played in both runs.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(keys::TotalRound), 32);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(keys::DeckCount), 4);
  EXPECT_NE(engine::PlayerPrefs::GetInt(std::string(keys::Hand) + "29"), 0) << "thirty hands in the history";
  engine::PlayerPrefs::UseMemory();
}

TEST(Simulator, RefusesBadOptionsWithExitCode2) {
  const std::vector<std::vector<std::string>> cases = {
      {},                                                  // --rounds is required
      {"--rounds"},                                        // no value
      {"--rounds", "ten"},
      {"--rounds", "-1"},
      {"--rounds", "10", "--decks", "3"},
      {"--rounds", "10", "--penetration", "75"},
      {"--rounds", "10", "--penetration", "10"},
      {"--rounds", "10", "--commission", "450"},
      {"--rounds", "10", "--seed", "-4"},
      {"--rounds", "10", "--stake", "dragon=5"},
      {"--rounds", "10", "--stake", "player"},
      {"--rounds", "10", "--stake", "player=-1"},
      {"--rounds", "10", "--stake", "player=0"},           // nothing staked at all
      {"--rounds", "10", "--stake", "tie=5", "--stake", "tie=6"},
      {"--rounds", "10", "--stake", "player=10000000", "--stake", "banker=1"},   // over the table's limit
      {"--rounds", "10", "--stake", "player=99999", "--stake", "banker=99999"},  // 58 chip pieces
      {"--rounds", "10", "--frobnicate"},
  };
  for (const auto& args : cases) {
    std::string shown;
    for (const auto& a : args) shown += a + " ";
    ProgramResult r = RunProgram(Sim(), args);
    EXPECT_EQ(r.exitCode, 2) << shown << "\n" << r.output;
    EXPECT_NE(r.output.find("corvelle-sim: "), std::string::npos) << shown;
    EXPECT_EQ(r.output.find('{'), std::string::npos) << shown;
  }
}
