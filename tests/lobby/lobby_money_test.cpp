// The lobby's money texts, day earnings, the clean-up of old day keys and the 7-day graph series.
#include <climits>

#include "engine/culture/culture.h"
#include "engine/time/time.h"
#include "tests/lobby/lobby_fixture.h"
#include "tests/lobby/sent_events.h"

using namespace engine;

namespace {

// Launches a returning player's lobby before each test and then calls its money methods directly,
// after changing stored keys, language or culture. The keys are stored before the launch because
// the lobby reads them as it starts. TearDown resets the culture, which is global and would
// otherwise leak into later tests.
class LobbyMoneyTest : public LobbyTest {
 protected:
  void SetUp() override {
    ReturningPlayer();
    Launch();
  }
  void TearDown() override { Culture::SetCurrent(""); }
  static std::string DayBefore(int days) { return DayKey(DateTime::Now().AddDays(-days)); }
};

TEST_F(LobbyMoneyTest, MoneyTextRoundsInSinglePrecisionAndChangesUnitAt9999) {
  Culture::SetCurrent("en-US");
  const struct { int x; const char* english; const char* turkish; } cases[] = {
      {0, "0", "0"},
      {9998, "9,998", "9,998"},
      {9999, "10.0K", "10.0B"},
      {12345, "12.3K", "12.3B"},
      {12350, "12.4K", "12.4B"},        // 12.35 in single precision is 12.3499994, written 12.35000 first
      {10250, "10.3K", "10.3B"},        // a true half goes away from zero
      {99950, "100.0K", "100.0B"},
      {999999, "1000.0K", "1000.0B"},   // not 1.0M
      {1000000, "1.0M", "1.0M"},
      {999999999, "1000.0M", "1000.0M"},
      {1000000000, "1.0B", "1.0Mr"},
      {-12345, "-12.3K", "-12.3B"},
      {-9998, "-9,998", "-9,998"},
      {INT_MIN, "-2.1B", "-2.1Mr"},
  };
  // The unit is chosen from the size before rounding, which is why 999999 gives 1000.0K. In
  // Turkish B stands for thousands and Mr for billions, so the same letter means different units
  // in the two columns. INT_MIN has no positive int counterpart, so a plain negation would
  // overflow.
  for (const auto& c : cases) {
    lobby->language = lang::English;
    EXPECT_EQ(lobby->FormatNumber(c.x), c.english) << c.x;
    lobby->language = lang::Turkish;
    EXPECT_EQ(lobby->FormatNumber(c.x), c.turkish) << c.x;
  }
}

TEST_F(LobbyMoneyTest, SeparatorsFollowTheDeviceCultureNotTheLanguage) {
  lobby->language = lang::English;
  Culture::SetCurrent("de-DE");
  EXPECT_EQ(lobby->FormatNumber(9998), "9.998");
  EXPECT_EQ(lobby->FormatNumber(12345), "12,3K");
  // The language is still English: the comma comes from the culture, the K from the language.
  Culture::SetCurrent("tr-TR");
  EXPECT_EQ(lobby->FormatNumber(-12345), "-12,3K");
}

TEST_F(LobbyMoneyTest, EarningsAddUpOnTodaysKeyWithSlashesInEveryCulture) {
  for (const char* culture : {"de-DE", "tr-TR", "en-US"}) {
    Culture::SetCurrent(culture);
    // Each culture starts from no key; otherwise the second round would end at 600 instead of 300.
    PlayerPrefs::DeleteKey("14/03/2026");
    lobby->SaveEarnings(500);
    lobby->SaveEarnings(-200);
    EXPECT_EQ(IntOf("14/03/2026"), 300) << culture;
    EXPECT_FALSE(Has("14.03.2026")) << culture;
  }
  // Adding 100 passes the int limit by 95.
  PlayerPrefs::SetInt("14/03/2026", INT_MAX - 5);
  lobby->SaveEarnings(100);
  EXPECT_EQ(IntOf("14/03/2026"), INT_MAX) << "held at the limit, never wrapped";
}

TEST_F(LobbyMoneyTest, PlayCleansDayKeysSevenTo36DaysOld) {
  // Days 0 to 6 are the ones the graph reads and must stay; days 37 to 40 show where the cleaning
  // stops.
  for (int d = 0; d <= 40; ++d) SetInt(DayBefore(d).c_str(), d + 1);
  lobby->CleanStats();
  for (int d = 0; d <= 40; ++d) EXPECT_EQ(Has(DayBefore(d)), d < 7 || d > 36) << d << " days old";
}

TEST_F(LobbyMoneyTest, GraphSeriesWithoutDayKeys) {
  // A negative stored balance reads as 0, here as everywhere.
  const struct { int cash, balance; float lineMoney; } cases[] = {{5000, 5000, 1}, {0, 0, 0}, {-40, 0, 0}};
  for (const auto& c : cases) {
    SetInt("Cash", c.cash);
    // With a balance of 0 the week's largest balance is 0 too, and lineMoney must come out as 0
    // rather than as a division by zero.
    lobby->GetGraphReady();
    for (int i = 0; i < 7; ++i) {
      EXPECT_EQ(lobby->line[i], 0) << i;
      EXPECT_EQ(lobby->weekMoney[i], c.balance) << i;
      EXPECT_EQ(lobby->lineMoney[i], c.lineMoney) << c.cash << " " << i;
    }
  }
}

TEST_F(LobbyMoneyTest, GraphSeriesRebuildEachDaysBalanceFromToday) {
  SetInt("Cash", 1000);
  SetInt(DayBefore(0).c_str(), 200);    // today
  SetInt(DayBefore(1).c_str(), -400);   // yesterday
  SetInt(DayBefore(6).c_str(), 100);
  SetInt(DayBefore(7).c_str(), 9999);   // outside the week
  lobby->GetGraphReady();
  // line[0] is today, and each day is divided by the week's largest absolute earning, 400: 200
  // gives 0.5, -400 gives -1, 100 gives 0.25. Counting the 9999 of day 7 would flatten them all.
  EXPECT_FLOAT_EQ(lobby->line[0], 0.5f);
  EXPECT_FLOAT_EQ(lobby->line[1], -1);
  EXPECT_FLOAT_EQ(lobby->line[6], 0.25f);
  // Here index 6 is today, the reverse of line. Walking back, 1000 less today's 200 is 800, and
  // 800 less yesterday's -400 is 1200. The 100 of day 6 would only show one day earlier.
  const int expected[7] = {1200, 1200, 1200, 1200, 1200, 800, 1000};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(lobby->weekMoney[k], expected[k]) << k;
  EXPECT_FLOAT_EQ(lobby->lineMoney[6], 1000.0f / 1200);
  EXPECT_FLOAT_EQ(lobby->lineMoney[0], 1);
}

TEST_F(LobbyMoneyTest, CashReportRaisesTheHighestAndReportsItWhenSignedIn) {
  const struct { int cash, highest, expectedHighest; bool signedIn; } cases[] = {
      {500, 900, 900, true}, {1200, 900, 1200, true}, {1200, 900, 1200, false}};
  for (const auto& c : cases) {
    SetInt("Cash", c.cash);
    SetInt("HighestCash", c.highest);
    games->signedIn = c.signedIn;
    // The launch has already sent a cash event, and earlier rows add theirs.
    games->reports.clear();
    analytics->events.clear();
    lobby->SendInfo();
    EXPECT_EQ(IntOf("HighestCash"), c.expectedHighest);
    EXPECT_EQ(SentEvents(*analytics, "Current Cash Amount"), (Sent{{"Cash", "Cash", c.cash}}));
    ASSERT_EQ(games->reports.size(), c.signedIn ? 1u : 0u);
    if (c.signedIn) {
      EXPECT_EQ(games->reports[0].name, "chips");
      // The highest is reported, not the current cash: 900 in the first row, where the cash is
      // 500.
      EXPECT_EQ(games->reports[0].score, c.expectedHighest);
    }
  }
}

}  // namespace
