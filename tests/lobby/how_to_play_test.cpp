// The how-to screen: the page under the marker (and its neighbour while sliding) is drawn, the arrow
// hides on the last page, the back button waits for the fade, every language has its own pages, and the
// chart's labels keep to its top band.
#include <algorithm>
#include <cmath>
#include <set>

#include "tests/lobby/screens_fixture.h"

class HowToPlayTest : public LobbyScreensTest {
 protected:
  void OpenHowTo(int language = 1) {
    LoadLobby(language);
    lobby->useGUILayout = true;
    lobby->stage = MainMenuCamera::kStageHowToPlay;
    lobby->howToStep = 0;
    lobby->howToStepTarget = 0;
    harness.Frame();
  }
  // Draws the screen at a sliding position: one GUI pass without the frame's easing towards the target.
  void ShowAt(float step) {
    lobby->howToStep = step;
    lobby->howToStepTarget = static_cast<int>(std::lround(step));
    engine::GUI::RunPasses({lobby}, {});
  }
  std::set<int> PagesDrawn() {
    std::set<int> pages;
    for (int i = 1; i <= 7; ++i)
      if (DrawnCount("howToStep" + std::to_string(i)) > 0) pages.insert(i);
    return pages;
  }
};

TEST_F(HowToPlayTest, DrawsThePageUnderTheMarkerAndItsNeighbourWhileSliding) {
  OpenHowTo();
  const struct {
    float step;
    std::set<int> pages;
    bool arrow;
  } cases[] = {
      {0, {1}, true},          {0.5f, {1, 2}, true}, {2.5f, {3, 4}, true},
      {3, {4}, true},          {5.5f, {6, 7}, true}, {5.95f, {6, 7}, false},
      {6, {7}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    ShowAt(c.step);
    EXPECT_EQ(PagesDrawn(), c.pages);
    EXPECT_EQ(DrawnCount("arrowRight"), c.arrow ? 1u : 0u);
  }
}

TEST_F(HowToPlayTest, HalfwayBetweenTwoPagesTheMarkerIsBetweenTheirDots) {
  OpenHowTo();
  ShowAt(2.5f);
  auto dots = engine::GUI::FindAllByStyle("whiteDot");
  ASSERT_EQ(dots.size(), 8u);   // seven dots and the marker
  const float marker = dots[7]->screenRect.center().x;
  EXPECT_GT(marker, dots[2]->screenRect.center().x);
  EXPECT_LT(marker, dots[3]->screenRect.center().x);
  EXPECT_NEAR(marker, (dots[2]->screenRect.center().x + dots[3]->screenRect.center().x) / 2, 1.5f);
  // Page 3 centred on the left edge and page 4 on the right edge, before the scale.
  const engine::DrawItem* page3 = engine::GUI::FindByStyle("howToStep3");
  const engine::DrawItem* page4 = engine::GUI::FindByStyle("howToStep4");
  ASSERT_TRUE(page3 && page4);
  EXPECT_NEAR(page3->rect.center().x, 0, 1);
  EXPECT_NEAR(page4->rect.center().x, W(), 1);
}

TEST_F(HowToPlayTest, APositionOutsideThePagesIsClamped) {
  OpenHowTo();
  lobby->howToStep = 9;
  harness.Frame();
  EXPECT_LE(lobby->howToStep, 6.f);
  EXPECT_EQ(PagesDrawn(), (std::set<int>{7}));
}

TEST_F(HowToPlayTest, BackWaitsForTheFadeThenReturnsToTheMainScreen) {
  OpenHowTo();
  lobby->scrollPosition.y = 40;
  lobby->alpha = 0;
  PressStyle("backButton");
  EXPECT_EQ(lobby->stage, MainMenuCamera::kStageHowToPlay);
  lobby->alpha = 1;
  harness.Frame();
  PressStyle("backButton");
  EXPECT_EQ(lobby->stage, MainMenuCamera::kStageMain);
  EXPECT_FALSE(lobby->useGUILayout);
  EXPECT_EQ(lobby->scrollPosition.y, 0.f);
}

TEST_F(HowToPlayTest, EveryLanguageHasItsOwnSevenPagesAndChart) {
  std::vector<std::string> english;
  for (int language : {lang::English, lang::Turkish, lang::Spanish, lang::Portuguese, lang::French, lang::Russian, lang::Chinese, lang::Japanese}) {
    SCOPED_TRACE(language);
    OpenHowTo(language);
    for (int page = 0; page < 7; ++page) {
      ShowAt(static_cast<float>(page));
      std::string words = AllText();
      EXPECT_NE(words.find(std::to_string(page + 1) + ")"), std::string::npos);
      if (language == lang::English) english.push_back(words);
      else EXPECT_NE(words, english[page]) << "page " << page + 1 << " is not translated";
      if (page == 5) { EXPECT_NE(words.find("H: "), std::string::npos) << "the chart's legend"; }
    }
  }
}

// The chart picture's line between the row totals and the cells, as a fraction of the picture's width: the
// leftmost light pixel in its top rows (`rowsShare` of its height), above the column heads and their rule.
static float RowHeadsShare(const engine::Texture& chart, float rowsShare) {
  int line = chart.width();
  for (int y = 0; y < static_cast<int>(chart.height() * rowsShare); ++y)
    for (int x = 0; x < line; ++x)
      if ((chart.GetPixel(x, y) >> 24) > 80) line = x;   // red channel of 0xRRGGBBAA
  return static_cast<float>(line) / chart.width();
}

// The chart's labels stay on its top band in every language: the banker label over the row totals and
// clear of the line that divides them from the cells, the player label over the columns, and the legend
// between the chart and the position dots. The band is the top 92 of the picture's 500 rows; from row 60
// down it holds the column heads and the rule under them.
TEST_F(HowToPlayTest, TheChartLabelsKeepToTheChartsTopBandAndTheLegendBelowIt) {
  constexpr float kBandShare = 92.f / 500, kAboveColumnHeads = 60.f / 500;
  for (int language = 0; language < 8; ++language) {
    SCOPED_TRACE(language);
    OpenHowTo(language);
    ShowAt(5);
    const auto& items = engine::GUI::LastDisplayList().items;
    const auto chart = std::find_if(items.begin(), items.end(),
                                    [](const engine::DrawItem& item) { return item.styleName == "styleDrawing"; });
    ASSERT_NE(chart, items.end());
    ASSERT_TRUE(chart->texture && !chart->texture->empty()) << "the chart picture";
    ASSERT_GE(items.end() - chart, 4) << "the banker and player labels and the legend follow the chart";
    const engine::DrawItem &banker = chart[1], &player = chart[2], &legend = chart[3];
    ASSERT_TRUE(banker.textLayout && player.textLayout && legend.textLayout);
    const engine::Rect box = chart->rect;
    const float band = box.y + box.height * kBandShare;
    const float rowHeads = box.x + box.width * RowHeadsShare(*chart->texture, kAboveColumnHeads);
    auto right = [](const engine::DrawItem& item) { return item.textOrigin.x + item.textLayout->width; };

    EXPECT_GE(banker.textOrigin.x, box.x) << banker.plainText;
    EXPECT_LT(right(banker), rowHeads) << banker.plainText;
    EXPECT_GT(player.textOrigin.x, rowHeads) << player.plainText;
    EXPECT_LE(right(player), box.xMax()) << player.plainText;
    for (const engine::DrawItem* label : {&banker, &player}) {
      EXPECT_GE(label->textOrigin.y, box.y) << label->plainText;
      EXPECT_LE(TextBottom(*label), band) << label->plainText;
    }
    EXPECT_GE(legend.textOrigin.y, box.yMax()) << legend.plainText;
    const float legendBottom = legend.matrix.MultiplyPoint({legend.textOrigin.x, TextBottom(legend)}).y;
    EXPECT_LE(legendBottom, TopOf({"whiteDot"})) << legend.plainText;
  }
}
