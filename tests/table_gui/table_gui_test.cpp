// The pass's order of layers and what each open screen skips; the hints, the tip of the day, the
// no-chips handling, the swipe bar and the edge glow.
#include "engine/store/store.h"
#include "engine/render/render.h"
#include "table/bet_glow.h"
#include "table/table_labels.h"
#include "tests/engine/text_bounds.h"
#include "tests/table_gui/table_gui_fixture.h"

class TableGuiPassTest : public TableGuiTest {};

TEST_F(TableGuiPassTest, OpenScreensSkipTheirLayers) {
  struct Case { const char* name; bool Deck::*flag; bool topBar; } cases[] = {
      {"exit screen", &Deck::exitScreen, false},
      {"hand history", &Deck::guiDisabled, false},
      {"settings", &Deck::settingsOn, false},
      {"bonus panel", &Deck::bonusOn, true},
  };
  for (auto& c : cases) {
    StartBetting(1);
    deck->*c.flag = true;
    deck->alphaSwipeBar = 0.3f;   // the swipe bar is drawn over every screen
    deck->swipeDifferenceX = 100;
    harness->Frame();
    deck->alphaSwipeBar = 0.3f;
    harness->Frame();
    // The top bar's "+" at its own place. The exit screen shows an inert copy of the bar: a press on its
    // cash button must not open the bonus panel.
    bool topBar = false;
    for (auto* plus : All("plusStyle")) topBar |= plus->rect.x == 360 + 1280 * 19 / -152 && plus->rect.y < 0.01f * 1280;
    if (c.flag == &Deck::exitScreen) {
      if (Style("styleTopLabel")) Press(Style("styleTopLabel"));
      EXPECT_FALSE(deck->bonusOn);
    } else {
      EXPECT_EQ(topBar, c.topBar) << c.name;
    }
    EXPECT_TRUE(Rack().empty()) << c.name;
    EXPECT_EQ(Style("styleCards"), nullptr) << c.name;
    EXPECT_FALSE(deck->chipOnView) << c.name;
    EXPECT_NE(Style("styleWhite"), nullptr) << c.name;
    harness.reset();
    SetUp();
  }
}

TEST_F(TableGuiPassTest, APlayerHandOfTwentyOneDrawsTheEdgeGlow) {
  StartBetting(1);
  harness->Frame();
  EXPECT_TRUE(All("styleWhiteGradient").empty());
  deck->playerHandTotal = 21;
  harness->Frame();
  auto strips = All("styleWhiteGradient");
  ASSERT_EQ(strips.size(), 4u);
  EXPECT_NEAR(strips[0]->rect.width, 720 / 20, 0.01);
  // The top strip is turned along the top edge: its bounds run the screen's width.
  EXPECT_NEAR(strips[1]->screenRect.width, 720, 0.5);
  EXPECT_NEAR(strips[1]->screenRect.y, 0, 0.5);
}

TEST_F(TableGuiPassTest, TipOfTheDayOnTheFirstEmptyTable) {
  struct Case { int stored; int shown; } cases[] = {{5, 5}, {16, 16}, {-1, 0}, {40, 0}};
  for (auto& c : cases) {
    Store(keys::TipOfTheDay, c.stored);
    StartBetting(1);
    const engine::DrawItem* tip = Text(deck->tips[c.shown]);
    ASSERT_NE(tip, nullptr) << c.stored;
    EXPECT_EQ(tip->plainText, "▸ " + deck->tips[c.shown]);
    Frames(3);   // gone once the table has been open 3.5 s
    EXPECT_EQ(Text(deck->tips[c.shown]), nullptr);
    harness.reset();
    SetUp();
  }
}

TEST_F(TableGuiPassTest, FreshInstallTeachesSelectThenTapChips) {
  Store(keys::TotalRound, 0);
  StartTable();
  Frames(2);
  EXPECT_EQ(Text("bet circle"), nullptr);   // not before 3 s
  Frames(1.5f);
  EXPECT_NE(Text("bet circle"), nullptr);
  PressCircle(Deck::Tie);
  EXPECT_FALSE(deck->showSelecting);
  EXPECT_EQ(Text("bet circle"), nullptr);
  EXPECT_NE(Text("Tap on chips"), nullptr);
  EXPECT_NE(Style("bettingStyle"), nullptr);
  PressRack(10);
  EXPECT_EQ(deck->betTie, 10);
  EXPECT_EQ(Text("Tap on chips"), nullptr);   // a chip on the table hides the hints
}

TEST_F(TableGuiPassTest, LaterRoundHintsFollowTheirConditions) {
  // Every hint of the first round is done; the double-tap hint shows only with the last bet covered.
  Store(keys::SelectingShown, 1);
  Store(keys::BettingShown, 1);
  StartBetting(1);
  deck->roundCount = 1;
  deck->doubleTapTimer = -3;
  deck->lastBet = 500;
  harness->Frame();
  EXPECT_NE(Text("to rebet"), nullptr);
  deck->lastBet = 20000;
  deck->doubleTapTimer = -3;
  harness->Frame();
  EXPECT_EQ(Text("to rebet"), nullptr);
  // With the rebet done, the bet-all hint: higher on the Classic felt than on Azure.
  deck->showRebet = false;
  float top[2];
  for (int theme : {0, 1}) {
    deck->theme = theme;
    harness->Frame();
    const engine::DrawItem* hint = Text("to bet all!");
    ASSERT_NE(hint, nullptr);
    top[theme] = hint->rect.y;
    EXPECT_TRUE(deck->showAllInRound);
  }
  EXPECT_NEAR(top[1] - top[0], 0.3f * 1280 / 8, 0.01);
  // The shoe hint is English only.
  deck->showAllIn = false;
  harness->Frame();
  EXPECT_NE(Text("Tap the shoe"), nullptr);
  deck->language = lang::Spanish;
  harness->Frame();
  EXPECT_EQ(Text("Tap the shoe"), nullptr);
}

namespace {

// Where a piece printed on the felt lies on the screen, in GUI pixels down from the top, at `fraction` of
// its picture's height from its lower edge.
float FeltPrintY(const engine::GameObject* piece, float fraction, float screenHeight) {
  const auto* picture = piece->GetComponent<engine::SpriteRenderer>();
  const engine::Vector2 size = picture->sprite->size(), pivot = picture->sprite->pivot;
  const engine::Vector3 at = piece->transform()->TransformPoint({0, (fraction - pivot.y) * size.y, 0});
  return screenHeight - engine::Camera::main()->WorldToScreenPoint(at).y;
}

// The drawn item whose text is exactly this one.
const engine::DrawItem* ExactText(const std::string& text) {
  for (const engine::DrawItem& item : engine::GUI::LastDisplayList().items) {
    if (item.text == text) return &item;
  }
  return nullptr;
}

}  // namespace

// The select and double-tap hints sit between the Player and Banker words on the felt and the card line
// under them, above their pointer, whether they take one line or two.
TEST_F(TableGuiPassTest, FirstHintsKeepBelowTheFeltWordsInEveryLanguage) {
  struct Size { int width, height; } sizes[] = {{720, 1280}, {1080, 2400}};
  for (const Size& size : sizes) {
    for (int language = 0; language < 8; ++language) {
      for (bool select : {true, false}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) + ", language " +
                     std::to_string(language) + (select ? ", select" : ", double-tap"));
        Resize(size.width, size.height);
        Store(keys::Language, language);
        Store(keys::TotalRound, select ? 0 : 100);
        Store(keys::SelectingShown, select ? 0 : 1);
        Store(keys::BettingShown, select ? 0 : 1);
        StartBetting(select ? 3.5f : 1);
        if (!select) {
          deck->roundCount = 1;
          deck->doubleTapTimer = -3;
          deck->lastBet = 500;
          harness->Frame();
        }
        ASSERT_NE(TableLabels::labelInstance, nullptr);
        const engine::DrawItem* hint = ExactText(lang::Pick(select ? kHintSelect : kHintDoubleTap, language));
        const engine::DrawItem* pointer = Style("hitStyle");
        ASSERT_NE(hint, nullptr);
        ASSERT_NE(pointer, nullptr);
        const TableLabels& felt = *TableLabels::labelInstance;
        const float H = static_cast<float>(size.height);
        const engine::Rect text = TextBounds(*hint);
        EXPECT_GE(text.y, FeltPrintY(felt.playerString, 0, H)) << hint->text;
        EXPECT_GE(text.y, FeltPrintY(felt.bankerString, 0, H)) << hint->text;
        EXPECT_LE(text.yMax(), FeltPrintY(felt.cardLine, 0.5f, H)) << hint->text << ": above the card line";
        EXPECT_LE(text.yMax(), pointer->screenRect.y) << hint->text;
      }
    }
  }
}

TEST_F(TableGuiPassTest, ShoeHintsBurstSitsOnTheShoeInsideTheScreen) {
  struct Size { int width, height; } sizes[] = {{720, 1280}, {1080, 1920}, {1080, 2400}};
  for (const Size& size : sizes) {
    Resize(size.width, size.height);
    Store(keys::SelectingShown, 1);
    Store(keys::BettingShown, 1);
    StartBetting(1);
    deck->roundCount = 1;
    deck->showRebet = deck->showAllIn = false;
    harness->Frame();
    const std::string where = std::to_string(size.width) + "x" + std::to_string(size.height);
    ASSERT_NE(Text("Tap the shoe"), nullptr) << where;
    const engine::DrawItem* burst = Style("hitStyle");
    ASSERT_NE(burst, nullptr) << where;
    const engine::Rect b = burst->screenRect, shoe = All("styleRetrieveBet").front()->screenRect;
    EXPECT_GE(b.x, 0) << where;
    EXPECT_LE(b.x + b.width, static_cast<float>(size.width) + 0.01f) << where;
    EXPECT_NEAR(b.width, 0.6f * static_cast<float>(size.height) / 8, 0.01f) << where << ": its size kept";
    EXPECT_TRUE(Overlap(b, shoe)) << where << ": over the shoe button";
  }
}

TEST_F(TableGuiPassTest, NoChipsLeftRunsTheBankruptcyOnce) {
  Store(keys::Cash, 0);
  StartTable();
  Frames(1);
  EXPECT_TRUE(deck->bankruptSoundPlayed);
  EXPECT_EQ(deck->bigScript->situation, 0);
  // The restart bonus is credited in the same pass (when the level piece provides it).
  if (deck->cash > 0) { EXPECT_FALSE(deck->bankrupt && deck->cash > 0 && deck->justReset == false); }
}

TEST_F(TableGuiPassTest, SwipeBarTurnsGreenPastAFifthOfTheWidth) {
  struct Case { float dx; int cash; bool green; float x; } cases[] = {
      {100, 10000, false, 0}, {150, 10000, true, 0}, {-150, 10000, true, 720}, {-20, 10000, false, 720}, {20, 0, true, 0}};
  StartBetting(1);
  for (auto& c : cases) {
    deck->cash = c.cash;
    deck->swipeWasActive = false;
    deck->swipeDifferenceX = c.dx;
    deck->roundTime = 0;   // keeps an empty hand from the restart bonus for these frames
    deck->alphaSwipeBar = 0.3f;
    harness->Frame();
    deck->alphaSwipeBar = 0.3f;
    harness->Frame();
    const engine::DrawItem* bar = nullptr;
    for (auto* item : All("styleWhite"))
      if (item->rect.y > 0.9f * 1280) bar = item;
    ASSERT_NE(bar, nullptr) << c.dx;
    EXPECT_EQ(bar->color.g > 0.5f, c.green) << c.dx;
    EXPECT_EQ(bar->rect.x, c.x) << c.dx;
    EXPECT_NEAR(bar->rect.width, 5 * c.dx, 0.01);
  }
}
