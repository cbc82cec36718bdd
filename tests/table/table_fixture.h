// A table for tests: the real "Table" scene under the engine's harness (manual clock, memory store),
// with recording services, a shoe that can be stacked, and helpers that drive a round.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scenes/scenes.h"
#include "engine/store/store.h"
#include "engine/testing/harness.h"
#include "table/card.h"
#include "table/deck.h"
#include "table/table_keys.h"
#include "table/table_scene.h"
#include "table/table_services.h"

// Records what the table sends; signed in only when a test says so.
class RecordingServices : public TableServices {
 public:
  struct Event { std::string category, action, label; int64_t value; };
  std::vector<Event> events;
  std::vector<std::string> progress;
  std::vector<std::pair<std::string, int64_t>> scores;
  bool signedIn = false;
  int gameCount = 1;
  void SendAnalytics(const std::string& c, const std::string& a, const std::string& l, int64_t v) override {
    events.push_back({c, a, l, v});
  }
  bool IsSignedIn() override { return signedIn; }
  void ReportProgress(const std::string& name) override { progress.push_back(name); }
  void ReportScore(const std::string& board, int64_t value) override { scores.emplace_back(board, value); }
  int GameCount() override { return gameCount; }
  float ScaleFactor() override { return 1; }
  bool IsRewardedVideoAvailable() override { return false; }
  int Count(const std::string& action) const {
    int n = 0;
    for (auto& e : events) n += e.action == action;
    return n;
  }
  bool Reported(const std::string& name) const {
    for (auto& p : progress)
      if (p == name) return true;
    return false;
  }
};

class TableTest : public ::testing::Test {
 protected:
  static constexpr float kStep = 0.02f;   // the engine's fixed step; tests advance frames of this length
  std::unique_ptr<engine::Harness> harness;
  std::shared_ptr<RecordingServices> services;
  Deck* deck = nullptr;

  void SetUp() override {
    engine::Harness::Options options;
    options.frameSeconds = kStep;
    harness = std::make_unique<engine::Harness>(options);
    services = std::make_shared<RecordingServices>();
    TableServices::Set(services);
    // A returning English player with the learning mode off, past the first rounds.
    Store(keys::Language, 1);
    Store(keys::Cash, 10000);
    Store(keys::TotalRound, 100);
    Store(keys::HelpDisabled, 1);
    Store(keys::Commission, 500);
  }

  void TearDown() override {
    deck = nullptr;
    harness.reset();
    TableServices::Set(nullptr);
    engine::SetLogSink(nullptr);
  }

  static void Store(const char* key, int value) { engine::PlayerPrefs::SetInt(key, value); }
  static int Stored(const std::string& key) { return engine::PlayerPrefs::GetInt(key); }

  // Loads the table (a fresh visit) and runs its first frame, which starts it.
  void StartTable() {
    RegisterTableScene();
    engine::SceneManager::LoadNow("Table");
    harness->Frame();
    engine::GameObject* table = engine::FindWithTag("deck");
    ASSERT_NE(table, nullptr);
    deck = table->GetComponent<Deck>();
    ASSERT_NE(deck, nullptr);
  }

  // The built-in template of a rank ("ace", "2".."10", "jack", "queen", "king") and suit.
  static engine::Template CardOf(const std::string& rank, int suit = 0) {
    for (auto& t : BuiltInCardTemplates())
      if (CardInfoOf(t).tag == rank && CardInfoOf(t).face == suit) return t;
    ADD_FAILURE() << "no card " << rank;
    return nullptr;
  }

  // The next cards of the shoe, in deal order (Player, Banker, Player, Banker, then third cards).
  void Stack(const std::vector<std::string>& ranks, int suit = 0) {
    for (size_t i = 0; i < ranks.size(); ++i) deck->deck[deck->k + i] = CardOf(ranks[i], suit);
  }

  void Bet(int spot, int amount) {
    deck->selectedBetCircle = spot;
    ASSERT_EQ(deck->PlaceAmount(amount), amount);
  }

  // Deals and settles the committed round step by step, without waiting for the deal's pace.
  void SettleNow() {
    for (int i = 0; i < 20 && !deck->outcomeDisplayed; ++i) {
      deck->dealCooldown = -1;
      deck->FixedUpdate();
    }
    ASSERT_TRUE(deck->outcomeDisplayed);
  }

  void Frames(float seconds) {
    int n = static_cast<int>(seconds / kStep + 0.5f);
    for (int i = 0; i < n; ++i) harness->Frame();
  }

  // Frames until the table is back to betting (at most `limit` seconds).
  void RunUntilBetting(float limit = 20) {
    for (int i = 0; i < static_cast<int>(limit / kStep); ++i) {
      if (!deck->betMade && !deck->resetting && !deck->clear) return;
      harness->Frame();
    }
    FAIL() << "the table did not return to betting";
  }

  // A whole round through the frame loop: stack, stake, deal, settle, clear.
  void PlayRound(const std::vector<std::string>& ranks, int spot, int amount) {
    RunUntilBetting();
    Stack(ranks);
    Bet(spot, amount);
    ASSERT_TRUE(deck->CommitRound());
    for (int i = 0; i < 1000 && !deck->outcomeDisplayed; ++i) harness->Frame();
    ASSERT_TRUE(deck->outcomeDisplayed);
    RunUntilBetting();
  }
};
