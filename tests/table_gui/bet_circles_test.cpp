// The betting overlay played from the screen: circle buttons select and take back, the Deal button
// commits, the amounts above the spots, the take-back hints and the learning-mode bubble at the deal.
#include "engine/culture/culture.h"
#include "tests/table_gui/table_gui_fixture.h"

class BetCirclesTest : public TableGuiTest {};

TEST_F(BetCirclesTest, AWholeRoundFromChipsToPayout) {
  StartBetting();
  PressCircle(Deck::Banker);
  EXPECT_EQ(deck->selectedBetCircle, Deck::Banker);
  PressRack(100);
  PressRack(100);
  EXPECT_EQ(deck->betBanker, 200);
  EXPECT_EQ(deck->cash, 9800);
  harness->Frame();
  // The amount above the Banker spot and the Deal button are up.
  EXPECT_NE(Text("$200"), nullptr);
  ASSERT_NE(Exact("DEAL"), nullptr);
  Stack({"2", "8", "3", "king"});   // Player 5, Banker 8: the Banker wins
  int rounds = Stored(keys::TotalRound);
  PressDeal();
  EXPECT_TRUE(deck->betMade);
  EXPECT_EQ(Stored(keys::Cash), 9800);
  EXPECT_EQ(deck->lastBetBanker, 200);
  EXPECT_EQ(Style("style100"), nullptr);   // the rack is gone once the round is committed
  for (int i = 0; i < 600 && !(deck->outcomeDisplayed && deck->prizeScale > 0.5f); ++i) harness->Frame();
  ASSERT_TRUE(deck->outcomeDisplayed);
  EXPECT_EQ(deck->cash, 9800 + 200 + 190);   // stake back and 95 % of it
  // The card totals showed the hands; the amount paid shows on its glow.
  ASSERT_NE(Style("stylePrize"), nullptr);
  EXPECT_EQ(Style("stylePrize")->plainText, "$" + deck->prize);
  EXPECT_NE(Style("styleBetGlow"), nullptr);   // the Banker spot's win glow
  RunUntilBetting();
  EXPECT_EQ(Stored(keys::TotalRound), rounds + 1);
  EXPECT_EQ(Stored(keys::Cash), 10190);
  harness->Frame();
  EXPECT_FALSE(Rack().empty());
}

TEST_F(BetCirclesTest, CardTotalsShowWhileDealtUnlessSwitchedOff) {
  for (int disabled : {0, 1}) {
    Store(keys::CardTotalDisabled, disabled);
    StartBetting(1);
    Stack({"2", "8", "3", "king"});
    Bet(Deck::Player, 10);
    ASSERT_TRUE(deck->CommitRound());
    for (int i = 0; i < 200 && deck->j + deck->m < 4; ++i) harness->Frame();
    harness->Frame();
    auto totals = All("cartTotalStyle");
    if (disabled) {
      EXPECT_TRUE(totals.empty());
      EXPECT_TRUE(All("glowSmallStyle").empty());
    } else {
      ASSERT_EQ(totals.size(), 2u);
      EXPECT_EQ(totals[0]->plainText, "8");   // the Banker first
      EXPECT_EQ(totals[1]->plainText, "5");
    }
    harness.reset();
    SetUp();
  }
}

TEST_F(BetCirclesTest, TappingTheSelectedCircleTakesChipsBackOneByOne) {
  StartBetting();
  PressRack(10);
  PressRack(5);
  ASSERT_EQ(deck->chipOnTable, 2);
  PressCircle(Deck::Player);   // already selected: the last chip comes back
  EXPECT_EQ(deck->bet, 10);
  EXPECT_EQ(deck->cash, 9990);
  EXPECT_EQ(deck->chipOnTable, 1);
  harness->Frame();
  EXPECT_NE(Exact("DEAL"), nullptr);
  PressCircle(Deck::Player);
  EXPECT_EQ(deck->bet, 0);
  EXPECT_EQ(deck->chipOnTable, 0);
  harness->Frame();
  EXPECT_FALSE(deck->pitchPhase);
  EXPECT_EQ(deck->alphaPitch, 0);
  EXPECT_EQ(Text("$10"), nullptr);
  // A tap on another circle only selects it.
  PressCircle(Deck::Tie);
  EXPECT_EQ(deck->selectedBetCircle, Deck::Tie);
  EXPECT_EQ(deck->cash, 10000);
}

TEST_F(BetCirclesTest, DealWithoutChipsDoesNothing) {
  StartBetting();
  deck->alphaPitch = 1;
  harness->Frame();
  EXPECT_EQ(Exact("DEAL"), nullptr);   // no Deal button on an empty table
  EXPECT_FALSE(deck->CommitRound());
  EXPECT_FALSE(deck->betMade);
}

TEST_F(BetCirclesTest, AllChipsOnTheTableReportTheAllInWithThePlayerBet) {
  Store(keys::Cash, 150);
  StartBetting();
  PressCircle(Deck::Banker);
  PressRack(100);
  PressRack(50);
  ASSERT_EQ(deck->cash, 0);
  PressDeal();
  ASSERT_TRUE(deck->betMade);
  EXPECT_EQ(services->Count("All In (Bet)"), 1);
  for (auto& e : services->Events())
    if (e.action == "All In (Bet)") { EXPECT_EQ(e.value, 0); }   // the Player-spot bet, not the Banker's 150
  EXPECT_TRUE(deck->allInBool);
}

TEST_F(BetCirclesTest, LearningBubbleAtTheDealOnlyInTheFirstThreeRounds) {
  // The bubble's left edge is W/2 in whole pixels less 0.2 H, also on a screen of odd width.
  struct Case { int totalRound; bool bubble; int width; } cases[] = {{1, true, 720}, {3, true, 721}, {4, false, 720}};
  for (auto& c : cases) {
    Store(keys::HelpDisabled, 0);
    Store(keys::TotalRound, c.totalRound);
    StartBetting(1);
    Bet(Deck::Player, 10);
    deck->screenWidth = c.width;
    harness->Frame();
    PressDeal();
    ASSERT_TRUE(deck->betMade);
    EXPECT_EQ(deck->helpOnScreen > 0, c.bubble) << c.totalRound;
    if (c.bubble) {
      EXPECT_FLOAT_EQ(deck->helpRect.x, static_cast<float>(c.width / 2) - 0.2f * 1280) << c.width;
      Frames(0.5f);
      ASSERT_NE(Style("styleBubble"), nullptr);
      EXPECT_EQ(Style("styleBubble")->plainText, "Now, Player and banker will get 2 cards each.");
    }
    harness.reset();
    SetUp();
  }
}

TEST_F(BetCirclesTest, AmountsCarryTheMoneySignOfTheLanguage) {
  struct Case { int language; std::string text; } cases[] = {{1, "$1,500"}, {0, "₺ 1,500"}, {4, "$1,500"}};
  engine::Culture::SetCurrent("en-US");
  for (auto& c : cases) {
    Store(keys::Language, c.language);
    StartBetting(1);
    Bet(Deck::Tie, 1500);
    harness->Frame();
    const engine::DrawItem* amount = Style("styleBet");
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->plainText, c.text);
    harness.reset();
    SetUp();
  }
  engine::Culture::SetCurrent("");
}

TEST_F(BetCirclesTest, TapHintPointerReachesLeftExceptOnTheBankerPair) {
  // A fresh player: the tap-back hint shows with the first chip.
  Store(keys::TotalRound, 0);
  for (int spot : {Deck::Player, Deck::PairPlayer, Deck::PairBanker}) {
    StartBetting(1);
    Bet(spot, 5);
    harness->Frame();
    EXPECT_EQ(deck->dealOffset, 1);
    EXPECT_NE(Text("to retrieve it!"), nullptr);
    const engine::DrawItem* pointer = Style("bettingStyle");
    ASSERT_NE(pointer, nullptr) << spot;
    if (spot == Deck::PairBanker) EXPECT_GT(pointer->rect.width, 0);
    else EXPECT_LT(pointer->rect.width, 0) << spot;
    harness.reset();
    SetUp();
    Store(keys::TotalRound, 0);
  }
}

TEST_F(BetCirclesTest, AmountsStayClearOfOneAnotherAndOfTheTakeBackHint) {
  // A fresh player, so the tap-back hint shows above the amounts; the stakes go up to the bet cap.
  struct Size { int width, height; } sizes[] = {{720, 1280}, {1080, 2400}, {1536, 2048}};
  struct Stakes { int player, tie, banker, pairPlayer, pairBanker; } stakes[] = {
      {10, 5, 20, 5, 5}, {5000000, 2500000, 2500000, 0, 0}, {0, 10000000, 0, 0, 0}, {3000000, 3000000, 2000000, 1000000, 1000000},
      {5, 9000000, 500, 0, 0}};
  for (const Size& size : sizes) {
    for (int language : {lang::English, lang::Japanese}) {
      for (const Stakes& s : stakes) {
        screenWidth = size.width;
        screenHeight = size.height;
        harness.reset();
        SetUp();
        Store(keys::TotalRound, 0);
        Store(keys::Language, language);
        Store(keys::Cash, 20000000);
        StartBetting(1);
        const int amounts[5] = {s.player, s.tie, s.banker, s.pairPlayer, s.pairBanker};
        for (int spot = 0; spot < 5; ++spot)
          if (amounts[spot] > 0) Bet(spot, amounts[spot]);
        Frames(1);   // the pop of the last chip has settled
        std::string where = std::to_string(size.width) + "x" + std::to_string(size.height) + " language " +
                            std::to_string(language) + " Player " + std::to_string(s.player);
        std::vector<engine::Rect> drawn;
        for (const engine::DrawItem* item : All("styleBet")) drawn.push_back(TextBounds(*item));
        ASSERT_EQ(drawn.size(), static_cast<size_t>(std::count_if(amounts, amounts + 5, [](int a) { return a > 0; }))) << where;
        const engine::DrawItem* hint = Text(language == lang::English ? "to retrieve it!" : "タップしてください");
        ASSERT_NE(hint, nullptr) << where;
        const engine::DrawItem* deal = Exact(deck->pitchLabel);
        ASSERT_NE(deal, nullptr) << where;
        for (size_t i = 0; i < drawn.size(); ++i) {
          EXPECT_GE(drawn[i].x, 0) << where;
          EXPECT_LE(drawn[i].x + drawn[i].width, static_cast<float>(size.width)) << where;
          EXPECT_FALSE(Overlap(drawn[i], TextBounds(*hint))) << where << ": amount " << i << " over the hint";
          EXPECT_FALSE(Overlap(drawn[i], TextBounds(*deal))) << where << ": amount " << i << " over the Deal label";
          for (size_t j = i + 1; j < drawn.size(); ++j)
            EXPECT_FALSE(Overlap(drawn[i], drawn[j])) << where << ": amounts " << i << " and " << j;
        }
      }
    }
  }
}
