// The statistics screen: the two graph pages, the lifetime grid in every language and its buttons.
#include <string>

#include "engine/time/time.h"
#include "tests/lobby/theme_screens_fixture.h"

// Checks the statistics screen by what it draws: a test puts values in the store or straight into
// lobby fields, draws with Show or a frame of no time, then looks up the drawn items by their text
// and compares positions or wording. Values have to be in place before the draw, since the checks
// read the items of the latest one. Screen y grows downward, so "above the axis" is a smaller Y.
// The day helpers count back from today, which lets stored keys and drawn dates line up on
// whatever day the tests run.
class StatisticsScreenTest : public ThemeScreensTest {
 protected:
  void SetUp() override {
    ThemeScreensTest::SetUp();
  }
  static constexpr float H = 1280;
  static std::string DayKey(int daysAgo) { return engine::DayKey(engine::DateTime::Now().AddDays(-daysAgo)); }
  static std::string Date(int daysAgo) { return engine::Culture::FormatDate(engine::DateTime::Now().AddDays(-daysAgo), "MM/dd"); }
  static float Y(const engine::DrawItem* item) { return item->screenRect.center().y; }
  // The grid's cells: every statistics box but the graph panel (the first).
  static size_t Cells() { return All("styleStatsBox").size() - 1; }
  // The value a grid cell shows under a label.
  static std::string Cell(const std::string& label) {
    // The newline is part of the match, so a label has to fill the whole first line: "Bets Won"
    // does not pick up the "Bets Won / Round" cell. The value is whatever follows the last
    // newline.
    for (const engine::DrawItem* cell : All("styleStatsBox"))
      if (cell->plainText.rfind(label + "\n", 0) == 0) return cell->plainText.substr(cell->plainText.rfind('\n') + 1);
    return "(none)";
  }
};

TEST_F(StatisticsScreenTest, TheGridHasEighteenCellsInEnglishAndTurkishFifteenElsewhere) {
  struct Case { int language; size_t cells; const char* firstLabel; } cases[] = {
      {0, 18, "Toplam Süre"}, {1, 18, "Total Time"}, {2, 15, "Tiempo Total"}, {3, 15, "Tempo Total"},
      {4, 15, "Temps Total"}, {5, 15, "Общее Время"}, {6, 15, "总时间"}, {7, 15, "合計時間"},
  };
  // Written straight into the field the first cell shows, so the same text is expected under each
  // language's label.
  lobby->timeText = "26:03:09";
  for (const Case& c : cases) {
    lobby->language = c.language;
    Show(MainMenuCamera::kStageStatistics);
    EXPECT_EQ(Cells(), c.cells) << c.language;
    EXPECT_EQ(Cell(c.firstLabel), "26:03:09") << c.language;
    const bool bold = c.language != lang::Chinese && c.language != lang::Japanese;
    // Index 0 is the graph panel, so 1 is the first grid cell. The check reads text, which still
    // carries the markup, where plainText would not show the bold tag.
    EXPECT_EQ(All("styleStatsBox").at(1)->text.rfind("<b>", 0) == 0, bold) << c.language;
  }
}

// The first row works out as 1000 / 4 = 250 a round, 3 * 100 / 4 = 75 and 1 * 100 / 4 = 25. With 3
// rounds, 10 / 3 gives 3 and 200 / 3 gives 66. In the overflow row 30000000 * 100 is
// 3,000,000,000, above the 32-bit limit of 2,147,483,647, before the division by 100 rounds.
TEST_F(StatisticsScreenTest, RatiosAndAmounts) {
  struct Case {
    int language, totalRound, totalBet, totalWin, totalNatural, highestCash;
    const char *average, *wonPerRound, *naturalRatio, *highest;
  } cases[] = {
      {1, 4, 1000, 3, 1, 123456, "$250", "%75", "%25", "$123.5K"},
      {1, 0, 1000, 3, 1, 9998, "$0", "%0", "%0", "$9,998"},           // no rounds: every ratio reads 0
      {1, -2, 1000, 3, 1, 0, "$0", "%0", "%0", "$0"},
      {1, 3, 10, 2, 2, 5, "$3", "%66", "%66", "$5"},                   // whole-number division truncates
      {1, 100, 5, 30000000, 0, 0, "$0", "%30000000", "%0", "$0"},     // no 32-bit overflow of the percentage
      {0, 4, 1000000, 3, 1, 123456, "₺250,000", "%75", "%25", "₺123,456"},   // Turkish writes money in full
  };
  // Indexed by language, 0 Turkish and 1 English, so a case in another language would read past
  // the end of these arrays.
  const char* average[2] = {"Ortalama Bahsin", "Average Bet"};
  const char* won[2] = {"Kazanan Bahis/El", "Bets Won / Round"};
  const char* natural[2] = {"Doğal El Oranı", "Natural Ratio"};
  const char* highest[2] = {"En Yüksek Paran", "Highest Cash"};
  for (const Case& c : cases) {
    Store("TotalRound", c.totalRound);
    Store("TotalBet", c.totalBet);
    Store("TotalWin", c.totalWin);
    Store("TotalNatural", c.totalNatural);
    Store("HighestCash", c.highestCash);
    lobby->language = c.language;
    lobby->moneyUnit = c.language == lang::Turkish ? "₺" : "$";
    Show(MainMenuCamera::kStageStatistics);
    EXPECT_EQ(Cell(average[c.language]), c.average) << c.totalRound;
    EXPECT_EQ(Cell(won[c.language]), c.wonPerRound) << c.totalRound;
    EXPECT_EQ(Cell(natural[c.language]), c.naturalRatio) << c.totalRound;
    EXPECT_EQ(Cell(highest[c.language]), c.highest) << c.totalRound;
  }
}

TEST_F(StatisticsScreenTest, EarningsPageDrawsEachDayOnItsSideOfTheAxis) {
  Store(DayKey(1), -500);
  Store(DayKey(2), 12345);
  // The index is the number of days ago, and each amount is divided by the largest size of the
  // week: 12345 gives 1 and -500 gives about -0.04.
  lobby->line = {0, -500.f / 12345, 1, 0, 0, 0, 0};   // the series the entry builds from these keys
  Show(MainMenuCamera::kStageStatistics);
  const float axis = 0.42f * H;
  // A day without a key: $0 above the axis, its date below.
  const engine::DrawItem* zero = Exact("$0");
  ASSERT_NE(zero, nullptr);
  EXPECT_LT(Y(zero), axis);
  // A losing day: the amount below the bar with a minus sign, the date above the axis.
  const engine::DrawItem* loss = Exact("-$500");
  ASSERT_NE(loss, nullptr);
  EXPECT_GT(Y(loss), axis);
  const engine::DrawItem* lossDate = Exact(Date(1));
  ASSERT_NE(lossDate, nullptr);
  EXPECT_LT(Y(lossDate), axis);
  EXPECT_NEAR(lossDate->screenRect.center().x, loss->screenRect.center().x, 1);
  // A winning day, shortened: above its bar's top.
  const engine::DrawItem* win = Exact("+$12.3K");
  ASSERT_NE(win, nullptr);
  // This day has the tallest bar, so its label must clear the axis by more than 0.08 H, about 102
  // of the 1280 pixels; merely being above the axis is not enough.
  EXPECT_LT(Y(win), axis - 0.08f * H);
  EXPECT_GT(Exact(Date(2))->screenRect.center().y, axis);
  EXPECT_GT(Exact(Date(0))->screenRect.center().x, Exact(Date(6))->screenRect.center().x) << "today at the right";
}

TEST_F(StatisticsScreenTest, TheBarsGrowWithTheFadeAndStopAtFullSize) {
  Store(DayKey(0), 1000);
  lobby->line = {1, 0, 0, 0, 0, 0, 0};
  lobby->stage = MainMenuCamera::kStageStatistics;
  // Frames of no time, so that the fade stays where the test puts it.
  lobby->alpha = 0.5f;
  harness.Frame(0);
  EXPECT_NE(Exact("+$500"), nullptr) << "half the amount at half the fade";
  lobby->alpha = 0.98f;
  harness.Frame(0);
  // The full amount, not $980: the fade snaps to 1 before the label is worked out.
  EXPECT_NE(Exact("+$1,000"), nullptr);
  EXPECT_FLOAT_EQ(lobby->alpha, 1) << "snapped past 0.975";
}

TEST_F(StatisticsScreenTest, CashPageShowsNoBarForADayBelowOne) {
  // Here the order runs the other way from the earnings series: index 6 is today and index 0 six
  // days ago. The heights below are these balances divided by the largest, 200, so 50 becomes
  // 0.25.
  lobby->weekMoney = {-100, 50, 100, 100, 100, 100, 200};
  lobby->lineMoney = {-0.5f, 0.25f, 0.5f, 0.5f, 0.5f, 0.5f, 1};
  lobby->graphOffset = 1;
  Show(MainMenuCamera::kStageStatistics);
  EXPECT_EQ(Text("-100"), nullptr);
  EXPECT_NE(Exact(Date(6)), nullptr) << "its date still shows";
  EXPECT_NE(Exact("$200"), nullptr);
  EXPECT_NE(Exact("$50"), nullptr);
  EXPECT_NE(Text("C a s h"), nullptr);
  EXPECT_EQ(Text("E a r n i n g s"), nullptr);
  // Today at the right, each earlier day 0.07 H further left (in the scaled panel), under its balance.
  for (int daysAgo = 1; daysAgo <= 6; ++daysAgo) {
    ASSERT_NE(Exact(Date(daysAgo)), nullptr) << daysAgo;
    EXPECT_NEAR(Exact(Date(daysAgo - 1))->screenRect.center().x - Exact(Date(daysAgo))->screenRect.center().x,
                0.07f * H * DataScript::scaleFactor, 1)
        << daysAgo;
  }
  EXPECT_NEAR(Exact("$200")->screenRect.center().x, Exact(Date(0))->screenRect.center().x, 1) << "today's balance";
}

TEST_F(StatisticsScreenTest, WhileThePageSlidesBothPagesAreDrawn) {
  // With no earnings stored, "$0" can come only from the earnings page, as no balance here is 0,
  // and 777 marks the cash page.
  lobby->weekMoney = {1, 1, 1, 1, 1, 1, 777};
  lobby->lineMoney = {1, 1, 1, 1, 1, 1, 1};
  // At 0.995 the slide is not quite over, yet the earnings page is already left out.
  struct Case { float offset; bool earnings, cash; } cases[] = {{0, true, false}, {0.5f, true, true}, {0.995f, false, true}};
  for (const Case& c : cases) {
    lobby->graphOffset = c.offset;
    Show(MainMenuCamera::kStageStatistics);
    EXPECT_EQ(Exact("$0") != nullptr, c.earnings) << c.offset;
    EXPECT_EQ(Exact("$777") != nullptr, c.cash) << c.offset;
  }
}

TEST_F(StatisticsScreenTest, ButtonsWaitForTheFade) {
  Show(MainMenuCamera::kStageStatistics);
  // Both targets start away from 0, so that the back button's return to 0 shows, and so does the
  // reset button leaving the page alone.
  lobby->graphOffsetTarget = 1;
  lobby->themeLerpTarget = 3;
  for (const char* button : {"styleRestart", "backButton"}) {
    // Set again for each button, so that a fade moved on by the previous press cannot let this one
    // through.
    lobby->alpha = 0.5f;
    PressStyle(button);
    EXPECT_EQ(lobby->stage, MainMenuCamera::kStageStatistics) << button;
  }
  lobby->alpha = 1;
  PressStyle("styleRestart");
  EXPECT_EQ(lobby->stage, MainMenuCamera::kStageStatisticsReset);
  EXPECT_EQ(lobby->graphOffsetTarget, 1) << "the reset keeps the page";
  // The reset press left this stage, so the screen is shown again before the back button is tried.
  Show(MainMenuCamera::kStageStatistics);
  PressStyle("backButton");
  EXPECT_EQ(lobby->stage, MainMenuCamera::kStageAwards);
  EXPECT_EQ(lobby->graphOffsetTarget, 0);
  EXPECT_FLOAT_EQ(lobby->themeLerpTarget, 0);
}

TEST_F(StatisticsScreenTest, TheResetLabelExistsInEnglishAndTurkishOnly) {
  struct Case { int language; const char* label; } cases[] = {{1, "Reset"}, {0, "Sıfırla"}, {4, nullptr}};
  for (const Case& c : cases) {
    lobby->language = c.language;
    Show(MainMenuCamera::kStageStatistics);
    // Looks for either wording, so language 4 must show neither; the next check makes sure the
    // label is in the right language.
    EXPECT_EQ(Exact("Reset") != nullptr || Exact("Sıfırla") != nullptr, c.label != nullptr) << c.language;
    if (c.label) { EXPECT_NE(Exact(c.label), nullptr); }
  }
}

// Hours are not wrapped into days: 26 hours stay 26, and 100 hours take a third digit. A negative
// time reads as zero, and 3661 seconds split into one hour, one minute and one second.
TEST(PlayTimeText, CountsEveryHour) {
  struct Case { int64_t seconds; const char* text; } cases[] = {
      {0, "00:00:00"}, {59, "00:00:59"}, {3661, "01:01:01"}, {26 * 3600 + 3 * 60 + 9, "26:03:09"},
      {100 * 3600, "100:00:00"}, {-5, "00:00:00"},
  };
  for (const Case& c : cases) EXPECT_EQ(MainMenuCamera::PlayTimeText(c.seconds), c.text) << c.seconds;
}
