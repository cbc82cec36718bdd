// Every lobby screen and popup in every language at four screen sizes: each text drawn in a box keeps
// inside that box; and in Turkish every screen writes its amounts with the lira sign and no "*".
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/culture/culture.h"
#include "table/table_keys.h"
#include "tests/engine/text_bounds.h"
#include "tests/lobby/screens_fixture.h"

namespace {

struct ScreenSize {
  int width, height;
};

engine::Harness::Options SizeOptions(ScreenSize size) {
  engine::Harness::Options o;
  o.width = size.width;
  o.height = size.height;
  return o;
}

class LobbyTextsTest : public LobbyScreensTest, public ::testing::WithParamInterface<ScreenSize> {
 protected:
  LobbyTextsTest() : LobbyScreensTest(SizeOptions(GetParam())) {}
  void SetUp() override { engine::Culture::SetCurrent("en-US"); }
  void TearDown() override { engine::Culture::SetCurrent(""); }

  using Raise = std::function<void()>;

  // The main screen with nothing in front of it and every screen's field back where a visit starts.
  void PutAway() {
    lobby->gdprOnScreen = lobby->showWrenfieldScreen = lobby->showTallowinScreen = false;
    lobby->bonusTextOnScreen = lobby->rateOnScreen = lobby->earnedBonus = lobby->disclaimer2OnScreen = false;
    lobby->askForQuit = false;
    lobby->userRating = 0;
    lobby->spinBonus = 0;
    lobby->stage = MainMenuCamera::kStageMain;
    lobby->alpha = lobby->headerAlpha = 1.2f;
    lobby->moneyOffset = 1;   // the money line of the awards and bonuses screens has slid in
  }
  void Stage(int stage) {
    lobby->stage = stage;
    lobby->useGUILayout = true;
  }
  // The daily popup as a scene start on this date decides it, every chip of its rain landed.
  void Daily(engine::DateTime date, int level) {
    lobby->moment = date;
    lobby->currentLevel = level;
    lobby->bonus = 0;
    SetInt(shell_keys::BonusDate, 0);
    lobby->CheckSpecialDay();
    lobby->DailyBonusAtStart();
    lobby->bonusTextOnScreen = true;
    lobby->showInstallTip = true;
    lobby->alphaBonus = 1;
    lobby->dailyBonusOnScreenTime = 5;
  }

  // Every screen and popup of the lobby, each raised over a put-away lobby by its own fields.
  std::vector<std::pair<std::string, Raise>> Screens() {
    std::vector<std::pair<std::string, Raise>> screens = {
        {"main screen", [] {}},
        {"spin bonus", [this] { lobby->spinBonus = 12; }},
        {"statistics", [this] { Stage(MainMenuCamera::kStageStatistics); }},
        {"statistics graph", [this] {
           Stage(MainMenuCamera::kStageStatistics);
           lobby->graphOffset = lobby->graphOffsetTarget = 1;
         }},
        {"statistics reset", [this] { Stage(MainMenuCamera::kStageStatisticsReset); }},
        {"about", [this] { Stage(MainMenuCamera::kStageAbout); }},
        {"awards", [this] { Stage(MainMenuCamera::kStageAwards); }},
        {"bonuses", [this] { Stage(MainMenuCamera::kStageBonuses); }},
        {"theme hub", [this] { Stage(MainMenuCamera::kStageThemeHub); }},
        {"felts", [this] { Stage(MainMenuCamera::kStageFelts); }},
        {"decks", [this] { Stage(MainMenuCamera::kStageDecks); }},
        {"chips", [this] { Stage(MainMenuCamera::kStageChips); }},
        {"learning question", [this] {
           Stage(MainMenuCamera::kStageToTheTable);
           lobby->helpAnswered = false;
         }},
        {"tip of the day", [this] {
           Stage(MainMenuCamera::kStageToTheTable);
           lobby->helpAnswered = true;
         }},
        {"consent", [this] { lobby->gdprOnScreen = true; }},
        {"wrenfield invitation", [this] {
           lobby->showWrenfieldScreen = true;
           lobby->alphaWrenfieldScreen = 1;
         }},
        {"tallowin invitation", [this] {
           lobby->showTallowinScreen = true;
           lobby->alphaTallowinScreen = 1;
         }},
        {"daily bonus", [this] { Daily({2026, 3, 14}, 1); }},
        {"friday bonus", [this] { Daily({2026, 3, 13}, 1); }},
        {"special-day bonus", [this] { Daily({2026, 1, 1}, 100); }},
        {"earned bonus", [this] {
           lobby->earnedBonusAmount = 1250000;
           lobby->currentCash = 987654321;
           lobby->earnedBonus = true;
           lobby->alphaEarnedBonus = 1;
         }},
        {"fairness note", [this] { lobby->disclaimer2OnScreen = true; }},
        {"quit question", [this] {
           lobby->askForQuit = true;
           lobby->alphaQuit = 1;
         }},
    };
    for (int stars : {0, 2, 5})
      screens.emplace_back("rating, " + std::to_string(stars) + " stars", [this, stars] {
        SetInt(keys::CanOfferRate, 1);
        lobby->rateOnScreen = true;
        lobby->alphaRate = 1;
        lobby->userRating = stars;
      });
    for (int page = 0; page < 7; ++page)
      screens.emplace_back("how to play, page " + std::to_string(page + 1), [this, page] {
        Stage(MainMenuCamera::kStageHowToPlay);
        lobby->howToStep = static_cast<float>(page);
        lobby->howToStepTarget = page;
      });
    return screens;
  }

  // Raises each screen in the language and calls `check` on what its repaint drew.
  void ForEveryScreen(int language, const std::function<void(const std::string& screen)>& check) {
    LoadLobby(language);
    for (const auto& [name, raise] : Screens()) {
      SCOPED_TRACE(name + " in language " + std::to_string(language));
      PutAway();
      raise();
      harness.Frame(0);
      check(name);
    }
  }
};

// Where an item's text shows on the screen: its laid-out block down to its last line that holds
// something (a trailing gap of empty lines shows nothing).
engine::Rect ShownText(const engine::DrawItem& item) {
  float bottom = 0;
  for (const engine::TextLine& line : item.textLayout->lines)
    if (!line.runs.empty()) bottom = line.y + line.height;
  const engine::Vector2 a = item.matrix.MultiplyPoint(item.textOrigin);
  const engine::Vector2 b =
      item.matrix.MultiplyPoint({item.textOrigin.x + item.textLayout->width, item.textOrigin.y + bottom});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

std::string Where(const engine::Rect& r) {
  return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ") to (" + std::to_string(r.xMax()) + ", " +
         std::to_string(r.yMax()) + ")";
}
bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
  return inner.x >= outer.x && inner.xMax() <= outer.xMax() && inner.y >= outer.y && inner.yMax() <= outer.yMax();
}

// A text laid out in a box of its own (not a label anchored at a point) keeps inside the box on the
// screen; in a box drawn with a picture it keeps off the picture's frame (less above and below, where a
// line's own leading already clears the ink). Every text outside a scrolling view keeps on the screen.
TEST_P(LobbyTextsTest, EveryTextKeepsInsideItsBoxAndOnTheScreen) {
  const ScreenSize size = GetParam();
  const float H = static_cast<float>(size.height), frameSide = 0.008f * H, frameEdge = 0.004f * H;
  const engine::Rect screen(0, 0, static_cast<float>(size.width), H);
  for (int language = 0; language < 8; ++language) {
    ForEveryScreen(language, [&](const std::string&) {
      for (const engine::DrawItem& item : engine::GUI::LastDisplayList().items) {
        if (!item.textLayout || item.plainText.empty()) continue;
        const std::string what = std::to_string(size.width) + "x" + std::to_string(size.height) + " " +
                                 item.styleName + " \"" + item.plainText + "\": text " + Where(ShownText(item));
        if (item.clip.width < 0) {
          EXPECT_TRUE(Inside(ShownText(item), screen)) << what << " off the screen";
        }
        if (item.rect.width <= 1 || item.rect.height <= 1) continue;
        const float scale = item.screenRect.height / item.rect.height;
        const float side = item.texture ? frameSide * scale : -1, edge = item.texture ? frameEdge * scale : -1;
        const engine::Rect box(item.screenRect.x + side, item.screenRect.y + edge, item.screenRect.width - 2 * side,
                               item.screenRect.height - 2 * edge);
        EXPECT_TRUE(Inside(TextBounds(item), box)) << what << ", box " << Where(box);
      }
    });
  }
}

// In Turkish the screens that show amounts write them with the lira sign, and no screen shows the "*"
// that stood for it nor the "^" that stood for the pointer mark.
TEST_P(LobbyTextsTest, TurkishAmountsCarryTheLiraSign) {
  const std::vector<std::string> withAmounts = {"spin bonus", "statistics", "awards", "bonuses", "daily bonus", "friday bonus",
                                                "special-day bonus", "earned bonus"};
  ForEveryScreen(0, [&](const std::string& screen) {
    const std::string all = AllText();
    EXPECT_EQ(all.find_first_of("*^"), std::string::npos) << all;
    if (std::find(withAmounts.begin(), withAmounts.end(), screen) != withAmounts.end()) {
      EXPECT_NE(all.find("₺"), std::string::npos) << all;
    }
  });
}

INSTANTIATE_TEST_SUITE_P(ScreenSizes, LobbyTextsTest,
                         ::testing::Values(ScreenSize{720, 1280}, ScreenSize{1080, 2400}, ScreenSize{1280, 720},
                                           ScreenSize{480, 800}),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
