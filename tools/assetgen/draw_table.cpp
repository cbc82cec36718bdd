// The table's world pictures: the five felts, rugs, bet circles and glows, the label sheets in eight
// languages, the level ring, the shoe, the chair and the small effects.
#include <algorithm>
#include <cmath>

#include "tools/assetgen/asset_list.h"
#include "tools/assetgen/gen.h"

namespace assetgen {
namespace {

constexpr float PI = 3.14159265f;
const RGBA kWhite = {1, 1, 1, 1};

// ---- felts ----

const RGBA kFelts[5] = {Hex(0x1E6B3C), Hex(0x17647F), Hex(0x7E1A22), Hex(0x2A2A2E), Hex(0x7A3568)};

}  // namespace

RGBA FeltColor(int theme) { return kFelts[theme < 0 || theme > 4 ? 0 : theme]; }

namespace {

// The cloth of a w x h felt at a point of the felt's own pixels (the point may lie beyond its edges): the
// base colour under a light centred a little above the middle, with fine fibres and slow clouds. Beyond
// the edges the light dims no further than it does at the felt's darkest corner, so the cloth goes on.
RGBA FeltCloth(int theme, float w, float h, float x, float y, bool fibres) {
  const float cx = w / 2.0f, cy = h * 0.45f, reach = std::sqrt(cx * cx + cy * cy) * 1.1f;
  const float k = w / 720.0f;
  const float darkest = std::sqrt(cx * cx + (h - cy) * (h - cy)) / reach;
  const float r = std::min(std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) / reach, darkest);
  const float fibre = fibres ? Fbm(x * 0.35f / k, y * 0.35f / k, 5 + theme, 2) - 0.5f : 0;
  const float cloud = Fbm(x * 0.008f / k, y * 0.008f / k, 11 + theme, 3) - 0.5f;
  return Shade(FeltColor(theme), 1.22f - 0.55f * r * r + fibre * 0.10f + cloud * 0.12f);
}

// The printed lines of the layout, a wide arc under the dealer and a thin one inside it, for a w x h felt
// drawn at (left, top) of the canvas, `scale` canvas pixels to a felt pixel; `paint` gives their colour.
void DrawFeltArcs(Canvas& c, int theme, float w, float h, float left, float top, float scale, const Paint& paint) {
  const float k = w / 720.0f;
  const float acx = left + w / 2.0f * scale, acy = top - h * 0.62f * scale, ar = h * 1.02f * scale;
  c.Fill(Ring(acx, acy, ar, 2.2f * k * scale), paint, Whole(c));
  c.Fill(Ring(acx, acy, ar - 14 * k * scale, 0.9f * k * scale), paint, Whole(c));
}

RGBA FeltLineColor(int theme) { return theme == 3 ? Hex(0xC8C8C8, 0.35f) : Hex(0xF2D47A, 0.45f); }

// The felt pictures are 720 x 1280 at 100 pixels a unit; their floors in the lobby are drawn at half that.
constexpr int kFeltWidth = 720, kFeltHeight = 1280;
constexpr float kFloorScale = 0.5f;                        // floor pixels per felt pixel
constexpr int kFloorWidth = 1600, kFloorHeight = 1000;     // 32 x 20 units
constexpr float kFloorUnit = 100 * kFloorScale;            // floor pixels per world unit

}  // namespace

Canvas DrawFelt(int theme, int w, int h, bool marks) {
  Canvas c(w, h);
  c.FillAll([=](float x, float y) { return FeltCloth(theme, w, h, x, y, true); });
  if (!marks) return c;
  DrawFeltArcs(c, theme, w, h, 0, 0, 1, Solid(FeltLineColor(theme)));
  // The house's wordmark, faint in the middle of the table.
  const float k = w / 720.0f;
  TextStyle st;
  st.font = Font::SerifBold;
  st.size = 44 * k;
  st.color = WithAlpha(FeltLineColor(theme), 0.3f);
  DrawText(c, "CORVELLE", w / 2.0f, h * 0.2f, st);
  st.size = 20 * k;
  DrawText(c, "PUNTO BANCO", w / 2.0f, h * 0.2f + 40 * k, st);
  return c;
}

namespace {

// The lobby's floor of a felt: the felt's cloth and printed arcs carried on past its edges at half the
// felt's resolution, the arcs fading out within a unit and a half of its sides. Over the felt itself it
// is clear, so the felt shows there in full detail; it turns solid a little inside the felt's edges, so
// the two meet on like colours and no edge of the felt ever shows.
Canvas DrawFeltFloor(int theme) {
  const float left = (kFloorWidth - kFeltWidth * kFloorScale) / 2, top = (kFloorHeight - kFeltHeight * kFloorScale) / 2;
  const float right = kFloorWidth - left, bottom = kFloorHeight - top;
  Canvas cloth(kFloorWidth, kFloorHeight);
  cloth.FillAll([=](float x, float y) {
    return FeltCloth(theme, kFeltWidth, kFeltHeight, (x - left) / kFloorScale, (y - top) / kFloorScale, false);
  });
  const RGBA line = FeltLineColor(theme);
  const float fade = 1.5f * kFloorUnit;
  DrawFeltArcs(cloth, theme, kFeltWidth, kFeltHeight, left, top, kFloorScale, [=](float x, float) {
    const float beyond = std::max({0.0f, left - x, x - right});
    return WithAlpha(line, line.a * std::max(0.0f, 1 - beyond / fade));
  });
  // Clear deeper than 0.12 units inside the felt's edges, solid from 0.06 units inside them outwards.
  const float clearFrom = 0.12f * kFloorUnit, solidFrom = 0.06f * kFloorUnit;
  Canvas floor(kFloorWidth, kFloorHeight);
  floor.FillAll([&](float x, float y) {
    const float inside = std::min({x - left, right - x, y - top, bottom - y});
    RGBA p = cloth.Get(static_cast<int>(x), static_cast<int>(y));
    p.a *= std::clamp((clearFrom - inside) / (clearFrom - solidFrom), 0.0f, 1.0f);
    return p;
  });
  return floor;
}

// ---- rugs: tileable ornaments (every period divides the tile) ----

Canvas DrawRug(RGBA base, RGBA accent) {
  const int N = 256;
  Canvas c(N, N);
  c.FillAll([=](float x, float y) {
    float u = std::fmod(x, 64.0f) - 32, v = std::fmod(y, 64.0f) - 32;
    float diamond = std::fabs(u) + std::fabs(v);
    float band = std::fabs(std::fmod(diamond, 16.0f) - 8) / 8;
    float fibre = Noise(x * 0.7f, y * 0.7f, 3) * 0.12f;
    RGBA col = Mix(accent, base, 0.45f + 0.55f * band);
    if (diamond < 6) col = Shade(accent, 1.2f);
    return Shade(col, 0.9f + fibre);
  });
  return c;
}

// ---- bet circles and glows (white: the renderer tints them) ----

Canvas DrawBetCircle(int style) {
  const int N = 256;
  Canvas c(N, N);
  float m = N / 2.0f, R = 112;
  Box all = Whole(c);
  c.Fill(Ring(m, m, R, 5), WithAlpha(kWhite, 0.95f), all);
  c.Fill(Ring(m, m, R - 14, 1.6f), WithAlpha(kWhite, 0.75f), all);
  if (style == 1) {  // wreath: leaves along the ring
    for (int i = 0; i < 28; ++i) {
      float a = i * 2 * PI / 28;
      float lx = m + std::cos(a) * (R + 2), ly = m + std::sin(a) * (R + 2);
      float deg = a * 180 / PI + 90 + (i % 2 ? 35 : -35);
      c.Fill(Rotated(Ellipse(lx, ly, 5, 11), lx, ly, deg), WithAlpha(kWhite, 0.9f), BoxOf(lx, ly, 14));
    }
  } else if (style == 2) {  // rose: four small roses on the ring
    for (int i = 0; i < 4; ++i) {
      float a = PI / 4 + i * PI / 2;
      float rx = m + std::cos(a) * R, ry = m + std::sin(a) * R;
      for (int p = 0; p < 6; ++p) {
        float pa = p * PI / 3;
        c.Fill(Circle(rx + std::cos(pa) * 7, ry + std::sin(pa) * 7, 6.5f), WithAlpha(kWhite, 0.85f), BoxOf(rx, ry, 16));
      }
      c.Fill(Circle(rx, ry, 5), kWhite, BoxOf(rx, ry, 8));
      c.Fill(Ring(rx, ry, 9.5f, 0.8f), {0.7f, 0.7f, 0.7f, 0.9f}, BoxOf(rx, ry, 12));
    }
  }
  return c;
}

Canvas DrawBetGlow(int style) {
  const int N = 320;
  Canvas c(N, N);
  float m = N / 2.0f;
  if (style == 2) {  // rose: an eight-petal bloom of light
    c.Fill([=](float x, float y) {
      float a = std::atan2(y - m, x - m), r = std::sqrt((x - m) * (x - m) + (y - m) * (y - m));
      return r - (118 + 22 * std::cos(a * 8));
    }, [=](float x, float y) {
      float r = std::sqrt((x - m) * (x - m) + (y - m) * (y - m));
      return RGBA{1, 1, 1, std::max(0.0f, 1 - r / 150) * 0.95f};
    }, Whole(c));
  } else {
    c.FillAll([=](float x, float y) {
      float r = std::sqrt((x - m) * (x - m) + (y - m) * (y - m));
      float ring = std::exp(-std::pow((r - 112) / 22, 2));
      float core = std::max(0.0f, 1 - r / 150) * 0.45f;
      float a = std::atan2(y - m, x - m);
      if (style == 1) ring *= 0.75f + 0.25f * std::cos(a * 28);   // the wreath's leaves, blurred
      return RGBA{1, 1, 1, std::min(1.0f, ring + core)};
    });
  }
  c.Blur(3);
  return c;
}

// ---- level ring: the fill is revealed by an alpha cut-off, so alpha falls clockwise from the top ----

Canvas DrawLevelRing(bool black) {
  const int N = 256;
  Canvas c(N, N);
  float m = N / 2.0f;
  RGBA a0 = black ? Hex(0xFFFFFF) : Hex(0xFFE08A), a1 = black ? Hex(0xB0B0B8) : Hex(0xE0A020);
  c.Fill(Ring(m, m, 104, 14), [=](float x, float y) {
    float ang = std::atan2(x - m, -(y - m));       // 0 at the top, growing clockwise
    if (ang < 0) ang += 2 * PI;
    float t = ang / (2 * PI);
    RGBA col = Mix(a0, a1, t);
    col.a = 1 - t;                                 // cut-off c shows the part where alpha > c: 1 - c of the ring
    return col;
  }, Whole(c));
  return c;
}

Canvas DrawLevelTrack() {
  Canvas c(256, 256);
  c.Fill(Ring(128, 128, 104, 14), {0, 0, 0, 0.35f}, Whole(c));
  c.Fill(Ring(128, 128, 104, 15), {1, 1, 1, 0.15f}, Whole(c));
  return c;
}

Canvas DrawLevelButton(bool black) {
  Canvas c(128, 128);
  RGBA top = black ? Hex(0x3A3A40) : Hex(0x8A5A2A), bottom = black ? Hex(0x141416) : Hex(0x5A3414);
  c.Fill(Circle(64, 66, 56), {0, 0, 0, 0.4f}, Whole(c));
  c.Fill(Circle(64, 64, 56), Linear(0, 8, top, 0, 120, bottom), Whole(c));
  c.Fill(Ring(64, 64, 56, 2.5f), black ? Hex(0xB0B0B8) : Hex(0xE8B860), Whole(c));
  return c;
}

// ---- label sheets ----

struct LabelWords {
  const char* pair;
  const char* tie;
  const char* banker;
  const char* player;
};

// TR, EN, ES, PR, FR, RU, CH, JP.
const LabelWords kWords[8] = {
    {"ÇİFT", "BERABERE", "KASA", "OYUNCU"},
    {"PAIR", "TIE", "BANKER", "PLAYER"},
    {"PAREJA", "EMPATE", "BANCA", "JUGADOR"},
    {"PAR", "EMPATE", "BANCA", "JOGADOR"},
    {"PAIRE", "ÉGALITÉ", "BANQUIER", "JOUEUR"},
    {"ПАРА", "НИЧЬЯ", "БАНКИР", "ИГРОК"},
    {"对子", "和局", "庄家", "闲家"},
    {"ペア", "タイ", "バンカー", "プレイヤー"},
};

void Sprig(Canvas& c, float x, float y, float dir, float size) {
  // A small laurel sprig beside a word (dir -1 to the left, +1 to the right).
  for (int i = 0; i < 4; ++i) {
    float lx = x + dir * i * size * 0.45f, ly = y - i * size * 0.12f;
    for (int side : {-1, 1}) {
      float ex = lx, ey = ly + side * size * 0.22f;
      c.Fill(Rotated(Ellipse(ex, ey, size * 0.22f, size * 0.1f), ex, ey, dir * side * 30.0f), WithAlpha(kWhite, 0.9f), BoxOf(ex, ey, size));
    }
  }
  c.Fill(Segment(x, y, x + dir * size * 1.5f, y - size * 0.4f, 1.2f), WithAlpha(kWhite, 0.9f), BoxOf(x, y, size * 2));
}

void Rosette(Canvas& c, float x, float y, float s) {
  for (int p = 0; p < 5; ++p) {
    float a = p * 2 * PI / 5;
    c.Fill(Circle(x + std::cos(a) * s * 0.5f, y + std::sin(a) * s * 0.5f, s * 0.45f), WithAlpha(kWhite, 0.8f), BoxOf(x, y, s * 1.2f));
  }
  c.Fill(Circle(x, y, s * 0.35f), kWhite, BoxOf(x, y, s));
}

void CardPlace(Canvas& c, float x, float y, float w, float h, int set) {
  Sdf outline = RoundRect(x, y, w, h, 16);
  if (set == 1) {
    c.Fill(Outline(outline, 2.5f), WithAlpha(kWhite, 0.9f), BoxRect(x, y, w, h, 6));
    c.Fill(Outline(RoundRect(x + 9, y + 9, w - 18, h - 18, 10), 1.0f), WithAlpha(kWhite, 0.7f), BoxRect(x, y, w, h, 6));
    return;
  }
  // Plain and rose sets: a dashed rounded outline.
  c.Fill(Intersect(Outline(outline, 2.5f), [=](float px, float py) {
           float t = (px - x) + (py - y);
           return std::fabs(std::fmod(t + 1000, 24.0f) - 12) - 6.5f;
         }),
         WithAlpha(kWhite, 0.9f), BoxRect(x, y, w, h, 6));
  if (set == 2)
    for (auto [px, py] : {std::pair<float, float>{x, y}, {x + w, y}, {x, y + h}, {x + w, y + h}}) Rosette(c, px, py, 10);
}

void DrawSheet(int lang, int set, const std::string& path) {
  // The pair word has a strip of its own along the bottom: the felt shows it at a third of the size of
  // the other words, so it is drawn larger to be read.
  const int SW = 1024, SH = 1280;
  Canvas c(SW, SH);
  const LabelWords& words = kWords[lang];
  Font font = set == 0 ? Font::SansBold : (set == 1 ? Font::SerifBold : Font::SerifItalic);
  std::vector<SheetSprite> sprites;
  auto word = [&](const std::string& name, const char* text, int x, int y, int w, int h, float size) {
    TextStyle st;
    st.font = font;
    st.size = size;
    st.color = kWhite;
    st.maxWidth = w - (set == 1 ? 200.0f : (set == 2 ? 90.0f : 24.0f));   // ornaments stay inside the sprite
    float cx = x + w / 2.0f, cy = y + h / 2.0f;
    DrawText(c, text, cx, cy, st);
    if (set == 1) {
      float tw = TextWidth(text, st);
      Sprig(c, cx - tw / 2 - 26, cy + size * 0.1f, -1, size * 0.42f);
      Sprig(c, cx + tw / 2 + 26, cy + size * 0.1f, 1, size * 0.42f);
    } else if (set == 2) {
      float tw = TextWidth(text, st);
      Rosette(c, cx - tw / 2 - 22, cy, 12);
      Rosette(c, cx + tw / 2 + 22, cy, 12);
    }
    sprites.push_back({name, x, y, w, h});
  };
  // Stored order: pair, tie, banker, player, player card place, card line, dealer card place.
  word("pair", words.pair, 0, 1024, 1024, 256, 190);
  word("tie", words.tie, 512, 0, 512, 120, 80);
  word("banker", words.banker, 0, 120, 512, 130, 92);
  word("player", words.player, 512, 120, 512, 130, 92);
  // The rosette set belongs to a felt that shows its card places larger (by 1.1 instead of 0.85), so its
  // frames are drawn smaller in their sprites: they look the same size and end above the hands' words.
  const float inX = set == 2 ? 50 : 0, inY = set == 2 ? 64 : 0;
  CardPlace(c, 16 + inX, 266 + inY, 480 - 2 * inX, 568 - 2 * inY, set);
  sprites.push_back({"playerCardPlace", 0, 250, 512, 600});
  c.Fill(Segment(30, 870, SW - 30, 870, 2.2f), WithAlpha(kWhite, 0.85f), BoxRect(0, 860, SW, 20));
  if (set == 1) c.Fill(Segment(60, 878, SW - 60, 878, 0.9f), WithAlpha(kWhite, 0.6f), BoxRect(0, 860, SW, 30));
  sprites.push_back({"cardLine", 0, 856, SW, 32});
  CardPlace(c, 528 + inX, 266 + inY, 480 - 2 * inX, 568 - 2 * inY, set);
  sprites.push_back({"dealerCardPlace", 512, 250, 512, 600});
  SaveSheet(c, path, sprites, 400);
}

// ---- table pieces and effects ----

Canvas DrawShoe() {
  Canvas c(240, 200);
  Box all = Whole(c);
  c.Fill(RoundRect(20, 40, 200, 140, 18), {0, 0, 0, 0.35f}, all);
  c.Fill(RoundRect(14, 30, 200, 140, 18), Linear(0, 30, Hex(0x4A3A2A), 0, 170, Hex(0x241A12)), all);
  c.Fill(Polygon({30, 50, 170, 34, 178, 96, 38, 112}), Hex(0xF6F6F2), all);   // the next card, face down
  c.Fill(Outline(Polygon({30, 50, 170, 34, 178, 96, 38, 112}), 1), Hex(0x9A9A9A), all);
  c.Fill(Polygon({46, 60, 160, 47, 166, 88, 52, 100}), Hex(0x1F3F8F), all);
  c.Fill(Outline(RoundRect(14, 30, 200, 140, 18), 1.5f), Hex(0xC9A44C), all);
  return c;
}

Canvas DrawChair() {
  Canvas c(256, 256);
  Box all = Whole(c);
  // Seen from above: a round seat inside a horseshoe of backrest and arms (light grey, tinted by the theme).
  c.Fill(Circle(128, 138, 92), {0, 0, 0, 0.3f}, all);
  Sdf shell = Subtract(Circle(128, 130, 100), Union(Circle(128, 150, 70), RoundRect(28, 150, 200, 110, 0)));
  c.Fill(shell, Linear(0, 30, Hex(0xF4F4F4), 0, 160, Hex(0xB4B4B4)), all);
  c.Fill(Outline(shell, 1.5f), Hex(0x8A8A8A), all);
  Sdf seat = Circle(128, 150, 64);
  c.Fill(seat, Radial(118, 136, 90, Hex(0xFFFFFF), Hex(0xBCBCBC)), all);
  c.Fill(Outline(seat, 1.5f), Hex(0x8A8A8A), all);
  for (int i = 0; i < 3; ++i) c.Fill(Ring(128, 150, 20.0f + i * 14, 0.8f), {0.5f, 0.5f, 0.5f, 0.25f}, all);
  return c;
}

Canvas DrawRefresh() {
  Canvas c(128, 128);
  Box all = Whole(c);
  for (int half = 0; half < 2; ++half) {
    float a0 = half * PI + 0.35f, a1 = half * PI + PI - 0.35f;
    c.Fill([=](float x, float y) {
      float a = std::atan2(y - 64, x - 64);
      if (a < 0) a += 2 * PI;
      float r = std::sqrt((x - 64) * (x - 64) + (y - 64) * (y - 64));
      float inArc = (a >= a0 && a <= a1) ? 0 : 10;
      return std::max(std::fabs(r - 40) - 7, inArc);
    }, kWhite, all);
    float hx = 64 + std::cos(a1) * 40, hy = 64 + std::sin(a1) * 40;
    float tx = -std::sin(a1), ty = std::cos(a1);       // direction of travel
    float nx = std::cos(a1), ny = std::sin(a1);
    c.Fill(Polygon({hx + nx * 17, hy + ny * 17, hx - nx * 17, hy - ny * 17, hx + tx * 20, hy + ty * 20}), kWhite, all);
  }
  return c;
}

Canvas DrawSpark() {
  Canvas c(128, 128);
  c.FillAll([](float x, float y) {
    float dx = std::fabs(x - 64), dy = std::fabs(y - 64);
    float cross = std::max(0.0f, 1 - (dx * dy) / 60) * std::max(0.0f, 1 - std::max(dx, dy) / 64);
    float core = std::max(0.0f, 1 - std::sqrt(dx * dx + dy * dy) / 26);
    return RGBA{1, 1, 1, std::min(1.0f, cross * 0.9f + core)};
  });
  return c;
}

Canvas DrawSoftDot(int n, float hardness) {
  Canvas c(n, n);
  float m = n / 2.0f;
  c.FillAll([=](float x, float y) {
    float r = std::sqrt((x - m) * (x - m) + (y - m) * (y - m)) / m;
    return RGBA{1, 1, 1, std::pow(std::max(0.0f, 1 - r), hardness)};
  });
  return c;
}

// One soft dot a frame along a fast finger's path: the fading copies form a line.
Canvas DrawTrail() {
  Canvas c(24, 24);
  c.FillAll([](float x, float y) {
    float r = std::sqrt((x - 12) * (x - 12) + (y - 12) * (y - 12)) / 12;
    return RGBA{1, 1, 1, 0.8f * std::pow(std::max(0.0f, 1 - r), 1.5f)};
  });
  return c;
}

Canvas DrawTick(RGBA col) {
  Canvas c(128, 128);
  c.Fill(Circle(64, 64, 58), col, Whole(c));
  c.Fill(Union(Segment(36, 66, 56, 86, 8), Segment(56, 86, 94, 42, 8)), kWhite, Whole(c));
  return c;
}

Canvas DrawCross(RGBA col) {
  Canvas c(128, 128);
  c.Fill(Circle(64, 64, 58), col, Whole(c));
  c.Fill(Union(Segment(42, 42, 86, 86, 8), Segment(86, 42, 42, 86, 8)), kWhite, Whole(c));
  return c;
}

Canvas DrawArrow() {
  Canvas c(128, 128);
  c.Fill(Union(RoundRect(50, 10, 28, 60, 6), Polygon({24, 62, 104, 62, 64, 118})), kWhite, Whole(c));
  return c;
}

// A translucent flake: drawn over the screens, it never hides the mark of a button it passes.
Canvas DrawSnowflake() {
  Canvas c(64, 64);
  Sdf flake = Circle(32, 32, 2.2f);
  for (int i = 0; i < 6; ++i) {
    float a = i * PI / 3, ex = 32 + std::cos(a) * 28, ey = 32 + std::sin(a) * 28;
    flake = Union(flake, Segment(32, 32, ex, ey, 2.2f));
    float bx = 32 + std::cos(a) * 17, by = 32 + std::sin(a) * 17;
    for (float s : {-0.7f, 0.7f}) flake = Union(flake, Segment(bx, by, bx + std::cos(a + s) * 9, by + std::sin(a + s) * 9, 1.6f));
  }
  c.Fill(flake, WithAlpha(kWhite, 0.5f), Whole(c));   // one fill: crossing strokes do not add up
  return c;
}

}  // namespace

void AddTableJobs() {
  for (int t = 0; t < 5; ++t)
    AddJob("felt " + std::to_string(t), [t] {
      const std::string path = assetlist::FeltSprites()[t];
      SavePicture(DrawFelt(t, kFeltWidth, kFeltHeight), path);
      SaveSpriteMeta(path, 100);
    });
  for (int t = 0; t < 5; ++t)
    AddJob("felt floor " + std::to_string(t), [t] {
      const std::string path = assetlist::FeltFloorSprites()[t];
      SavePicture(DrawFeltFloor(t), path);
      SaveSpriteMeta(path, kFloorUnit);
    });
  AddJob("rugs", [] {
    SavePicture(DrawRug(Hex(0x7A1418), Hex(0xC9A44C)), "rugRed");
    SavePicture(DrawRug(Hex(0x14306A), Hex(0xB8C8E8)), "rugBlue");
    SavePicture(DrawRug(Hex(0x18181A), Hex(0x6A6A70)), "rugBlack");
    SavePicture(DrawRug(Hex(0x1A4A24), Hex(0xD8C070)), "rugGreen");
  });
  AddJob("bet circles", [] {
    const char* names[] = {"Labels/betCircle", "Labels/betCircleWreath", "Labels/betCircleRose"};
    const char* glows[] = {"Labels/betGlow", "Labels/betGlowWreath", "Labels/betGlowRose"};
    for (int s = 0; s < 3; ++s) {
      SavePicture(DrawBetCircle(s), names[s]);
      SaveSpriteMeta(names[s], 240);
      SavePicture(DrawBetGlow(s), glows[s]);
      SaveSpriteMeta(glows[s], 240);
    }
  });
  AddJob("level ring", [] {
    SavePicture(DrawLevelRing(false), "LevelBar");
    SavePicture(DrawLevelRing(true), "LevelBarBlack");
    SaveSpriteMeta("LevelBar", 96);
    SaveSpriteMeta("LevelBarBlack", 96);
    SavePicture(DrawLevelTrack(), "Table/levelTrack");
    SaveSpriteMeta("Table/levelTrack", 96);
    SavePicture(DrawLevelButton(false), "Table/levelButton");
    SavePicture(DrawLevelButton(true), "Table/levelButtonBlack");
  });
  const char* codes[8] = {"TR/labelsTr", "EN/labelsEng", "ES/labelsEs", "PR/labelsPr", "FR/labelsFr", "RU/labelsRu", "CH/labelsCh", "JP/labelsJp"};
  for (int lang = 0; lang < 8; ++lang) {
    AddJob(std::string("labels ") + codes[lang], [=] {
      if (lang < 5) {
        for (int set = 0; set < 3; ++set) DrawSheet(lang, set, std::string("Labels/") + codes[lang] + std::to_string(set + 1));
      } else {
        DrawSheet(lang, 0, std::string("Labels/") + codes[lang]);
      }
    });
  }
  AddJob("table pieces", [] {
    SavePicture(DrawShoe(), "Table/shoe");
    SaveSpriteMeta("Table/shoe", 200);
    SavePicture(DrawChair(), "Table/chair");
    SaveSpriteMeta("Table/chair", 200);
  });
  AddJob("effects", [] {
    SavePicture(DrawRefresh(), "Effects/refresh");
    SavePicture(DrawSpark(), "Effects/spark");
    SavePicture(DrawSoftDot(64, 2), "Effects/dust");
    SavePicture(DrawTrail(), "Effects/trail");
    SavePicture(DrawTick(Hex(0x2EAA4A)), "Effects/tick");
    SavePicture(DrawCross(Hex(0xD03030)), "Effects/cross");
    SavePicture(DrawArrow(), "Effects/arrow");
    SavePicture(DrawSnowflake(), "Effects/snowflake");
    Canvas glows = DrawSoftDot(512, 1.6f);
    glows.Tint(Hex(0xFFBA52));
    SavePicture(glows, "Effects/glows");
    for (const char* p : {"Effects/refresh", "Effects/spark", "Effects/dust", "Effects/tick", "Effects/cross", "Effects/arrow"})
      SaveSpriteMeta(p, 200);
  });
}

}  // namespace assetgen
