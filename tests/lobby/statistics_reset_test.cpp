// The statistics reset: what each ticked option puts back, what it leaves, and NO.
#include <map>
#include <string>

#include "engine/time/time.h"
#include "tests/lobby/theme_screens_fixture.h"
#include "tests/lobby/sent_events.h"

// The round statistics a statistics reset writes 0 into ("TotalRound" goes to 1, "HighestCash" to the
// balance through the cash report).
const char* const kZeroedStatistics[] = {"TotalBet",       "LongestStreak",  "TotalWin",       "TotalNatural",
                                         "TotalLoss",      "PlayerHandWins", "BankerHandWins", "TotalPush",
                                         "TieHands",       "PlayerNaturals", "BankerNaturals", "PlayerPairs",
                                         "BankerPairs"};

// Seeds the stored values and the lobby's own copies with numbers that differ from what a reset
// writes, so a reset value and an untouched one can't be confused. Answer then works the reset
// screen as a player would: tick, look, press YES or NO.
class StatisticsResetTest : public ThemeScreensTest {
 protected:
  void SetUp() override {
    ThemeScreensTest::SetUp();
    SeasonedPlayer();
  }
  void SeasonedPlayer() {
    // TotalWatchCount is seeded with the statistics but is absent from kZeroedStatistics, because
    // a reset must leave it at 7.
    for (const char* key : {"TotalBet", "TotalWin", "TotalLoss", "TotalPush", "TotalNatural", "PlayerNaturals",
                            "BankerNaturals", "PlayerPairs", "BankerPairs", "TieHands", "PlayerHandWins",
                            "BankerHandWins", "LongestStreak", "TotalWatchCount"})
      Store(key, 7);
    Store("TotalRound", 300);
    Store("TotalTime", 9000);
    // The best balance stands well above the balance of 5000, so the cash report, which only
    // raises it, leaves 90000 alone unless the statistics reset has lowered it first. Then it ends
    // at 5000, or at 100 if cash is reset too.
    Store("HighestCash", 90000);
    Store("Cash", 5000);
    Store("Level", 12);
    Store("HighestLevel", 14);
    Store("Points", 40);
    Store("deckCount", 2);
    Store("PenetrationPercentage", 40);
    Store("Commission", 275);
    for (int i = 0; i <= 30; ++i) {
      Store("Hand" + std::to_string(i), 12345);
      Store("CashDif" + std::to_string(i), -20);
    }
    // Day 7 lies one past the seven days a cash reset zeroes (0 to 6), and 100 + d gives each day
    // its own value, so an off-by-one shows as a wrong number.
    for (int d = 0; d <= 7; ++d) Store(DayKey(d), 100 + d);
    // The lobby holds these beside the stored values, so they are set to match: 9000 seconds are
    // 02:30:00.
    lobby->timeText = "02:30:00";
    lobby->currentCash = 5000;
    lobby->currentLevel = 12;
  }
  // The engine:: qualifier is needed: inside the class a plain DayKey would find this member,
  // which hides the engine's function.
  static std::string DayKey(int daysAgo) { return engine::DayKey(engine::DateTime::Now().AddDays(-daysAgo)); }

  // Ticks the options by their boxes (top to bottom: statistics, level and points, cash) and answers.
  void Answer(bool statistics, bool level, bool cash, const char* answer) {
    Show(MainMenuCamera::kStageStatisticsReset);
    const bool ticks[3] = {statistics, level, cash};
    // A press toggles a box, so this relies on all three starting unticked. That holds between
    // cases because both YES and NO clear the flags; after the back key it would not.
    for (int i = 0; i < 3; ++i)
      if (ticks[i]) Press(All("styleCheckBox").at(i));
    harness.Frame();
    EXPECT_EQ(All("styleCheck").size(), static_cast<size_t>(statistics + level + cash)) << "a tick over each ticked box";
    lobby->alpha = 0;   // neither answer waits for the fade
    PressStyle(answer);
  }
};

TEST_F(StatisticsResetTest, EachOptionPutsBackItsOwnGroup) {
  struct Case { bool statistics, level, cash; } cases[] = {
      {false, false, false}, {true, false, false}, {false, true, false}, {false, false, true}, {true, true, true},
  };
  for (const Case& c : cases) {
    // The case before may have reset any group, so the seeds go back in and the old events go out;
    // the event checks below compare whole lists.
    SeasonedPlayer();
    analytics->events.clear();
    Answer(c.statistics, c.level, c.cash, "styleYes");
    const std::string what = std::string(c.statistics ? "statistics " : "") + (c.level ? "level " : "") + (c.cash ? "cash" : "");
    EXPECT_EQ(lobby->stage, MainMenuCamera::kStageStatistics) << what;
    EXPECT_FALSE(lobby->resetStats || lobby->resetLevel || lobby->resetCash) << what;

    for (const char* key : kZeroedStatistics) EXPECT_EQ(Stored(key), c.statistics ? 0 : 7) << what << key;
    EXPECT_EQ(Stored("TotalRound"), c.statistics ? 1 : 300) << what;
    EXPECT_EQ(Stored("TotalTime"), c.statistics ? 0 : 9000) << what;
    EXPECT_EQ(lobby->timeText, c.statistics ? "00:00:00" : "02:30:00") << what;
    // The hand and cash history keys are deleted, not zeroed; Hand30 is the last of its kind
    // seeded and CashDif0 the first.
    EXPECT_EQ(engine::PlayerPrefs::HasKey("Hand30"), !c.statistics) << what;
    EXPECT_EQ(engine::PlayerPrefs::HasKey("CashDif0"), !c.statistics) << what;
    EXPECT_EQ(Stored("deckCount"), c.statistics ? 6 : 2) << what;
    EXPECT_EQ(Stored("PenetrationPercentage"), c.statistics ? 70 : 40) << what;
    EXPECT_EQ(Stored("Commission"), c.statistics ? 500 : 275) << what;
    EXPECT_EQ(Stored("TotalWatchCount"), 7) << what << ": videos watched are no statistic";

    EXPECT_EQ(Stored("Cash"), c.cash ? 100 : 5000) << what;
    EXPECT_EQ(lobby->currentCash, c.cash ? 100 : 5000) << what;
    EXPECT_EQ(Stored(DayKey(0)), c.cash ? 0 : 100) << what;
    EXPECT_EQ(Stored(DayKey(6)), c.cash ? 0 : 106) << what;
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(DayKey(6))) << what << ": written, not deleted";
    EXPECT_EQ(Stored(DayKey(7)), 107) << what << ": older days are left alone";
    const Sent resetCash{{"Monetization Event", "Reset", 1}};
    EXPECT_EQ(SentEvents(*analytics, "Reset Cash"), c.cash ? resetCash : Sent{}) << what;

    EXPECT_EQ(Stored("Level"), c.level ? 1 : 12) << what;
    EXPECT_EQ(Stored("HighestLevel"), c.level ? 1 : 14) << what;
    EXPECT_EQ(Stored("Points"), c.level ? 0 : 40) << what;
    EXPECT_EQ(lobby->currentLevel, c.level ? 1 : 12) << what;

    // The cash report raises the best balance to the balance: after a statistics reset they are equal.
    EXPECT_EQ(Stored("HighestCash"), c.statistics ? Stored("Cash") : 90000) << what;
    // YES sends this report even with nothing ticked, and with the balance as it is after the
    // reset: 100 if cash was ticked, else 5000.
    EXPECT_EQ(SentEvents(*analytics, "Current Cash Amount"), (Sent{{"Cash", "Cash", Stored("Cash")}})) << what;
  }
}

TEST_F(StatisticsResetTest, NoChangesNothingAndUnticks) {
  analytics->events.clear();
  Answer(true, true, true, "styleNo");
  EXPECT_EQ(lobby->stage, MainMenuCamera::kStageStatistics);
  EXPECT_FALSE(lobby->resetStats || lobby->resetLevel || lobby->resetCash);
  EXPECT_EQ(Stored("TotalWin"), 7);
  EXPECT_EQ(Stored("Cash"), 5000);
  EXPECT_EQ(Stored("Level"), 12);
  // Unlike YES with no box ticked, NO does not even send the balance report.
  EXPECT_TRUE(analytics->events.empty());
}

TEST_F(StatisticsResetTest, ABoxTicksAndUnticks) {
  Show(MainMenuCamera::kStageStatisticsReset);
  Press(All("styleCheckBox").at(2));
  EXPECT_TRUE(lobby->resetCash);
  Press(All("styleCheckBox").at(2));
  EXPECT_FALSE(lobby->resetCash);
  EXPECT_NE(Text("What would you like to revert back to initial values?"), nullptr);
  EXPECT_NE(Text("Level and Points"), nullptr);
}

TEST_F(StatisticsResetTest, TheBackKeyLeavesTheTicksForTheNextVisitAndResetsNothing) {
  Show(MainMenuCamera::kStageStatisticsReset);
  Press(All("styleCheckBox").at(0));
  Press(All("styleCheckBox").at(2));
  harness.Frame();
  // The back key keeps the flags, where YES and NO clear them, so the same two ticks must reappear
  // on the next visit while the stored values stay as seeded.
  harness.Back();
  EXPECT_EQ(lobby->stage, MainMenuCamera::kStageStatistics);
  EXPECT_EQ(Stored("TotalWin"), 7);
  EXPECT_EQ(Stored("Cash"), 5000);
  Show(MainMenuCamera::kStageStatisticsReset);
  EXPECT_EQ(All("styleCheck").size(), 2u) << "the statistics and cash boxes are still ticked";
  EXPECT_TRUE(lobby->resetStats && !lobby->resetLevel && lobby->resetCash);
}
