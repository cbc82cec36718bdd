// A table for tests: the real "Table" scene under the engine's harness (manual clock, memory store),
// with the engine's fake services, a shoe that can be stacked, and helpers that drive a round.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scenes/scenes.h"
#include "engine/services/services.h"
#include "engine/store/store.h"
#include "engine/testing/harness.h"
#include "shell/data_script.h"
#include "shell/language.h"
#include "shell/stored_settings.h"
#include "table/card.h"
#include "table/deck.h"
#include "table/table_keys.h"
#include "table/table_scene.h"

// The engine's fakes the table reports to, and what the tests read of them: the analytics events by
// their parts, the achievements and the scores. Signed in only when a test says so.
struct RecordingServices : engine::FakeServices {
  struct Event { std::string category, action, label; int64_t value; };
  std::vector<Event> Events() const {
    std::vector<Event> out;
    for (const auto& e : analytics->events) {
      Event decoded{"", e.name, "", 0};
      for (const auto& [key, value] : e.params) {
        if (key == "event_category") decoded.category = std::get<std::string>(value);
        else if (key == "event_label") decoded.label = std::get<std::string>(value);
        else if (key == "event_value") decoded.value = std::get<int64_t>(value);
      }
      out.push_back(decoded);
    }
    return out;
  }
  int Count(const std::string& action) const {
    int n = 0;
    for (const auto& e : analytics->events) n += e.name == action;
    return n;
  }
  bool Reported(const std::string& name) const {
    for (const auto& r : games->reports)
      if (!r.isScore && r.name == name) return true;
    return false;
  }
  std::vector<std::pair<std::string, int64_t>> Scores() const {
    std::vector<std::pair<std::string, int64_t>> out;
    for (const auto& r : games->reports)
      if (r.isScore) out.emplace_back(r.name, r.score);
    return out;
  }
};

class TableTest : public ::testing::Test {
 protected:
  static constexpr float kStep = 0.02f;   // the engine's fixed step; tests advance frames of this length
  std::unique_ptr<engine::Harness> harness;
  std::unique_ptr<RecordingServices> services;
  Deck* deck = nullptr;
  int screenWidth = 720, screenHeight = 1280;   // the screen of the next SetUp

  void SetUp() override {
    engine::Harness::Options options;
    options.frameSeconds = kStep;
    options.width = screenWidth;
    options.height = screenHeight;
    harness = std::make_unique<engine::Harness>(options);
    services = std::make_unique<RecordingServices>(RecordingServices{engine::Services::InstallFakes()});
    services->ads->available = false;   // no video ready unless a test says so
    Deck::guiPass = [](Deck&) {};       // the table's own tests draw no GUI; the GUI's tests install theirs
    settings::ForgetLoggedValues();     // each test is a launch of its own
    // A returning English player with the learning mode off, past the first rounds.
    Store(keys::Language, lang::English);
    Store(keys::Cash, 10000);
    Store(keys::TotalRound, 100);
    Store(keys::HelpDisabled, 1);
    Store(keys::Commission, 500);
  }

  void TearDown() override {
    deck = nullptr;
    harness.reset();
    engine::Services::ResetForTests();
    DataScript::ResetClassFields();
    Deck::guiPass = nullptr;
    engine::SetLogSink(nullptr);
  }

  // A fresh harness and store on a screen of this size, for a test that walks several sizes.
  void Resize(int width, int height) {
    screenWidth = width;
    screenHeight = height;
    harness.reset();
    SetUp();
  }

  static void Store(const char* key, int value) { engine::PlayerPrefs::SetInt(key, value); }
  static int Stored(const std::string& key) { return engine::PlayerPrefs::GetInt(key); }

  // Loads the table (a fresh visit) and runs its first frame, which starts it.
  void StartTable() {
    if (!engine::SceneManager::HasScene(shell_names::TableScene)) RegisterTableScene();
    engine::SceneManager::LoadNow(shell_names::TableScene);
    harness->Frame();
    engine::GameObject* table = engine::FindWithTag(shell_names::DeckTag);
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
