// Drawing for the generator: every shape is a signed distance, covered by the half pixel around its
// edge, so that edges come out smooth at any size.
#include "tools/assetgen/canvas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <mutex>

namespace assetgen {

namespace {
// A NaN fails both comparisons and passes through unchanged, so callers must avoid dividing by
// zero before they clamp.
float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
float Len(float x, float y) { return std::sqrt(x * x + y * y); }
}  // namespace

// Bits above the low 24 are ignored. 0xC8102E gives r = 200 / 255, about 0.78, and alpha comes
// from the second argument alone.
RGBA Hex(uint32_t v, float a) {
  return {((v >> 16) & 255) / 255.0f, ((v >> 8) & 255) / 255.0f, (v & 255) / 255.0f, a};
}
RGBA Mix(RGBA a, RGBA b, float t) {
  t = Clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
RGBA Shade(RGBA c, float f) { return {Clamp01(c.r * f), Clamp01(c.g * f), Clamp01(c.b * f), c.a}; }
RGBA WithAlpha(RGBA c, float a) { return {c.r, c.g, c.b, a}; }

// ---- canvas ----

Canvas::Canvas(int width, int height) : w_(width), h_(height), px_(static_cast<size_t>(width) * height * 4, 0.0f) {}

// Overwrites rather than blends. The colour is multiplied by its alpha because the buffer holds
// premultiplied values.
void Canvas::Clear(RGBA c) {
  for (size_t i = 0; i < px_.size(); i += 4) {
    px_[i] = c.r * c.a;
    px_[i + 1] = c.g * c.a;
    px_[i + 2] = c.b * c.a;
    px_[i + 3] = c.a;
  }
}

// Positions outside the canvas are dropped silently. Stamp depends on this, since text may hang
// over an edge.
void Canvas::Blend(int x, int y, RGBA c, float coverage) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  float a = Clamp01(c.a) * Clamp01(coverage);
  if (a <= 0) return;
  float* p = &px_[(static_cast<size_t>(y) * w_ + x) * 4];
  float k = 1 - a;
  // The colour is weighted by its own alpha here, which keeps the stored pixel premultiplied.
  // Black at half coverage over opaque white gives 0 * 0.5 + 1 * 0.5 = 0.5 in each channel, and
  // alpha stays 0.5 + 0.5 = 1.
  p[0] = Clamp01(c.r) * a + p[0] * k;
  p[1] = Clamp01(c.g) * a + p[1] * k;
  p[2] = Clamp01(c.b) * a + p[2] * k;
  p[3] = a + p[3] * k;
}

// Evaluates the shape at the pixels of the box that lie on the canvas. The box must enclose the
// shape together with its soft edge, because whatever lies outside it is cut off.
void Canvas::Fill(const Sdf& shape, const Paint& paint, Box box) {
  int x0 = std::max(0, static_cast<int>(std::floor(box.x0)));
  int y0 = std::max(0, static_cast<int>(std::floor(box.y0)));
  // The upper bounds are exclusive, and the extra 1 keeps the last partly covered column: box.x1 =
  // 10.2 gives 12, so column 11 is still tested.
  int x1 = std::min(w_, static_cast<int>(std::ceil(box.x1)) + 1);
  int y1 = std::min(h_, static_cast<int>(std::ceil(box.y1)) + 1);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      // Distances and paints are sampled at pixel centres, so pixel 3 is the point 3.5.
      float fx = x + 0.5f, fy = y + 0.5f;
      float d = shape(fx, fy);
      // A distance of -0.5 or less is full coverage, 0 is half and 0.5 or more is none. A centre
      // 0.2 outside the edge gets 0.3.
      float cov = Clamp01(0.5f - d);
      if (cov > 0) Blend(x, y, paint(fx, fy), cov);
    }
}

void Canvas::Fill(const Sdf& shape, RGBA color, Box box) { Fill(shape, Solid(color), box); }

// Blends over what is already there, so a translucent paint lets the earlier picture show through.
void Canvas::FillAll(const Paint& paint) {
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) Blend(x, y, paint(x + 0.5f, y + 0.5f), 1);
}

// Undoes the premultiplication. Fully transparent pixels have no colour to recover and return
// zeros, which also avoids a division by zero.
RGBA Canvas::Get(int x, int y) const {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return {0, 0, 0, 0};
  const float* p = &px_[(static_cast<size_t>(y) * w_ + x) * 4];
  if (p[3] <= 0) return {0, 0, 0, 0};
  return {p[0] / p[3], p[1] / p[3], p[2] / p[3], p[3]};
}

// Whole numbers in u and v fall on pixel centres. The four nearest pixels are added with weights
// that sum to 1, and neighbours outside the picture add nothing, so its borders fade to
// transparent.
void Canvas::AddBilinear(float u, float v, float acc[4]) const {
  int iu = static_cast<int>(std::floor(u)), iv = static_cast<int>(std::floor(v));
  float fu = u - iu, fv = v - iv;
  for (int k = 0; k < 4; ++k) {
    // Bit 0 of k picks the column and bit 1 the row. For u = 2.25 and v = 5, column 2 weighs 0.75,
    // column 3 weighs 0.25, and row 6 is skipped with weight 0.
    int su = iu + (k & 1), sv = iv + (k >> 1);
    float wgt = ((k & 1) ? fu : 1 - fu) * ((k >> 1) ? fv : 1 - fv);
    if (su < 0 || sv < 0 || su >= w_ || sv >= h_ || wgt <= 0) continue;
    const float* p = &px_[(static_cast<size_t>(sv) * w_ + su) * 4];
    for (int c = 0; c < 4; ++c) acc[c] += p[c] * wgt;
  }
}

// Does no bounds check, so callers clip their loops to the canvas first. The accumulated colour is
// already premultiplied and is scaled once, not multiplied by alpha again as in Blend.
void Canvas::BlendOver(int x, int y, const float acc[4], float scale) {
  float a = std::min(1.0f, acc[3] * scale);
  if (a <= 0) return;
  float* p = &px_[(static_cast<size_t>(y) * w_ + x) * 4];
  float k = 1 - a;
  for (int c = 0; c < 3; ++c) p[c] = acc[c] * scale + p[c] * k;
  p[3] = a + p[3] * k;
}

// Walks the destination pixels and maps each one back into src, which leaves no holes when
// enlarging. src must be a different canvas, because pixels are written while src is still being
// read.
void Canvas::Draw(const Canvas& src, float x, float y, float scale, float alpha) {
  if (scale <= 0) return;
  int dx0 = std::max(0, static_cast<int>(std::floor(x)));
  int dy0 = std::max(0, static_cast<int>(std::floor(y)));
  int dx1 = std::min(w_, static_cast<int>(std::ceil(x + src.w_ * scale)));
  int dy1 = std::min(h_, static_cast<int>(std::ceil(y + src.h_ * scale)));
  // At scale 0.3 this is ceil(3.33) = 4, so 16 samples are averaged per pixel and source detail is
  // not skipped.
  int n = scale < 1 ? static_cast<int>(std::ceil(1 / scale)) : 1;   // samples per axis when shrinking
  for (int yy = dy0; yy < dy1; ++yy)
    for (int xx = dx0; xx < dx1; ++xx) {
      float acc[4] = {0, 0, 0, 0};
      for (int sy = 0; sy < n; ++sy)
        for (int sx = 0; sx < n; ++sx) {
          // Subtracting 0.5 turns an edge-based position into a pixel index. At scale 1 with x =
          // 0, column 3 gives 3.5 - 0.5 = 3, an exact copy.
          float u = (xx + (sx + 0.5f) / n - x) / scale - 0.5f;
          float v = (yy + (sy + 0.5f) / n - y) / scale - 0.5f;
          src.AddBilinear(u, v, acc);
        }
      // The accumulated samples are a sum, so dividing by n * n makes the average, and the overall
      // alpha is applied in the same factor.
      BlendOver(xx, yy, acc, alpha / (n * n));
    }
}

void Canvas::DrawTurned(const Canvas& src, float cx, float cy, float scale, float deg, float alpha) {
  float rad = deg * 3.14159265f / 180, cs = std::cos(rad), sn = std::sin(rad);
  // Half the diagonal bounds the picture at every angle. The 2 extra pixels leave room for the
  // soft border.
  float hw = src.w_ * scale / 2, hh = src.h_ * scale / 2, reach = std::sqrt(hw * hw + hh * hh) + 2;
  int n = scale < 1 ? static_cast<int>(std::ceil(1 / scale)) : 1;
  // Caps the work at 16 samples per pixel. Below a scale of 0.25 the samples therefore lie more
  // than one source pixel apart.
  n = std::min(n, 4);
  for (int yy = std::max(0, static_cast<int>(cy - reach)); yy < std::min(h_, static_cast<int>(cy + reach) + 1); ++yy)
    for (int xx = std::max(0, static_cast<int>(cx - reach)); xx < std::min(w_, static_cast<int>(cx + reach) + 1); ++xx) {
      float acc[4] = {0, 0, 0, 0};
      for (int sy = 0; sy < n; ++sy)
        for (int sx = 0; sx < n; ++sx) {
          float dx = xx + (sx + 0.5f) / n - cx, dy = yy + (sy + 0.5f) / n - cy;
          // With deg = 90, a pixel 10 below the centre reads the source 10 / scale to the right of
          // its centre. The right side ends up at the bottom, which is clockwise because y grows
          // downwards.
          float u = (dx * cs + dy * sn) / scale + src.w_ / 2.0f - 0.5f;   // inverse rotation
          float v = (-dx * sn + dy * cs) / scale + src.h_ / 2.0f - 0.5f;
          src.AddBilinear(u, v, acc);
        }
      BlendOver(xx, yy, acc, alpha / (n * n));
    }
}

// Each pass averages along rows and then columns with a running sum, so the cost hardly depends on
// the radius. Working on premultiplied values keeps the colour of transparent pixels from bleeding
// in.
void Canvas::Blur(int radius) {
  if (radius < 1) return;
  std::vector<float> tmp(px_.size());
  for (int pass = 0; pass < 3; ++pass)
    for (int axis = 0; axis < 2; ++axis) {
      int len = axis == 0 ? w_ : h_, lines = axis == 0 ? h_ : w_;
      for (int line = 0; line < lines; ++line) {
        // Maps position i along the current row or column to the offset of its red value, so one
        // loop serves both axes.
        auto at = [&](int i) -> size_t { return axis == 0 ? (static_cast<size_t>(line) * w_ + i) * 4 : (static_cast<size_t>(i) * w_ + line) * 4; };
        float sum[4] = {0, 0, 0, 0};
        // Starts with the window centred on pixel 0. Positions before the start of the line count
        // as transparent.
        for (int i = -radius; i <= radius; ++i)
          if (i >= 0 && i < len) for (int c = 0; c < 4; ++c) sum[c] += px_[at(i) + c];
        for (int i = 0; i < len; ++i) {
          // The divisor is the full window width even near the borders, so the picture fades out
          // there instead of repeating its edge pixels.
          for (int c = 0; c < 4; ++c) tmp[at(i) + c] = sum[c] / (2 * radius + 1);
          // Slides the window by one: the pixel at i - radius leaves and the one at i + radius + 1
          // enters. Both are read from px_, not tmp, because the sum must stay made of unblurred
          // values.
          int out = i - radius, in = i + radius + 1;
          if (out >= 0) for (int c = 0; c < 4; ++c) sum[c] -= px_[at(out) + c];
          if (in < len) for (int c = 0; c < 4; ++c) sum[c] += px_[at(in) + c];
        }
      }
      // Each axis reads the result of the one before, so the buffers swap after every sweep and
      // the final picture ends in px_.
      px_.swap(tmp);
    }
}

void Canvas::Tint(RGBA m) {
  for (size_t i = 0; i < px_.size(); i += 4) {
    px_[i] *= m.r;
    px_[i + 1] *= m.g;
    px_[i + 2] *= m.b;
    // Alpha scales all four channels, since premultiplied colour has to shrink together with its
    // alpha.
    for (int c = 0; c < 4; ++c) px_[i + c] *= m.a;
  }
}

// PNG stores straight alpha, so each colour is divided by its alpha before rounding to a byte.
// Fully transparent pixels are written as black with alpha 0.
bool Canvas::SavePng(const std::string& file) const {
  std::vector<uint8_t> bytes(static_cast<size_t>(w_) * h_ * 4);
  for (size_t i = 0; i < bytes.size(); i += 4) {
    float a = px_[i + 3];
    for (int c = 0; c < 3; ++c) {
      float v = a > 0 ? px_[i + c] / a : 0;
      bytes[i + c] = static_cast<uint8_t>(std::lround(Clamp01(v) * 255));
    }
    bytes[i + 3] = static_cast<uint8_t>(std::lround(Clamp01(a) * 255));
  }
  // The surface borrows the byte buffer instead of copying it, so the vector must outlive the
  // surface. RGBA32 means the byte order R, G, B, A on every platform.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), w_, h_, 32, w_ * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) return false;
  bool ok = IMG_SavePNG(s, file.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

// ---- shapes ----

Sdf Circle(float cx, float cy, float r) {
  // Captures by value, as the other shapes do, so the returned function stays valid after its
  // arguments are gone.
  return [=](float x, float y) { return Len(x - cx, y - cy) - r; };
}

Sdf RoundRect(float x, float y, float w, float h, float r) {
  float hx = w / 2, hy = h / 2, cx = x + hx, cy = y + hy;
  // A corner radius above half the shorter side would fold the shape over itself. Width 10 with r
  // = 8 is cut to 5, which gives round ends.
  r = std::min(r, std::min(hx, hy));
  return [=](float px, float py) {
    float qx = std::fabs(px - cx) - hx + r, qy = std::fabs(py - cy) - hy + r;
    // The first term measures outside the inner rectangle, towards a corner, and the second
    // measures inside it. For a 100 x 100 square with r = 10, the centre has qx = qy = -40 and
    // returns 0 - 40 - 10 = -50.
    return Len(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
  };
}

Sdf Ring(float cx, float cy, float r, float t) {
  return [=](float x, float y) { return std::fabs(Len(x - cx, y - cy) - r) - t; };
}

Sdf Segment(float ax, float ay, float bx, float by, float t) {
  return [=](float x, float y) {
    float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
    float dd = dx * dx + dy * dy;
    // Clamping the projection to the two ends makes the caps round. When both ends coincide, h is
    // 0 and the shape becomes a disc of radius t.
    float h = dd > 0 ? Clamp01((px * dx + py * dy) / dd) : 0;
    return Len(px - dx * h, py - dy * h) - t;
  };
}

Sdf Polygon(std::vector<float> v) {
  return [v](float x, float y) {
    size_t n = v.size() / 2;
    float d = 1e9f;
    bool inside = false;
    // j trails i by one and starts at the last vertex, so the outline closes itself. With no
    // vertices the loop does not run and the large distance covers nothing.
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
      float ax = v[2 * j], ay = v[2 * j + 1], bx = v[2 * i], by = v[2 * i + 1];
      float ex = bx - ax, ey = by - ay, wx = x - ax, wy = y - ay;
      float ee = ex * ex + ey * ey;
      float h = ee > 0 ? Clamp01((wx * ex + wy * ey) / ee) : 0;
      d = std::min(d, Len(wx - ex * h, wy - ey * h));
      // Counts edges crossed by a ray to the right, flipping at each one. The first test holds
      // only when ay and by differ, so the division cannot be by zero. Where an outline overlaps
      // itself, an even count means outside.
      if (((ay > y) != (by > y)) && (x < (bx - ax) * (y - ay) / (by - ay) + ax)) inside = !inside;
    }
    return inside ? -d : d;
  };
}

Sdf Ellipse(float cx, float cy, float rx, float ry) {
  // Scaled circle distance: exact enough for anti-aliasing when the axes are not far apart.
  float m = std::min(rx, ry);
  return [=](float x, float y) {
    float nx = (x - cx) / rx, ny = (y - cy) / ry;
    // Both radii must be non-zero. With rx = 20 and ry = 10, a point 2 pixels beyond the long end
    // gives (1.1 - 1) * 10 = 1, so the edge is softer there than at the short ends.
    return (Len(nx, ny) - 1) * m;
  };
}

Sdf Union(Sdf a, Sdf b) { return [=](float x, float y) { return std::min(a(x, y), b(x, y)); }; }
Sdf Intersect(Sdf a, Sdf b) { return [=](float x, float y) { return std::max(a(x, y), b(x, y)); }; }
// Negating b turns it inside out, so what remains is inside a and outside b.
Sdf Subtract(Sdf a, Sdf b) { return [=](float x, float y) { return std::max(a(x, y), -b(x, y)); }; }
Sdf Outline(Sdf a, float t) { return [=](float x, float y) { return std::fabs(a(x, y)) - t; }; }
Sdf Offset(Sdf a, float g) { return [=](float x, float y) { return a(x, y) - g; }; }
// Turns the sampled point back by the angle and asks the unturned shape, which makes the shape
// appear turned clockwise on screen.
Sdf Rotated(Sdf a, float cx, float cy, float deg) {
  float c = std::cos(-deg * 3.14159265f / 180), s = std::sin(-deg * 3.14159265f / 180);
  return [=](float x, float y) {
    float dx = x - cx, dy = y - cy;
    return a(cx + dx * c - dy * s, cy + dx * s + dy * c);
  };
}

// The 2 pixel margin keeps the half-pixel soft edge inside the area that Fill visits.
Box BoxOf(float cx, float cy, float r) { return {cx - r - 2, cy - r - 2, cx + r + 2, cy + r + 2}; }
Box BoxRect(float x, float y, float w, float h, float m) { return {x - m, y - m, x + w + m, y + h + m}; }
Box Whole(const Canvas& c) { return {0, 0, static_cast<float>(c.width()), static_cast<float>(c.height())}; }

Sdf Suit(int suit, float cx, float cy, float s) {
  // Scales fractions of the symbol size around the centre, even entries being x and odd ones y.
  // With cy = 100 and s = 40, a y of -0.5 becomes 80.
  auto P = [&](std::initializer_list<float> pts) {
    std::vector<float> v;
    int i = 0;
    for (float p : pts) v.push_back((i++ % 2 == 0) ? cx + p * s : cy + p * s);
    return Polygon(v);
  };
  switch (suit) {
    case 0: {  // spades: an upturned heart on a flared stem
      Sdf lobes = Union(Circle(cx - 0.235f * s, cy + 0.07f * s, 0.245f * s), Circle(cx + 0.235f * s, cy + 0.07f * s, 0.245f * s));
      Sdf top = P({-0.465f, 0.13f, 0.0f, -0.5f, 0.465f, 0.13f});
      Sdf stem = P({-0.045f, 0.1f, 0.045f, 0.1f, 0.2f, 0.5f, -0.2f, 0.5f});
      return Union(Union(lobes, top), stem);
    }
    case 1: {  // hearts
      Sdf lobes = Union(Circle(cx - 0.245f * s, cy - 0.2f * s, 0.265f * s), Circle(cx + 0.245f * s, cy - 0.2f * s, 0.265f * s));
      Sdf point = P({-0.495f, -0.13f, 0.495f, -0.13f, 0.0f, 0.48f});
      return Union(lobes, point);
    }
    case 2:  // diamonds
      return P({0.0f, -0.5f, 0.37f, 0.0f, 0.0f, 0.5f, -0.37f, 0.0f});
    default: {  // clubs: three leaves and a stem
      Sdf leaves = Union(Circle(cx, cy - 0.27f * s, 0.205f * s),
                         Union(Circle(cx - 0.245f * s, cy + 0.06f * s, 0.205f * s), Circle(cx + 0.245f * s, cy + 0.06f * s, 0.205f * s)));
      // The three leaves leave the centre uncovered, since the side ones stop 0.04 s short of it.
      // This disc closes the gap.
      Sdf middle = Circle(cx, cy, 0.12f * s);
      Sdf stem = P({-0.045f, 0.0f, 0.045f, 0.0f, 0.2f, 0.5f, -0.2f, 0.5f});
      return Union(Union(leaves, middle), stem);
    }
  }
}

Sdf Star(float cx, float cy, float ro, float ri, int points, float rot) {
  std::vector<float> v;
  for (int i = 0; i < points * 2; ++i) {
    // Outer and inner corners alternate, so five points need ten corners 36 degrees apart. A
    // rotation of -90 puts the first tip at the top.
    float a = (rot + i * 180.0f / points) * 3.14159265f / 180;
    float r = (i % 2 == 0) ? ro : ri;
    v.push_back(cx + std::cos(a) * r);
    v.push_back(cy + std::sin(a) * r);
  }
  return Polygon(v);
}

// ---- paints ----

Paint Solid(RGBA c) { return [=](float, float) { return c; }; }

Paint Linear(float x0, float y0, RGBA c0, float x1, float y1, RGBA c1) {
  float dx = x1 - x0, dy = y1 - y0, dd = dx * dx + dy * dy;
  // Projects the point onto the line between the two ends. Mix clamps the result, so the end
  // colours continue beyond them, and coinciding ends give c0.
  return [=](float x, float y) { return Mix(c0, c1, dd > 0 ? ((x - x0) * dx + (y - y0) * dy) / dd : 0); };
}

Paint Radial(float cx, float cy, float r, RGBA inner, RGBA outer) {
  return [=](float x, float y) { return Mix(inner, outer, Len(x - cx, y - cy) / r); };
}

namespace {
// Unsigned arithmetic wraps by definition, so negative lattice coordinates work too. The low 24
// bits fit a float exactly and give a value from 0 to 1 inclusive.
float Hash(int x, int y, uint32_t seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xFFFFFF) / 16777215.0f;
}
}  // namespace

float Noise(float x, float y, uint32_t seed) {
  int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
  float fx = x - ix, fy = y - iy;
  // This curve has zero slope at both ends, so neighbouring cells join without visible creases.
  float ux = fx * fx * (3 - 2 * fx), uy = fy * fy * (3 - 2 * fy);
  float a = Hash(ix, iy, seed), b = Hash(ix + 1, iy, seed), c = Hash(ix, iy + 1, seed), d = Hash(ix + 1, iy + 1, seed);
  return a + (b - a) * ux + (c - a) * uy + (a - b - c + d) * ux * uy;
}

// Needs at least one octave, otherwise the final division is 0 / 0. Four octaves weigh 0.5, 0.25,
// 0.125 and 0.0625, and dividing by their sum 0.9375 restores the range.
float Fbm(float x, float y, uint32_t seed, int octaves) {
  float sum = 0, amp = 0.5f, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += Noise(x, y, seed + i * 101) * amp;
    norm += amp;
    // The factor is slightly off 2 so that the lattices of successive octaves do not line up near
    // the origin.
    x *= 2.03f;
    y *= 2.03f;
    amp *= 0.5f;
  }
  return sum / norm;
}

// ---- text ----

namespace {
// Guards the font cache and the SDL_ttf calls made while rendering, so text can be drawn from
// several threads.
std::mutex gTextMutex;
std::map<std::pair<int, int>, TTF_Font*> gFonts;

// SerifItalic and Mono both map to bold files.
const char* FontFile(Font f) {
  switch (f) {
    case Font::Sans: return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    case Font::SansBold: return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    case Font::Serif: return "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf";
    case Font::SerifBold: return "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf";
    case Font::SerifItalic: return "/usr/share/fonts/truetype/dejavu/DejaVuSerif-BoldItalic.ttf";
    case Font::Condensed: return "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf";
    case Font::CondensedBold: return "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf";
    case Font::Mono: return "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf";
    case Font::Cjk: return "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
  }
  return "";
}

// One character at or above U+2E80 switches the whole line to the Cjk font. Bytes E2 BA 80 decode
// to exactly 0x2E80, while a dash such as E2 80 94 is 0x2014 and does not count. Four-byte
// characters are not recognised.
bool HasCjk(const std::string& s) {
  for (size_t i = 0; i < s.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c >= 0xE2 && c <= 0xEF && i + 2 < s.size()) {
      uint32_t cp = ((c & 0x0F) << 12) | ((s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F);
      if (cp >= 0x2E80) return true;
    }
  }
  return false;
}

// The caller must hold gTextMutex. The cache owns the font until ShutdownText, so callers must not
// close it.
TTF_Font* FontFor(Font f, int size) {
  auto key = std::make_pair(static_cast<int>(f), size);
  auto it = gFonts.find(key);
  if (it != gFonts.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(FontFile(f), size);
  if (!font) std::fprintf(stderr, "assetgen: cannot open font %s: %s\n", FontFile(f), TTF_GetError());
  // A failed open is cached as null too, so its message is printed once per font and size.
  gFonts[key] = font;
  return font;
}

// One line rendered as coverage, trimmed to its ink.
struct Ink {
  // Row by row, w * h values from 0 to 1. It stays empty with w = 0 when there is nothing to draw.
  std::vector<float> alpha;
  int w = 0, h = 0;
};

// Empty text, a font that cannot be opened, a failed render and text made of blanks all return an
// empty Ink.
Ink RenderInk(const std::string& text, Font f, float size) {
  Ink ink;
  if (text.empty()) return ink;
  std::lock_guard<std::mutex> lock(gTextMutex);
  TTF_Font* font = FontFor(HasCjk(text) ? Font::Cjk : f, std::max(1, static_cast<int>(std::lround(size))));
  if (!font) return ink;
  SDL_Surface* raw = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!raw) return ink;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  if (!s) return ink;
  // The bounds start inverted. If no pixel has ink, x1 stays -1 and the trimming below is skipped.
  int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
  auto* px = static_cast<uint8_t*>(s->pixels);
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x)
      if (px[y * s->pitch + x * 4 + 3] > 0) {
        x0 = std::min(x0, x); y0 = std::min(y0, y); x1 = std::max(x1, x); y1 = std::max(y1, y);
      }
  if (x1 >= x0) {
    ink.w = x1 - x0 + 1;
    ink.h = y1 - y0 + 1;
    ink.alpha.resize(static_cast<size_t>(ink.w) * ink.h);
    for (int y = 0; y < ink.h; ++y)
      for (int x = 0; x < ink.w; ++x) ink.alpha[y * ink.w + x] = px[(y + y0) * s->pitch + (x + x0) * 4 + 3] / 255.0f;
  }
  SDL_FreeSurface(s);
  return ink;
}

void Stamp(Canvas& c, const Ink& ink, float x, float y, const TextStyle& st, RGBA color, float dx, float dy) {
  float left = st.align == Align::Left ? x : (st.align == Align::Right ? x - ink.w : x - ink.w / 2.0f);
  float top = y - ink.h / 2.0f;
  // Rounds to whole pixels so that the glyph coverage is copied unchanged rather than smeared
  // between neighbours.
  int ox = static_cast<int>(std::lround(left + dx)), oy = static_cast<int>(std::lround(top + dy));
  for (int v = 0; v < ink.h; ++v)
    for (int u = 0; u < ink.w; ++u) {
      float a = ink.alpha[v * ink.w + u];
      if (a <= 0) continue;
      int px = ox + u, py = oy + v;
      if (st.flip) {  // turned about the anchor
        // The extra -1 is there because a pixel's left edge becomes its right edge when turned.
        // With x = 100 and ink 10 wide, column 0 at 95 goes to 104. The offset is added
        // afterwards, so a shadow falls the same way on flipped text.
        px = static_cast<int>(std::lround(2 * x - (left + u) - 1 + dx));
        py = static_cast<int>(std::lround(2 * y - (top + v) - 1 + dy));
      }
      c.Blend(px, py, color, a);
    }
}

float FitSize(const std::string& text, const TextStyle& st) {
  float size = st.size;
  if (st.maxWidth <= 0) return size;
  for (int i = 0; i < 40; ++i) {
    Ink ink = RenderInk(text, st.font, size);
    if (ink.w <= st.maxWidth || size < 6) break;
    // Width 40 against a limit of 34 scales by 0.85. The cap of 0.97 ensures progress when the
    // rounded font size would not change. The search stops below size 6 even if the text is still
    // too wide.
    size *= std::max(0.5f, std::min(0.97f, st.maxWidth / ink.w));
  }
  return size;
}
}  // namespace

// Must run before any text is drawn. It probes two fonts, and the others are opened on first use
// by FontFor.
bool InitText() {
  if (TTF_Init() != 0) return false;
  for (Font f : {Font::SansBold, Font::Cjk}) {
    TTF_Font* font = TTF_OpenFont(FontFile(f), 12);
    if (!font) {
      std::fprintf(stderr, "assetgen: font missing: %s\n", FontFile(f));
      return false;
    }
    TTF_CloseFont(font);
  }
  return true;
}

void ShutdownText() {
  std::lock_guard<std::mutex> lock(gTextMutex);
  // Fonts have to be closed before TTF_Quit. Clearing the map leaves no stale pointers behind.
  for (auto& [k, f] : gFonts)
    if (f) TTF_CloseFont(f);
  gFonts.clear();
  TTF_Quit();
}

void DrawText(Canvas& c, const std::string& text, float x, float y, TextStyle st) {
  float size = FitSize(text, st);
  Ink ink = RenderInk(text, st.font, size);
  if (ink.w == 0) return;
  // The shadow goes first so the text covers it, shifted right by half the amount it is shifted
  // down.
  if (st.shadow > 0) Stamp(c, ink, x, y, st, st.shadowColor, st.shadow * 0.5f, st.shadow);
  Stamp(c, ink, x, y, st, st.color, 0, 0);
}

void DrawLines(Canvas& c, const std::string& text, float x, float y, TextStyle st, float gap) {
  std::vector<std::string> lines;
  size_t start = 0;
  // A newline at the end adds an empty last line, which draws nothing but still takes up its
  // height.
  while (true) {
    size_t nl = text.find('\n', start);
    lines.push_back(text.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  float step = st.size * gap;
  // Three lines of size 32 with gap 1.25 are 40 apart and start at y - 40. The step uses the
  // requested size, even when a line is shrunk to fit.
  float top = y - step * (lines.size() - 1) / 2.0f;
  for (size_t i = 0; i < lines.size(); ++i) DrawText(c, lines[i], x, top + step * i, st);
}

// Measures the ink after any shrinking to maxWidth, without the shadow.
float TextWidth(const std::string& text, const TextStyle& st) {
  return static_cast<float>(RenderInk(text, st.font, FitSize(text, st)).w);
}

}  // namespace assetgen
