// The table rules face: the three value cycles, the reset on a second tap within 3 s with its prompt,
// and when a change takes effect (decks at the next visit, the commission at the next settlement).
#include "tests/table_gui/panels_fixture.h"

class RulesTest : public PanelsTest {
 protected:
  void OpenRules() {
    StartTable();
    OpenDrawer();
    TapStyle("styleRules");
    ASSERT_TRUE(deck->settingsOn && deck->rules);
    Frames(0.6f);
    ASSERT_TRUE(Drawn("RULES"));
  }
};

TEST_F(RulesTest, ValueButtonsStepTheStoredRulesAndBlinkTheNotice) {
  Store(keys::DeckCount, 8);
  Store(keys::PenetrationPercentage, 100);
  Store(keys::Commission, 0);
  OpenRules();
  TapText("8 ~");
  EXPECT_EQ(Stored(keys::DeckCount), 1);
  EXPECT_GT(deck->changeTextTimer, 2.5f);
  EXPECT_TRUE(Drawn("Changes will take effect next game."));
  TapText("100% ~");
  EXPECT_EQ(Stored(keys::PenetrationPercentage), 20);
  TapText("% 0 ~");
  EXPECT_EQ(Stored(keys::Commission), 275);
  harness->Frame();
  EXPECT_TRUE(engine::GUI::FindButtonByText("% 2.75 ~")) << "shown from the next fixed step";
  EXPECT_EQ(deck->CommissionRate(), 275) << "the next banker win pays with the new commission";
  EXPECT_EQ(deck->deckCount, 8) << "the shoe in play keeps its size";
}

TEST_F(RulesTest, ADeckCountOutsideTheCycleIsKeptButTheNoticeStillBlinks) {
  Store(keys::DeckCount, 3);
  OpenRules();
  deck->changeTextTimer = -1;
  TapText("3 ~");
  EXPECT_EQ(Stored(keys::DeckCount), 3);
  EXPECT_GT(deck->changeTextTimer, 2.5f);
}

TEST_F(RulesTest, ResetNeedsASecondTapWithinThreeSeconds) {
  Store(keys::DeckCount, 2);
  Store(keys::PenetrationPercentage, 40);
  Store(keys::Commission, 300);
  OpenRules();
  // 4 s apart: the window has closed, so the second tap only arms it again.
  TapStyle("styleRestart");
  EXPECT_FLOAT_EQ(deck->resetTimer, 3);
  Frames(0.2f);
  EXPECT_TRUE(Drawn("Tap again")) << "the prompt blinks";
  TapText("2 ~");
  harness->Frame();
  EXPECT_FALSE(Drawn("Changes will take effect")) << "the prompt holds the notice back";
  Frames(4);
  EXPECT_FALSE(Drawn("Tap again"));
  TapStyle("styleRestart");
  EXPECT_EQ(Stored(keys::DeckCount), 4);
  EXPECT_GT(deck->resetTimer, 2.5f);
  // 2 s apart: the defaults.
  Frames(2);
  TapStyle("styleRestart");
  EXPECT_EQ(Stored(keys::DeckCount), 6);
  EXPECT_EQ(Stored(keys::PenetrationPercentage), 70);
  EXPECT_EQ(Stored(keys::Commission), 500);
  EXPECT_LT(deck->tapOnceMoreToReset, 0);
  harness->Frame();
  EXPECT_FALSE(Drawn("Tap again"));
}

TEST_F(RulesTest, CloseAndOkCloseTheDrawerAndANewDeckCountHoldsFromTheNextVisit) {
  Store(keys::DeckCount, 6);
  OpenRules();
  TapText("6 ~");
  TapStyle("styleWoodYes");
  EXPECT_FALSE(deck->settingsOn || deck->drawerOn || deck->rules);
  OpenDrawer();
  TapStyle("styleRules");
  Frames(0.6f);
  TapStyle("styleWoodNo");
  EXPECT_FALSE(deck->settingsOn || deck->drawerOn || deck->rules);
  EXPECT_EQ(deck->deckCount, 6);
  StartTable();
  EXPECT_EQ(deck->deckCount, 8);
}
