// The lobby's popups and pages one at a time: a returning player's lobby in a language with every
// start-up popup put away, the one under test opened by its flag, and the addresses the platform was asked
// to open.
#pragma once
#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/platform.h"
#include "shell/shell_keys.h"
#include "tests/lobby/lobby_fixture.h"

class LobbyScreensTest : public LobbyTest {
 protected:
  std::vector<std::string> opened;   // addresses handed to the platform's opener

  LobbyScreensTest() {
    engine::Platform::SetUrlOpenerForTests([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }

  // Loads a returning player's lobby in a language, faded in, with nothing in front of the main screen.
  void LoadLobby(int language = 1) {
    ReturningPlayer();
    SetInt(shell_keys::Language, language);
    LobbyTest::LoadLobby();
    lobby->gdprOnScreen = lobby->showWrenfieldScreen = lobby->showTallowinScreen = false;
    lobby->bonusTextOnScreen = lobby->rateOnScreen = lobby->earnedBonus = lobby->disclaimer2OnScreen = false;
    lobby->askForQuit = false;
    lobby->stage = MainMenuCamera::kStageMain;
    lobby->alpha = 1;
    ASSERT_EQ(lobby->language, language);
  }

  float H() const { return static_cast<float>(harness.options().height); }
  float W() const { return static_cast<float>(harness.options().width); }

  static size_t DrawnCount(const std::string& style) { return All(style).size(); }
  // The top of the highest control drawn in any of these styles, in GUI coordinates (a large value for none).
  static float TopOf(std::initializer_list<const char*> styles) {
    float top = 1e9f;
    for (const char* style : styles)
      for (const engine::DrawItem* item : All(style)) top = std::min(top, item->rect.y);
    return top;
  }
  // Where an item's laid-out text ends below, in GUI coordinates (the top of its box when it has no text).
  static float TextBottom(const engine::DrawItem& item) {
    return item.textLayout ? item.textOrigin.y + item.textLayout->height : item.rect.y;
  }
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
