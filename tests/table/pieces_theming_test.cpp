// The stored felt theme, card design and chip set applied by the table's start-up.
#include <map>
#include <set>

#include "engine/resources/resources.h"
#include "table/chip.h"
#include "table/level_ring.h"
#include "tests/table/table_fixture.h"

// Writes theme, card, chip and deck settings to the store, starts a table over them and checks
// which pictures, templates, colours and reported actions come out. Values must be stored before
// StartTable, because the start-up is what reads them. Where a test loops over settings, it tears
// the fixture down and sets it up again after each case so nothing carries over. A value out of
// range changes what the table uses but is left as it was in the store.
class ThemingTest : public TableTest {
 protected:
  engine::GameObject* Ring() { return engine::FindWithTag("LevelBar"); }
};

TEST_F(ThemingTest, EachFeltThemeDressesTheTable) {
  struct Case {
    int stored, theme;
    bool black;
    const char* ring;
    const char* betGlow;
    const char* cardTotal;
    const char* banner;
    float glowR;
    const char* action;
  } cases[] = {
      {0, 0, false, "LevelBar(Clone)", "Labels/betGlow", "cardTotalBackground", "bannerGreen", 0.73333335f, "Theme (Classic)"},
      {1, 1, false, "LevelBar(Clone)", "Labels/betGlow", "cardTotalBackgroundBlue", "bannerGreen", 0.5294118f, "Theme (Azure)"},
      {2, 2, false, "LevelBarBlack(Clone)", "Labels/betGlowWreath", "cardTotalBackgroundRed", "bannerGreen", 1, "Theme (Crimson)"},
      {3, 3, true, "LevelBarBlack(Clone)", "Labels/betGlow", "cardTotalBackgroundBlack", "bannerBlack", 1, "Theme (Onyx)"},
      {4, 4, false, "LevelBar(Clone)", "Labels/betGlowRose", "cardTotalBackgroundPurple", "bannerGreen", 1, "Theme (Roseate)"},
      // Out of range: read as the first-launch Azure, so a level-up always finds a ring.
      {5, 1, false, "LevelBar(Clone)", "Labels/betGlow", "cardTotalBackgroundBlue", "bannerGreen", 0.5294118f, "Theme (Azure)"},
      {-1, 1, false, "LevelBar(Clone)", "Labels/betGlow", "cardTotalBackgroundBlue", "bannerGreen", 0.5294118f, "Theme (Azure)"},
  };
  for (const Case& c : cases) {
    Store(keys::Theme, c.stored);
    StartTable();
    EXPECT_EQ(deck->theme, c.theme) << c.stored;
    // Only theme 3 sets this flag, although theme 2 also has the black ring and exit button, so
    // the flag alone does not tell which ring is in use.
    EXPECT_EQ(deck->themeBlack, c.black) << c.stored;
    ASSERT_NE(Ring(), nullptr) << c.stored;
    EXPECT_EQ(Ring()->name, c.ring) << c.stored;
    EXPECT_EQ(deck->styleBetGlow->normal.backgroundPath, c.betGlow) << c.stored;
    EXPECT_EQ(deck->cartTotalStyle->normal.backgroundPath, c.cardTotal) << c.stored;
    EXPECT_EQ(deck->bannerGreen->normal.backgroundPath, c.banner) << c.stored;
    EXPECT_EQ(deck->styleExit->normal.backgroundPath, c.stored == 2 || c.stored == 3 ? "exitButtonBlack" : "exitButton");
    EXPECT_FLOAT_EQ(deck->glowColor.r, c.glowR) << c.stored;
    // The action names the theme in use, not the stored number: stored 5 and -1 are both reported
    // as Azure, once per start-up.
    EXPECT_EQ(services->Count(c.action), 1) << c.stored;
    EXPECT_EQ(engine::PlayerPrefs::GetInt(keys::Theme), c.stored) << "the stored value stays as it was";
    TearDown();
    SetUp();
  }
}

TEST_F(ThemingTest, ChairAndRugFollowTheFelt) {
  Store(keys::Theme, 2);
  StartTable();
  auto* chair = engine::FindWithTag("Chair")->GetComponent<engine::SpriteRenderer>();
  // Theme 2 pairs a pure red chair with the blue rug checked below.
  EXPECT_EQ(chair->color, (engine::Color{1, 0, 0, 1}));
  auto* rug = engine::FindWithTag("Rug")->GetComponent<engine::SpriteRenderer>();
  // The rug needs a material of its own, so that its draw order and texture can change without
  // touching other sprites.
  ASSERT_TRUE(rug->hasOwnMaterial());
  EXPECT_EQ(rug->material()->renderQueue, 1);
  EXPECT_EQ(rug->material()->mainTexture, engine::Resources::Load<engine::Texture>("rugBlue"));
}

TEST_F(ThemingTest, OnlyTheOnyxChipSetPrintsTheValues) {
  for (int set : {0, 1, 4, 9}) {
    Store(keys::ChipTheme, set);
    StartTable();
    // Set 9 names no chip set and falls back to the same folder as set 0.
    const char* folder = set == 1 ? "ChipsBlack" : (set == 4 ? "ChipsNight" : "ChipsOriginal");
    EXPECT_EQ(deck->chip500, engine::Resources::LoadTemplate(std::string(folder) + "/chip500")) << set;
    if (set == 1) {
      EXPECT_EQ(deck->style1Name, "1");
      EXPECT_EQ(deck->style1000Name, "1k");
      EXPECT_EQ(deck->style1000000Name, "1M");
      // The font follows the screen height by whole-number division: 1280 / 47 = 27.
      EXPECT_EQ(deck->style500000->fontSize, 1280 / 47);
      EXPECT_EQ(deck->style10->normal.backgroundPath, "ChipsBlack/Texture/blackChipOld");
      EXPECT_EQ(deck->stylePrize->normal.backgroundPath, "prize");
    } else {
      // Sets other than 1 leave the value names empty, so no text is drawn over their chip
      // pictures.
      EXPECT_EQ(deck->style1Name, "") << set;
      EXPECT_EQ(deck->style10->normal.backgroundPath, std::string(folder) + "/Texture/chip10") << set;
    }
    // A chip placed from the rack is a piece of the chosen set.
    deck->selectedBetCircle = 0;
    // The circle must be selected first, because PlaceChip takes only a value and a screen point
    // and bets on the current selection.
    ASSERT_TRUE(deck->PlaceChip(500, {360, 200, 0}));
    EXPECT_EQ(deck->chips.back()->chipValue, 500);
    // The sprite's name carries its folder, which proves that the placed piece, and not just the
    // template in the rack, belongs to the chosen set.
    EXPECT_EQ(deck->chips.back()->GetComponent<engine::SpriteRenderer>()->sprite->name, std::string(folder) + "/chip500");
    TearDown();
    SetUp();
  }
}

TEST_F(ThemingTest, TheShoeHoldsDeckCountCopiesOfTheDesign) {
  Store(keys::DeckCount, 8);
  Store(keys::CardTheme, 5);
  StartTable();
  // This call fills the shoe again in design order; after the start-up's shuffle the position
  // checks below could not hold.
  deck->SetTheme();   // again, to see the shoe before the start-up's shuffle
  std::vector<engine::Template> design = engine::Resources::LoadAllTemplates("CardsWood");
  // An assertion, not an expectation, because the loop below indexes all 52 entries.
  ASSERT_EQ(design.size(), 52u);
  // Copy a starts at a x 52, so card 3 of copy 2 sits at 107 and eight copies fill slots 0 to 415.
  for (int a = 0; a < 8; ++a)
    for (int b = 0; b < 52; ++b) ASSERT_EQ(deck->deck[a * 52 + b], design[b]) << a << " " << b;
  std::map<std::string, int> ranks;
  std::set<std::pair<std::string, int>> cards;
  // The tag holds the rank and the face tells its suits apart. 52 different pairs over 13 ranks,
  // four each, leave no room for a duplicate or a gap.
  for (auto& t : design) {
    ranks[CardInfoOf(t).tag] += 1;
    cards.emplace(CardInfoOf(t).tag, CardInfoOf(t).face);
  }
  EXPECT_EQ(cards.size(), 52u) << "every rank of every suit once";
  EXPECT_EQ(ranks.size(), 13u);
  for (auto& [rank, n] : ranks) EXPECT_EQ(n, 4) << rank;
  // Counted twice because SetTheme ran in the start-up and again in this test.
  EXPECT_EQ(services->Count("Theme (Wood Deck)"), 2);
}

TEST_F(ThemingTest, OutOfRangeDesignsReadAsClassicWithOneLogLine) {
  std::vector<std::string> lines;
  // The sink is set before the table starts, so it catches the lines written while the settings
  // are read.
  engine::SetLogSink([&](engine::LogLevel, const std::string& m) { lines.push_back(m); });
  Store(keys::CardTheme, 13);
  Store(keys::ChipTheme, -2);
  StartTable();
  EXPECT_EQ(services->Count("Theme (Classic Deck)"), 1);
  EXPECT_EQ(services->Count("Theme (Classic Chip)"), 1);
  EXPECT_EQ(deck->chip1, engine::Resources::LoadTemplate("ChipsOriginal/chip1"));
  int mentions = 0;
  // Each matching line adds one, whichever key it names, so two bad keys with one line each make
  // 2.
  for (auto& l : lines) mentions += l.find("CardTheme") != std::string::npos || l.find("ChipTheme") != std::string::npos;
  EXPECT_EQ(mentions, 2);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(keys::CardTheme), 13);
}

TEST_F(ThemingTest, InstallFactorIsTheGameCountFromTwo) {
  struct Case { int games, factor; } cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 3}};
  for (const Case& c : cases) {
    // gameCount is static and belongs to no table, so it is set before the start-up works out the
    // factor. Zero games still give 1, which keeps the factor from ever being 0 in these cases.
    DataScript::gameCount = c.games;
    StartTable();
    EXPECT_EQ(deck->installFactor, c.factor) << c.games;
    TearDown();
    SetUp();
  }
}

TEST_F(ThemingTest, ALandscapeScreenStretchesTheRugOnce) {
  // The old harness is destroyed before the new one is built. Assigning over it directly would
  // construct the second while the first was still alive.
  harness.reset();
  engine::Harness::Options options;
  options.frameSeconds = kStep;
  options.width = 1280;
  options.height = 720;
  harness = std::make_unique<engine::Harness>(options);
  Store(keys::Theme, 9);   // even a felt theme out of range
  StartTable();
  ASSERT_TRUE(deck->tablet);
  engine::GameObject* rug = engine::FindWithTag("Rug");
  // 8 x 1.15 = 9.2. Stretching a second time would give 10.58, so the exact value also shows that
  // it happens once.
  EXPECT_FLOAT_EQ(rug->transform()->localScale().y, 8 * 1.15f);
  // The rug grows by 1.2 and moves up by half of that, 0.6, which keeps the lower edge of a
  // centred sprite where it was.
  EXPECT_NEAR(rug->transform()->position().y, (8 * 1.15f - 8) * 0.5f, 1e-4);
  // The vertical tiling grows by the same factor, from 6 to 6.9, so the pattern keeps its
  // proportions. The width is not stretched and its tiling stays at 12.
  EXPECT_FLOAT_EQ(rug->GetComponent<engine::SpriteRenderer>()->material()->mainTextureScale.y, 6 * 1.15f);
  EXPECT_FLOAT_EQ(rug->GetComponent<engine::SpriteRenderer>()->material()->mainTextureScale.x, 12);
}
