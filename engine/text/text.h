// Text: fonts (SDL2_ttf, no window needed), rich-text parsing, line breaking and alignment, a layout cache,
// and rasterised glyph runs for the drawing backends.
//
// A text is laid out once per (text, font, size, style, alignment, wrap, width) and kept in a cache, so a
// repaint does not measure unchanged text again. A layout is a list of lines; a line is a list of glyph runs
// (one face, size, style and colour each). Backends draw a run with RenderRun (a white picture whose alpha
// is the glyph coverage, cached; tint it with RunColor) or let DrawTextInto paint a whole layout.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/render/texture.h"

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
// Nine anchors, rows top to bottom, columns left to right.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
inline int AnchorColumn(TextAnchor a) { return static_cast<int>(a) % 3; }   // 0 left, 1 centre, 2 right
inline int AnchorRow(TextAnchor a) { return static_cast<int>(a) / 3; }      // 0 upper, 1 middle, 2 lower

// ---- fonts ----
// Font names: "" or "DejaVuSans" (regular), "DejaVuSans-Bold" (bold), or a path to a .ttf/.otf/.ttc file.
// Chinese, Japanese and every glyph the named font lacks come from the fallback font (WenQuanYi Micro Hei).
bool TextInit();                                          // opens SDL2_ttf and the default faces; safe to call again
bool FontsAvailable();                                    // the default face could be opened
void TextShutdown();                                      // closes every face and clears the caches
float FontLineHeight(const std::string& font, float size, FontStyle style);   // pixels from one line to the next
float ClampFontSize(float size);                          // sizes below 1 draw at 1 (also NaN)

// ---- rich text ----
// One piece of text with the same size, weight, slant and colour.
struct TextSpan {
  std::string text;                                       // UTF-8, may hold "\n"
  float size = 13;
  bool bold = false, italic = false;
  bool hasColor = false;                                  // a <color> tag is in force
  Color color;
};
// Splits text at <b>, <i>, <color=name|#rrggbb|#rrggbbaa> and <size=N> (N whole or decimal, "." or ",")
// and their closing tags; nested, across line breaks. An unknown or broken tag, or a closing tag with no
// open tag of its kind, stays in the text as written; a tag left open runs to the end of the text.
std::vector<TextSpan> ParseRichText(const std::string& text, float size, bool bold, bool italic);
std::string StripRichText(const std::string& text);       // the text with recognised tags removed
bool ParseColorName(const std::string& value, Color& out);   // "red", "#rrggbb", "#rrggbbaa"; false if unknown

// ---- layout ----
struct TextSettings {
  std::string font;                                       // see the font names above
  float fontSize = 13;                                    // pixels; below 1 draws at 1
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;           // the column places each line inside the block
  bool wordWrap = false;
  bool richText = true;
  float wrapWidth = 0;                                    // with wordWrap: the line width limit; <= 0 none
};

// Which file a run's glyphs come from.
enum class FontFace : uint8_t { Main, Fallback };

struct GlyphRun {
  std::string text;                                       // UTF-8 without line breaks
  float x = 0, y = 0;                                     // top-left of the run inside its line (baselines line up)
  float width = 0, height = 0;                            // advance width, face height
  float size = 13;
  bool bold = false, italic = false;
  bool hasColor = false;                                  // drawn in `color` rather than the style's text colour
  Color color;
  FontFace face = FontFace::Main;
  int fontId = 0;                                         // internal: the family the run was measured with
};

struct TextLine {
  std::vector<GlyphRun> runs;
  float x = 0, y = 0;                                     // top-left of the line inside the block
  float width = 0, height = 0;
  float ascent = 0;                                       // baseline below the line's top
};

// A laid-out text: the block is `width` x `height`, lines placed by the alignment's column.
struct LaidOutText {
  std::vector<TextLine> lines;
  float width = 0, height = 0;
  std::string plainText;                                  // the text without its tags (as written when not rich)
};
using TextLayoutPtr = std::shared_ptr<const LaidOutText>;

TextLayoutPtr LayoutText(const std::string& text, const TextSettings& settings);   // cached; never null
Vector2 MeasureText(const std::string& text, const TextSettings& settings);        // the block size
// Where a block of `size` goes in `rect` (GUI coordinates, y down) for an anchor: its top-left corner.
Vector2 PlaceTextBlock(Vector2 size, Rect rect, TextAnchor anchor);

struct TextCacheStats {
  uint64_t layoutHits = 0, layoutMisses = 0;              // LayoutText calls answered from / added to the cache
  uint64_t runHits = 0, runMisses = 0;                    // RenderRun the same way
  size_t layouts = 0, runs = 0;                           // entries held now
  size_t runBytes = 0;                                    // pixel bytes of the run pictures held now
};
TextCacheStats GetTextCacheStats();
void ClearTextCaches();                                   // empties the caches and zeroes the counters

// ---- drawing ----
// The run as a picture: white RGBA pixels, alpha = coverage, run.height pixels high (may be a little wider
// than run.width where glyphs overhang). Cached by (text, face, size, weight, slant); never null.
TexturePtr RenderRun(const GlyphRun& run);
// The colour to tint a run with: its tag colour (or textColor) times tint, clamped to [0, 1].
Color RunColor(const GlyphRun& run, Color textColor, Color tint);
// Paints a layout whose block's top-left is `origin` (GUI coordinates) through `matrix` into target,
// alpha-blended, inside `clip` (screen pixels; width < 0: the whole target).
void DrawTextInto(Texture& target, const LaidOutText& text, Vector2 origin, const Matrix4x4& matrix, Rect clip,
                  Color textColor, Color tint);

// ---- UTF-8 helpers ----
std::vector<uint32_t> DecodeUtf8(const std::string& s);   // invalid bytes decode as U+FFFD
void AppendUtf8(std::string& out, uint32_t codepoint);
bool IsCjk(uint32_t codepoint);                           // Chinese, Japanese kana, full-width forms: breakable between

}  // namespace engine
