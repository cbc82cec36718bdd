// The learning-mode coach: the bubble raised after each card and after the outcome of real dealt hands,
// the one-time value lesson, the learning mode switched off mid-round, and the texts in eight languages.
#include "table/coach_texts.h"
#include "tests/table/table_fixture.h"

namespace {

// Drives the coach through a real table: StartLearning sets the stored switches and opens it, then
// DealRound plays one stacked hand and collects what the coach said. Tests that need to step in
// between two cards drive the deck themselves.
class CoachTest : public TableTest {
 protected:
  // The defaults describe a returning player: 100 rounds keep the beginner's opening sentence out
  // of the outcome, and a lesson marked as shown keeps the value lesson out. The keys are stored
  // before StartTable so that the table opens with them.
  void StartLearning(int totalRound = 100, int lessonShown = 1) {
    Store(keys::HelpDisabled, 0);
    Store(keys::ValueCalculationShown, lessonShown);
    Store(keys::TotalRound, totalRound);
    StartTable();
    ASSERT_TRUE(deck->helpOn);
  }

  // Stakes, commits and deals the round card by card without waiting for the bubbles; returns every
  // bubble raised on the way.
  std::vector<std::string> DealRound(const std::vector<std::string>& ranks, std::vector<std::pair<int, int>> stakes) {
    // The cards are stacked before the round is committed, so the deal draws these ranks in order.
    Stack(ranks);
    for (auto [spot, amount] : stakes) Bet(spot, amount);
    EXPECT_TRUE(deck->CommitRound());
    std::vector<std::string> bubbles;
    // The limit ends the loop if a round never reaches its outcome; the check after the loop then
    // fails instead of the test hanging.
    for (int i = 0; i < 20 && !deck->outcomeDisplayed; ++i) {
      // Both waits are put below zero before every step, so the deal goes on at once. It also
      // makes the next check reliable: a positive helpOnScreen after the step can only come from a
      // bubble raised in that step, not from an earlier one still showing.
      deck->dealCooldown = -1;
      deck->helpOnScreen = -1;
      deck->FixedUpdate();
      if (deck->helpOnScreen > 0) bubbles.push_back(deck->helpString);
    }
    EXPECT_TRUE(deck->outcomeDisplayed);
    return bubbles;
  }
};

using Bubbles = std::vector<std::string>;

TEST_F(CoachTest, ExplainsEachStepOfDealtHands) {
  // Cards in deal order: Player, Banker, Player, Banker, then the third cards.
  struct Case {
    const char* name;
    // For example 2, 10, 3, 6, 7, 2 gives the Player 2 + 3 = 5 and the Banker 10 + 6 = 6. The
    // Player draws the 7 and falls to 2, the Banker draws the 2 and wins with 8.
    std::vector<std::string> ranks;
    std::vector<std::pair<int, int>> stakes;
    // The whole list is compared, so a missing, extra or misplaced bubble fails. The outcome ends
    // with an exclamation mark when the winning result was staked and with a full stop when it was
    // not; a pair is named only if it was bet on.
    Bubbles expected;
  } cases[] = {
      {"a Player natural, staked", {"4", "2", "5", "3"}, {{Deck::Player, 10}},
       {"Player got a natural 9. Third cards won't be drawn.", "It is a natural win for the player!"}},
      {"a Banker natural beats a Player 5, staked on the Player", {"2", "4", "3", "4"}, {{Deck::Player, 10}},
       {"Banker got a natural 8. No more cards will be drawn.", "It is a natural win for the banker."}},
      {"the Player draws, the Banker 6 draws on a 7",
       {"2", "10", "3", "6", "7", "2"},
       {{Deck::Player, 10}},
       {"Player draws third card if he is less than 6, unless banker is 8 or 9.",
        "Banker is 6, he draws since player's third card is 6 or 7.", "It's a win for the banker."}},
      {"a Banker 6 stands on a Player third card of 5", {"2", "10", "3", "6", "5"}, {{Deck::Banker, 10}},
       {"Player draws third card if he is less than 6, unless banker is 8 or 9.", "It's a win for the banker!"}},
      {"the Player stands on 6, the Banker draws on 4", {"3", "2", "3", "2", "9"}, {{Deck::Player, 10}},
       {"Player stood. Banker draws since he is less than 6.", "It's a win for the player!"}},
      {"a Player pair that was bet on", {"4", "2", "4", "3"}, {{Deck::Player, 10}, {Deck::PairPlayer, 10}},
       {"Player got a natural 8. Third cards won't be drawn.", "It's pair for the player!"}},
      {"a Player pair without a pair bet", {"4", "2", "4", "3"}, {{Deck::Player, 10}},
       {"Player got a natural 8. Third cards won't be drawn.", "It is a natural win for the player!"}},
      {"pairs on both sides, both bet on", {"4", "3", "4", "3"},
       {{Deck::PairPlayer, 10}, {Deck::PairBanker, 10}},
       {"Player got a natural 8. Third cards won't be drawn.", "It's pair for both the player and the banker!"}},
      {"a push, staked on the tie", {"4", "4", "5", "5"}, {{Deck::Tie, 10}},
       {"Player got a natural 9. Third cards won't be drawn.", "Banker also got a natural!", "Round results in a push!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartLearning();
    EXPECT_EQ(DealRound(c.ranks, c.stakes), c.expected);
  }
  // After the outcome of a returning player the box is the short one.
  EXPECT_FLOAT_EQ(deck->helpRect.y, 0.115f * 1280);
  // At a height of 1280 this box starts at 147.2 and is 166.4 high; the default box starts at
  // 108.8.
  EXPECT_FLOAT_EQ(deck->helpRect.height, 0.13f * 1280);
}

TEST_F(CoachTest, NewPlayerHearsTheRuleOfThumb) {
  // The coach reads "TotalRound" once the end of round has counted the hand: stored 1 with a history
  // record becomes 2 (still new), stored 2 becomes 3. Equal stakes on both hands keep the first-rounds
  // choice of a new player from reordering the stacked cards.
  const std::vector<std::pair<int, int>> even = {{Deck::Player, 10}, {Deck::Banker, 10}};
  Store("Hand0", 19101);
  StartLearning(1);
  // Only the last bubble, the outcome, matters here; the ones for the cards come before it.
  EXPECT_EQ(DealRound({"4", "2", "5", "3"}, even).back(), "Closest to 9 wins. It is a natural win for the player!");
  EXPECT_FLOAT_EQ(deck->helpRect.y, 0.085f * 1280) << "the default box";
  StartLearning(1);
  // Both hands total 4 + 5 = 9. Nothing is staked on the tie, so the push ends with a full stop.
  EXPECT_EQ(DealRound({"4", "4", "5", "5"}, even).back(), "Totals are same. Round results in a push.");
  StartLearning(2);
  EXPECT_EQ(DealRound({"4", "2", "5", "3"}, even).back(), "It is a natural win for the player!");
}

TEST_F(CoachTest, ValueLessonComesOncePerInstall) {
  StartLearning(100, 0);
  // Ace (11) and 4: a raw 15 after the third card out.
  Bubbles first = DealRound({"ace", "2", "4", "3"}, {{Deck::Player, 10}});
  // Stops the test here if no bubble came, since the next check reads the first element.
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first[0], "If a total is more than 9, second digit is the value. In this case, 5.");
  // The coach writes this flag itself when it gives the lesson, which is what keeps the lesson
  // from coming back.
  EXPECT_EQ(Stored(keys::ValueCalculationShown), 1);
  StartLearning(100, 1);
  Bubbles second = DealRound({"ace", "2", "4", "3"}, {{Deck::Player, 10}});
  // The Player's 5 draws a third card beyond the four stacked ones, so the rest of the round is
  // not fixed. The test looks for the lesson's words instead of comparing whole lists.
  for (auto& b : second) EXPECT_EQ(b.find("second digit"), std::string::npos) << b;
}

TEST_F(CoachTest, LearningModeSwitchedOffMidRoundRaisesNothingMore) {
  StartLearning();
  Stack({"2", "10", "3", "6", "7", "2"});
  Bet(Deck::Player, 10);
  ASSERT_TRUE(deck->CommitRound());
  deck->dealCooldown = deck->helpOnScreen = -1;
  deck->FixedUpdate();   // the first card
  // Only the stored key changes, not the deck's own helpOn, so the deck has to pick the switch up
  // by itself during the next step.
  Store(keys::HelpDisabled, 1);
  std::string shown = deck->helpString;
  deck->dealCooldown = deck->helpOnScreen = -1;
  deck->FixedUpdate();
  EXPECT_FALSE(deck->helpOn);
  EXPECT_EQ(deck->helpString, shown);
}

TEST_F(CoachTest, TextsExistInEveryLanguage) {
  using namespace coach_texts;
  const int H = 1280;
  // Builds the same texts in the same order for any language, so equal indexes can be compared
  // across languages.
  auto all = [&](int l) {
    return std::vector<std::string>{
        OutcomeText(l, 0, false, true, true, H),  OutcomeText(l, 0, true, false, false, H),
        OutcomeText(l, 1, false, true, true, H),  OutcomeText(l, 2, false, false, true, H),
        OutcomeText(l, 2, true, true, true, H),   PairText(l, true, true, H),
        PairText(l, true, false, H),              PairText(l, false, true, H),
        PlayerDrawsText(l, H),                    BankerDrawsText(l, 1, H),
        BankerDrawsText(l, 3, H),                 BankerDrawsText(l, 4, H),
        BankerDrawsText(l, 5, H),                 BankerDrawsText(l, 6, H),
        PlayerStoodText(l, H),                    ValueLessonText(l, true, 5, H),
    };
  };
  std::vector<std::string> english = all(1);
  for (int l = 0; l < 8; ++l) {
    // Language 1 is the English reference and would equal itself.
    if (l == 1) continue;
    std::vector<std::string> texts = all(l);
    for (size_t i = 0; i < texts.size(); ++i) EXPECT_NE(texts[i], english[i]) << "language " << l << " text " << i;
  }

  // The second argument is the result: 0 Player, 1 push, 2 Banker. The two Spanish rows differ
  // only in the fifth, which turns the full stop into exclamation marks. Size tags follow the
  // height: 30.08 is 0.0235 x 1280.
  struct Case { std::string got, expected; } cases[] = {
      {OutcomeText(2, 0, false, true, true, H), "Gana quien más se acerque a 9. ¡Gana el jugador!"},
      {OutcomeText(2, 0, false, true, false, H), "Gana quien más se acerque a 9. Gana el jugador."},
      {OutcomeText(7, 0, false, true, true, H), "<size=30.08>9に最も近い方が勝ちです。プレイヤーの勝ちです！</size>"},
      {OutcomeText(7, 1, false, true, true, H), "合計が同じです。<size=30.08>このラウンドは引き分けです。</size>"},
      {OutcomeText(6, 2, true, true, true, H), "庄家以天生好牌获胜！"},
      {OutcomeText(0, 2, false, false, false, H), "Kasa kazandı."},
      {PlayerDrawsText(4, H), "<size=29.44>Le joueur reçoit une troisième carte s'il a moins de 6, sauf si le banquier a 8 ou 9.</size>"},
      {ValueLessonText(4, false, 7, H),
       "<size=27.52>Si vous obtenez une main supérieur à 9 alors la valeur de votre main sera le deuxième chiffre de la "
       "somme additionnée de vos cartes.</size>"},
      {ValueLessonText(6, true, 3, H), "<size=29.44>如果点数总和大于9，则以第二位数字为点数。本局为3点。</size>"},
      {BankerDrawsText(5, 0, H), "Банкир берёт третью карту, так как у него меньше 3."},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

}  // namespace
