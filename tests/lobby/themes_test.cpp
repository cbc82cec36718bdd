// The theme chooser: the hub, the shared carousel and the felt, deck and chip-set carousels, and the
// re-skin of the kept felt and its labels.
#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/render/render.h"
#include "engine/resources/resources.h"
#include "table/table_labels.h"
#include "tests/lobby/theme_screens_fixture.h"

namespace {
// The renderer is dereferenced unchecked, so the object must carry a SpriteRenderer. The sprite it
// returns may be null, as it is after a test has cleared it.
engine::SpritePtr SpriteOf(engine::GameObject* o) { return o->GetComponent<engine::SpriteRenderer>()->sprite; }
engine::SpritePtr FeltSprite() { return SpriteOf(engine::FindWithTag("tallowin3")); }
// Entries count from 0, so index 3 is the fourth sprite of the sheet. A sheet with too few sprites
// makes at() throw, which fails the test instead of reading past the end.
engine::SpritePtr Sheet(const std::string& path, size_t i) { return engine::Resources::LoadAll<engine::Sprite>(path).at(i); }
// The cloth a felt picture shows, by the hue of its mean colour (the floor is darker than the felt):
// "green", "blue", "red", "purple", or "dark" for a grey.
std::string Cloth(const engine::Texture& t) {
  double r = 0, g = 0, b = 0;
  int n = 0;
  // Samples at most 16 rows and 16 columns: a height of 1024 gives a step of 65 and so 16 rows.
  // The + 1 keeps the step above zero for a picture under 16 pixels, where the loop would
  // otherwise never end.
  for (int y = 0; y < t.height(); y += t.height() / 16 + 1)
    for (int x = 0; x < t.width(); x += t.width() / 16 + 1, ++n) {
      // A pixel is packed with red in the top byte, then green, then blue; the lowest byte is left
      // out of the mean.
      const uint32_t p = t.GetPixel(x, y);
      r += p >> 24;
      g += (p >> 16) & 0xFF;
      b += (p >> 8) & 0xFF;
    }
  // With no pixels n is 0 and the means become NaN; every comparison below then fails and the
  // result is "?".
  r /= n, g /= n, b /= n;
  // Grey has to be ruled out before the hues. A mean of (50, 45, 42) has a spread of 8, under a
  // fifth of 50, so it is "dark", though the tests below would call it red. A pure black mean is
  // not "dark", since 0 < 0 fails, and ends as "?".
  if (std::max({r, g, b}) - std::min({r, g, b}) < 0.2 * std::max({r, g, b})) return "dark";
  if (g > r && g > b) return "green";
  if (b > r && b > g) return "blue";
  // Must come before the red test, which a purple also passes. (100, 40, 70) is purple because 70
  // exceeds 60; with a blue of 50 it falls through to red.
  if (r > g && b > g && b > 0.6 * r) return "purple";
  if (r > g && r > b) return "red";
  return "?";
}
}  // namespace

// Tests set the lobby's stage and carousel position directly, run a frame, and then read or press
// what that frame drew. The helpers therefore finish with a frame wherever the next step depends
// on a fresh display list.
class ThemesTest : public ThemeScreensTest {
 protected:
  void SetUp() override {
    ThemeScreensTest::SetUp();
  }
  // Opens the hub and presses the picture of one kind (styleRug, styleDeck or offerButton).
  void OpenCarousel(const std::string& picture) {
    // The hub has to be drawn first, because the press goes to a picture on screen. The press
    // changes the stage, and FadedIn then draws the carousel at full strength, so that StatusLine
    // reads the carousel and not the hub.
    Show(MainMenuCamera::kStageThemeHub);
    PressStyle(picture);
    FadedIn();
  }
  // Puts the carousel at rest on a position, as swipes would.
  void RestOn(float position) {
    // Position and target are set together, since a gap between them counts as a slide and takes
    // away the live button. The frame then draws the item in focus at the new position.
    lobby->themeLerp = lobby->themeLerpTarget = position;
    harness.Frame();
  }
  // The one status line drawn (the focused item's).
  static std::string StatusLine() {
    // rfind with position 0 matches only at the start of the text, so a label with the tag further
    // in is passed over. With no status line the result is empty.
    for (const engine::DrawItem& item : engine::GUI::LastDisplayList().items)
      if (item.kind == engine::DrawItem::Kind::Label && item.text.rfind("<color=lime>", 0) == 0) return item.text;
    return "";
  }
  static int StatusFontSize() {
    // Takes the size of the first run on the first laid-out line, cut to a whole number to compare
    // with integer divisions such as 1280 / 27. It is 0 when no status line has been laid out,
    // which no expected size equals.
    for (const engine::DrawItem& item : engine::GUI::LastDisplayList().items)
      if (item.text.rfind("<color=lime>", 0) == 0 && item.textLayout && !item.textLayout->lines.empty())
        return static_cast<int>(item.textLayout->lines.front().runs.at(0).size);
    return 0;
  }
};

TEST_F(ThemesTest, TheHubOpensEachCarouselAtItsFirstPosition) {
  struct Case { const char* picture; int stage; float position; } cases[] = {
      {"styleRug", MainMenuCamera::kStageFelts, 0},
      {"styleDeck", MainMenuCamera::kStageDecks, 0},
      {"offerButton", MainMenuCamera::kStageChips, 6},   // brought up to its first position without a slide
  };
  for (const Case& c : cases) {
    // 4 is the first position of none of the three carousels, so a carousel that kept the old
    // position would fail its row.
    lobby->themeLerp = lobby->themeLerpTarget = 4;   // left elsewhere before
    Show(MainMenuCamera::kStageThemeHub);
    lobby->alpha = 0;   // the hub's buttons act at any fade
    PressStyle(c.picture);
    EXPECT_EQ(lobby->stage, c.stage) << c.picture;
    FadedIn();
    EXPECT_FLOAT_EQ(lobby->themeLerpTarget, c.position) << c.picture;
    // The target alone would also be right while the carousel still slid over from 4; the equal
    // position shows that it starts at rest.
    EXPECT_FLOAT_EQ(lobby->themeLerp, c.position) << c.picture;
    EXPECT_NE(Text("Shop"), nullptr) << "the shared header";
  }
}

TEST_F(ThemesTest, OnlyOneKindOfThumbnailsIsHeld) {
  // These are references to the shared styles themselves, so the same two objects show what is
  // loaded and released as the stage changes.
  const engine::GUIStyle& onyxFelt = *lobby->skin.SharedStyle("styleThemeOnyx");
  const engine::GUIStyle& noxDeck = *lobby->skin.SharedStyle("styleCardNOX");
  OpenCarousel("styleRug");
  EXPECT_FALSE(onyxFelt.normal.background->empty());
  Show(MainMenuCamera::kStageThemeHub);
  PressStyle("styleDeck");
  // Entering the deck carousel drops the felt pictures, and the deck style checked next has its
  // own loaded.
  EXPECT_EQ(onyxFelt.normal.background, nullptr);
  EXPECT_EQ(noxDeck.normal.backgroundPath, "ThemeThumbnails/themeNOXCards");
  EXPECT_FALSE(noxDeck.normal.background->empty());
}

TEST_F(ThemesTest, ChoosingAFeltReskinsTheKeptFeltAndLabelsAtOnce) {
  // Position and stored value differ: the azure felt at position 0 stores 1, the classic one at 1
  // stores 0, and positions 3 and 4 store 4 and 3. The classic felt comes last, so that its row
  // too has to replace another cloth.
  struct Case {
    float position;
    int stored;
    const char *felt, *cloth, *circle, *sheet;
  } cases[] = {
      {0, 1, "tallowinTableBlue", "blue", "Labels/betCircle", "Labels/EN/labelsEng1"},
      {2, 2, "tallowinTableRed", "red", "Labels/betCircleWreath", "Labels/EN/labelsEng2"},
      {3, 4, "tallowinTablePurple", "purple", "Labels/betCircleRose", "Labels/EN/labelsEng3"},
      {4, 3, "tallowinTableBlack", "dark", "Labels/betCircle", "Labels/EN/labelsEng1"},
      {1, 0, "tallowinTable", "green", "Labels/betCircle", "Labels/EN/labelsEng1"},
  };
  // Opened once for all rows, so each felt is applied over the one before while the screen stays
  // up.
  OpenCarousel("styleRug");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.felt);
    RestOn(c.position);
    PressStyle("styleThemeButton");
    EXPECT_EQ(Stored("Theme"), c.stored);
    EXPECT_EQ(lobby->theme, c.stored);
    EXPECT_TRUE(LoadedPicture(FeltSprite()->texture, c.felt));
    // LoadedPicture goes by the picture asked for, while Cloth looks at the pixels, so a wrong
    // image under the right name still fails.
    EXPECT_EQ(Cloth(*FeltSprite()->texture), c.cloth) << "the felt behind the lobby shows the chosen cloth";
    const std::string floor = std::string("FeltFloors/") + c.felt;
    EXPECT_TRUE(LoadedPicture(lobby->feltFloor->sprite->texture, floor));
    EXPECT_EQ(Cloth(*lobby->feltFloor->sprite->texture), c.cloth) << "the floor carries the chosen felt's cloth on";
    TableLabels* labels = TableLabels::labelInstance;
    EXPECT_TRUE(LoadedPicture(SpriteOf(labels->betCirclePlayer)->texture, c.circle));
    for (engine::GameObject* circle : {labels->betCircleBanker, labels->betCircleTie, labels->betCirclePairPlayer,
                                       labels->betCirclePairBanker})
      EXPECT_EQ(SpriteOf(circle), SpriteOf(labels->betCirclePlayer)) << "one picture for all five circles";
    // Entries 3 and 5 stand for the whole sheet: both must come from the sheet of the row's felt.
    EXPECT_EQ(SpriteOf(labels->playerString), Sheet(c.sheet, 3));
    EXPECT_EQ(SpriteOf(labels->cardLine), Sheet(c.sheet, 5));
    EXPECT_EQ(StatusLine().rfind("<color=lime>▸ SELECTED</color>\n", 0), 0u) << StatusLine();
  }
}

TEST_F(ThemesTest, ChoosingTheItemInUseAgainClicksAndAppliesItAgain) {
  struct Case {
    const char* picture;
    float position;   // of the item in use: the classic felt, deck and chips
    const char* key;
  } cases[] = {{"styleRug", 1, "Theme"}, {"styleDeck", 0, "CardTheme"}, {"offerButton", 6, "ChipTheme"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    OpenCarousel(c.picture);
    RestOn(c.position);
    // The case holds only if the item is already in use. Otherwise the press would be an ordinary
    // choice and prove nothing about a repeated one, so the test stops here.
    ASSERT_EQ(StatusLine().rfind("<color=lime>▸ SELECTED</color>\n", 0), 0u) << StatusLine();
    // The std::string makes this a comparison of text; two const char pointers would be compared
    // by address.
    const bool felt = c.key == std::string("Theme");
    // With the sprite taken away, only applying the felt again can bring it back. Without this
    // step the old sprite would pass the last check by itself.
    if (felt) engine::FindWithTag("tallowin3")->GetComponent<engine::SpriteRenderer>()->sprite = nullptr;
    // Silences any click left from opening the carousel, so that Clicking answers for the next
    // press alone.
    lobby->buttonSound->Stop();
    PressStyle("styleThemeButton");
    EXPECT_TRUE(Clicking());
    // The key has to be checked apart from its value, because the value expected is 0 and a
    // missing key reads as 0 too.
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(c.key)) << "stored again";
    EXPECT_EQ(Stored(c.key), 0);
    if (felt) { EXPECT_TRUE(FeltSprite() && LoadedPicture(FeltSprite()->texture, "tallowinTable")) << "applied again"; }
  }
}

TEST_F(ThemesTest, TheLabelsFollowTheStoredFeltAndTheLanguage) {
  // The sheet is the one of the language the lobby shows; the roseate felt's larger card places go by the
  // stored language.
  struct Case { int theme, stored, shown; const char* sheet; float cardPlaces; } cases[] = {
      {4, 1, 1, "Labels/EN/labelsEng3", 1.1f}, {4, 4, 4, "Labels/FR/labelsFr3", 1.1f},
      {4, 5, 5, "Labels/RU/labelsRu", 0.85f},  {4, 7, 7, "Labels/JP/labelsJp", 0.85f},
      {2, 6, 6, "Labels/CH/labelsCh", 0.85f},  {0, 3, 3, "Labels/PR/labelsPr1", 0.85f},
      {4, 5, 1, "Labels/EN/labelsEng3", 0.85f}, {4, 1, 5, "Labels/RU/labelsRu", 1.1f},
      {9, 0, 0, "Labels/TR/labelsTr1", 0.85f},   // a stored felt outside the felts reads as the first launch's
  };
  TableLabels* labels = TableLabels::labelInstance;
  for (const Case& c : cases) {
    SCOPED_TRACE("felt " + std::to_string(c.theme) + ", stored language " + std::to_string(c.stored) +
                 ", shown language " + std::to_string(c.shown));
    // The felt and the stored language come from the preferences, the shown language from the
    // lobby's own field, so a row can set them apart. Felt 4 with English stored and Russian shown
    // takes the Russian sheet but the 1.1 scale; the reverse takes the English sheet at 0.85.
    Store("Theme", c.theme);
    Store("Language", c.stored);
    lobby->language = c.shown;
    lobby->SetTextures();
    // The texture's name tells which sheet was used; the two checks after it tell that the right
    // entries of that sheet were taken.
    EXPECT_EQ(SpriteOf(labels->dealerCardPlace)->texture->name, c.sheet);
    EXPECT_TRUE(SpriteOf(labels->dealerCardPlace) == Sheet(c.sheet, 6)) << "entry 6 of the sheet";
    EXPECT_TRUE(SpriteOf(labels->playerPairString) == Sheet(c.sheet, 0)) << "entry 0 of the sheet";
    EXPECT_FLOAT_EQ(labels->playerCardPlace->transform()->localScale().x, c.cardPlaces);
    EXPECT_FLOAT_EQ(labels->dealerCardPlace->transform()->localScale().y, c.cardPlaces);
    // These three scales are the same in every row, whatever the felt or language.
    EXPECT_FLOAT_EQ(labels->tieString->transform()->localScale().x, 0.6f);
    EXPECT_FLOAT_EQ(labels->dealerPairString->transform()->localScale().x, 0.3f);
    EXPECT_FLOAT_EQ(labels->bankerString->transform()->localScale().x, 0.8f);
  }
}

TEST_F(ThemesTest, TheFeltCarouselOpensOnAzureWhateverIsInUse) {
  // Makes the classic felt, at position 1, the one in use, so opening on position 0 shows that the
  // carousel does not go to the item in use.
  lobby->theme = 0;
  OpenCarousel("styleRug");
  EXPECT_EQ(StatusLine(), "<color=lime>AVAILABLE</color>\nThe relaxing azure rug.");
  // Integer division gives 47 here and 42 for the classic felt's 1280 / 30.
  EXPECT_EQ(StatusFontSize(), 1280 / 27);
  RestOn(1);
  EXPECT_EQ(StatusLine(), "<color=lime>▸ SELECTED</color>\nClassic green rug.");
  EXPECT_EQ(StatusFontSize(), 1280 / 30) << "the classic felt's line is smaller in every language";
}

TEST_F(ThemesTest, DecksStoreTheirOwnValueNotTheirPosition) {
  // The classic deck is in use at the start, so its row comes last: by then the dark deck and LUX
  // have been chosen, and it can show as available before the press.
  struct Case { float position; int stored; const char* line; } cases[] = {
      {1, 8, "Casino grade deck."}, {12, 1, "The dark deck."}, {7, 2, "LUX by "}, {0, 0, "The classic deck."},
  };
  OpenCarousel("styleDeck");
  EXPECT_EQ(StatusLine(), "<color=lime>▸ SELECTED</color>\nThe classic deck.") << "no design stored: Classic";
  for (const Case& c : cases) {
    RestOn(c.position);
    EXPECT_NE(StatusLine().find("AVAILABLE"), std::string::npos) << c.line;
    PressStyle("styleThemeButton");
    EXPECT_EQ(Stored("CardTheme"), c.stored) << c.line;
    // Searches for the start of the line only, because the LUX row gives just the beginning of its
    // text.
    EXPECT_NE(StatusLine().find(std::string("▸ SELECTED</color>\n") + c.line), std::string::npos) << StatusLine();
  }
}

TEST_F(ThemesTest, ChipSetsStoreTheirOwnValue) {
  OpenCarousel("offerButton");
  EXPECT_EQ(StatusLine(), "<color=lime>▸ SELECTED</color>\nClassic chips.");
  RestOn(11);
  PressStyle("styleThemeButton");
  EXPECT_EQ(Stored("ChipTheme"), 1);
  EXPECT_EQ(StatusLine(), "<color=lime>▸ SELECTED</color>\nDark chips.");
  // Going back without a press shows that the mark follows the stored value: the classic set is in
  // focus again but only available.
  RestOn(6);
  EXPECT_EQ(StatusLine(), "<color=lime>AVAILABLE</color>\nClassic chips.");
  EXPECT_EQ(Stored("CardTheme"), 0) << "nothing else is stored";
  EXPECT_EQ(Stored("Theme"), 0);
}

TEST_F(ThemesTest, AStoredDesignOutsideItsValuesMarksTheOneTheTableUses) {
  // 40 belongs to no deck. The carousel marks the classic one, and the choice at position 5 then
  // replaces the 40 with that deck's own value, 10.
  Store("CardTheme", 40);
  OpenCarousel("styleDeck");
  EXPECT_EQ(StatusLine(), "<color=lime>▸ SELECTED</color>\nThe classic deck.");
  RestOn(5);
  PressStyle("styleThemeButton");
  EXPECT_EQ(Stored("CardTheme"), 10);
}

TEST_F(ThemesTest, APressWhileTheCarouselSlidesDoesNothing) {
  OpenCarousel("styleDeck");
  lobby->themeLerpTarget = 3;
  lobby->themeLerp = 2.6f;   // 0.4 of a position still to go
  harness.Frame();
  EXPECT_EQ(Style("styleThemeButton"), nullptr) << "no live button while it slides";
  EXPECT_NE(StatusLine().find("The deck of elegance."), std::string::npos) << "the status line shows already";
  const engine::DrawItem* thumbnail = Style("styleCardGrandeur");
  Press(thumbnail);
  // Checks for the key itself, since a stored 0 would mean that the classic deck had been chosen.
  EXPECT_EQ(engine::PlayerPrefs::HasKey("CardTheme"), false);
  // Now 0.25 is left of the way to 3, so the button is live before the slide has ended, and the
  // press takes the deck at the target, whose value is 9.
  lobby->themeLerp = 2.75f;   // within 0.3
  harness.Frame();
  PressStyle("styleThemeButton");
  EXPECT_EQ(Stored("CardTheme"), 9);
}

TEST_F(ThemesTest, ArrowsShowOnlyWhereThereIsMore) {
  struct Case { const char* picture; float position; int right, left; } cases[] = {
      {"styleRug", 0, 1, 0}, {"styleRug", 4, 0, 1}, {"styleRug", 2, 1, 1},
      {"offerButton", 6, 1, 0}, {"offerButton", 11, 0, 1}, {"styleDeck", 12, 0, 1},
  };
  for (const Case& c : cases) {
    OpenCarousel(c.picture);
    RestOn(c.position);
    int right = 0, left = 0;
    // Both arrows are drawn with the same style; the left one is mirrored by a negative width, so
    // the sign tells them apart.
    for (const engine::DrawItem* a : All("arrowRight")) (a->rect.width > 0 ? right : left)++;
    EXPECT_EQ(right, c.right) << c.picture << " " << c.position;
    EXPECT_EQ(left, c.left) << c.picture << " " << c.position;
  }
}

TEST_F(ThemesTest, StatusLinesInChineseAndJapanese) {
  struct Case { int language; const char* picture; float position; int stored; const char* line; int divisor; } cases[] = {
      {6, "styleRug", 0, 1, "<color=lime>▸ 挑选出来的</color>\n轻松的天蓝色赌桌。", 27},
      {7, "styleRug", 3, 4, "<color=lime>▸ 選択済</color>\n可愛らしいバラ色のラグ", 35},
      {7, "styleRug", 1, 0, "<color=lime>▸ 選択済</color>\nクラシックグリーンラグ", 30},
      {6, "styleDeck", 7, 2, "<color=lime>▸ 挑选出来的</color>\nLUX通过", 27},
      {7, "styleDeck", 5, 10, "<color=lime>▸ 選択済</color>\n陰カード", 27},
      {7, "styleDeck", 6, 7, "<color=lime>▸ 選択済</color>\nミニマリストのカード", 35},
      {6, "offerButton", 6, 0, "<color=lime>▸ 挑选出来的</color>\n经典的筹码。", 27},
      {7, "offerButton", 7, 2, "<color=lime>▸ 選択済</color>\nレガシー·チップ", 35},
  };
  for (const Case& c : cases) {
    // Set before the carousel opens, so that every frame drawn for the row is in its language.
    lobby->language = c.language;
    OpenCarousel(c.picture);
    RestOn(c.position);
    PressStyle("styleThemeButton");
    EXPECT_EQ(StatusLine().rfind(c.line, 0), 0u) << StatusLine();
    // The divisors 27, 30 and 35 give sizes of 47, 42 and 36.
    EXPECT_EQ(StatusFontSize(), 1280 / c.divisor) << c.line;
  }
}

TEST_F(ThemesTest, BackButtons) {
  OpenCarousel("styleDeck");
  RestOn(5);
  lobby->alpha = 0.5f;   // still fading in: the press is used up
  PressStyle("backButton");
  EXPECT_EQ(lobby->stage, MainMenuCamera::kStageDecks);
  lobby->alpha = 1;
  PressStyle("backButton");
  EXPECT_EQ(lobby->stage, MainMenuCamera::kStageThemeHub);
  // The carousel was resting on 5, so the zeros show that leaving it resets both the position and
  // the target.
  EXPECT_FLOAT_EQ(lobby->themeLerpTarget, 0);
  EXPECT_FLOAT_EQ(lobby->themeLerp, 0);
  lobby->alpha = 0;   // the hub's back button acts at any fade
  // Draws the hub, so that the next press finds the hub's back button and not the one the carousel
  // drew.
  harness.Frame();
  PressStyle("backButton");
  EXPECT_EQ(lobby->stage, MainMenuCamera::kStageMain);
}
