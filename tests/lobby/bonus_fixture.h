// The lobby scene under the harness for the bonus tests: the services faked at the engine's seams, the
// popups of the start-up that these tests do not look at answered beforehand, and helpers that find and
// press what the GUI pass drew.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "engine/loop/loop.h"
#include "engine/net/net.h"
#include "engine/platform/platform.h"
#include "engine/platform/settings.h"
#include "engine/scene/scene.h"
#include "engine/scenes/scenes.h"
#include "engine/services/services.h"
#include "engine/store/store.h"
#include "engine/testing/harness.h"
#include "lobby/lobby_keys.h"
#include "lobby/lobby_scene.h"
#include "lobby/main_menu_camera.h"
#include "shell/data_script.h"
#include "shell/language.h"
#include "shell/local_notification_script.h"
#include "shell/shell_keys.h"
#include "table/table_keys.h"

class BonusTest : public ::testing::Test {
 protected:
  explicit BonusTest(engine::Harness::Options options = {}) : harness(options) {
    engine::Settings::Clear();
    engine::Platform::ResetForTests();
    engine::Platform::SetUrlOpenerForTests([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    engine::Services::SetGames(games);
    engine::Services::SetAds(ads);
    engine::Services::SetNotifications(notifications);
    engine::Services::SetAnalytics(analytics);
    engine::Net::Install();
    Offline();
    engine::GUI::Reset();
    DataScript::ResetClassFields();
    LocalNotificationScript::notificationsAllowed = true;
    // A returning player who answered the consent question and read the fairness note.
    SetInt(shell_keys::GameStartCount, 2);
    SetInt(shell_keys::GDPRAnswered, 1);
    SetInt(shell_keys::GDPRConsent, 1);
    SetInt("DontShowDisclaimer2", 1);
    SetInt(shell_keys::Language, lang::English);
    SetInt(shell_keys::Level, 1);
    SetInt(shell_keys::Cash, 1000);
  }
  ~BonusTest() override {
    engine::Net::SetReachabilityForTests(std::nullopt);
    engine::Services::ResetForTests();
    engine::Settings::Clear();
    engine::Platform::ResetForTests();
    DataScript::ResetClassFields();
    LocalNotificationScript::notificationsAllowed = false;
  }

  static void Offline() { engine::Net::SetReachabilityForTests(engine::NetworkReachability::NotReachable); }
  static void Online() { engine::Net::SetReachabilityForTests(engine::NetworkReachability::ReachableViaLocalAreaNetwork); }

  // Loads the lobby and runs its first frame (start-up and the first GUI pass).
  void LoadLobby() {
    if (!registered) engine::SceneManager::Register(shell_names::MainMenuScene, shell_names::MainMenuSceneIndex, BuildLobbyScene);
    registered = true;
    engine::SceneManager::LoadNow(shell_names::MainMenuScene);
    lobby = engine::FindObjectOfType<MainMenuCamera>();
    ASSERT_NE(lobby, nullptr);
    harness.Frame();
  }

  // What the last repaint drew.
  static const engine::DrawItem* Text(const std::string& text) { return engine::GUI::FindText(text); }
  static const engine::DrawItem* Style(const std::string& name) { return engine::GUI::FindByStyle(name); }
  // The item whose plain text is exactly this.
  static const engine::DrawItem* Exact(const std::string& text) {
    for (const engine::DrawItem& item : engine::GUI::LastDisplayList().items)
      if (item.plainText == text) return &item;
    return nullptr;
  }

  // Presses the centre of a drawn control as a finger would, and lets the next frame draw the result.
  void Press(const engine::DrawItem* item) {
    ASSERT_NE(item, nullptr);
    const engine::Rect r = item->screenRect;
    harness.Tap(r.x + r.width / 2, r.y + r.height / 2);
    harness.Frame();
  }
  void PressStyle(const std::string& name) { Press(Style(name)); }

  static int Int(const char* key) { return engine::PlayerPrefs::GetInt(key); }
  static void SetInt(const char* key, int v) { engine::PlayerPrefs::SetInt(key, v); }
  static std::string Today() { return engine::DayKey(engine::DateTime::Now()); }

  // Events of the fake analytics with this name.
  int Events(const std::string& name) const {
    int n = 0;
    for (const auto& e : analytics->events) n += e.name == name;
    return n;
  }

  engine::Harness harness;
  bool registered = false;
  MainMenuCamera* lobby = nullptr;
  std::vector<std::string> opened;   // addresses handed to the system opener
  std::shared_ptr<engine::FakeGameService> games = std::make_shared<engine::FakeGameService>();
  std::shared_ptr<engine::FakeAds> ads = std::make_shared<engine::FakeAds>();
  std::shared_ptr<engine::FakeNotifications> notifications = std::make_shared<engine::FakeNotifications>();
  std::shared_ptr<engine::FakeAnalytics> analytics = std::make_shared<engine::FakeAnalytics>();
};
