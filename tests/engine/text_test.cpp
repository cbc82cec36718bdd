// Text module: rich-text tags, line breaking (Latin and CJK), alignment, fallback faces, the layout cache
// and run rendering.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/text/text.h"

namespace engine {
namespace {

// Runs are joined in order with nothing between them, so a space dropped at a line break is
// missing here too.
std::string LineText(const TextLine& line) {
  std::string s;
  for (const auto& r : line.runs) s += r.text;
  return s;
}

// Adds nothing between lines, so it equals the source only when no break swallowed a space or
// newline. That is why it is compared with a single long word and with Chinese and Japanese text,
// not with the English sentence.
std::string Joined(const LaidOutText& t) {
  std::string s;
  for (const auto& l : t.lines) s += LineText(l);
  return s;
}

// The default size of 20 matches the TextSettings{"", 20} used to measure the limits. Change one
// without the other and the limits no longer fit the layout.
TextSettings Wrapped(float width, float size = 20) {
  TextSettings s;
  s.fontSize = size;
  s.wordWrap = true;
  s.wrapWidth = width;
  return s;
}

// ---- rich text ----

struct SpanCase {
  // Becomes part of the generated test's name, so it must be unique and made of letters and
  // digits.
  const char* name;
  std::string input;
  std::string plain;   // all span texts joined
  // At least 1 in each row, since the test reads spans[0].
  int spanCount;
  float firstSize;     // of the first span
  bool firstBold;
};

class RichTextCases : public ::testing::TestWithParam<SpanCase> {};

// Parses with a base size of 10 and both style flags off, so a firstSize of 10 in the table means
// that no size tag took effect.
TEST_P(RichTextCases, ParsesTagsOrKeepsThemAsText) {
  const SpanCase& c = GetParam();
  auto spans = ParseRichText(c.input, 10, false, false);
  std::string plain;
  for (const auto& s : spans) plain += s.text;
  EXPECT_EQ(plain, c.plain);
  ASSERT_EQ(static_cast<int>(spans.size()), c.spanCount);
  EXPECT_FLOAT_EQ(spans[0].size, c.firstSize);
  EXPECT_EQ(spans[0].bold, c.firstBold);
  // The same row checks the stripper, so a tag rule changed in only one of the two functions fails
  // here.
  EXPECT_EQ(StripRichText(c.input), c.plain);
}

// A tag that is not understood stays as text, and so does its closing tag. Numeric sizes below 1
// are raised to 1: 0.4 and -3 both give 1. In nestedAcrossLines the spans are "a\n" (30, bold),
// "b" (30, bold and italic) and "c" (base style); the newline stays inside the span text.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextCases,
    ::testing::Values(
        SpanCase{"bold", "<b>bold</b> plain", "bold plain", 2, 10, true},
        SpanCase{"decimalPoint", "<size=12.5>x</size>", "x", 1, 12.5f, false},
        SpanCase{"decimalComma", "<size=12,5>x</size>", "x", 1, 12.5f, false},
        SpanCase{"wholeSize", "<size=40>Deck(s)</size>", "Deck(s)", 1, 40, false},
        SpanCase{"sizeBelowOne", "<size=0.4>x</size>", "x", 1, 1, false},
        SpanCase{"negativeSize", "<size=-3>x</size>", "x", 1, 1, false},
        SpanCase{"emptySizeIsText", "<size=>x</size>", "<size=>x</size>", 1, 10, false},
        SpanCase{"twoMarksIsText", "<size=1.2.3>x", "<size=1.2.3>x", 1, 10, false},
        SpanCase{"unknownColourIsText", "<color=plaid>a</color>", "<color=plaid>a</color>", 1, 10, false},
        SpanCase{"unknownTagIsText", "<u>x</u>", "<u>x</u>", 1, 10, false},
        SpanCase{"lonelyBrackets", "a < b > c", "a < b > c", 1, 10, false},
        SpanCase{"unclosedBracket", "<b", "<b", 1, 10, false},
        SpanCase{"unmatchedClose", "</b>x", "</b>x", 1, 10, false},
        SpanCase{"openRunsToEnd", "<b>unclosed", "unclosed", 1, 10, true},
        SpanCase{"nestedAcrossLines", "<size=30><b>a\n<i>b</i></b></size>c", "a\nbc", 3, 30, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Names and hex forms go through the same tag. Eight digits carry alpha last, so #FF000080 has
// alpha 0x80 = 128/255, while six digits mean opaque.
TEST(RichText, ColoursByNameAndHex) {
  struct { std::string tag; Color expect; } cases[] = {
      {"red", {1, 0, 0, 1}},          {"lime", {0, 1, 0, 1}},      {"white", {1, 1, 1, 1}},
      {"yellow", {1, 1, 0, 1}},       {"grey", {128 / 255.f, 128 / 255.f, 128 / 255.f, 1}},
      {"#00ff00", {0, 1, 0, 1}},      {"#FF000080", {1, 0, 0, 128 / 255.f}},
  };
  for (const auto& c : cases) {
    // The trailing y shows that the closing tag ends the colour: its span must report no colour of
    // its own instead of a default one.
    auto spans = ParseRichText("<color=" + c.tag + ">x</color>y", 10, false, false);
    ASSERT_EQ(spans.size(), 2u) << c.tag;
    EXPECT_TRUE(spans[0].hasColor) << c.tag;
    EXPECT_NEAR(spans[0].color.r, c.expect.r, 1e-6) << c.tag;
    EXPECT_NEAR(spans[0].color.g, c.expect.g, 1e-6) << c.tag;
    EXPECT_NEAR(spans[0].color.a, c.expect.a, 1e-6) << c.tag;
    EXPECT_FALSE(spans[1].hasColor) << c.tag;
  }
  // The output argument is only there for the call; what counts is that five digits, or a digit
  // outside 0-f, are refused.
  Color ignored;
  EXPECT_FALSE(ParseColorName("#12345", ignored));
  EXPECT_FALSE(ParseColorName("#gg0000", ignored));
}

// Each letter gets its own span. Closing lime brings back red for c, and closing size 8 brings
// back 5 for f. Sizes are absolute, so the inner 8 is not scaled by the outer 5.
TEST(RichText, InnerTagsWinAndClosingRestoresOuter) {
  auto spans = ParseRichText("<color=red>a<color=lime>b</color>c</color><size=5>d<size=8>e</size>f</size>", 10, false, false);
  ASSERT_EQ(spans.size(), 6u);
  EXPECT_EQ(spans[0].color, Color(1, 0, 0, 1));
  EXPECT_EQ(spans[1].color, Color(0, 1, 0, 1));
  EXPECT_EQ(spans[2].color, Color(1, 0, 0, 1));
  EXPECT_FLOAT_EQ(spans[3].size, 5);
  EXPECT_FLOAT_EQ(spans[4].size, 8);
  EXPECT_FLOAT_EQ(spans[5].size, 5);
}

// ---- layout ----

TEST(TextLayout, FontsAreThere) {
  // The tests below measure real glyphs; without the font they would fail in ways that do not
  // point to the cause.
  ASSERT_TRUE(FontsAvailable()) << "DejaVu Sans must be installed for the text tests";
}

TEST(TextLayout, LatinWrapsBetweenWordsWithinTheWidth) {
  const std::string text = "The quick brown fox jumps over the lazy dog";
  float full = MeasureText(text, TextSettings{"", 20}).x;
  // Two lines of a third each, plus the space dropped between them, cannot hold the whole
  // sentence, so at least three lines follow whatever the font's widths are.
  float limit = full / 3;
  auto l = LayoutText(text, Wrapped(limit));
  ASSERT_GE(l->lines.size(), 3u);
  std::string rebuilt;
  for (const auto& line : l->lines) {
    std::string s = LineText(line);
    EXPECT_LE(line.width, limit) << s;
    EXPECT_NE(s.front(), ' ') << s;
    EXPECT_NE(s.back(), ' ') << s;
    // The space at a break belongs to neither line, so one is put back for each break.
    if (!rebuilt.empty()) rebuilt += ' ';
    rebuilt += s;
  }
  EXPECT_EQ(rebuilt, text);   // whole words on every line
}

TEST(TextLayout, OverlongWordIsBrokenAndNothingIsLost) {
  const std::string word = "Supercalifragilisticexpialidocious";
  // The word has 34 letters and the limit is the width of its first seven. Letters differ in
  // width, so the test asks for at least four lines, not an exact number.
  float limit = MeasureText("Superca", TextSettings{"", 20}).x;
  auto l = LayoutText(word, Wrapped(limit));
  EXPECT_GE(l->lines.size(), 4u);
  for (const auto& line : l->lines) EXPECT_LE(line.width, limit);
  EXPECT_EQ(Joined(*l), word);
  // Narrower than one letter: one letter a line, still no endless loop.
  auto tiny = LayoutText("abc", Wrapped(1));
  EXPECT_EQ(tiny->lines.size(), 3u);
}

TEST(TextLayout, ChineseAndJapaneseBreakBetweenCharacters) {
  for (std::string text : {std::string("我们一起玩百家乐游戏吧今天运气很好"), std::string("カードを配りますお待ちください")}) {
    // Three lines hold at most 3/3.5, about 86%, of the text, so a fourth is certain.
    float limit = MeasureText(text, TextSettings{"", 20}).x / 3.5f;
    auto l = LayoutText(text, Wrapped(limit));
    EXPECT_GE(l->lines.size(), 4u) << text;
    for (const auto& line : l->lines) {
      EXPECT_LE(line.width, limit) << text;
      for (const auto& run : line.runs) EXPECT_EQ(run.face, FontFace::Fallback) << run.text;
    }
    EXPECT_EQ(Joined(*l), text);
  }
}

TEST(TextLayout, ClosingPunctuationDoesNotStartALine) {
  const std::string text = "一二三四。五六七八";
  // Exactly four characters fit, so breaking by width alone would put the full stop first on the
  // second line.
  float limit = MeasureText("一二三四", TextSettings{"", 20}).x;
  auto l = LayoutText(text, Wrapped(limit));
  ASSERT_GE(l->lines.size(), 2u);
  // rfind with position 0 looks only at the start of the line, and returns 0 just when the line
  // begins with the mark.
  for (const auto& line : l->lines) EXPECT_NE(LineText(line).rfind("。", 0), 0u) << LineText(line);
}

TEST(TextLayout, LineBreaksEmptyLinesAndMultiLineAlignment) {
  TextSettings s{"", 20};
  s.alignment = TextAnchor::MiddleCenter;
  auto l = LayoutText("wide line here\n\nx", s);
  ASSERT_EQ(l->lines.size(), 3u);
  EXPECT_TRUE(l->lines[1].runs.empty());
  // An empty line has no runs to take a height from, yet it must still take up room in the block.
  EXPECT_GT(l->lines[1].height, 0);
  EXPECT_FLOAT_EQ(l->lines[2].x, (l->width - l->lines[2].width) / 2);
  EXPECT_FLOAT_EQ(l->height, l->lines[0].height + l->lines[1].height + l->lines[2].height);
  s.alignment = TextAnchor::LowerRight;
  auto r = LayoutText("wide line here\nx", s);
  EXPECT_FLOAT_EQ(r->lines[1].x + r->lines[1].width, r->width);
}

TEST(TextLayout, SpecialSpacesAndInvisibleMarks) {
  TextSettings s{"", 20};
  EXPECT_FLOAT_EQ(MeasureText("a\u200Fb", s).x, MeasureText("ab", s).x);   // the mark draws nothing
  EXPECT_GT(MeasureText("1\u00A0000", s).x, MeasureText("1000", s).x);        // no-break spaces take room
  EXPECT_GT(MeasureText("1\u202F000", s).x, MeasureText("1000", s).x);
  // A no-break space is not a break opportunity while an ordinary space is.
  float limit = MeasureText("12\u00A0345", s).x + 1;
  // The only ordinary space follows abcdef, so the number must move to the second line whole.
  auto l = LayoutText("abcdef 12\u00A0345", Wrapped(limit));
  ASSERT_EQ(l->lines.size(), 2u);
  EXPECT_EQ(LineText(l->lines[1]), "12\u00A0345");
}

TEST(TextLayout, FallbackFaceOnlyWhereTheMainFontLacksTheGlyph) {
  auto l = LayoutText("İğüşçö Привет ~！中", TextSettings{"", 20});
  ASSERT_EQ(l->lines.size(), 1u);
  std::string mainText, fallbackText;
  // The conditional picks one of the two strings by reference, so the run's text is appended to
  // that one.
  for (const auto& r : l->lines[0].runs) (r.face == FontFace::Main ? mainText : fallbackText) += r.text;
  EXPECT_NE(mainText.find("İğüşçö"), std::string::npos);
  EXPECT_NE(mainText.find("Привет"), std::string::npos);
  EXPECT_NE(mainText.find("~"), std::string::npos);
  // Exact equality also shows that the spaces stayed with the main face.
  EXPECT_EQ(fallbackText, "！中");
}

TEST(TextLayout, RunsOfDifferentSizesShareTheBaseline) {
  auto l = LayoutText("<size=40>A</size>a<b>b</b>", TextSettings{"", 12});
  ASSERT_EQ(l->lines.size(), 1u);
  const auto& runs = l->lines[0].runs;
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_FLOAT_EQ(runs[0].y, 0);
  // y is the run's top within the line. The tallest run starts at 0, and the smaller one is pushed
  // down until the baselines meet.
  EXPECT_GT(runs[1].y, 0);
  EXPECT_FLOAT_EQ(runs[1].x, runs[0].width);
  EXPECT_TRUE(runs[2].bold);
  EXPECT_GE(l->height, runs[0].height);
}

// The minimum holds for the size in the settings and for the size in a tag alike.
TEST(TextLayout, SizesBelowOneDrawAtOne) {
  TextSettings s{"", 0.2f};
  TextSettings one{"", 1};
  EXPECT_EQ(MeasureText("abc", s), MeasureText("abc", one));
  EXPECT_EQ(MeasureText("<size=0>abc</size>", TextSettings{"", 20}), MeasureText("abc", one));
}

TEST(TextLayout, PlaceTextBlockByAnchor) {
  Rect r{10, 20, 100, 50};
  EXPECT_EQ(PlaceTextBlock({20, 10}, r, TextAnchor::UpperLeft), Vector2(10, 20));
  // x = 10 + (100 - 20) / 2 = 50 and y = 20 + (50 - 10) / 2 = 40.
  EXPECT_EQ(PlaceTextBlock({20, 10}, r, TextAnchor::MiddleCenter), Vector2(50, 40));
  EXPECT_EQ(PlaceTextBlock({20, 10}, r, TextAnchor::LowerRight), Vector2(90, 60));
  // In an empty rect the block is centred on the point and hangs over it: 50 - 20 / 2 = 40 and 50
  // - 10 / 2 = 45. Nothing is clamped to the rect.
  EXPECT_EQ(PlaceTextBlock({20, 10}, Rect{50, 50, 0, 0}, TextAnchor::MiddleCenter), Vector2(40, 45));
}

// ---- caches and drawing ----

TEST(TextCache, RepeatedLayoutIsAHitAndKeysSeparateWidths) {
  // The counts below are exact, so entries and counters left by earlier tests must be gone.
  ClearTextCaches();
  TextSettings s = Wrapped(100);
  auto a = LayoutText("cached <b>text</b>", s);
  auto b = LayoutText("cached <b>text</b>", s);
  EXPECT_EQ(a.get(), b.get());
  TextCacheStats st = GetTextCacheStats();
  EXPECT_EQ(st.layoutMisses, 1u);
  EXPECT_EQ(st.layoutHits, 1u);
  auto c = LayoutText("cached <b>text</b>", Wrapped(50));
  EXPECT_NE(a.get(), c.get());
  s.fontStyle = FontStyle::Italic;
  LayoutText("cached <b>text</b>", s);
  // The three misses are width 100, width 50, and width 100 in italic: style is part of the key as
  // well as width.
  EXPECT_EQ(GetTextCacheStats().layoutMisses, 3u);
}

TEST(TextDraw, RenderedRunsAreCachedCoverage) {
  ClearTextCaches();
  auto l = LayoutText("Hg", TextSettings{"", 24});
  const GlyphRun& run = l->lines[0].runs[0];
  TexturePtr t = RenderRun(run);
  ASSERT_FALSE(t->empty());
  EXPECT_EQ(t->height(), static_cast<int>(run.height));
  int covered = 0;
  // The low byte of a pixel is its alpha, which here holds the glyph's coverage; only pixels more
  // than half covered count.
  for (int y = 0; y < t->height(); ++y)
    for (int x = 0; x < t->width(); ++x) covered += (t->GetPixel(x, y) & 0xFF) > 128;
  EXPECT_GT(covered, 20);
  EXPECT_EQ(RenderRun(run).get(), t.get());
  EXPECT_EQ(GetTextCacheStats().runHits, 1u);
}

// A balance counting up draws a new number every frame: the run pictures the cache holds stay within
// 32 MiB however many are drawn, and the newest is still found again.
TEST(TextDraw, RunCacheHoldsAtMost32MiBOfPictures) {
  ClearTextCaches();
  const size_t limit = 32u << 20;
  size_t drawn = 0, held = 0;
  TexturePtr last;
  GlyphRun lastRun;
  // Each number is a new text and so a new picture. To pass twice the limit, the 1500 pictures
  // must average about 44,700 bytes, so a smaller size or fewer rounds may no longer force
  // anything out of the cache.
  for (int i = 0; i < 1500; ++i) {
    auto l = LayoutText(std::to_string(1000000 + i), TextSettings{"", 60});
    lastRun = l->lines[0].runs[0];
    last = RenderRun(lastRun);
    const size_t bytes = static_cast<size_t>(last->width()) * last->height() * 4;
    // With one picture in the cache, its byte count must equal the test's own sum of four bytes a
    // pixel.
    if (i == 0) {
      EXPECT_EQ(GetTextCacheStats().runBytes, bytes);
    }
    drawn += bytes;
    // The peak is taken after every draw, since a check at the end alone would miss a passing
    // overrun.
    held = std::max(held, GetTextCacheStats().runBytes);
  }
  EXPECT_GT(drawn, 2 * limit);
  EXPECT_LE(held, limit);
  EXPECT_EQ(RenderRun(lastRun).get(), last.get());
  ClearTextCaches();
  // last still keeps its picture alive here, so the count follows what the cache holds, not which
  // pictures exist.
  EXPECT_EQ(GetTextCacheStats().runBytes, 0u);
}

// Chinese and Japanese have no bold file: their bold is the regular glyphs widened. Each glyph keeps the
// room it was measured with, so a bold run is drawn as wide as it is laid out (no glyphs crowding into
// one another, no gap before the run that follows it), at every size.
TEST(TextDraw, AnEmboldenedRunIsDrawnAsWideAsItIsMeasured) {
  for (float size : {20.f, 29.f, 57.f}) {
    SCOPED_TRACE(size);
    auto l = LayoutText("<b>点数判断庄家</b>", TextSettings{"", size});
    ASSERT_EQ(l->lines.size(), 1u);
    const GlyphRun& run = l->lines[0].runs[0];
    // If the run were not bold or not in the fallback face, the widening would not be tested at
    // all.
    ASSERT_TRUE(run.bold);
    ASSERT_EQ(run.face, FontFace::Fallback);
    TexturePtr t = RenderRun(run);
    ASSERT_FALSE(t->empty());
    EXPECT_EQ(t->height(), static_cast<int>(run.height));
    // The allowance is for the whole run, not for each glyph: at size 57 it is 6.7 pixels over six
    // glyphs, so an error repeated at every glyph soon exceeds it.
    EXPECT_NEAR(t->width(), run.width, size / 10 + 1) << "a glyph may reach past its advance by the widening";
  }
}

TEST(TextDraw, DrawsInsideTheClipAndThroughTheMatrix) {
  auto l = LayoutText("WWWW", TextSettings{"", 24});
  // Counts pixels with any alpha, testing each by its centre so that a pixel on the area's edge
  // falls clearly on one side.
  auto inked = [](const Texture& t, Rect area) {
    int n = 0;
    for (int y = 0; y < t.height(); ++y)
      for (int x = 0; x < t.width(); ++x)
        if ((t.GetPixel(x, y) & 0xFF) && area.Contains({x + 0.5f, y + 0.5f})) ++n;
    return n;
  };
  Texture plain(200, 200);
  // A clip of negative size means no clipping.
  DrawTextInto(plain, *l, {20, 30}, Matrix4x4::identity(), Rect{0, 0, -1, -1}, Color::white(), Color::white());
  Rect block{20, 30, l->width, l->height};
  EXPECT_GT(inked(plain, block), 50);
  // Equal counts for the whole picture and the block mean that no ink fell outside the block.
  EXPECT_EQ(inked(plain, {0, 0, 200, 200}), inked(plain, block));
  EXPECT_EQ(plain.GetPixel(25, 45) >> 8 & 0xFFFFFF, 0xFFFFFFu);

  Texture clipped(200, 200);
  Rect clip{20, 30, l->width / 2, l->height};
  DrawTextInto(clipped, *l, {20, 30}, Matrix4x4::identity(), clip, Color::white(), Color::white());
  EXPECT_GT(inked(clipped, clip), 20);
  EXPECT_EQ(inked(clipped, {0, 0, 200, 200}), inked(clipped, clip));

  // Turned a quarter clockwise about the block's top-left: the text runs downwards from there.
  Texture turned(200, 200);
  // Applied right to left: the block's corner moves to the origin, the turn is made there, and the
  // corner moves back. Without the two moves the text would swing around the screen's origin.
  Matrix4x4 m = Matrix4x4::Translate({100, 20}) * Matrix4x4::RotateZ(90) * Matrix4x4::Translate({-100, -20});
  DrawTextInto(turned, *l, {100, 20}, m, Rect{0, 0, -1, -1}, Color::white(), Color::white());
  // The top right corner (100 + width, 20) lands on (100, 20 + width), and the bottom left (100,
  // 20 + height) on (100 - height, 20), so width and height change places.
  Rect down{100 - l->height, 20, l->height, l->width};
  EXPECT_GT(inked(turned, down), 50);
  EXPECT_EQ(inked(turned, {0, 0, 200, 200}), inked(turned, down));
}

TEST(TextDraw, RunawaySizeTagIsMeasuredButNotRasterised) {
  auto l = LayoutText("<size=99999>a very long line of text at a runaway size</size>", TextSettings{"", 20});
  ASSERT_EQ(l->lines.size(), 1u);
  EXPECT_GT(l->height, 1000);
  // The result is an empty picture, not a null one, so callers can use it without a special case.
  EXPECT_TRUE(RenderRun(l->lines[0].runs[0])->empty());
  Texture target(64, 64);
  // Nothing is compared afterwards: the draw only has to cope with the empty picture and return.
  DrawTextInto(target, *l, {0, 0}, Matrix4x4::identity(), Rect{0, 0, -1, -1}, Color::white(), Color::white());
}

TEST(TextDraw, RunColourIsClampedTagColourTimesTint) {
  auto l = LayoutText("<color=#ff000080>a</color>b", TextSettings{"", 20});
  const auto& runs = l->lines[0].runs;
  ASSERT_EQ(runs.size(), 2u);
  Color tint(2, 1, 1, 0.5f);
  // The run's own colour replaces the black default. Red is 1 * 2, clamped to 1, and alpha is
  // 128/255 * 0.5, about 0.25.
  Color a = RunColor(runs[0], Color::black(), tint);
  EXPECT_FLOAT_EQ(a.r, 1);
  EXPECT_NEAR(a.a, 0.25f, 0.01f);
  // With no tag the default colour is used. Clamping comes after the product: 0.5 * 2 gives 1,
  // while a tint clamped first would leave red at 0.5.
  EXPECT_EQ(RunColor(runs[1], Color(0.5f, 0.5f, 0.5f, 1), tint), Color(1, 0.5f, 0.5f, 0.5f));
}

}  // namespace
}  // namespace engine
