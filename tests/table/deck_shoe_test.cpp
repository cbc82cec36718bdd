// The shoe, dealing and the drawing rules: card values, the third-card tableau, the cut card and the
// reshuffle (also in the middle of a hand), the cards-left display, the first-rounds choice, the shuffle.
#include <map>
#include <set>

#include "tests/table/table_fixture.h"

namespace {

// A rank whose card value is v mod 10 (0 is a ten or a face card).
std::string RankOfValue(int v, const char* zero) {
  if (v == 0) return zero;
  if (v == 1) return "ace";
  return std::to_string(v);
}

}  // namespace

TEST(CardValues, EveryRankAndAnUnknownTag) {
  const std::map<std::string, int> cases = {{"ace", 11}, {"2", 2},      {"3", 3},      {"4", 4},     {"5", 5},
                                            {"6", 6},    {"7", 7},      {"8", 8},      {"9", 9},     {"10", 10},
                                            {"jack", 10}, {"queen", 10}, {"king", 10}, {"joker", 11}, {"", 11}};
  for (auto& [tag, value] : cases) EXPECT_EQ(Deck::GetValue(tag), value) << tag;
}

TEST(CardValues, BuiltInSetHoldsEachRankOfEachSuitOnce) {
  std::set<std::pair<std::string, int>> seen;
  for (auto& t : BuiltInCardTemplates()) seen.insert({CardInfoOf(t).tag, CardInfoOf(t).face});
  EXPECT_EQ(BuiltInCardTemplates().size(), 52u);
  EXPECT_EQ(seen.size(), 52u);
}

using ShoeTest = TableTest;

TEST_F(ShoeTest, RawSumsAndPuntoBancoTotals) {
  StartTable();
  // Ace and king give 21 and 1, ace and ace 22 and 2; three fives give 15 and 5.
  Stack({"ace", "ace", "king", "ace"});
  Bet(Deck::Tie, 10);
  ASSERT_TRUE(deck->CommitRound());
  for (int i = 0; i < 4; ++i) {
    deck->dealCooldown = -1;
    deck->FixedUpdate();
  }
  EXPECT_EQ(deck->playerHandTotal, 21);
  EXPECT_EQ(deck->realPlayerTotal, 1);
  EXPECT_EQ(deck->dealerHandTotal, 22);
  EXPECT_EQ(deck->realDealerTotal, 2);

  StartTable();
  Stack({"5", "10", "5", "jack", "5", "9"});
  Bet(Deck::Tie, 10);
  ASSERT_TRUE(deck->CommitRound());
  SettleNow();
  EXPECT_EQ(deck->playerHandTotal, 15);
  EXPECT_EQ(deck->realPlayerTotal, 5);
}

// Every Player two-card total against every Banker two-card total and every Player third card.
TEST_F(ShoeTest, DrawingTableau) {
  // Banker's total (rows 0..7) against the value of the Player's third card (columns 0..9):
  // D the Banker draws, S it stands.
  const char* const kBankerTableau[8] = {
      "DDDDDDDDDD",  // 0
      "DDDDDDDDDD",  // 1
      "DDDDDDDDDD",  // 2
      "DDDDDDDDSD",  // 3
      "SSDDDDDDSS",  // 4
      "SSSSDDDDSS",  // 5
      "SSSSSSDDSS",  // 6
      "SSSSSSSSSS",  // 7
  };
  StartTable();
  for (int p = 0; p <= 9; ++p)
    for (int b = 0; b <= 9; ++b)
      for (int t = 0; t <= 9; ++t) {
        bool natural = p >= 8 || b >= 8;
        bool playerDraws = !natural && p <= 5;
        if (!playerDraws && t > 0) continue;   // the third card is never dealt: one case is enough
        bool bankerDraws = !natural && (playerDraws ? kBankerTableau[b][t] == 'D' : b <= 5);
        // The fifth card goes to the Banker when the Player stood: worth t (0) then, else 2.
        int bankerThird = playerDraws ? 2 : t;

        RunUntilBetting();
        deck->k = 0;
        Stack({"10", "jack", RankOfValue(p, "king"), RankOfValue(b, "queen"), RankOfValue(t, "10"), "2"});
        Bet(Deck::Tie, 1);
        ASSERT_TRUE(deck->CommitRound());
        SettleNow();
        SCOPED_TRACE("Player " + std::to_string(p) + ", Banker " + std::to_string(b) + ", third card " +
                     std::to_string(t));
        EXPECT_EQ(deck->j, playerDraws ? 3 : 2);
        EXPECT_EQ(deck->m, bankerDraws ? 3 : 2);
        EXPECT_EQ(deck->realPlayerTotal, playerDraws ? (p + t) % 10 : p);
        EXPECT_EQ(deck->realDealerTotal, bankerDraws ? (b + bankerThird) % 10 : b);
        if (HasFailure()) return;
      }
}

TEST_F(ShoeTest, DealPaceWithoutLearningMode) {
  StartTable();
  // Player stands on 6, Banker 5 draws 0.9 s after its second card and the deal settles the round.
  Stack({"10", "jack", "6", "5", "3"});
  Bet(Deck::Player, 10);
  ASSERT_TRUE(deck->CommitRound());
  std::vector<float> dealtAt;
  float t = 0;
  int cards = 0;
  for (int i = 0; i < 400 && !deck->outcomeDisplayed; ++i) {
    harness->Frame();
    t += kStep;
    if (deck->j + deck->m != cards) {
      cards = deck->j + deck->m;
      dealtAt.push_back(t);
    }
  }
  ASSERT_EQ(dealtAt.size(), 5u);
  EXPECT_NEAR(dealtAt[1] - dealtAt[0], 0.33f, 0.025f);
  EXPECT_NEAR(dealtAt[2] - dealtAt[1], 0.33f, 0.025f);
  EXPECT_NEAR(dealtAt[3] - dealtAt[2], 0.33f, 0.025f);
  EXPECT_NEAR(dealtAt[4] - dealtAt[3], 0.9f, 0.025f);   // the Banker's third card, after its second
  EXPECT_EQ(deck->m, 3);
}

TEST_F(ShoeTest, CutCardPositions) {
  struct Case { int decks, penetration, cut; } cases[] = {{6, 70, 218}, {8, 20, 83}, {1, 100, 52}, {2, 50, 52}};
  for (auto& c : cases) {
    Store(keys::DeckCount, c.decks);
    Store(keys::PenetrationPercentage, c.penetration);
    StartTable();
    EXPECT_EQ(deck->Cut(), c.cut) << c.decks << " decks at " << c.penetration << "%";
  }
}

TEST_F(ShoeTest, ReshuffleAtTheCutCardInTheMiddleOfAHand) {
  StartTable();   // six decks at 70 %: the cut after the 218th card
  deck->k = 215;
  Stack({"10", "jack", "4"});   // Player 4 after two cards: the hand goes on after the reshuffle
  Bet(Deck::Player, 10);
  ASSERT_TRUE(deck->CommitRound());
  int framesAfterReshuffle = -1;
  engine::Template firstOfNewShoe;
  for (int i = 0; i < 300 && deck->m < 2; ++i) {
    harness->Frame();
    if (framesAfterReshuffle >= 0) {
      ++framesAfterReshuffle;
    } else if (deck->k == 0) {
      // The reshuffle came right after the Player's second card, the 218th of the shoe.
      EXPECT_EQ(deck->j, 2);
      EXPECT_EQ(deck->m, 1);
      EXPECT_FLOAT_EQ(deck->shufflingSecs, 2 - kStep);
      firstOfNewShoe = deck->deck[0];
      framesAfterReshuffle = 0;
    }
  }
  ASSERT_GE(framesAfterReshuffle, 0) << "no reshuffle";
  EXPECT_NEAR(framesAfterReshuffle * kStep, 1.5f, 0.03f);
  EXPECT_EQ(deck->dealerHand[1], firstOfNewShoe);   // the Banker's second card comes from the new shoe
  EXPECT_EQ(deck->k, 1);
  EXPECT_EQ(CardInfoOf(deck->playerHand[1]).tag, "4");   // the hands keep their cards
}

TEST_F(ShoeTest, FullPenetrationReshufflesAfterTheLastCard) {
  Store(keys::DeckCount, 1);
  Store(keys::PenetrationPercentage, 100);
  StartTable();
  deck->k = 51;
  Stack({"10"});
  Bet(Deck::Player, 10);
  ASSERT_TRUE(deck->CommitRound());
  deck->FixedUpdate();   // deals the shoe's last card, then reshuffles in the same step
  EXPECT_EQ(deck->j, 1);
  EXPECT_EQ(deck->k, 0);
  EXPECT_FLOAT_EQ(deck->dealCooldown, 1.5f);
}

TEST_F(ShoeTest, CardsLeftShowAtEveryWholeDeckBeforeTheCut) {
  StartTable();   // cut 218
  struct Case { int kBefore; bool shown; } cases[] = {{9, true}, {10, false}, {61, true}, {113, true}, {165, true}, {216, false}, {217, true}};
  for (auto& c : cases) {
    deck->k = c.kBefore;
    deck->j = 0;
    deck->cardLeftTimer = deck->deckLeftTimer = 0;
    deck->Deal("player");
    EXPECT_EQ(deck->cardLeftTimer == 3, c.shown) << "cards left " << deck->Cut() - deck->k;
  }
}

TEST_F(ShoeTest, FirstRoundsChoiceFavoursTheLargerMainBet) {
  for (int visit = 0; visit < 8; ++visit) {
    Store(keys::TotalRound, 1);
    StartTable();
    bool favourPlayer = visit % 2 == 0;
    Bet(favourPlayer ? Deck::Player : Deck::Banker, 100);
    ASSERT_TRUE(deck->CommitRound());
    SettleNow();
    SCOPED_TRACE("visit " + std::to_string(visit));
    EXPECT_EQ(deck->j, 2);
    EXPECT_EQ(deck->m, 2);
    if (favourPlayer) {
      EXPECT_GE(deck->realPlayerTotal, 8);
      EXPECT_LE(deck->realDealerTotal, 3);
      EXPECT_TRUE(deck->playerWon);
    } else {
      EXPECT_LE(deck->realPlayerTotal, 3);
      EXPECT_GE(deck->realDealerTotal, 8);
      EXPECT_TRUE(deck->playerLost);
    }
  }
}

TEST_F(ShoeTest, FirstRoundsChoiceLeavesTheShoeAlone) {
  // Equal main stakes (a tie bet only), and a player past the first rounds: the stacked cards come.
  struct Case { int totalRound; int spot; } cases[] = {{1, Deck::Tie}, {2, Deck::Player}, {5, Deck::Banker}};
  for (auto& c : cases) {
    Store(keys::TotalRound, c.totalRound);
    StartTable();
    Stack({"2", "3", "2", "3", "ace", "ace"});
    Bet(c.spot, 10);
    ASSERT_TRUE(deck->CommitRound());
    SettleNow();
    EXPECT_EQ(deck->realPlayerTotal, 5) << "TotalRound " << c.totalRound;
    EXPECT_EQ(deck->realDealerTotal, 6) << "TotalRound " << c.totalRound;
  }
}

TEST_F(ShoeTest, ShuffleIsAUniformPermutation) {
  Store(keys::DeckCount, 1);
  StartTable();
  std::vector<engine::Template> original(deck->deck.begin(), deck->deck.begin() + 52);
  std::map<const engine::TemplateDef*, int> indexOf;
  for (int i = 0; i < 52; ++i) indexOf[original[i].get()] = i;

  // Where each card ends up, over many shuffles from the same order. The one-pass swap with any entry
  // favours some positions by tens of percent; a uniform shuffle stays within chance.
  const int shuffles = 6000;
  std::vector<std::vector<int>> counts(52, std::vector<int>(52, 0));
  for (int s = 0; s < shuffles; ++s) {
    std::copy(original.begin(), original.end(), deck->deck.begin());
    deck->Shuffle();
    std::set<const engine::TemplateDef*> seen;
    for (int pos = 0; pos < 52; ++pos) {
      seen.insert(deck->deck[pos].get());
      counts[indexOf[deck->deck[pos].get()]][pos] += 1;
    }
    ASSERT_EQ(seen.size(), 52u) << "not a permutation";
  }
  double expected = shuffles / 52.0, chi2 = 0;
  for (auto& row : counts)
    for (int c : row) chi2 += (c - expected) * (c - expected) / expected;
  // 2,601 degrees of freedom: the mean is 2,601 and the standard deviation about 72.
  EXPECT_LT(chi2, 2601 + 6 * 72) << "chi-square " << chi2;
}
