// The short money text in every range and in Turkish, and the marks the fonts must hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "engine/culture/culture.h"
#include "engine/text/text.h"
#include "shell/gui_helpers.h"
#include "table/money_text.h"

TEST(FormatNumber, WholeNumbersThenThousandsMillionsAndBillions) {
  engine::Culture::SetCurrent("en-US");
  struct Case { int64_t x; int language; const char* text; } cases[] = {
      {0, 1, "0"},
      {9998, 1, "9,998"},
      {9999, 1, "10.0K"},
      {9999, 0, "10.0B"},
      {-9999, 1, "-10.0K"},
      {999999, 1, "1000.0K"},
      {1000000, 1, "1.0M"},
      {1000000, 0, "1.0M"},
      {INT_MAX, 1, "2.1B"},
      {INT_MAX, 0, "2.1Mr"},
      {INT_MIN, 1, "-2.1B"},
  };
  for (auto& c : cases) EXPECT_EQ(money::FormatNumber(c.x, c.language), c.text) << c.x << " in " << c.language;
  engine::Culture::SetCurrent("");
}

// The Turkish money sign and the mark before a pointed-at text are glyphs of every face the styles draw
// with (regular and bold, upright and slanted): each comes out as its own picture, not as the empty box
// a face draws for a character it lacks.
TEST(MoneyUnit, TheLiraSignAndThePointerMarkAreGlyphsOfEveryFace) {
  ASSERT_TRUE(engine::FontsAvailable());
  EXPECT_EQ(money::MoneyUnit(0), "₺");
  EXPECT_EQ(money::MoneyUnit(1), "$");
  auto picture = [](const std::string& text, const char* font, engine::FontStyle style) {
    engine::TextSettings settings;
    settings.font = font;
    settings.fontSize = 40;
    settings.fontStyle = style;
    const engine::TextLayoutPtr layout = engine::LayoutText(text, settings);
    EXPECT_EQ(layout->lines.size(), 1u);
    EXPECT_EQ(layout->lines[0].runs.size(), 1u);
    const engine::TexturePtr t = engine::RenderRun(layout->lines[0].runs[0]);
    std::vector<uint32_t> pixels;
    for (int y = 0; y < t->height(); ++y)
      for (int x = 0; x < t->width(); ++x) pixels.push_back(t->GetPixel(x, y));
    return pixels;
  };
  const std::string lacking = "\U0010FFFD";   // a private-use character no font holds
  for (const char* font : {"DejaVuSans", "DejaVuSans-Bold"}) {
    for (engine::FontStyle style : {engine::FontStyle::Normal, engine::FontStyle::Bold, engine::FontStyle::Italic,
                                    engine::FontStyle::BoldAndItalic}) {
      SCOPED_TRACE(std::string(font) + " style " + std::to_string(static_cast<int>(style)));
      const std::vector<uint32_t> box = picture(lacking, font, style);
      for (const std::string& mark : {money::MoneyUnit(0), std::string(kPointerMark).substr(0, 3)}) {
        const std::vector<uint32_t> drawn = picture(mark, font, style);
        EXPECT_NE(drawn, box) << mark;
        EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [](uint32_t p) { return (p & 0xFF) > 128; })) << mark;
      }
    }
  }
}
