// The generator's drawing surface: anti-aliased shapes from signed distances, gradients, text through
// SDL2_ttf and PNG output through SDL2_image.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace assetgen {

struct RGBA {
  float r = 0, g = 0, b = 0, a = 1;             // straight (not premultiplied) alpha, 0..1
};
RGBA Hex(uint32_t rrggbb, float a = 1);         // from 0xRRGGBB
RGBA Mix(RGBA a, RGBA b, float t);              // a..b, t clamped to [0, 1]
RGBA Shade(RGBA c, float f);                    // rgb x f (f > 1 lightens, clamped)
RGBA WithAlpha(RGBA c, float a);

// A signed distance in pixels (negative inside) and a paint giving the colour at a point.
using Sdf = std::function<float(float x, float y)>;
using Paint = std::function<RGBA(float x, float y)>;

struct Box {
  float x0, y0, x1, y1;                         // the area a shape may cover
};

class Canvas {
 public:
  Canvas(int width, int height);
  int width() const { return w_; }
  int height() const { return h_; }
  void Clear(RGBA c);
  void Blend(int x, int y, RGBA c, float coverage);        // source-over one pixel
  void Fill(const Sdf& shape, const Paint& paint, Box box);  // covers where the distance is below 0.5
  void Fill(const Sdf& shape, RGBA color, Box box);
  void FillAll(const Paint& paint);                          // every pixel
  void Draw(const Canvas& src, float x, float y, float scale = 1, float alpha = 1);  // src's top-left at (x, y)
  void DrawTurned(const Canvas& src, float cx, float cy, float scale, float degrees, float alpha = 1);  // src's centre at (cx, cy), turned clockwise
  void Tint(RGBA multiply);                                  // multiplies every pixel
  void Blur(int radius);                                     // three box-blur passes (about a Gaussian)
  RGBA Get(int x, int y) const;                              // straight alpha
  bool SavePng(const std::string& file) const;
 private:
  void AddBilinear(float u, float v, float acc[4]) const;   // acc += this picture sampled at (u, v)
  void BlendOver(int x, int y, const float acc[4], float scale);         // acc x scale, premultiplied, over (x, y)
  int w_, h_;
  std::vector<float> px_;                                    // premultiplied RGBA
};

// Shapes.
Sdf Circle(float cx, float cy, float r);
Sdf RoundRect(float x, float y, float w, float h, float r);
Sdf Ring(float cx, float cy, float r, float halfThickness);
Sdf Segment(float ax, float ay, float bx, float by, float halfThickness);
Sdf Polygon(std::vector<float> xy);                          // x0, y0, x1, y1, ... (any winding)
Sdf Ellipse(float cx, float cy, float rx, float ry);
Sdf Union(Sdf a, Sdf b);
Sdf Intersect(Sdf a, Sdf b);
Sdf Subtract(Sdf a, Sdf b);
Sdf Outline(Sdf a, float halfThickness);                     // a band around a shape's edge
Sdf Offset(Sdf a, float grow);                               // grows (positive) or shrinks a shape
Sdf Rotated(Sdf a, float cx, float cy, float degrees);
Box BoxOf(float cx, float cy, float r);                      // a square around a point
Box BoxRect(float x, float y, float w, float h, float margin = 2);
Box Whole(const Canvas& c);

// Suit symbols, centred at (cx, cy), `size` high: 0 spades, 1 hearts, 2 diamonds, 3 clubs.
Sdf Suit(int suit, float cx, float cy, float size);
Sdf Star(float cx, float cy, float rOuter, float rInner, int points, float rotationDeg = -90);

// Paints.
Paint Solid(RGBA c);
Paint Linear(float x0, float y0, RGBA c0, float x1, float y1, RGBA c1);
Paint Radial(float cx, float cy, float r, RGBA inner, RGBA outer);
float Noise(float x, float y, uint32_t seed);                // smooth value noise in [0, 1]
float Fbm(float x, float y, uint32_t seed, int octaves = 4); // layered noise in [0, 1]

// Text.
enum class Font { Sans, SansBold, Serif, SerifBold, SerifItalic, Condensed, CondensedBold, Mono, Cjk };
enum class Align { Left, Center, Right };
struct TextStyle {
  Font font = Font::SansBold;
  float size = 32;                              // pixel height of the font
  RGBA color = {1, 1, 1, 1};
  Align align = Align::Center;
  bool flip = false;                            // turned by 180 degrees about its anchor
  float shadow = 0;                             // drop shadow offset in pixels (0: none)
  RGBA shadowColor = {0, 0, 0, 0.5f};
  float maxWidth = 0;                           // shrinks the size until the text fits (0: no limit)
};
bool InitText();                                // opens SDL_ttf; false when fonts are missing
void ShutdownText();
// Draws one line with its ink box centred vertically on y (tight: from the glyphs actually drawn).
void DrawText(Canvas& c, const std::string& utf8, float x, float y, TextStyle style);
// Draws several lines ('\n'), each centred like DrawText, `lineGap` x size apart, the block centred on y.
void DrawLines(Canvas& c, const std::string& utf8, float x, float y, TextStyle style, float lineGap = 1.25f);
float TextWidth(const std::string& utf8, const TextStyle& style);

}  // namespace assetgen
