// The lobby scene under the harness with the shell's services faked, every start-up popup put away, and
// helpers to open one popup or screen and press what it draws (found in the display list).
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gui/gui.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene.h"
#include "engine/scenes/scenes.h"
#include "lobby/lobby_keys.h"
#include "lobby/lobby_scene.h"
#include "lobby/main_menu_camera.h"
#include "shell/shell_keys.h"
#include "tests/shell/shell_fixture.h"

class LobbyScreensTest : public ShellTest {
 protected:
  MainMenuCamera* lobby = nullptr;
  std::vector<std::string> opened;   // addresses handed to the platform's opener

  LobbyScreensTest() {
    engine::Platform::SetUrlOpenerForTests([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }

  // Loads the lobby in a language with nothing in front of the main screen.
  void LoadLobby(int language = 1) {
    SetInt(shell_keys::Language, language);
    SetInt(shell_keys::GDPRAnswered, 1);
    SetInt(lobby_keys::DontShowDisclaimer2, 1);
    engine::SceneManager::Register(shell_names::MainMenuScene, shell_names::MainMenuSceneIndex, BuildLobbyScene);
    engine::SceneManager::LoadNow(shell_names::MainMenuScene);
    harness.Frames(2);
    lobby = engine::FindObjectOfType<MainMenuCamera>();
    ASSERT_NE(lobby, nullptr);
    lobby->language = language;
    lobby->screenWidth = harness.options().width;
    lobby->screenHeight = harness.options().height;
    lobby->gdprOnScreen = lobby->showWrenfieldScreen = lobby->showTallowinScreen = false;
    lobby->bonusTextOnScreen = lobby->rateOnScreen = lobby->earnedBonus = lobby->disclaimer2OnScreen = false;
    lobby->askForQuit = false;
    lobby->stage = MainMenuCamera::kStageMain;
    lobby->alpha = 1;
  }

  float H() const { return static_cast<float>(harness.options().height); }
  float W() const { return static_cast<float>(harness.options().width); }

  // Presses the centre of the nth item drawn in a style in the last repaint.
  void TapStyle(const std::string& style, size_t nth = 0) {
    auto all = engine::GUI::FindAllByStyle(style);
    ASSERT_GT(all.size(), nth) << "no " << style << " #" << nth << " drawn";
    engine::Vector2 c = all[nth]->screenRect.center();
    harness.Tap(c.x, c.y);
  }
  static size_t DrawnCount(const std::string& style) { return engine::GUI::FindAllByStyle(style).size(); }
  static bool Drawn(const std::string& text) { return engine::GUI::FindText(text) != nullptr; }
  // The plain texts of every item drawn in the last repaint, joined (to look for a language's words).
  static std::string AllText() {
    std::string all;
    for (const engine::DrawItem& item : engine::GUI::LastDisplayList().items) all += item.plainText + "\n";
    return all;
  }

  // The analytics events named `action`, as (category, label) pairs.
  std::vector<std::pair<std::string, std::string>> Events(const std::string& action) const {
    std::vector<std::pair<std::string, std::string>> found;
    for (const auto& e : analytics->events) {
      if (e.name != action) continue;
      std::string category, label;
      for (const auto& [key, value] : e.params) {
        if (const std::string* s = std::get_if<std::string>(&value)) {
          if (key == "event_category") category = *s;
          if (key == "event_label") label = *s;
        }
      }
      found.emplace_back(category, label);
    }
    return found;
  }
};
