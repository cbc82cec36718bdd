// The table's start-up: stored rules out of range, defaults of absent keys, the level cap, the layout
// sizes, the language's texts and the cash label's size.
#include <climits>

#include "engine/culture/culture.h"
#include "engine/loop/loop.h"

#include "tests/table/table_fixture.h"

using StartupTest = TableTest;

TEST_F(StartupTest, StoredRulesOutOfRangeReadAsDefaultsWithOneLogLine) {
  // A rejected value is replaced only in the running table: the store keeps it and one line is
  // logged. A 0 for the decks or the penetration counts as unset instead, so the default is stored
  // without a log line. Being within the limits is not enough for the penetration, as 75 is
  // refused while 20 passes.
  struct Case {
    const char* key;
    int stored;
    int expected;        // the value the table uses
    int storedAfter;     // the stored value after the start-up
    bool logged;
  } cases[] = {
      {keys::DeckCount, 3, 6, 3, true},
      {keys::DeckCount, -8, 6, -8, true},
      {keys::DeckCount, 0, 6, 6, false},   // absent or 0: the default is stored
      {keys::DeckCount, 8, 8, 8, false},
      {keys::PenetrationPercentage, 75, 70, 75, true},
      {keys::PenetrationPercentage, 110, 70, 110, true},
      {keys::PenetrationPercentage, 10, 70, 10, true},
      {keys::PenetrationPercentage, 0, 70, 70, false},
      {keys::PenetrationPercentage, 20, 20, 20, false},
      {keys::Commission, 450, 500, 450, true},
      {keys::Commission, 275, 275, 275, false},
      {keys::Language, 9, 1, 9, true},
      {keys::Language, -1, 1, -1, true},
      {keys::Cash, -500, 0, -500, true},   // a negative balance would never count as bankrupt
      {keys::Cash, 0, 0, 0, false},
  };
  for (auto& c : cases) {
    int lines = 0;
    engine::SetLogSink([&](engine::LogLevel, const std::string& line) {
      // rfind with position 0 is a starts-with test, so only lines with one of these three
      // prefixes count; each adds 1 through the bool.
      lines += line.rfind("settings:", 0) == 0 || line.rfind("table:", 0) == 0 || line.rfind("money:", 0) == 0;
    });
    Store(c.key, c.stored);
    StartTable();
    harness->Frames(3);   // the fixed steps read the commission again: still one line
    // The sink holds a reference to lines, which goes out of scope at the end of this pass, so it
    // has to be removed before then.
    engine::SetLogSink(nullptr);
    // A std::string makes the comparisons below go by content; two const char* keys would be
    // compared by address.
    std::string k = c.key;
    int used = k == keys::DeckCount ? deck->deckCount
               : k == keys::PenetrationPercentage ? deck->penetrationPercentage
               : k == keys::Commission ? deck->CommissionRate()
               : k == keys::Cash       ? deck->cash
                                       : deck->language;
    SCOPED_TRACE(k + " = " + std::to_string(c.stored));
    EXPECT_EQ(used, c.expected);
    EXPECT_EQ(Stored(c.key), c.storedAfter);
    EXPECT_EQ(lines, c.logged ? 1 : 0);
    // Without this, a bad value would stay for the next key's cases: a leftover Language of -1
    // would add a second log line to the Cash case of -500.
    engine::PlayerPrefs::DeleteKey(c.key);
  }
}

TEST_F(StartupTest, DefaultsAreWrittenOnlyForAbsentKeys) {
  engine::PlayerPrefs::DeleteKey(keys::Cash);
  // A level of 0 counts as present, unlike a deck count of 0, so the start-up corrects it only in
  // the running table.
  Store(keys::Level, 0);
  StartTable();
  EXPECT_EQ(deck->cash, 0);   // no stored chips
  EXPECT_EQ(Stored(keys::Level), 0);
  EXPECT_EQ(deck->level, 1) << "a level below 1 reads as 1 and stays stored";
  EXPECT_EQ(Stored(keys::UseHandGestures), 1);
  EXPECT_EQ(Stored(keys::UseTouchGestures), 1);
  // HasKey shows that the key was written whatever its value, which a comparison with 0 could not
  // tell from an absent key.
  EXPECT_TRUE(engine::PlayerPrefs::HasKey(keys::HighestCash));
  EXPECT_TRUE(engine::PlayerPrefs::HasKey(keys::Points));
  EXPECT_EQ(Stored(keys::PlayedOnce), 1);
  EXPECT_EQ(deck->contributorFactor, 10);
  EXPECT_EQ(deck->betCap, 10000000);

  engine::PlayerPrefs::DeleteKey(keys::Level);
  // Only 1 switches the gestures on in these checks; a stored 2 is kept from being replaced by the
  // default but reads as off. The touch setting still holds the 1 written by the first start.
  Store(keys::UseHandGestures, 2);
  StartTable();
  EXPECT_EQ(Stored(keys::Level), 1);
  EXPECT_FALSE(deck->useHandGestures);
  EXPECT_TRUE(deck->useTouchGestures);
}

TEST_F(StartupTest, ALevelAboveTheCapComesBackAtTheCap) {
  Store(keys::Level, 150);
  Store(keys::Points, 3);
  StartTable();
  EXPECT_EQ(deck->level, 100);
  // The stored 3 points are dropped along with the excess levels: a table brought back to level
  // 100 starts at 10000 points.
  EXPECT_FLOAT_EQ(deck->points, 10000);
}

TEST_F(StartupTest, LayoutSizesFromTheScreenHeight) {
  // The screen size has to be set before StartTable, which derives the sizes from it. With a
  // height of 1000 the expected numbers read as thousandths, so a font of 25 is 2.5 %.
  engine::Screen::width = 1600;
  engine::Screen::height = 1000;
  StartTable();
  EXPECT_TRUE(deck->tablet);
  EXPECT_EQ(deck->styleBubble->fontSize, 25);
  EXPECT_EQ(deck->styleToggle->fontSize, 14);
  EXPECT_EQ(deck->styleToggle->alignment, engine::TextAnchor::MiddleRight);
  for (auto* banner : {deck->bannerGreen.get(), deck->bannerRed.get(), deck->bannerBlue.get()}) {
    EXPECT_EQ(banner->fontSize, 37);
    EXPECT_EQ(banner->padding.top, 6);
  }
  EXPECT_EQ(deck->styleButton->padding.left, 62);
  EXPECT_EQ(deck->swipeThresh, 200);
}

TEST_F(StartupTest, MoneyLabelShrinksByDigit) {
  StartTable();
  // Setting the height on the running table is enough, because SetMoneySize works from this field
  // when called.
  deck->screenHeight = 1920;
  // Going from one digit to seven takes 9 off the size, and a minus sign costs space too: -5 gets
  // 74 where 5 gets 75.
  struct Case { int cash, size; } cases[] = {{5, 75}, {1234567, 66}, {-5, 74}};
  for (auto& c : cases) {
    deck->SetMoneySize(c.cash);
    EXPECT_EQ(deck->moneySize, c.size) << c.cash;
    EXPECT_EQ(deck->styleTopLabel->fontSize, c.size);
  }
}

TEST_F(StartupTest, TextsOfTheLanguage) {
  Store(keys::Language, lang::Turkish);
  StartTable();
  EXPECT_EQ(deck->moneyUnit, "₺");
  EXPECT_EQ(deck->pitchLabel, "DAĞIT");
  EXPECT_EQ(deck->tips[15], deck->tips[3]);   // Turkish repeats the history tip
  // Guards the check above, which would also pass if the tips were all the same text.
  EXPECT_NE(deck->tips[0], deck->tips[1]);

  // The second start has to replace the Turkish texts; the exact count of 17 would reveal tips
  // appended to the earlier list.
  Store(keys::Language, lang::English);
  StartTable();
  EXPECT_EQ(deck->moneyUnit, "$");
  EXPECT_EQ(deck->pitchLabel, "DEAL");
  EXPECT_EQ(deck->tips[7], "Don't push your luck too hard.");
  EXPECT_EQ(deck->tips.size(), 17u);
}

TEST_F(StartupTest, BetSpotsLieOnScreen) {
  StartTable();
  for (auto p : {deck->chipScreenPositionPlayer, deck->chipScreenPositionTie, deck->chipScreenPositionBanker,
                 deck->chipScreenPositionPairPlayer, deck->chipScreenPositionPairBanker}) {
    EXPECT_GT(p.x, 0);
    EXPECT_LT(p.x, engine::Screen::width);
    EXPECT_GT(p.y, 0);
    // Screen y grows upwards from the bottom edge, so the lower half is where y is below half the
    // height.
    EXPECT_LT(p.y, engine::Screen::height / 2);   // the bet circles lie on the lower half of the felt
  }
  // Player, Tie and Banker must run from left to right; the pair circles are checked only for
  // lying within the bounds.
  EXPECT_LT(deck->chipScreenPositionPlayer.x, deck->chipScreenPositionTie.x);
  EXPECT_LT(deck->chipScreenPositionTie.x, deck->chipScreenPositionBanker.x);
}
