// The one bonus credit, its popup and the video bonus, driven through the lobby scene.
#include <climits>

#include "table/money.h"
#include "table/money_text.h"
#include "tests/lobby/bonus_fixture.h"
#include "tests/lobby/sent_events.h"

namespace {

// Credits bonuses through the lobby and checks what each credit changes: the stored balance,
// today's earnings, the analytics events, the sounds and the popup. A credit takes effect at once
// in the preferences and the lobby's fields, while the text, the ding and the falling chips need
// later frames, so tests run frames between the two kinds of check. Tests either call the credit
// directly or go through the end of a video. The lobby is loaded before each test with the daily
// bonus already marked as taken, so its popup does not cover the one under test.
class EarnedBonusTest : public BonusTest {
 protected:
  // The default options serve the plain fixture; the tall one passes its own size through here,
  // ahead of the scene load in SetUp.
  explicit EarnedBonusTest(engine::Harness::Options options = {}) : BonusTest(options) {}
  void SetUp() override {
    // Must come before the load, since the lobby decides on the daily bonus as it starts. With
    // today's number stored, nothing is due.
    SetInt(shell_keys::BonusDate, engine::DateTime::Now().day);   // no daily bonus in the way
    LoadLobby();
  }

  // In every language the message lies inside its box, clear of the gold frame, and above the OK button.
  void ExpectTheMessageFitsInEveryLanguage() {
    // On the 2400 high screen the frame allowance is 0.004 x 2400 = 9.6 units; it is taken once at
    // the top and bottom and twice off the width.
    const float H = static_cast<float>(harness.options().height), frame = 0.004f * H;
    for (int language = 0; language < 8; ++language) {
      SCOPED_TRACE(language);
      lobby->language = language;
      // The popup's state is written directly instead of through a credit, so the same long
      // numbers appear in every language and nothing is added to the balance. Full alpha skips the
      // fade, and one frame is then enough.
      lobby->earnedBonusAmount = 1250000;
      lobby->currentCash = 987654321;
      lobby->earnedBonus = true;
      lobby->alphaEarnedBonus = 1;
      harness.Frame();
      // 987654321 is shortened to 987.7M in the text of every language, which makes the balance a
      // search key that needs no translation.
      const engine::DrawItem* message = Text("987.7M");
      const engine::DrawItem* ok = engine::GUI::FindByStyle("styleYes");
      ASSERT_TRUE(message && message->textLayout && ok);
      const engine::Rect box = message->rect;
      EXPECT_GE(message->textOrigin.y, box.y + frame);
      EXPECT_LE(message->textOrigin.y + message->textLayout->height, box.yMax() - frame);
      EXPECT_LE(message->textLayout->width, box.width - 2 * frame);
      EXPECT_LE(box.yMax(), ok->rect.y);
    }
  }
};

class EarnedBonusTallScreenTest : public EarnedBonusTest {
 protected:
  EarnedBonusTallScreenTest() : EarnedBonusTest({1080, 2400}) {}
};

// The credit is base x level x 10 x games, without the last factor for the install reward: 10000 x
// 3 x 10 = 300000, where a spin of the same base pays 600000 with two games. The top row comes to
// 20,000,000,000, far above the 32-bit limit, so the product has to be held before it is stored as
// an int.
TEST_F(EarnedBonusTest, CreditsBaseTimesLevelFactorAndGamesCountExceptTheInstallReward) {
  using Bonus = MainMenuCamera::Bonus;
  struct Case {
    Bonus bonus;
    int level, gameCount, base, expected;
  };
  const Case cases[] = {
      {Bonus::Video, 3, 2, 500, 30000},        // the video bonus: 500 x 3 x 10 x 2
      {Bonus::Install, 3, 2, 10000, 300000},   // the install reward ignores the games count
      {Bonus::Spin, 3, 2, 40, 2400},           // a spin of four ticks
      {Bonus::Spin, 3, 2, 10000, 600000},      // a spin of 1000 ticks is a spin, whatever its amount
      {Bonus::Video, 1, 1, 500, 5000},
      {Bonus::Install, 1, 4, 10000, 100000},
      {Bonus::Video, 100, 4, 500, 2000000},
      {Bonus::Spin, 100, 3, 10, 30000},
      {Bonus::Video, 1000000, 4, 500, INT_MAX},   // held at the 32-bit limit instead of wrapping
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + ", games " + std::to_string(c.gameCount) + ", base " +
                 std::to_string(c.base));
    // Only the stored balance is put back, not the lobby's copy. The expected sums therefore also
    // show that a credit starts from the stored value.
    SetInt(shell_keys::Cash, 1000);
    lobby->currentLevel = c.level;
    DataScript::gameCount = c.gameCount;
    lobby->GiveBonus(c.bonus, c.base);
    // The saturating add is needed in the expectation too: 1000 plus a credit already at INT_MAX
    // would overflow an int.
    EXPECT_EQ(Int(shell_keys::Cash), money::Add(1000, c.expected));
    EXPECT_EQ(lobby->earnedBonusAmount, c.expected);
    EXPECT_EQ(lobby->currentCash, Int(shell_keys::Cash));
    EXPECT_TRUE(lobby->earnedBonus);
  }
}

// Here the credit itself is small and it is the sum that would overflow: there is room for just 10
// more chips.
TEST_F(EarnedBonusTest, ABalanceNearTheLimitStaysAtTheLimit) {
  SetInt(shell_keys::Cash, INT_MAX - 10);
  lobby->GiveBonus(MainMenuCamera::Bonus::Video, 500);
  EXPECT_EQ(Int(shell_keys::Cash), INT_MAX);
}

TEST_F(EarnedBonusTest, TwoCreditsInOneFrameAddUpAndThePopupShowsTheSecondWithTheFinalBalance) {
  lobby->currentLevel = 2;
  DataScript::gameCount = 1;
  // Taken as a baseline, so the reports of the two credits can be found behind those the start-up
  // sent.
  const size_t reportsAtStart = SentEvents(*analytics, "Current Cash Amount").size();   // the start-up reports once
  lobby->GiveBonus(MainMenuCamera::Bonus::Install, 10000);   // an install reward: 200,000 chips at this level
  lobby->GiveBonus(MainMenuCamera::Bonus::Spin, 10);         // a spin bonus: 200 chips at this level
  // At level 2 with one game the credits are 10000 x 2 x 10 = 200000 and 10 x 2 x 10 = 200; with
  // the 1000 chips from the start that makes 201200.
  EXPECT_EQ(Int(shell_keys::Cash), 1000 + 200000 + 200);
  EXPECT_EQ(Int(Today().c_str()), 200000 + 200);   // both booked on today's earnings
  EXPECT_EQ(SentEvents(*analytics, "Earned Bonus Amount"),
            (Sent{{"Monetization Event", "Bonus", 200000}, {"Monetization Event", "Bonus", 200}}));
  const Sent reports = SentEvents(*analytics, "Current Cash Amount");
  // Asserted rather than expected, because the next lines index up to the second new report.
  ASSERT_EQ(reports.size(), reportsAtStart + 2) << "one cash report per credit";
  EXPECT_EQ(reports[reportsAtStart], (SentEvent{"Cash", "Cash", 1000 + 200000}));
  EXPECT_EQ(reports[reportsAtStart + 1], (SentEvent{"Cash", "Cash", 1000 + 200000 + 200}));
  // A sound without a clip could make the silence checked next meaningless, so the clip is
  // confirmed first.
  ASSERT_TRUE(lobby->dingSound->clip && !lobby->dingSound->clip->empty());
  EXPECT_FALSE(lobby->dingSound->isPlaying());    // the ding waits for the next frame's routines
  harness.Frames(2);
  EXPECT_TRUE(lobby->dingSound->isPlaying());
  const engine::DrawItem* text = Text("You earned");
  ASSERT_NE(text, nullptr);
  // There is one popup for both credits. It shows the latest amount, 200, but the balance after
  // both, so the first credit is visible only in the total.
  EXPECT_NE(text->plainText.find("$" + money::FormatNumber(200, lobby->language) + "!"), std::string::npos) << text->plainText;
  EXPECT_NE(text->plainText.find("Balance: $" + money::FormatNumber(201200, lobby->language)), std::string::npos) << text->plainText;
}

TEST_F(EarnedBonusTest, OkClosesThePopupOnItsFirstPassBeforeItHasFadedIn) {
  lobby->GiveBonus(MainMenuCamera::Bonus::Video, 500);
  harness.Frame();
  // Confirms that the popup is still fading in, otherwise the press would not test an early one.
  ASSERT_LT(lobby->alphaEarnedBonus, 0.5f);
  // Set high on purpose: the low value expected after the press can then only come from a restart
  // of the fade.
  lobby->alpha = 1.2f;   // the screen underneath had faded in
  PressStyle("styleYes");
  EXPECT_FALSE(lobby->earnedBonus);
  EXPECT_EQ(lobby->alphaEarnedBonus, 0);
  EXPECT_LT(lobby->alpha, 0.2f) << "the screen underneath fades in again";
  EXPECT_TRUE(lobby->chachingSound->isPlaying());
  EXPECT_EQ(Text("You earned"), nullptr);
}

// The clock starts at 0.5 and gains 1.5 in a second, so it stands near 2 after the first run. A
// second credit lets it go on; a popup in front puts it back to 0.5.
TEST_F(EarnedBonusTest, TheChipsFallWhileThePopupIsOnTopAndACreditMeanwhileKeepsTheirClock) {
  lobby->GiveBonus(MainMenuCamera::Bonus::Video, 500);
  harness.Run(1);
  const float clock = lobby->bonusOnScreenTime;
  EXPECT_NEAR(clock, 0.5f + 1.5f, 0.05f);
  lobby->GiveBonus(MainMenuCamera::Bonus::Video, 500);
  harness.Frame();
  EXPECT_GT(lobby->bonusOnScreenTime, clock);   // the chips do not fall again
  lobby->gdprOnScreen = true;                    // an earlier popup covers it: the clock is held
  harness.Frame();
  EXPECT_EQ(lobby->bonusOnScreenTime, 0.5f);
}

// Each row raises one other popup together with the earned bonus. If that popup comes earlier in
// the chain, the clock stays at 0.5 and no chip of the earned bonus is drawn or landed; the
// fairness note comes later and holds nothing up. A popup added to the chain needs a row here.
TEST_F(EarnedBonusTest, TheRainAndSunburstWaitBehindEveryEarlierPopupOfTheChain) {
  struct Row {
    const char* name;
    bool MainMenuCamera::*flag;
    bool waits;
  };
  const Row rows[] = {
      {"consent", &MainMenuCamera::gdprOnScreen, true},
      {"Wrenfield invitation", &MainMenuCamera::showWrenfieldScreen, true},
      {"Tallowin invitation", &MainMenuCamera::showTallowinScreen, true},
      {"daily bonus", &MainMenuCamera::bonusTextOnScreen, true},
      {"rating prompt", &MainMenuCamera::rateOnScreen, true},
      {"fairness note, drawn after the earned bonus", &MainMenuCamera::disclaimer2OnScreen, false},
  };
  // The chips of the rains drawn (the daily popup rains five of its own).
  const auto rainChips = [] {
    // Counts drawn chips of all three colours without telling which popup they belong to, so the
    // caller has to add the daily popup's own five.
    size_t n = 0;
    for (const char* chip : {"styleRedChip", "styleBlueChip", "styleGreenChip"}) n += engine::GUI::FindAllByStyle(chip).size();
    return n;
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Closes the popup of the row before and draws a frame without it, so that the new credit
    // starts its clock afresh instead of carrying on.
    lobby->earnedBonus = false;
    harness.Frame();
    lobby->GiveBonus(MainMenuCamera::Bonus::Video, 500);
    lobby->*row.flag = true;
    harness.Run(1.5f);   // long enough for every chip to land and the sunburst to show
    // An exact comparison works here because a waiting clock is set to 0.5 and not counted up to
    // it.
    EXPECT_EQ(lobby->bonusOnScreenTime == 0.5f, row.waits) << lobby->bonusOnScreenTime;
    // With the daily popup in front 5 + 0 chips are expected, with another earlier one 0, and with
    // the fairness note 0 + 5.
    const size_t daily = row.flag == &MainMenuCamera::bonusTextOnScreen ? 5 : 0;
    EXPECT_EQ(rainChips(), daily + (row.waits ? 0 : 5));
    bool landed = false;
    // True as soon as one chip has played its landing sound.
    for (bool played : lobby->chipSound) landed = landed || played;
    EXPECT_EQ(landed, !row.waits) << "no chip lands unseen";
    // With the covering popup gone the rain must begin without a new credit; half a second is
    // enough for the clock to leave 0.5 and all five chips to be drawn.
    lobby->*row.flag = false;
    harness.Run(0.5f);
    EXPECT_GT(lobby->bonusOnScreenTime, 0.5f) << "the rain starts once the earned bonus is on top";
    EXPECT_EQ(rainChips(), 5u);
    const engine::DrawItem* sunburst = Style("sunburstStyle");
    ASSERT_NE(sunburst, nullptr);
  }
}

// The video pays 500 x 10 = 5000 here, and the 1000 chips from the start make a balance of 6000.
// Both searches include the space before the sign and the words around it, so its place is checked
// and not just its presence.
TEST_F(EarnedBonusTest, TurkishWritesTheLiraSignAfterBothNumbersAndNoDollar) {
  lobby->language = lang::Turkish;
  lobby->GiveBonus(MainMenuCamera::Bonus::Video, 500);
  harness.Frames(2);
  const engine::DrawItem* text = Text("kazandın");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->plainText.find('$'), std::string::npos) << text->plainText;
  EXPECT_NE(text->plainText.find(money::FormatNumber(5000, lobby->language) + " ₺ kazandın"), std::string::npos) << text->plainText;
  EXPECT_NE(text->plainText.find("Bakiye: " + money::FormatNumber(6000, lobby->language) + " ₺"), std::string::npos) << text->plainText;
}

TEST_F(EarnedBonusTest, TheEnglishAndSpanishTextsPutTheDollarBeforeBothNumbers) {
  const struct {
    int language;
    const char *head, *middle;   // before the amount and before the balance
  } cases[] = {
      {1, "Congrats!\n\nYou earned $", "!\nBalance: $"},
      {2, "¡Felicidades!\nTe ganaste $", ".\nTu Saldo: $"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    // Put back for each language; otherwise the second balance would be 11000 instead of 6000.
    SetInt(shell_keys::Cash, 1000);
    lobby->language = c.language;
    lobby->GiveBonus(MainMenuCamera::Bonus::Video, 500);
    harness.Frames(2);
    const std::string expected =
        c.head + money::FormatNumber(5000, c.language) + c.middle + money::FormatNumber(6000, c.language);
    // The whole text is compared, line breaks included, so a stray sign or a changed gap anywhere
    // fails.
    EXPECT_NE(Exact(expected), nullptr) << expected;
  }
}

TEST_F(EarnedBonusTest, AFinishedVideoCountsTheWatchPaysTheVideoBonusAndReportsBacker) {
  games->signedIn = true;
  lobby->currentLevel = 2;
  // Fixed beforehand because the name of the watch event contains it, next to the number of videos
  // watched so far.
  lobby->timeText = "01:02:03";
  // Goes by message name, as the end of a video reaches the lobby object, so the name and its bool
  // argument are tested along with the handler.
  lobby->gameObject()->SendMessage(shell_names::OnVideoFinishedMessage, true);
  EXPECT_EQ(Int(keys::TotalWatchCount), 1);
  EXPECT_EQ(SentEvents(*analytics, "Ad Watched / Game Time: 1 / 01:02:03"),
            (Sent{{"Monetization Event", "Ad View : HeyZap", 1}}));
  EXPECT_EQ(SentEvents(*analytics, "Earned Bonus Amount"),
            (Sent{{"Monetization Event", "Bonus", 500 * 2 * 10}}));
  // At level 2 the video pays 500 x 2 x 10 = 10000, which leaves 11000 chips.
  EXPECT_EQ(Int(shell_keys::Cash), 1000 + 500 * 2 * 10);
  EXPECT_EQ(Int(shell_keys::WatchedAd), 1);
  // Guards the call to back() below, which is undefined on an empty list.
  ASSERT_FALSE(games->reports.empty());
  EXPECT_EQ(games->reports.back().name, "backer");
  EXPECT_TRUE(lobby->earnedBonus);
}

// False means the video was not shown: the balance, the watch count and the popup all have to stay
// untouched.
TEST_F(EarnedBonusTest, AVideoThatWasNotShownPaysNothing) {
  lobby->OnVideoFinished(false);
  EXPECT_EQ(Int(shell_keys::Cash), 1000);
  EXPECT_EQ(Int(keys::TotalWatchCount), 0);
  EXPECT_FALSE(lobby->earnedBonus);
}

TEST_F(EarnedBonusTest, TheMessageKeepsOffTheFrameAndAboveOkInEveryLanguage) { ExpectTheMessageFitsInEveryLanguage(); }

// The same checks on the tall screen, where the limits grow with the height but the lines have no
// matching extra width.
TEST_F(EarnedBonusTallScreenTest, TheMessageKeepsOffTheFrameAndAboveOkInEveryLanguage) {
  ExpectTheMessageFitsInEveryLanguage();
}

}  // namespace
