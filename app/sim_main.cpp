// corvelle-sim: runs the real "Table" scene headless (fixed steps and frame ticks at the engine's step,
// no GUI passes, no rendering) for many rounds with fixed stakes, and prints one JSON object with what it
// observed, so that the deal and the payouts can be checked statistically.
//
// Every round the configured stakes are placed together through the table's own operations (chips on
// the spots, the deal committed), and the screen is tapped the way a hurried player does, which speeds up
// the dealing and the table clear. The chips in hand are topped up between rounds so that the run never
// goes bankrupt. The program reads and writes only its own data folder: a temporary one that it creates
// and removes, or the one given with --data-dir, whose store it keeps.
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/core.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/loop/loop.h"
#include "engine/platform/platform.h"
#include "engine/render/render.h"
#include "engine/scene/scene.h"
#include "engine/scenes/scenes.h"
#include "engine/services/services.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "shell/stored_settings.h"
#include "table/card.h"
#include "table/deck.h"
#include "table/money_text.h"
#include "table/table_keys.h"
#include "table/table_scene.h"

namespace {

constexpr int kSpots = 5;
// The names of --stake, in the table's spot order (Player, Tie, Banker, Player pair, Banker pair).
const char* const kStakeNames[kSpots] = {"player", "tie", "banker", "player-pair", "banker-pair"};
constexpr int64_t kBetCap = 10000000;          // the table's limit on the five stakes together
constexpr int kMaxChipsOnTable = 44;           // the table holds at most this many chip pieces
constexpr int64_t kHighCash = 1500000000;      // above this the chips in hand are set back (no saturation)

struct Options {
  int64_t rounds = -1;
  uint64_t seed = 1;
  std::array<int64_t, kSpots> stakes{};
  bool anyStake = false;
  int decks = 8;
  int penetration = 70;
  int commission = 500;
  bool newPlayer = false;
  std::string dataDir;
};

const char* kUsage =
    "usage: corvelle-sim --rounds N [--decks D] [--penetration P] [--commission C] [--seed S]\n"
    "                    [--stake SPOT=AMOUNT]... [--new-player] [--data-dir DIR]\n"
    "  D: 1, 2, 4, 6 or 8 (default 8); P: 20 to 100 in steps of 10 (default 70);\n"
    "  C: the banker commission in hundredths of a percent: 0, 275, 300, 400 or 500 (default 500);\n"
    "  SPOT: player, tie, banker, player-pair or banker-pair; every stake given is placed every round\n"
    "  (default: player=10 and banker=10); --new-player keeps the first-rounds choice of a new player;\n"
    "  --data-dir keeps the store (prefs.sqlite3) in DIR instead of a temporary folder.\n";

bool ParseInt(const std::string& text, int64_t& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  long long v = std::strtoll(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0') return false;
  out = v;
  return true;
}

// The chip pieces the table's greedy placement puts down for `amount`.
int64_t ChipPieces(int64_t amount) {
  int64_t pieces = 0;
  for (int i = 11; i >= 0 && amount > 0; --i) {
    pieces += amount / Deck::kDenominations[i];
    amount %= Deck::kDenominations[i];
  }
  return pieces;
}

// Returns an empty text when the command line is good, else what is wrong with it.
std::string Parse(int argc, char** argv, Options& o) {
  std::array<bool, kSpots> given{};
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--new-player") { o.newPlayer = true; continue; }
    if (a != "--rounds" && a != "--decks" && a != "--penetration" && a != "--commission" && a != "--seed" &&
        a != "--stake" && a != "--data-dir")
      return "unknown option " + a;
    if (i + 1 >= argc) return a + " needs a value";
    std::string value = argv[++i];
    if (a == "--data-dir") {
      if (value.empty()) return "--data-dir needs a folder";
      o.dataDir = value;
      continue;
    }
    if (a == "--stake") {
      size_t eq = value.find('=');
      std::string name = value.substr(0, eq);
      int spot = -1;
      for (int s = 0; s < kSpots; ++s)
        if (name == kStakeNames[s]) spot = s;
      int64_t amount = 0;
      if (eq == std::string::npos || spot < 0 || !ParseInt(value.substr(eq + 1), amount))
        return "--stake takes SPOT=AMOUNT with SPOT player, tie, banker, player-pair or banker-pair, not \"" + value + "\"";
      if (amount < 0 || amount > kBetCap) return "--stake " + value + " is out of range (0 to 10000000)";
      if (given[spot]) return "--stake " + name + " is given twice";
      given[spot] = true;
      o.stakes[spot] = amount;
      o.anyStake = true;
      continue;
    }
    int64_t v = 0;
    if (!ParseInt(value, v)) return a + " takes a whole number, not \"" + value + "\"";
    bool ok = true;
    if (a == "--rounds") { ok = v >= 0 && v <= 1000000000; o.rounds = v; }
    else if (a == "--seed") { ok = v >= 0; o.seed = static_cast<uint64_t>(v); }
    else if (a == "--decks") { ok = v == 1 || v == 2 || v == 4 || v == 6 || v == 8; o.decks = static_cast<int>(v); }
    else if (a == "--penetration") { ok = v >= 20 && v <= 100 && v % 10 == 0; o.penetration = static_cast<int>(v); }
    else { ok = v == 0 || v == 275 || v == 300 || v == 400 || v == 500; o.commission = static_cast<int>(v); }
    if (!ok) return a + " " + value + " is out of range";
  }
  if (o.rounds < 0) return "--rounds is required";
  if (!o.anyStake) o.stakes[Deck::Player] = o.stakes[Deck::Banker] = 10;
  int64_t sum = 0, pieces = 0;
  for (int64_t s : o.stakes) {
    sum += s;
    pieces += ChipPieces(s);
  }
  if (sum < 1) return "at least one stake must be above 0";
  if (sum > kBetCap) return "the stakes together exceed the table's limit of 10000000";
  if (pieces > kMaxChipsOnTable)
    return "the stakes need " + std::to_string(pieces) + " chip pieces; the table holds " + std::to_string(kMaxChipsOnTable);
  return "";
}

// The data folder: the one given, or a temporary one that goes when the program ends.
class DataFolder {
 public:
  bool Make(const std::string& given) {
    if (!given.empty()) {
      std::error_code ec;
      std::filesystem::create_directories(given, ec);
      path_ = given;
      return std::filesystem::is_directory(given, ec);
    }
    std::error_code ec;
    std::string base = std::filesystem::temp_directory_path(ec).string();
    if (ec || base.empty()) base = "/tmp";
    std::string templ = base + "/corvelle-sim-XXXXXX";
    if (!mkdtemp(templ.data())) return false;
    path_ = templ;
    temporary_ = true;
    return true;
  }
  const std::string& path() const { return path_; }
  ~DataFolder() {
    if (!temporary_) return;
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);   // only the folder this program made
  }
 private:
  std::string path_;
  bool temporary_ = false;
};

struct Tally {
  int64_t rounds = 0, playerWins = 0, bankerWins = 0, ties = 0;
  int64_t playerPairs = 0, bankerPairs = 0, playerNaturals = 0, bankerNaturals = 0;
  int64_t reshuffles = 0, staked = 0, credited = 0;
};

bool FirstTwoPair(const std::array<engine::Template, Deck::kHandCapacity>& hand) {
  const std::string& a = CardInfoOf(hand[0]).tag;
  return !a.empty() && a == CardInfoOf(hand[1]).tag;
}

// Holds every picture the table's pieces use for the whole run. Nothing is drawn here, yet a card or
// chip piece loads its picture when it is made, and the table's periodic sweep of unused resources
// would otherwise drop the pictures between rounds and have them decoded again and again.
std::vector<engine::SpritePtr> PinPiecePictures(const Deck& deck) {
  std::vector<engine::Template> templates(deck.deck.begin(), deck.deck.end());
  for (const engine::Template& t : {deck.chip1, deck.chip5, deck.chip10, deck.chip50, deck.chip100, deck.chip500,
                                    deck.chip1000, deck.chip10000, deck.chip50000, deck.chip100000, deck.chip500000,
                                    deck.chip1000000, deck.refresh, deck.sparkNew, deck.dust, deck.trail})
    templates.push_back(t);
  std::sort(templates.begin(), templates.end());
  templates.erase(std::unique(templates.begin(), templates.end()), templates.end());
  std::vector<engine::SpritePtr> pinned;
  for (const engine::Template& t : templates) {
    if (!t || !t->build) continue;
    // Built on an inactive object, so that none of its callbacks run, and removed at the end of the frame.
    engine::GameObject* probe = engine::World::Get().Create(t->name);
    probe->SetActive(false);
    t->build(*probe);
    std::vector<engine::GameObject*> objects{probe};
    for (size_t i = 0; i < objects.size(); ++i)
      for (engine::Transform* child : objects[i]->transform()->children()) objects.push_back(child->gameObject());
    for (engine::GameObject* o : objects) {
      for (auto* r : o->GetComponents<engine::SpriteRenderer>())
        if (r->sprite) pinned.push_back(r->sprite);
      for (auto* e : o->GetComponents<engine::ParticleEmitter>())
        if (e->sprite) pinned.push_back(e->sprite);
    }
    engine::World::Get().Destroy(probe);
  }
  return pinned;
}

// The phase that keeps the table from taking bets, by name, or nullptr when it takes them.
const char* UnfinishedPhase(const Deck& deck) {
  if (deck.resetting) return "resetting";
  if (deck.clear) return "clearing";
  if (deck.betMade) return "dealing";
  return nullptr;
}

// The run itself: the table's set-up, the rounds and the report.
int Run(const Options& o) {
  using engine::PlayerPrefs;

  // A headless launch: a manual clock, seeded randomness, no GUI runner, no renderer.
  auto clock = std::make_shared<engine::ManualClock>();
  engine::SetClock(clock);
  engine::Random::SeedAll(o.seed);
  engine::Screen::width = 720;
  engine::Screen::height = 1280;
  // The phone's services as a lone player offline has them: nobody signed in and no video; the events
  // sent are dropped round by round.
  const engine::FakeServices services = engine::Services::InstallFakes();
  services.ads->available = false;

  int64_t need = 0;
  for (int64_t s : o.stakes) need += s;
  // Chips in hand before staking: at least twice the stakes, so a round never stakes (or loses) them all.
  const int64_t startCash = std::max<int64_t>(1000000, 2 * need);

  // The run's rules; the coach is off, since its bubbles hold the deal.
  PlayerPrefs::SetInt(keys::DeckCount, o.decks);
  PlayerPrefs::SetInt(keys::PenetrationPercentage, o.penetration);
  PlayerPrefs::SetInt(keys::Commission, o.commission);
  PlayerPrefs::SetInt(keys::HelpDisabled, 1);
  int64_t storedCash = money::StoredCash();
  if (storedCash < 2 * need || storedCash > kHighCash) PlayerPrefs::SetInt(keys::Cash, static_cast<int32_t>(startCash));
  // A new player has played no round yet; anyone else is past the first rounds, whose choice bends the cards.
  int storedRounds = settings::ReadCount(keys::TotalRound);
  if (o.newPlayer) PlayerPrefs::SetInt(keys::TotalRound, 1);
  else if (storedRounds < 2) PlayerPrefs::SetInt(keys::TotalRound, 2);

  RegisterTableScene();
  engine::SceneManager::LoadNow(shell_names::TableScene);

  const float step = engine::Time::fixedDeltaTime;   // the engine's step
  Deck* deck = nullptr;
  bool fingerDown = false;
  // One frame. A hurried player taps (down one frame, up the next) whenever a tap helps: while a card or
  // the outcome waits for its pause, and once the table clear can be started by a touch.
  auto frame = [&](bool mayTap) {
    if (fingerDown) {
      engine::Input::FeedPointerUp(0, {360, 640});
      fingerDown = false;
    } else if (mayTap && deck) {
      bool hurries = !deck->clear && !deck->resetting && (deck->dealCooldown > 0.1f || deck->showCooldown > 0.1f);
      bool clears = deck->flushableByTouch && deck->flushCountdown < 2.5f;
      if (hurries || clears) {
        engine::Input::FeedPointerDown(0, {360, 640});
        fingerDown = true;
      }
    }
    clock->Advance(step);
    engine::FrameLoop::Frame(step);
  };

  frame(false);   // the table starts
  if (engine::GameObject* table = engine::FindWithTag(shell_names::DeckTag)) deck = table->GetComponent<Deck>();
  if (!deck) {
    std::cerr << "corvelle-sim: the Table scene has no Deck\n";
    return 1;
  }
  std::vector<engine::SpritePtr> pinned = PinPiecePictures(*deck);
  // The simulator's own taps raise no dust: a cosmetic effect (its randomness is not the deal's) that
  // only the tool's hurrying would add, several times a round.
  deck->dust = nullptr;
  frame(false);   // the probes go

  Tally t;
  const int64_t maxFramesPerPhase = 100000;   // a stuck table ends the run instead of hanging it
  auto started = std::chrono::steady_clock::now();
  for (int64_t r = 0; r < o.rounds; ++r) {
    // Wait for the betting phase, then lift the finger.
    int64_t guard = 0;
    while ((deck->betMade || deck->resetting || deck->clear) && guard++ < maxFramesPerPhase) frame(true);
    if (fingerDown) frame(true);
    if (const char* phase = UnfinishedPhase(*deck)) {
      std::cerr << "corvelle-sim: round " << r + 1 << ": the table is still " << phase << " after "
                << maxFramesPerPhase << " frames\n";
      return 1;
    }

    if (deck->cash < 2 * need || deck->cash > kHighCash) deck->cash = static_cast<int>(startCash);   // the top-up
    for (int s = 0; s < kSpots; ++s) {
      if (o.stakes[s] == 0) continue;
      deck->selectedBetCircle = s;
      if (deck->PlaceAmount(static_cast<int>(o.stakes[s])) != o.stakes[s]) {
        std::cerr << "corvelle-sim: the table took less than the stake " << kStakeNames[s] << "=" << o.stakes[s] << "\n";
        return 1;
      }
    }
    if (!deck->CommitRound()) {
      std::cerr << "corvelle-sim: the table refused the deal of round " << r + 1 << "\n";
      return 1;
    }

    // Deal until settled, counting reshuffles (only a reshuffle moves k back) on the way.
    bool settled = false;
    int lastK = deck->k;
    guard = 0;
    while (!settled && guard++ < maxFramesPerPhase) {
      frame(true);
      if (deck->k < lastK) ++t.reshuffles;
      lastK = deck->k;
      settled = deck->outcomeDisplayed;
    }
    if (!settled) {
      std::cerr << "corvelle-sim: round " << r + 1 << ": the table is still dealing after " << maxFramesPerPhase
                << " frames\n";
      return 1;
    }
    services.analytics->events.clear();
    // The settlement's credit: the payout, plus the Player and Banker stakes a tie hands back.
    t.credited += deck->prizeInt + (deck->playerPushed ? int64_t{deck->bet} + deck->betBanker : 0);
    t.staked += need;
    if (deck->playerPushed) ++t.ties;
    else if (deck->playerWon) ++t.playerWins;
    else ++t.bankerWins;
    t.playerNaturals += deck->j == 2 && deck->realPlayerTotal >= 8;
    t.bankerNaturals += deck->m == 2 && deck->realDealerTotal >= 8;
    t.playerPairs += FirstTwoPair(deck->playerHand);
    t.bankerPairs += FirstTwoPair(deck->dealerHand);
    ++t.rounds;
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

  nlohmann::ordered_json out;
  out["rounds"] = t.rounds;
  out["player_wins"] = t.playerWins;
  out["banker_wins"] = t.bankerWins;
  out["ties"] = t.ties;
  out["player_pairs"] = t.playerPairs;
  out["banker_pairs"] = t.bankerPairs;
  out["player_naturals"] = t.playerNaturals;
  out["banker_naturals"] = t.bankerNaturals;
  out["reshuffles"] = t.reshuffles;
  out["staked"] = t.staked;
  out["credited"] = t.credited;
  out["seconds"] = seconds;
  std::cout << out.dump() << std::endl;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]) == "--help" || std::string(argv[i]) == "-h") {
      std::cout << kUsage;
      return 0;
    }
  Options o;
  if (std::string error = Parse(argc, argv, o); !error.empty()) {
    std::cerr << "corvelle-sim: " << error << "\n" << kUsage;
    return 2;
  }

  // Warnings and errors (a damaged store, a missing resource) still reach the terminal.
  engine::SetLogQuiet(true);
  engine::SetLogSink([](engine::LogLevel level, const std::string& line) {
    if (level != engine::LogLevel::Info) std::cerr << line << "\n";
  });

  DataFolder folder;
  if (!folder.Make(o.dataDir)) {
    std::cerr << "corvelle-sim: cannot use the data folder " << (o.dataDir.empty() ? "(temporary)" : o.dataDir) << "\n";
    return 2;
  }
  engine::Platform::SetDataDir(folder.path());
  // A kept folder keeps its store, as the game's own (one program on it at a time, and a store that cannot
  // be saved stops the run); a run in a temporary folder keeps nothing, so its store stays in memory.
  if (o.dataDir.empty()) {
    engine::PlayerPrefs::UseMemory();
  } else {
    std::string error;
    if (!engine::Platform::LockDataDir(folder.path(), error)) {
      std::cerr << "corvelle-sim: " << error << "\n";
      return 1;
    }
    const std::string store = folder.path() + "/prefs.sqlite3";
    if (!engine::PlayerPrefs::Open(store, &error)) {
      std::cerr << "corvelle-sim: cannot use the store " << store << ": " << error << "\n";
      return 1;
    }
  }
  // The table commits each change of the balance at once for a player who may quit at any moment; no
  // player watches this run, so it commits once, at its end.
  engine::PlayerPrefs::HoldCommits(true);
  int code = Run(o);
  engine::PlayerPrefs::Close();   // committed before the folder goes
  return code;
}
