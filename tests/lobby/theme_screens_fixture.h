// The lobby's statistics, theme, awards and reset screens under the lobby fixture: a returning player's
// lobby reached by a launch, the network up, and helpers that open a screen and press what it drew.
#pragma once
#include <string>

#include "engine/culture/culture.h"
#include "engine/net/net.h"
#include "tests/lobby/lobby_fixture.h"

class ThemeScreensTest : public LobbyTest {
 protected:
  void SetUp() override {
    engine::Culture::SetCurrent("en-US");
    engine::Net::SetReachabilityForTests(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    ReturningPlayer();
    Launch();
    Settle();
  }
  void TearDown() override { engine::Culture::SetCurrent(""); }

  static void Store(const std::string& key, int value) { engine::PlayerPrefs::SetInt(key, value); }
  static int Stored(const std::string& key) { return engine::PlayerPrefs::GetInt(key); }

  // Shows a screen at full strength, as after its fade-in, and draws it once in a frame of no time, so
  // that nothing eases away from what the test set.
  void Show(int stage) {
    lobby->stage = stage;
    FadedIn();
  }
  void FadedIn() {
    lobby->alpha = lobby->headerAlpha = 1.2f;
    harness.Frame(0);
  }
};
