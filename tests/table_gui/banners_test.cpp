// The outcome banner (outcome text or amount paid) and the level banner, after real rounds.
#include "tests/table_gui/table_gui_fixture.h"

class BannersTest : public TableGuiTest {
 protected:
  // Deals a round with these stakes and cards, and frames until the outcome banner is up.
  void PlayTo(const std::vector<std::string>& cards, std::vector<std::pair<int, int>> stakes) {
    StartBetting(1);
    Stack(cards);
    for (auto& [spot, amount] : stakes) Bet(spot, amount);
    ASSERT_TRUE(deck->CommitRound());
    for (int i = 0; i < 600 && !(deck->outcomeDisplayed && deck->prizeScale > 0.5f); ++i) harness->Frame();
    ASSERT_GT(deck->prizeScale, 0.5f);
  }
};

TEST_F(BannersTest, OutcomeShowsTheRightBanner) {
  const std::vector<std::string> tie = {"2", "3", "5", "4"};           // 7 against 7
  const std::vector<std::string> tiePairs = {"2", "3", "2", "3"};      // 4 against 4 with both pairs... of equal ranks
  const std::vector<std::string> banker = {"2", "8", "3", "king"};     // 5 against 8
  struct Case { std::vector<std::string> cards; std::vector<std::pair<int, int>> stakes; const char* style; };
  Case cases[] = {
      {tie, {{Deck::Player, 10}}, "bannerBlue"},          // the main bet returned
      {tie, {{Deck::PairBanker, 10}}, "bannerRed"},       // only a pair bet, lost
      {tie, {{Deck::Tie, 10}}, "stylePrize"},             // the tie paid
      {banker, {{Deck::Player, 10}}, "bannerRed"},        // lost
      {banker, {{Deck::Banker, 10}}, "stylePrize"},       // won
  };
  (void)tiePairs;
  for (auto& c : cases) {
    PlayTo(c.cards, c.stakes);
    EXPECT_NE(Style(c.style), nullptr) << c.style;
    for (const char* other : {"bannerBlue", "bannerRed", "stylePrize"})
      if (std::string(other) != c.style) { EXPECT_EQ(Style(other), nullptr) << c.style << " with " << other; }
    harness.reset();
    SetUp();
  }
}

TEST_F(BannersTest, BannerTextColourFollowsTheFelt) {
  struct Case { bool black; const char* open; } cases[] = {{false, "<color=white>"}, {true, "<color=red>"}};
  for (auto& c : cases) {
    PlayTo({"2", "8", "3", "king"}, {{Deck::Player, 10}});
    deck->themeBlack = c.black;
    harness->Frame();
    ASSERT_NE(Style("bannerRed"), nullptr);
    EXPECT_EQ(Style("bannerRed")->text, std::string(c.open) + deck->label + "</color>");
    harness.reset();
    SetUp();
  }
}

TEST_F(BannersTest, PaidAmountCarriesTheLanguagesSign) {
  struct Case { int language; bool after; } cases[] = {{0, true}, {1, false}, {6, false}};
  for (auto& c : cases) {
    Store(keys::Language, c.language);
    PlayTo({"2", "8", "3", "king"}, {{Deck::Banker, 1000}});
    ASSERT_NE(Style("stylePrize"), nullptr);
    EXPECT_EQ(Style("stylePrize")->plainText, c.after ? deck->prize + " ₺" : "$" + deck->prize);
    harness.reset();
    SetUp();
  }
}

TEST_F(BannersTest, LevelBannerFollowsItsFade) {
  StartBetting(1);
  deck->levelOnScreenLabel = "LEVEL 7";
  deck->levelOnScreenSecs = 3;
  Frames(1);
  const engine::DrawItem* banner = Style("bannerBlue");
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->text, deck->levelOnScreenLabel);
  EXPECT_EQ(deck->bannerBlue->fontSize, 1280 / 27);   // set back after the banner
  deck->levelOnScreenSecs = -1;
  Frames(2);
  if (deck->levelOnScreenSecs < 0) { EXPECT_EQ(Style("bannerBlue"), nullptr); }
}

TEST_F(BannersTest, BannersKeepTheirEndsOnTheScreen) {
  // Both ribbons are sized in units of H: on the tallest screen the outcome text's ribbon and the level
  // banner would run off both edges, so they are drawn smaller there; where they fit they keep their size.
  struct Size { int width, height; bool fits; } sizes[] = {{720, 1280, true}, {1080, 1920, true}, {1080, 2400, false}};
  for (const Size& size : sizes) {
    for (int language : {lang::English, lang::French, lang::Russian, lang::Japanese}) {
      Resize(size.width, size.height);
      Store(keys::Language, language);
      PlayTo({"2", "8", "3", "king"}, {{Deck::Player, 10}});   // lost: the outcome text on the red ribbon
      const float W = static_cast<float>(size.width), H = static_cast<float>(size.height);
      const std::string where = std::to_string(size.width) + "x" + std::to_string(size.height) + " language " +
                                std::to_string(language);
      for (int frame = 0; frame < 40; ++frame) {   // the ribbon breathes
        harness->Frame();
        const engine::DrawItem* ribbon = Style("bannerRed");
        ASSERT_NE(ribbon, nullptr) << where;
        const engine::Rect r = ribbon->screenRect, text = TextBounds(*ribbon);
        EXPECT_GE(r.x, 0) << where;
        EXPECT_LE(r.x + r.width, W) << where;
        EXPECT_GE(text.x, r.x) << where;
        EXPECT_LE(text.x + text.width, r.x + r.width) << where;
        if (size.fits) { EXPECT_NEAR(r.width, (deck->prizeScale + 0.02f * deck->sinusWave) * 0.5f * H, 0.5f) << where; }
      }

      deck->levelOnScreenLabel = "Level 7 Bonus: $7,000";
      deck->levelOnScreenSecs = 3;
      Frames(2);   // the banner has grown to its full size
      const engine::DrawItem* level = Style("bannerBlue");
      ASSERT_NE(level, nullptr) << where;
      EXPECT_GE(level->screenRect.x, 0) << where;
      EXPECT_LE(level->screenRect.x + level->screenRect.width, W) << where;
      if (size.fits) { EXPECT_NEAR(level->screenRect.width, deck->alphaLevelUp * static_cast<float>(10 * size.height / 14) * 0.625f, 0.5f) << where; }
    }
  }
}
