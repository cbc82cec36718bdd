// The hand history: bubbles, pair dots and natural marks from the stored records, net results, empty
// and corrupt cells, the rule line's thickness, and the slide-out whenever it is closed.
#include "tests/table_gui/panels_fixture.h"

// Drives the hand history through stored preferences: a test writes numbered records, opens the
// history and reads back what was drawn. Records have to be stored before the history is opened.
// Counts of bubbles include five legend marks.
class HistoryTest : public PanelsTest {
 protected:
  void Record(int index, int hand, int cashDif) {
    Store((std::string(keys::Hand) + std::to_string(index)).c_str(), hand);
    Store((std::string(keys::CashDif) + std::to_string(index)).c_str(), cashDif);
  }
  void OpenHistory() {
    StartTable();
    deck->guiDisabled = true;
    Frames(0.6f);
  }
  std::vector<const engine::DrawItem*> Bubbles() { return engine::GUI::FindAllByStyle("styleHistoryBubble"); }
};

TEST_F(HistoryTest, EmptyHistoryShowsFrameTitleLegendAndRuleOnly) {
  OpenHistory();
  EXPECT_TRUE(Drawn("HISTORY"));
  EXPECT_EQ(Bubbles().size(), 5u) << "the five legend marks";
  EXPECT_EQ(engine::GUI::FindAllByStyle("styleHistoryNatural").size(), 1u);
  for (const char* legend : {"Player", "Pair (P)", "Banker", "Pair (B)", "Tie", "Natural"}) EXPECT_TRUE(Drawn(legend)) << legend;
  EXPECT_EQ(engine::GUI::FindAllByStyle("styleWhite").size(), 1u);
}

TEST_F(HistoryTest, RecordsDrawTheirBubblesDotsMarksAndResults) {
  const engine::Color red{0.9764706f, 0.19607843f, 0.18039216f, 1}, blue{0.19215687f, 0.5019608f, 0.95686275f, 1},
      green{0.654902f, 0.9372549f, 0.24313726f, 1};
  // The digits of a hand read as a leading 1, the total, the winner's colour (1 red, 2 blue, 0
  // green), the pairs and the natural mark. So 18231 is total 8, blue, both pairs, natural. In
  // 12201 the last digit alone brings the mark, although the total is 2.
  struct Case {
    int hand, cashDif;
    engine::Color bubble;
    const char* total;
    int dots;           // pair dots drawn after the bubble
    bool natural;
    const char* result;
  } cases[] = {
      {19110, 250, red, "9", 1, false, "+$250"},
      {18231, -250, blue, "8", 2, true, "-$250"},
      {15000, 0, green, "5", 0, false, "$0"},
      {12201, 12000, blue, "2", 0, true, "+$12.0K"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hand);
    Record(0, c.hand, c.cashDif);
    OpenHistory();
    auto bubbles = Bubbles();
    // Pair dots and legend marks share the bubble's style, so 18231 gives 1 + 2 + 5 = 8 items, the
    // record's own bubble first.
    ASSERT_EQ(bubbles.size(), 1u + c.dots + 5);
    EXPECT_EQ(bubbles[0]->text, c.total);
    EXPECT_EQ(bubbles[0]->color.r, c.bubble.r);
    EXPECT_EQ(bubbles[0]->color.b, c.bubble.b);
    if (c.hand == 18231) {   // both pairs: the blue dot at the bottom right, then the red one at the top left
      EXPECT_EQ(bubbles[1]->color.b, blue.b);
      EXPECT_EQ(bubbles[2]->color.r, red.r);
      EXPECT_LT(bubbles[2]->rect.x, bubbles[1]->rect.x);
    }
    EXPECT_EQ(engine::GUI::FindAllByStyle("styleHistoryNatural").size(), c.natural ? 2u : 1u);
    const engine::DrawItem* result = engine::GUI::FindText(c.result);
    ASSERT_NE(result, nullptr) << c.result;
    EXPECT_EQ(result->plainText, c.result);
  }
}

TEST_F(HistoryTest, NewestTopLeftAndCorruptRecordsShowEmpty) {
  Record(0, 19000, 10);
  // A record needs five digits beginning with 1: 1234 is too short and 28000 begins with 2, so
  // neither adds a bubble to the count below.
  Record(1, 1234, 10);     // not a record
  Record(5, 28000, 10);    // not a record
  Record(29, 12000, 10);
  OpenHistory();
  auto bubbles = Bubbles();
  ASSERT_EQ(bubbles.size(), 2u + 5);
  EXPECT_EQ(bubbles[0]->text, "9");
  EXPECT_EQ(bubbles[1]->text, "2");
  EXPECT_GT(bubbles[1]->rect.x, bubbles[0]->rect.x) << "index 29 is the last of the bottom row";
  EXPECT_GT(bubbles[1]->rect.y, bubbles[0]->rect.y);
}

TEST_F(HistoryTest, RuleLineIsAtLeastOnePixelAndRoundsHalfToEven) {
  // The expected values fit height / 500 rounded half to even: 749 gives 1.498, so 1; 750 gives
  // 1.5, so 2; 1250 gives 2.5, so 2 again; 1251 gives 2.502, so 3.
  struct Case { int height; float thickness; } cases[] = {{600, 1}, {749, 1}, {750, 2}, {1250, 2}, {1251, 3}};
  OpenHistory();
  for (const Case& c : cases) {
    deck->screenHeight = c.height;
    harness->Frame();
    auto lines = engine::GUI::FindAllByStyle("styleWhite");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->rect.height, c.thickness) << c.height;
  }
}

TEST_F(HistoryTest, ClosedHistorySlidesOutEvenWithTheSettingsCardOpen) {
  OpenHistory();
  // The damp runs from near 0 when the history is in view to 1 or more when it is out, where the
  // title is no longer drawn.
  EXPECT_LT(deck->strategyDamp, 0.1f);
  deck->guiDisabled = false;
  deck->settingsOn = true;
  Frames(1);
  EXPECT_GE(deck->strategyDamp, 1);
  EXPECT_FALSE(Drawn("HISTORY"));
}
