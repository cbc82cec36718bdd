// corvelle-sim: runs the real "Table" scene headless (fixed steps and frame ticks at the engine's step,
// no GUI passes, no rendering, a memory store) for many rounds with fixed stakes, and prints one JSON
// object with what it observed, so that the rules can be checked statistically.
//
// Each round the simulator stakes through the table's own operations (chips placed, the deal committed)
// and taps the screen the way a hurried player does, which speeds up the dealing and the table clear.
// By default one configured bet is staked per round, in turn, so that every round's change of chips
// belongs to one bet type and the house edge of each is measured on the table's real settlement;
// --together stakes all of them every round.
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/core.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/loop/loop.h"
#include "engine/routine/routine.h"
#include "engine/scene/scene.h"
#include "engine/scenes/scenes.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "table/card.h"
#include "table/deck.h"
#include "table/table_keys.h"
#include "table/table_scene.h"
#include "table/table_services.h"

namespace {

struct Options {
  long rounds = 1000;
  uint64_t seed = 1;
  std::array<int64_t, 5> stakes{0, 0, 0, 0, 0};   // in BetCircle order: Player, Tie, Banker, Player pair, Banker pair
  int decks = 8;
  int penetration = 70;
  int commission = 500;
  int64_t cash = 100000000;
  bool together = false;
  bool newPlayer = false;   // keep the first-rounds choice of a new player
  bool taps = true;
  bool verbose = false;
};

// Nothing leaves the simulator: no analytics, no game service.
class SilentServices : public TableServices {
 public:
  void SendAnalytics(const std::string&, const std::string&, const std::string&, int64_t) override {}
  bool IsSignedIn() override { return false; }
  void ReportProgress(const std::string&) override {}
  void ReportScore(const std::string&, int64_t) override {}
  int GameCount() override { return 1; }
  float ScaleFactor() override { return 1; }
  bool IsRewardedVideoAvailable() override { return false; }
};

void Usage() {
  std::cerr << "usage: corvelle-sim [--rounds N] [--seed S] [--bet-player X] [--bet-banker Y] [--bet-tie Z]\n"
               "                    [--bet-pair-player A] [--bet-pair-banker B] [--decks D] [--penetration P]\n"
               "                    [--commission C] [--cash C0] [--together] [--new-player] [--no-taps] [--verbose]\n"
               "  stakes default to 100 on Player and Banker; D is 1, 2, 4, 6 or 8; P is 20..100 in steps of 10;\n"
               "  C is the banker commission in hundredths of a percent: 0, 275, 300, 400 or 500\n";
}

bool ParseInt(const char* text, int64_t& out) {
  char* end = nullptr;
  long long v = std::strtoll(text, &end, 10);
  if (!end || *end || end == text) return false;
  out = v;
  return true;
}

// Returns false (after a message) on a bad command line.
bool Parse(int argc, char** argv, Options& o) {
  bool anyStake = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--together") { o.together = true; continue; }
    if (a == "--new-player") { o.newPlayer = true; continue; }
    if (a == "--no-taps") { o.taps = false; continue; }
    if (a == "--verbose") { o.verbose = true; continue; }
    if (a == "--help" || a == "-h") { Usage(); std::exit(0); }
    if (i + 1 >= argc) { std::cerr << "corvelle-sim: " << a << " needs a value\n"; return false; }
    int64_t v = 0;
    if (!ParseInt(argv[++i], v)) { std::cerr << "corvelle-sim: " << a << " takes a whole number\n"; return false; }
    auto stake = [&](int spot) {
      if (v < 0 || v > 10000000) return false;
      o.stakes[spot] = v;
      anyStake = true;
      return true;
    };
    bool ok = true;
    if (a == "--rounds") { ok = v >= 0 && v <= 100000000; o.rounds = static_cast<long>(v); }
    else if (a == "--seed") { ok = v >= 0; o.seed = static_cast<uint64_t>(v); }
    else if (a == "--bet-player") ok = stake(Deck::Player);
    else if (a == "--bet-tie") ok = stake(Deck::Tie);
    else if (a == "--bet-banker") ok = stake(Deck::Banker);
    else if (a == "--bet-pair-player") ok = stake(Deck::PairPlayer);
    else if (a == "--bet-pair-banker") ok = stake(Deck::PairBanker);
    else if (a == "--decks") { ok = v == 1 || v == 2 || v == 4 || v == 6 || v == 8; o.decks = static_cast<int>(v); }
    else if (a == "--penetration") { ok = v >= 20 && v <= 100 && v % 10 == 0; o.penetration = static_cast<int>(v); }
    else if (a == "--commission") { ok = v == 0 || v == 275 || v == 300 || v == 400 || v == 500; o.commission = static_cast<int>(v); }
    else if (a == "--cash") { ok = v >= 0 && v <= 2147483647; o.cash = v; }
    else { std::cerr << "corvelle-sim: unknown option " << a << "\n"; return false; }
    if (!ok) { std::cerr << "corvelle-sim: " << a << " " << v << " is out of range\n"; return false; }
  }
  if (!anyStake) o.stakes[Deck::Player] = o.stakes[Deck::Banker] = 100;
  return true;
}

struct Tally {
  long player = 0, banker = 0, tie = 0;
  long playerNaturals = 0, bankerNaturals = 0, naturalRounds = 0;
  long playerPairs = 0, bankerPairs = 0;
  long reshuffles = 0, midHandReshuffles = 0;
  std::array<int64_t, 5> staked{}, net{};
  std::array<long, 5> roundsStaked{};
  int64_t togetherStaked = 0, togetherNet = 0;
};

bool Pair(const std::array<engine::Template, Deck::kHandCapacity>& hand) {
  const std::string& a = CardInfoOf(hand[0]).tag;
  return !a.empty() && a == CardInfoOf(hand[1]).tag;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!Parse(argc, argv, o)) {
    Usage();
    return 2;
  }
  engine::SetLogQuiet(!o.verbose);

  // A headless launch: memory store, a manual clock, seeded randomness, no GUI runner, no renderer.
  engine::PlayerPrefs::UseMemory();
  auto clock = std::make_shared<engine::ManualClock>();
  engine::SetClock(clock);
  engine::Random::SeedAll(o.seed);
  engine::Screen::width = 720;
  engine::Screen::height = 1280;
  TableServices::Set(std::make_shared<SilentServices>());

  using engine::PlayerPrefs;
  PlayerPrefs::SetInt(keys::DeckCount, o.decks);
  PlayerPrefs::SetInt(keys::PenetrationPercentage, o.penetration);
  PlayerPrefs::SetInt(keys::Commission, o.commission);
  PlayerPrefs::SetInt(keys::Cash, static_cast<int32_t>(o.cash));
  PlayerPrefs::SetInt(keys::HelpDisabled, 1);
  PlayerPrefs::SetInt(keys::Level, 1);
  // A player past the first rounds, unless asked otherwise: the first-rounds choice bends the cards.
  PlayerPrefs::SetInt(keys::TotalRound, o.newPlayer ? 1 : 100);

  RegisterTableScene();
  engine::SceneManager::LoadNow("Table");

  const float step = engine::Time::fixedDeltaTime;   // the engine's step
  int64_t frames = 0;
  bool fingerDown = false;
  auto frame = [&](bool tap) {
    if (tap) {
      // Down one frame, up the next: a quick tap that hurries the deal and starts the clear.
      if (fingerDown) engine::Input::FeedPointerUp(0, {360, 640});
      else engine::Input::FeedPointerDown(0, {360, 640});
      fingerDown = !fingerDown;
    }
    clock->Advance(step);
    engine::FrameLoop::Frame(step);
    ++frames;
  };

  frame(false);   // the table starts
  Deck* deck = nullptr;
  if (engine::GameObject* table = engine::FindWithTag("deck")) deck = table->GetComponent<Deck>();
  if (!deck) {
    std::cerr << "corvelle-sim: the Table scene has no Deck\n";
    return 1;
  }

  std::vector<int> spots;
  for (int s = 0; s < 5; ++s)
    if (o.stakes[s] > 0) spots.push_back(s);

  Tally t;
  auto started = std::chrono::steady_clock::now();
  long played = 0;
  std::string stoppedBecause;
  const int64_t maxFramesPerRound = 100000;
  for (long r = 0; r < o.rounds; ++r) {
    // Wait for the betting phase.
    int64_t guard = 0;
    while ((deck->betMade || deck->resetting || deck->clear) && guard++ < maxFramesPerRound) frame(o.taps);
    if (fingerDown) frame(true);   // lift the finger before betting

    std::vector<int> now = o.together ? spots : std::vector<int>{spots[r % spots.size()]};
    int64_t need = 0;
    for (int s : now) need += o.stakes[s];
    if (deck->cash < need) {
      stoppedBecause = "not enough chips for the stakes";
      break;
    }
    int cashBefore = deck->cash;
    for (int s : now) {
      deck->selectedBetCircle = s;
      int placed = deck->PlaceAmount(static_cast<int>(o.stakes[s]));
      if (placed != o.stakes[s]) {
        std::cerr << "corvelle-sim: a stake of " << o.stakes[s] << " needs more chips than the table holds\n";
        return 2;
      }
    }
    if (!deck->CommitRound()) {
      stoppedBecause = "the deal was refused";
      break;
    }

    // Deal until settled, counting reshuffles on the way.
    bool counted = false;
    int lastK = deck->k;
    guard = 0;
    while (guard++ < maxFramesPerRound) {
      frame(o.taps);
      if (deck->k < lastK) {   // only a reshuffle moves k back
        ++t.reshuffles;
        if (!deck->outcomeDisplayed) ++t.midHandReshuffles;
      }
      lastK = deck->k;
      if (!counted && deck->outcomeDisplayed) {
        counted = true;
        if (deck->playerPushed) ++t.tie;
        else if (deck->playerWon) ++t.player;
        else ++t.banker;
        bool pn = deck->j == 2 && deck->realPlayerTotal >= 8;
        bool bn = deck->m == 2 && deck->realDealerTotal >= 8;
        t.playerNaturals += pn;
        t.bankerNaturals += bn;
        t.naturalRounds += pn || bn;
        t.playerPairs += Pair(deck->playerHand);
        t.bankerPairs += Pair(deck->dealerHand);
      }
      if (counted && !deck->resetting && !deck->clear && !deck->betMade) break;
    }
    if (!counted) {
      stoppedBecause = "a round did not settle";
      break;
    }
    int64_t delta = static_cast<int64_t>(deck->cash) - cashBefore;
    if (o.together) {
      t.togetherStaked += need;
      t.togetherNet += delta;
      for (int s : now) { t.staked[s] += o.stakes[s]; ++t.roundsStaked[s]; }
    } else {
      t.staked[now[0]] += need;
      t.net[now[0]] += delta;
      ++t.roundsStaked[now[0]];
    }
    ++played;
  }
  double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

  nlohmann::json out;
  out["rounds"] = played;
  out["requestedRounds"] = o.rounds;
  out["seed"] = o.seed;
  out["decks"] = o.decks;
  out["penetration"] = o.penetration;
  out["commission"] = o.commission;
  out["betting"] = o.together ? "all stakes every round" : "one configured stake per round, in turn";
  out["wins"] = {{"player", t.player}, {"banker", t.banker}, {"tie", t.tie}};
  auto share = [played](long n) { return played > 0 ? static_cast<double>(n) / static_cast<double>(played) : 0.0; };
  out["frequencies"] = {{"player", share(t.player)}, {"banker", share(t.banker)}, {"tie", share(t.tie)}};
  out["naturals"] = {{"player", t.playerNaturals}, {"banker", t.bankerNaturals}, {"rounds", t.naturalRounds}};
  out["pairs"] = {{"player", t.playerPairs}, {"banker", t.bankerPairs}};
  out["reshuffles"] = t.reshuffles;
  out["midHandReshuffles"] = t.midHandReshuffles;
  out["startCash"] = o.cash;
  out["finalCash"] = deck->cash;
  const char* names[5] = {"player", "tie", "banker", "pairPlayer", "pairBanker"};
  nlohmann::json edge = nlohmann::json::object();
  for (int s : spots) {
    nlohmann::json e = {{"stake", o.stakes[s]}, {"rounds", t.roundsStaked[s]}, {"staked", t.staked[s]}};
    if (!o.together) {
      e["net"] = t.net[s];
      e["houseEdge"] = t.staked[s] > 0 ? -static_cast<double>(t.net[s]) / static_cast<double>(t.staked[s]) : 0.0;
    }
    edge[names[s]] = e;
  }
  if (o.together)
    edge["together"] = {{"staked", t.togetherStaked}, {"net", t.togetherNet},
                        {"houseEdge", t.togetherStaked > 0 ? -static_cast<double>(t.togetherNet) / static_cast<double>(t.togetherStaked) : 0.0}};
  out["houseEdge"] = edge;
  out["frames"] = frames;
  out["elapsedSeconds"] = elapsed;
  if (!stoppedBecause.empty()) out["stoppedEarly"] = stoppedBecause;
  std::cout << out.dump() << std::endl;
  return 0;
}
