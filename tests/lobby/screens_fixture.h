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

  explicit LobbyScreensTest(engine::Harness::Options options = {}) : LobbyTest(options) {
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

  // A narrow, tall phone screen, where a box H/2 wide would pass the screen's sides.
  static engine::Harness::Options TallScreen() {
    engine::Harness::Options o;
    o.width = 1080;
    o.height = 2400;
    return o;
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
  // The first laid-out line of an item's text that begins with a mark that closes what stands before it
  // (":", ";", "!", "?", "»", "、", "。", "！", "：", "）", "」"); "" when none does.
  static std::string LineOpeningWithAClosingMark(const engine::DrawItem& item) {
    if (!item.textLayout) return "";
    for (const engine::TextLine& line : item.textLayout->lines) {
      std::string text;
      for (const engine::GlyphRun& run : line.runs) text += run.text;
      const std::size_t start = text.find_first_not_of(' ');
      if (start == std::string::npos) continue;
      for (const char* mark : {":", ";", "!", "?", "»", "、", "。", "！", "：", "）", "」"})
        if (text.compare(start, std::char_traits<char>::length(mark), mark) == 0) return text;
    }
    return "";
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
