// The rating prompt: every way out ends it for good; English stars lead to a review or the store's
// prompt with their events; the other languages ask one question whose YES opens the store page.
#include "engine/platform/settings.h"
#include "engine/store/store.h"
#include "shell/asset_script.h"
#include "table/table_keys.h"
#include "tests/lobby/screens_fixture.h"
#include "tests/lobby/sent_events.h"

class RatingPopupTest : public LobbyScreensTest {
 protected:
  void ShowRating(int language = 1) {
    LoadLobby(language);
    SetInt(keys::CanOfferRate, 1);
    lobby->rateOnScreen = true;
    lobby->alphaRate = 1;
    harness.Frame();
  }
  void ChooseStars(int stars) {
    PressStyle("styleStar", static_cast<size_t>(stars - 1));
    ASSERT_EQ(lobby->userRating, stars);
    lobby->alphaRate = 1;
    harness.Frame();
  }
  void ExpectClosedForGood() {
    EXPECT_FALSE(lobby->rateOnScreen);
    EXPECT_EQ(Int(keys::CanOfferRate), 0);
    EXPECT_EQ(Int(lobby_keys::DontRate), 1);
  }
  using Pairs = std::vector<std::pair<std::string, std::string>>;
};

TEST_F(RatingPopupTest, EnglishWaysOutSendTheirEvents) {
  const std::string thanks = "Thanks so much for your input!";
  const struct {
    int stars;             // 0: closed before choosing
    const char* typed;     // the review typed, or null
    const char* press;     // "styleYes" or "styleNo"
    const char* action;
    const char* label;
    bool thanked;
  } cases[] = {
      {0, nullptr, "styleNo", "Rating", "0", false},
      {3, nullptr, "styleYes", "Review", "SKIPPED", true},
      {2, "More tables please", "styleYes", "Review", "More tables please", true},
      {1, "typed but closed", "styleNo", "Review", "SKIPPED", false},
      {4, nullptr, "styleNo", "Declined to Rate on Store", "Rating 4", false},
      {5, nullptr, "styleYes", "Agreed to Rate on Store", "Rating 5", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stars);
    analytics->events.clear();
    engine::Platform::ResetForTests();
    engine::Platform::SetUrlOpenerForTests([this](const std::string& url) { opened.push_back(url); return true; });
    ShowRating();
    if (c.stars > 0) {
      ChooseStars(c.stars);
      EXPECT_EQ(Events("Rating"), (Pairs{{"Rating Event", std::to_string(c.stars)}}));
    }
    if (c.typed) lobby->userReview = c.typed;
    PressStyle(c.press);
    ExpectClosedForGood();
    EXPECT_EQ(Events(c.action), (Pairs{{"Rating Event", c.label}}));
    for (const SentEvent& sent : SentEvents(*analytics, c.action)) EXPECT_EQ(sent.value, 1) << c.action;
    EXPECT_EQ(lobby->errorText == thanks && lobby->errorOnScreenTimer > 2.9f, c.thanked);
    EXPECT_EQ(engine::Platform::StoreReviewRequestCount(), c.stars >= 4 && c.thanked ? 1 : 0);
    lobby->errorText.clear();
    lobby->errorOnScreenTimer = 0;
  }
}

TEST_F(RatingPopupTest, ChoosingAStarRestartsTheFadeAndLeadsToTheNextStep) {
  ShowRating();
  EXPECT_TRUE(Drawn("How would you rate our game?"));
  PressStyle("styleStar", 1);
  EXPECT_EQ(lobby->userRating, 2);
  EXPECT_LT(lobby->alphaRate, 0.f);
  harness.Frame();
  EXPECT_TRUE(Drawn("How can we improve?"));
  EXPECT_EQ(DrawnCount("styleStar"), 0u);
  EXPECT_EQ(DrawnCount("styleTextField"), 1u);
}

TEST_F(RatingPopupTest, OtherLanguagesAskOnceAndOnlyYesOpensTheStorePage) {
  engine::Settings::Set("asset.corvelleLink.android", "https://store.quenby.example/corvelle");
  for (int language : {lang::Turkish, lang::Spanish, lang::Portuguese, lang::French, lang::Russian, lang::Chinese, lang::Japanese}) {
    for (bool yes : {true, false}) {
      SCOPED_TRACE(language * 10 + yes);
      opened.clear();
      analytics->events.clear();
      ShowRating(language);
      EXPECT_EQ(DrawnCount("styleStar"), 0u);
      PressStyle(yes ? "styleYes" : "styleNo");
      ExpectClosedForGood();
      EXPECT_EQ(opened, yes ? std::vector<std::string>{"https://store.quenby.example/corvelle"}
                            : std::vector<std::string>{});
      EXPECT_TRUE(Events("Rating").empty() && Events("Agreed to Rate on Store").empty());
    }
  }
}

TEST_F(RatingPopupTest, EveryStepsTextKeepsAboveTheStarsButtonsAndField) {
  // The stars, the review field and the YES buttons lie over the box's lower part; no line may run under them.
  const struct {
    int language;
    int stars;   // the English step: 0 asks for stars, 2 for a review, 5 for the store
    const char* words;
  } cases[] = {
      {1, 0, "How would you rate"}, {1, 2, "How can we improve?"}, {1, 5, "rate us on App Store?"},
      {0, 0, "oy vererek"},         {2, 0, "votando?"},            {3, 0, "votando?"},
      {4, 0, "en votant?"},         {5, 0, "оценив её"},           {6, 0, "投票"},
      {7, 0, "投票して"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.words);
    ShowRating(c.language);
    if (c.stars > 0) ChooseStars(c.stars);
    const engine::DrawItem* text = Text(c.words);
    ASSERT_NE(text, nullptr);
    EXPECT_LE(TextBottom(*text), TopOf({"styleStar", "styleYes", "styleTextField"}));
  }
}

TEST_F(RatingPopupTest, NoButtonWaitsForAFadeIn) {
  const struct {
    int language, stars;   // stars chosen before the press (English only)
    const char* press;
    size_t nth;            // which control of that style
    bool closes;           // else the press chooses a star
  } cases[] = {
      {1, 0, "styleStar", 2, false}, {1, 0, "styleNo", 0, true},  {1, 2, "styleYes", 0, true},
      {1, 2, "styleNo", 0, true},    {1, 5, "styleYes", 0, true}, {1, 5, "styleNo", 0, true},
      {4, 0, "styleYes", 0, true},   {4, 0, "styleNo", 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.language) + " after " + std::to_string(c.stars) + " stars: " + c.press);
    ShowRating(c.language);
    if (c.stars > 0) ChooseStars(c.stars);
    lobby->alpha = 0;        // the screen underneath has just changed
    lobby->alphaRate = 0.1f;  // the popup itself is barely drawn yet
    harness.Frame();
    PressStyle(c.press, c.nth);
    ASSERT_LT(lobby->alpha, 0.8f);
    if (c.closes) {
      ExpectClosedForGood();
    } else {
      EXPECT_EQ(lobby->userRating, 3);
    }
  }
}
