// The daily bonus: when it is due, how large it is, its popup's two buttons and the tip of the day.
#include "table/money_text.h"
#include "tests/lobby/bonus_fixture.h"
#include "tests/lobby/sent_events.h"

namespace {

// Decides and shows the daily bonus under controlled dates, levels and languages, then checks
// stored preferences, lobby fields, sounds, analytics and drawn text. Some tests enter by a full
// scene load, which goes by the clock and the stored bonus day; others rerun just the start-up
// decision in a lobby already loaded, which is quick enough for long tables of cases. Both ways
// share the lobby object and the stored keys, so a case has to reset whatever the one before it
// left behind. A frame must be drawn after each change of state before the drawn items can be
// searched or pressed.
class DailyBonusTest : public BonusTest {
 protected:
  // GoogleTest builds fixtures without arguments, so the default here serves the plain tests,
  // while a derived fixture can hand in another screen size before the lobby exists.
  explicit DailyBonusTest(engine::Harness::Options options = {}) : BonusTest(options) {}

  // The decision of a scene start on this date for a player of this level and language.
  void DecideOn(engine::DateTime date, int language, int level) {
    // Needs a lobby already loaded, and draws nothing itself: run a frame before looking for text
    // or buttons. Everything the decision depends on is overwritten here, so cases can follow each
    // other in one scene without a reload.
    lobby->moment = date;
    lobby->language = language;
    lobby->currentLevel = level;
    // Cleared so that a bonus or popup left by the case before cannot pass for the result of this
    // one.
    lobby->bonus = 0;
    lobby->bonusTextOnScreen = false;
    // Day numbers run from 1 to 31, so a stored 0 matches no date and the bonus is due whatever
    // day the case before had recorded.
    SetInt(shell_keys::BonusDate, 0);
    // The kind of day is settled before the bonus, because the amount depends on it: at level 1 an
    // ordinary day pays 5000, a Friday 10000 and a special day 25000.
    lobby->CheckSpecialDay();
    lobby->DailyBonusAtStart();
    lobby->bonusTextOnScreen = lobby->bonus > 0;   // what the start-up does with the decision
  }
  // A fresh lobby visit at the clock's current time.
  void Visit() {
    // The stored bonus day is left alone, so whether the popup opens depends on it. Tests that
    // need the popup in every round set the key to 0 before calling this.
    LoadLobby();
    harness.Frames(2);
  }
  // Asks for both the drawn dismiss button and the lobby's flag: the flag alone would not prove
  // that anything reached the screen, and the button alone could come from a frame drawn before
  // the flag was cleared.
  bool PopupShown() { return Style("styleNo") != nullptr && lobby->bonusTextOnScreen; }

  // In every language, on an ordinary day, a Friday and a special day of a high level, the message keeps
  // off its box's frame, the box keeps below the landed chips and above the buttons, and the install tip
  // keeps both its lines on the screen inside its band.
  void ExpectTheTextsFitInEveryLanguage() {
    // Kept as a float in the layout's own units. The parameterless fixture and the tall one run
    // the same checks, so limits are derived from the height instead of being fixed pixel counts.
    const float H = static_cast<float>(harness.options().height);
    // The three days give the three kinds of text. Level 100 also makes the amount long: where 1
    // January is special it is 100 x 25000 = 2,500,000, seven digits to fit instead of four.
    const struct Day {
      engine::DateTime date;
      int level;
    } days[] = {{{2026, 3, 14}, 1}, {{2026, 3, 13}, 1}, {{2026, 1, 1}, 100}};
    LoadLobby();
    for (int language = 0; language < 8; ++language) {
      for (const Day& day : days) {
        SCOPED_TRACE("language " + std::to_string(language) + " on " + day.date.Format("yyyy-MM-dd"));
        DecideOn(day.date, language, day.level);
        // These fields are set after the decision and before the frame: the tip is forced on, the
        // fade is completed and the popup's clock is moved past the rain, so a single frame shows
        // the final layout.
        lobby->showInstallTip = true;
        lobby->alpha = 1;
        lobby->dailyBonusOnScreenTime = 5;   // every chip of the rain has landed
        harness.Frame();
        // Both the message and the install tip use this style, the message coming first. The count
        // is asserted before indexing; a failed ASSERT leaves this helper at once, so the
        // remaining languages and days are then not tried.
        const std::vector<const engine::DrawItem*> boxes = All("styleInsuranceBox");
        const engine::DrawItem* yes = Style("styleYes");
        ASSERT_EQ(boxes.size(), 2u);
        ASSERT_TRUE(yes && boxes[0]->textLayout && boxes[1]->textLayout);

        const engine::DrawItem& message = *boxes[0];
        const engine::Rect frame = message.rect;
        // On the 2400 high screen this is 0.005 x 2400 = 12 units, kept free on all four sides of
        // the message.
        const float margin = 0.005f * H;   // wider than the frame's gold edge
        EXPECT_GE(message.textOrigin.x, frame.x + margin) << message.plainText;
        EXPECT_LE(message.textOrigin.x + message.textLayout->width, frame.xMax() - margin) << message.plainText;
        EXPECT_GE(message.textOrigin.y, frame.y + margin) << message.plainText;
        // Measured to the last line with content rather than by the layout's height, so empty
        // lines at the end of a text do not count as an overflow.
        EXPECT_LE(TextBottom(message), frame.yMax() - margin) << message.plainText;
        EXPECT_LE(frame.yMax(), yes->rect.y) << message.plainText;
        // Without this the loop below could pass simply because no chip was drawn.
        ASSERT_FALSE(All("styleRedChip").empty());
        for (const char* chip : {"styleRedChip", "styleBlueChip", "styleGreenChip"})
          for (const engine::DrawItem* landed : All(chip))
            EXPECT_GE(message.screenRect.y, landed->screenRect.yMax()) << chip << " over " << message.plainText;

        const engine::DrawItem& tip = *boxes[1];
        const engine::DrawItem* band = Style("styleWhite");
        ASSERT_NE(band, nullptr);
        // Top and bottom are checked against different limits: the text may not start above the
        // band, and its last visible line has to end before the screen does.
        EXPECT_GE(tip.textOrigin.y, band->rect.y) << tip.plainText;
        EXPECT_LE(TextBottom(tip), H) << tip.plainText;
      }
    }
  }
  // Where the last line that shows something ends (a trailing gap of empty lines shows nothing).
  static float TextBottom(const engine::DrawItem& item) {
    // Starts at the top of the text, which is also the answer when every line is empty. Otherwise
    // the last line with runs wins: with an origin at 100 and that line at y 40 with height 20,
    // the result is 160, whatever empty lines follow.
    float bottom = item.textOrigin.y;
    for (const engine::TextLine& line : item.textLayout->lines)
      if (!line.runs.empty()) bottom = item.textOrigin.y + line.y + line.height;
    return bottom;
  }
  // Returns an empty list when nothing of the style was drawn, so callers check for that before
  // they index or rely on a loop over it.
  static std::vector<const engine::DrawItem*> All(const std::string& style) { return engine::GUI::FindAllByStyle(style); }
};

class DailyBonusTallScreenTest : public DailyBonusTest {
 protected:
  // The greater height scales up every limit derived from it, while the width gives the texts no
  // matching extra room.
  DailyBonusTallScreenTest() : DailyBonusTest({1080, 2400}) {}
};

// The amount is the level times a day rate of 5000, 10000 or 25000: level 7 on an ordinary day
// gives 35000, level 3 on a Friday 30000. Special beats Friday, and the Friday flag then stays
// false, as the two Christmas rows show for the same date in two languages.
TEST_F(DailyBonusTest, TheAmountFollowsLevelFridaysAndTheSpecialDaysOfTheLanguage) {
  struct Case {
    engine::DateTime date;
    int language, level, bonus;
    bool special, friday;
  };
  const Case cases[] = {
      {{2026, 3, 14}, 1, 1, 5000, false, false},         // an ordinary Saturday
      {{2026, 3, 14}, 1, 7, 35000, false, false},
      {{2026, 3, 13}, 1, 3, 30000, false, true},         // a Friday
      {{2026, 12, 25}, 1, 100, 2500000, true, false},    // Christmas on a Friday pays the special amount
      {{2026, 12, 25}, 0, 1, 10000, false, true},        // not a special day in Turkish: a Friday
      {{2026, 4, 23}, 1, 1, 5000, false, false},         // a Turkish special day only
      {{2026, 4, 23}, 0, 2, 50000, true, false},
      {{2026, 4, 23}, 9, 1, 25000, true, false},         // a language outside the tables counts as Turkish
      {{2026, 1, 1}, 7, 2, 50000, true, false},
      {{2026, 7, 4}, 2, 1, 5000, false, false},          // English only
      {{2026, 10, 31}, 3, 1, 25000, true, false},
  };
  LoadLobby();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date.Format("yyyy-MM-dd") + " language " + std::to_string(c.language) + " level " +
                 std::to_string(c.level));
    DecideOn(c.date, c.language, c.level);
    EXPECT_EQ(lobby->bonus, c.bonus);
    EXPECT_EQ(lobby->specialDay, c.special);
    EXPECT_EQ(lobby->friday, c.friday);
    // The day of the month is what gets recorded, without month or year.
    EXPECT_EQ(Int(shell_keys::BonusDate), c.date.day);
  }
}

// Follows one stored day number through four visits. The first records 14, the second finds 14 and
// pays nothing, the third finds 14 on the 15th and pays, and the last finds 15 on another 15th and
// stays quiet. The visits build on each other, so their order matters.
TEST_F(DailyBonusTest, TheFirstVisitOfANewDayShowsThePopupAndLaterVisitsThatDayDoNot) {
  LoadLobby();   // 14 March, no bonus taken yet
  harness.Frames(2);
  EXPECT_TRUE(PopupShown());
  EXPECT_NE(Text("Level 1 Daily Bonus Has Arrived!"), nullptr);
  EXPECT_EQ(Int(shell_keys::BonusDate), 14);

  Visit();   // the same day
  EXPECT_FALSE(PopupShown());
  EXPECT_EQ(lobby->bonus, 0);

  harness.clock().Advance(24 * 3600.0);   // the next day
  Visit();
  EXPECT_TRUE(PopupShown());
  EXPECT_EQ(Int(shell_keys::BonusDate), 15);

  harness.clock().SetDate({2026, 4, 15, 12, 0, 0});   // the same day number a month later pays nothing
  Visit();
  EXPECT_FALSE(PopupShown());
}

// Searching backwards from position 0 can match only at the very start of the text, so a result of
// 0 means that the greeting opens the message.
TEST_F(DailyBonusTest, TheFridayAndSpecialDayTextsPutTheirGreetingFirst) {
  LoadLobby();
  DecideOn({2026, 3, 13}, 1, 1);
  harness.Frames(2);
  const engine::DrawItem* text = Text("Friday Bonus Has Arrived!");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->plainText.rfind("It's Friday!", 0), 0u) << text->plainText;

  // This Christmas is itself a Friday, which is why the test also makes sure that no word of the
  // Friday text slips in.
  DecideOn({2026, 12, 25}, 1, 1);
  harness.Frames(2);
  text = Text("Special Bonus Has Arrived!");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->plainText.rfind("Merry Christmas!", 0), 0u) << text->plainText;
  EXPECT_EQ(text->plainText.find("Friday"), std::string::npos);
}

TEST_F(DailyBonusTest, TheTextsKeepInsideTheirRoomInEveryLanguage) { ExpectTheTextsFitInEveryLanguage(); }

TEST_F(DailyBonusTallScreenTest, TheTextsKeepInsideTheirRoomInEveryLanguage) { ExpectTheTextsFitInEveryLanguage(); }

// Booked earnings and the change in balance can differ. From 101 chips the player ends at 5101
// with 5000 booked; from 2147483000 only 647 chips fit below the limit, yet the full 5000 is
// booked; a replaced balance books 0.
TEST_F(DailyBonusTest, CollectAddsTheBonusOrReplacesANearlyEmptyBalance) {
  struct Case {
    int cash, expectedCash, expectedEarnings;
  };
  const Case cases[] = {
      {100, 5000, 0},       // 100 chips or less: the bonus replaces the balance and books nothing
      {0, 5000, 0},
      {101, 5101, 5000},
      {2147483000, 2147483647, 5000},   // held at the 32-bit limit
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("cash " + std::to_string(c.cash));
    SetInt(shell_keys::BonusDate, 0);
    SetInt(shell_keys::Cash, c.cash);
    // Today's earnings add up under one key. Without deleting it the last row would read 10000,
    // its own 5000 on top of the 5000 booked for the row before.
    engine::PlayerPrefs::DeleteKey(Today());
    Visit();
    ASSERT_TRUE(PopupShown());
    PressStyle("styleYes");
    EXPECT_FALSE(lobby->bonusTextOnScreen);
    EXPECT_EQ(Int(shell_keys::Cash), c.expectedCash);
    // The lobby's own copy of the balance has to follow the stored one, or the screen would show
    // an old amount.
    EXPECT_EQ(lobby->currentCash, c.expectedCash);
    EXPECT_EQ(Int(Today().c_str()), c.expectedEarnings);
  }
}

// Only a balance below 100 is raised, and just up to 100: 99 gains one chip, while 100 and 5000
// stay as they are. The gift is not booked as earnings, so today's figure reads 0 in every row.
TEST_F(DailyBonusTest, DismissForfeitsTheBonusAndTopsUpAnEmptyBalanceTo100) {
  struct Case {
    int cash, expectedCash;
  };
  const Case cases[] = {{0, 100}, {99, 100}, {100, 100}, {5000, 5000}};
  for (const Case& c : cases) {
    SCOPED_TRACE("cash " + std::to_string(c.cash));
    SetInt(shell_keys::BonusDate, 0);
    SetInt(shell_keys::Cash, c.cash);
    Visit();
    ASSERT_TRUE(PopupShown());
    PressStyle("styleNo");
    EXPECT_FALSE(lobby->bonusTextOnScreen);
    EXPECT_EQ(Int(shell_keys::Cash), c.expectedCash);
    EXPECT_EQ(Int(Today().c_str()), 0);
  }
}

TEST_F(DailyBonusTest, EachLanguageCaptionsItsButtonsUnderThem) {
  const struct {
    int language;
    const char *collect, *dismiss;
  } cases[] = {
      {0, "TOPLA", "REDDET"},        {1, "COLLECT", "DISMISS"},     {2, "RECLAMAR", "IGNORAR"},
      {3, "RECOLHER", "IGNORAR"},    {4, "RÉCUPÉRER", "ANNULER"},   {5, "ПРИНЯТЬ", "ОТКЛОНИТЬ"},
      {6, "收集奖励", "忽略\u200F"}, {7, "受け取る", "無視する"},
  };
  // One load serves all the languages, since the decision is rerun for each of them and a single
  // frame redraws the captions.
  LoadLobby();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    DecideOn({2026, 3, 14}, c.language, 1);
    harness.Frame();
    const struct {
      const char *caption, *button;
    } pairs[] = {{c.collect, "styleYes"}, {c.dismiss, "styleNo"}};
    for (const auto& p : pairs) {
      const engine::DrawItem* caption = Exact(p.caption);
      const engine::DrawItem* button = Style(p.button);
      ASSERT_TRUE(caption && button) << p.caption;
      // Caption and button are compared by their screen rectangles. The centres may differ by 1
      // unit sideways, and the middle of the caption has to lie below the button's lower edge.
      const engine::Rect under = button->screenRect;
      EXPECT_NEAR(caption->screenRect.center().x, under.center().x, 1) << p.caption;
      EXPECT_GT(caption->screenRect.center().y, under.yMax()) << p.caption;
    }
  }
}

// Three kinds of day for the same level. The expected piece is put together from the formatted
// amount, the gap, the money sign and the suffix, so a missing or doubled space fails the search.
TEST_F(DailyBonusTest, TurkishPutsTheSignAfterTheAmountSpacedExceptOnSpecialDays) {
  const struct {
    engine::DateTime date;
    const char* gap;   // between the amount and the money sign
    int bonus;
  } cases[] = {{{2026, 4, 23}, "", 25000}, {{2026, 3, 13}, " ", 10000}, {{2026, 3, 14}, " ", 5000}};
  LoadLobby();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.date.Format("yyyy-MM-dd"));
    DecideOn(c.date, 0, 1);
    harness.Frame();
    const engine::DrawItem* text = Text("'lik");
    ASSERT_NE(text, nullptr);
    const std::string amount = money::FormatNumber(c.bonus, 0) + c.gap + money::MoneyUnit(0) + "'lik";
    EXPECT_NE(text->plainText.find(amount), std::string::npos) << text->plainText;
    EXPECT_EQ(text->plainText.find('$'), std::string::npos) << text->plainText;
  }
}

TEST_F(DailyBonusTest, CollectRingsTheTillWithoutAClickAndDismissClicks) {
  const struct {
    const char* press;
    bool till, click;
  } cases[] = {{"styleYes", true, false}, {"styleNo", false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.press);
    SetInt(shell_keys::BonusDate, 0);
    Visit();
    ASSERT_TRUE(PopupShown());
    // Silences any click still sounding, so that a playing click sound afterwards can come only
    // from the press under test.
    lobby->buttonSound->Stop();
    PressStyle(c.press);
    EXPECT_EQ(lobby->chachingSound->isPlaying(), c.till);
    EXPECT_EQ(lobby->buttonSound->isPlaying(), c.click);
  }
}

// Tips run from 0 to 16 and then start over: a stored 15 becomes 16, and 16 becomes 0. A stored -1
// leads to the first tip. The out-of-range 40 is taken as 0 before the step, which is why it ends
// at 1.
TEST_F(DailyBonusTest, TheTipOfTheDayMovesOnOncePerBonusDay) {
  struct Case {
    int stored, next;
  };
  const Case cases[] = {{-1, 0}, {0, 1}, {15, 16}, {16, 0}, {40, 1}};   // 40 is out of range: read as tip 0
  LoadLobby();
  for (const Case& c : cases) {
    SCOPED_TRACE("stored " + std::to_string(c.stored));
    SetInt(shell_keys::TipOfTheDay, c.stored);
    DecideOn({2026, 3, 14}, 1, 1);
    EXPECT_EQ(Int(shell_keys::TipOfTheDay), c.next);
  }
  SetInt(shell_keys::TipOfTheDay, 3);
  // Called directly, because the helper would reset the stored day and make the bonus due again.
  lobby->DailyBonusAtStart();   // the same day again: no bonus, the tip stays
  EXPECT_EQ(Int(shell_keys::TipOfTheDay), 3);
}

TEST_F(DailyBonusTest, RemindersAreRenewedOnABonusDayUnlessSwitchedOff) {
  LoadLobby();
  ASSERT_TRUE(lobby->bonusTextOnScreen);
  // Looks a reminder up by its id among those pending; an empty list gives false.
  auto scheduled = [&](const std::string& id) {
    for (const auto& n : notifications->pending)
      if (n.id == id) return true;
    return false;
  };
  EXPECT_TRUE(scheduled("day1"));
  // Emptied after the first check, since the reminder from the scene load would otherwise still be
  // found and hide whether the second decision scheduled one.
  notifications->pending.clear();
  SetInt(shell_keys::NotificationsDisabled, 1);
  DecideOn({2026, 3, 15}, 1, 1);
  EXPECT_EQ(lobby->bonus, 5000);   // granted all the same
  EXPECT_FALSE(scheduled("day1"));
}

// The bonus is decided for one game first and multiplied later: 5000 with three games becomes
// 15000, and collecting turns 1000 chips into 16000. The order is needed, because the count of
// available games must still be absent when the lobby loads.
TEST_F(DailyBonusTest, GamesFoundWhileThePopupWaitsMultiplyTheBonusItPays) {
  engine::Settings::Set("installed_apps", "com.halvorn.tallowin com.quenbygames.wrenfield");
  SetInt(lobby_keys::TallowinInstalled, 1);
  SetInt(lobby_keys::WrenfieldInstalled, 1);
  SetInt(shell_keys::Cash, 1000);
  LoadLobby();   // "AvailableGameCount" not stored yet: no app is looked for
  ASSERT_EQ(lobby->bonus, 5000);
  SetInt(shell_keys::AvailableGameCount, 3);
  lobby->gameObject()->SendMessage(shell_names::CheckGamesMessage);
  EXPECT_EQ(DataScript::gameCount, 3);
  EXPECT_EQ(lobby->bonus, 15000);
  harness.Frames(2);
  // Proves that the waiting popup is redrawn with the raised amount and does not keep the text of
  // its first frame.
  EXPECT_NE(Text(money::FormatNumber(15000, 1)), nullptr);
  PressStyle("styleYes");
  EXPECT_EQ(Int(shell_keys::Cash), 16000);
}

TEST_F(DailyBonusTest, TheInstallTipBarOpensTheOtherGamesPageOrRaisesTheNoConnectionBanner) {
  engine::Settings::Set("asset.otherGamesLink.android", "https://games.example.com/maker");
  LoadLobby();
  lobby->showInstallTip = true;
  lobby->alpha = 1;
  harness.Frames(2);
  const engine::DrawItem* bar = Style("styleWhite");
  ASSERT_NE(bar, nullptr);
  EXPECT_NE(Text("by downloading our other games."), nullptr);
  Press(bar);
  // Offline the press opens nothing and starts the banner's timer instead. The second press goes
  // the other way only because the connection was switched on in between.
  EXPECT_TRUE(opened.empty());
  EXPECT_GT(lobby->noConnectionTimer, 2.5f);
  Online();
  Press(Style("styleWhite"));
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], "https://games.example.com/maker");
  // Two equal events are expected for the two presses, so the attempt made offline is reported as
  // well.
  EXPECT_EQ(SentEvents(*analytics, "Download Other App"), (Sent(2, {"Monetization Event", "Main Menu Bonus", 1})));
  EXPECT_TRUE(lobby->bonusTextOnScreen);   // the bar leaves the popup up
}

TEST_F(DailyBonusTest, TheTipBarPressedOfflineShowsTheNoConnectionBannerOverThePopup) {
  LoadLobby();
  lobby->showInstallTip = true;
  lobby->alpha = 1;
  harness.Frames(2);
  ASSERT_TRUE(lobby->bonusTextOnScreen);
  // Checked before the press, so that the banner found later is known to be its result.
  EXPECT_EQ(Text("Check your Internet connection!"), nullptr);
  Press(Style("styleWhite"));
  // Half a second lets the banner come into view while its timer, above 2.5 after such a press, is
  // still running.
  harness.Run(0.5f);
  EXPECT_TRUE(lobby->bonusTextOnScreen);
  EXPECT_NE(Text("Check your Internet connection!"), nullptr);
}

}  // namespace
