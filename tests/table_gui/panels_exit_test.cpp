// The exit screen: the chips kept, the ten values, the graphs' labels, page turns by edge taps and
// swipes, Back leaving it open, No back to the table and Yes storing the chips.
#include "engine/time/time.h"
#include "tests/table_gui/panels_fixture.h"

class ExitTest : public PanelsTest {
 protected:
  void OpenExit() {
    deck->exitScreen = true;
    deck->upPressed = 1;
    deck->GetGraphReady();
    Frames(3);
    ASSERT_LT(deck->blackOffset, 0) << "the statistics show";
  }
  std::string BoxText(int i) {
    auto boxes = engine::GUI::FindAllByStyle("styleStatsBox");
    return static_cast<size_t>(i + 1) < boxes.size() ? boxes[i + 1]->plainText : "";   // the graph frame is first
  }
  int Labels(const std::string& text) {
    int n = 0;
    for (const auto& item : engine::GUI::LastDisplayList().items) n += item.plainText == text;
    return n;
  }
  void Touch(float x0, float x1, float y = 640) {
    harness->TouchDown(0, x0, y);
    harness->Frame();
    harness->TouchUp(0, x1, y);
    harness->Frame();
  }
};

TEST(ExitTexts, SessionTimeReadsMinutesAndTwoDigitSeconds) {
  struct Case { float seconds; const char* text; } cases[] = {
      {0, "0:00"}, {59.9f, "0:59"}, {75, "1:15"}, {3600, "60:00"}, {-1, "0:00"}};
  for (const Case& c : cases) EXPECT_EQ(SessionTimeText(c.seconds), c.text) << c.seconds;
}

TEST_F(ExitTest, QuitQuestionKeepsStakesNotYetDealtAndYesStoresThem) {
  Store(keys::Cash, 1000);
  StartTable();
  Bet(Deck::Banker, 300);
  Bet(Deck::Tie, 200);
  ASSERT_EQ(deck->cash, 500);
  OpenExit();
  EXPECT_TRUE(Drawn("Cash: $1,000"));
  ASSERT_TRUE(deck->CommitRound());
  harness->Frame();
  EXPECT_TRUE(Drawn("Cash: $500")) << "a dealt round's stakes are lost on leaving";
  EXPECT_EQ(ChipsKeptOnLeaving(*deck), 500);
  TapStyle("styleColorYes");
  EXPECT_EQ(Stored(keys::Cash), 500);
  EXPECT_EQ(engine::Time::timeScale, 1);
}

TEST_F(ExitTest, AVisitWithoutRoundsShowsZerosAndNoRoundLabels) {
  StartTable();
  OpenExit();
  EXPECT_NE(BoxText(2).find("0"), std::string::npos);
  EXPECT_NE(BoxText(5).find("$0"), std::string::npos) << BoxText(5);
  EXPECT_NE(BoxText(7).find("%0"), std::string::npos) << BoxText(7);
  EXPECT_EQ(Labels("$0"), 7) << "seven earnings labels";
  for (const auto& item : engine::GUI::LastDisplayList().items)
    EXPECT_NE(item.plainText.rfind("Round\n", 0), 0u) << "no round labels: " << item.plainText;
  EXPECT_TRUE(Drawn("Session Time"));
}

TEST_F(ExitTest, RoundLabelsAndRatiosFollowTheVisit) {
  StartTable();
  deck->roundCount = 10;
  deck->rounds = 2;
  deck->winCount = 4;
  deck->loseCount = 1;
  deck->bets = 2000;
  OpenExit();
  EXPECT_NE(BoxText(7).find("%200"), std::string::npos) << BoxText(7);
  EXPECT_NE(BoxText(6).find("4/1"), std::string::npos);
  EXPECT_NE(BoxText(5).find("$1,000"), std::string::npos) << BoxText(5);
  for (int n = 4; n <= 10; ++n) EXPECT_EQ(Labels("Round\n" + std::to_string(n)), 2) << n << ": on both pages";
  EXPECT_EQ(Labels("Round\n3"), 0);
}

TEST_F(ExitTest, AmountsUseTheFadeHeldAtOne) {
  StartTable();
  deck->earnings[6] = 1000;
  OpenExit();
  deck->alphaStats = 1.1f;
  Frames(1);   // the fade overshoots towards 1.1
  ASSERT_GT(deck->alphaStats, 1);
  EXPECT_TRUE(Drawn("+$1,000"));
}

TEST_F(ExitTest, EdgeTapsAndSwipesTurnThePageOncePerTouch) {
  StartTable();
  OpenExit();
  Touch(50, 50);   // left edge
  EXPECT_EQ(deck->graphOffsetTarget, 1);
  Touch(50, 700);  // begins left, ends right: nothing
  EXPECT_EQ(deck->graphOffsetTarget, 1);
  Touch(700, 700); // right edge
  EXPECT_EQ(deck->graphOffsetTarget, 0);
  Touch(650, 650, 100);   // outside the band
  EXPECT_EQ(deck->graphOffsetTarget, 0);
  // A fast swipe to the left shows the cash page; coming back within the same touch changes nothing.
  harness->TouchDown(0, 500, 640);
  harness->Frame();
  harness->TouchMove(0, 300, 640);
  harness->Frame();
  EXPECT_EQ(deck->graphOffsetTarget, 1);
  EXPECT_TRUE(deck->scrollDone);
  harness->TouchMove(0, 500, 640);
  harness->Frame();
  EXPECT_EQ(deck->graphOffsetTarget, 1);
  harness->TouchUp(0, 500, 640);
  harness->Frame();
  Frames(3);
  EXPECT_GT(deck->graphOffset, 0.9f);
  EXPECT_TRUE(Drawn("C a s h"));
}

TEST_F(ExitTest, EachGraphPageShowsOnlyInsideItsFrame) {
  // The graph's frame is sized in units of H and the pages lie side by side: on the tallest screen the
  // frame is wider than a screen width, and the page beside must not show its bars, amounts or line in it.
  struct Size { int width, height; } sizes[] = {{720, 1280}, {1080, 1920}, {1080, 2400}};
  for (const Size& size : sizes) {
    for (int language : {lang::English, lang::French, lang::Russian, lang::Japanese}) {
      Resize(size.width, size.height);
      Store(keys::Language, language);
      StartTable();
      deck->roundCount = 7;   // a full week of rounds on both pages
      const int earnings[7] = {1500, -2000, 125000, -75000, 0, 9000000, -3000};
      for (int i = 0; i < 7; ++i) {
        deck->earnings[i] = earnings[i];
        deck->moneyArray[i] = 250000 + 1000 * i;
      }
      OpenExit();
      for (float page : {0.0f, 1.0f}) {
        deck->graphOffsetTarget = page;
        Frames(5);   // the page has come to rest
        const std::string where = std::to_string(size.width) + "x" + std::to_string(size.height) + " language " +
                                  std::to_string(language) + " page " + std::to_string(static_cast<int>(page));
        const auto& items = engine::GUI::LastDisplayList().items;
        size_t i = 0;
        while (i < items.size() && items[i].styleName != "styleStatsBox") ++i;
        ASSERT_LT(i, items.size()) << where;
        const engine::Rect frame = items[i].screenRect;
        const float W = static_cast<float>(size.width);
        int inside = 0;
        for (++i; i < items.size() && items[i].styleName != "styleStatsBox"; ++i) {
          // A label is a point with its text round it; a bar or a line is its box.
          const engine::Rect r = items[i].textLayout ? TextBounds(items[i]) : items[i].screenRect;
          const float left = std::min(r.x, r.x + r.width), right = std::max(r.x, r.x + r.width);
          if (right <= 0.5f || left >= W - 0.5f) continue;   // the page beside, off the screen (its line may end at the edge)
          ++inside;
          EXPECT_GE(left, frame.x - 0.5f) << where << ": " << items[i].styleName << " '" << items[i].plainText << "'";
          EXPECT_LE(right, frame.x + frame.width + 0.5f) << where << ": " << items[i].styleName << " '" << items[i].plainText << "'";
        }
        EXPECT_GE(inside, 7 * 2 + 1) << where << ": the shown page's bars, labels and line";
      }
    }
  }
}

TEST_F(ExitTest, BackLeavesItOpenAndNoReturnsToTheTable) {
  StartTable();
  OpenExit();
  harness->Back();
  EXPECT_TRUE(deck->exitScreen);
  EXPECT_LT(engine::Time::timeScale, 0.2f) << "the game slows behind the screen";
  TapStyle("styleColorNo");
  EXPECT_FALSE(deck->exitScreen);
  EXPECT_EQ(deck->fadeBlackTarget, 0);
  EXPECT_FLOAT_EQ(deck->alphaStrategy, 0.3f);
  harness->Frame();
  EXPECT_EQ(engine::Time::timeScale, 1);
  EXPECT_EQ(deck->blackOffset, 0.5f);
  EXPECT_EQ(engine::GUI::FindByStyle("styleColorYes"), nullptr);
}

TEST_F(ExitTest, LanguagesWriteTheirLabelsAndMoneySigns) {
  Store(keys::Language, lang::Chinese);
  StartTable();
  OpenExit();
  EXPECT_EQ(BoxText(8).rfind("正常的牌/轮", 0), 0u) << BoxText(8);
  EXPECT_EQ(BoxText(9).rfind("连胜", 0), 0u) << BoxText(9);

  Store(keys::Language, lang::Turkish);
  StartTable();
  OpenExit();
  EXPECT_NE(BoxText(4).find("₺0"), std::string::npos) << BoxText(4);
  EXPECT_TRUE(Drawn(">Güncel Kasa: $") || Drawn("Güncel Kasa: $"));
}

TEST_F(ExitTest, QuitQuestionStaysOnOneLineInsideItsBox) {
  // On a tall, narrow screen the languages' fonts would wrap the question and push the chips kept out of
  // the box; in every language the question keeps one line above the chips, all inside the box.
  struct Size { int width, height; } sizes[] = {{1080, 2400}, {720, 1280}, {1536, 2048}};
  for (const Size& size : sizes) {
    for (int language = 0; language < 8; ++language) {
      screenWidth = size.width;
      screenHeight = size.height;
      harness.reset();
      SetUp();
      Store(keys::Language, language);
      Store(keys::Cash, 12345678);
      StartTable();
      OpenExit();
      const engine::DrawItem* box = engine::GUI::FindByStyle("styleInsuranceBox");
      ASSERT_NE(box, nullptr);
      ASSERT_TRUE(box->textLayout);
      std::string where = std::to_string(size.width) + "x" + std::to_string(size.height) + " language " + std::to_string(language);
      EXPECT_EQ(box->textLayout->lines.size(), 3u) << where << ": the question, the gap and the chips kept";
      EXPECT_LE(box->textLayout->width, box->rect.width) << where;
      EXPECT_LE(box->textLayout->height, box->rect.height) << where;
      EXPECT_NE(box->plainText.find("12,345,678"), std::string::npos) << where;
    }
  }
}
