// Painting laid-out text into an RGBA picture (the software backend and tests use it).
#include <algorithm>
#include <cmath>

#include "engine/text/text_internal.h"

namespace engine {

// Paints text on the CPU. DrawTextInto turns the clip into a box of target pixels, then gives
// DrawRun each visible run's colour from RunColor and its picture from RenderRun, which is white
// with the glyph shape in alpha. DrawRun copies texel for pixel when the matrix only moves the
// text, and otherwise maps target pixels back into the run. Both paths read through Coverage and
// write through Blend, which checks no bounds, so the box is what keeps writes inside the target.
Color RunColor(const GlyphRun& run, Color textColor, Color tint) {
  Color base = run.hasColor ? run.color : textColor;
  return (base * tint).Clamped();
}

namespace {

struct PixelBox {
  int x0, y0, x1, y1;   // half-open
  bool empty() const { return x0 >= x1 || y0 >= y1; }
};

// A pixel belongs to the clip when its centre does: a left edge of 10.6 gives ceil(10.1) = 11, as
// centre 10.5 lies outside. Clips that share an edge therefore share no pixel. A negative width or
// height means no clipping.
PixelBox ClipBox(const Texture& target, Rect clip) {
  PixelBox b{0, 0, target.width(), target.height()};
  if (clip.width >= 0 && clip.height >= 0) {
    b.x0 = std::max(b.x0, static_cast<int>(std::ceil(clip.x - 0.5f)));
    b.y0 = std::max(b.y0, static_cast<int>(std::ceil(clip.y - 0.5f)));
    b.x1 = std::min(b.x1, static_cast<int>(std::ceil(clip.x + clip.width - 0.5f)));
    b.y1 = std::min(b.y1, static_cast<int>(std::ceil(clip.y + clip.height - 0.5f)));
  }
  return b;
}

// Straight-alpha "over" of colour c at coverage a (0..1) onto one RGBA8 pixel.
inline void Blend(uint8_t* d, const float rgb[3], float a) {
  if (a <= 0) return;
  float da = d[3] / 255.0f;
  float oa = a + da * (1 - a);
  if (oa <= 0) return;
  for (int k = 0; k < 3; ++k) {
    float dc = d[k] / 255.0f;
    // Stored colour is not multiplied by alpha, hence the division: 0.5 over 0.5 gives oa 0.75, so
    // the new colour weighs 2/3 and the old 1/3.
    float oc = (rgb[k] * a + dc * da * (1 - a)) / oa;
    d[k] = static_cast<uint8_t>(std::lround(std::clamp(oc, 0.0f, 1.0f) * 255));
  }
  d[3] = static_cast<uint8_t>(std::lround(std::clamp(oa, 0.0f, 1.0f) * 255));
}

// Outside the picture counts as zero, so the bilinear sampling can ask for neighbours past an edge
// and fade out there.
inline float Coverage(const Texture& t, int x, int y) {
  if (x < 0 || y < 0 || x >= t.width() || y >= t.height()) return 0;
  return t.pixels()[(static_cast<size_t>(y) * t.width() + x) * 4 + 3] / 255.0f;
}

void DrawRun(Texture& target, const Texture& run, Vector2 pos, const Matrix4x4& m, PixelBox box, Color c) {
  const float rgb[3] = {c.r, c.g, c.b};
  bool translateOnly = m.m[0][0] == 1 && m.m[1][1] == 1 && m.m[0][1] == 0 && m.m[1][0] == 0;
  uint8_t* dst = target.pixels();
  int tw = target.width();
  if (translateOnly) {
    // Whole-pixel offsets keep the glyphs sharp, at the cost of moving text in pixel steps.
    int ox = static_cast<int>(std::lround(pos.x + m.m[0][3]));
    int oy = static_cast<int>(std::lround(pos.y + m.m[1][3]));
    int x0 = std::max(box.x0, ox), y0 = std::max(box.y0, oy);
    int x1 = std::min(box.x1, ox + run.width()), y1 = std::min(box.y1, oy + run.height());
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        float a = Coverage(run, x - ox, y - oy) * c.a;
        Blend(dst + (static_cast<size_t>(y) * tw + x) * 4, rgb, a);
      }
    return;
  }
  if (!m.Invertible()) return;
  // Bounds of the transformed run, then each pixel centre mapped back and sampled bilinearly.
  Vector2 corners[4] = {pos, {pos.x + run.width(), pos.y}, {pos.x, pos.y + run.height()},
                        {pos.x + run.width(), pos.y + run.height()}};
  float minx = 1e30f, miny = 1e30f, maxx = -1e30f, maxy = -1e30f;
  for (auto& p : corners) {
    Vector2 q = m.MultiplyPoint(p);
    minx = std::min(minx, q.x); maxx = std::max(maxx, q.x);
    miny = std::min(miny, q.y); maxy = std::max(maxy, q.y);
  }
  int x0 = std::max(box.x0, static_cast<int>(std::floor(minx))), x1 = std::min(box.x1, static_cast<int>(std::ceil(maxx)));
  int y0 = std::max(box.y0, static_cast<int>(std::floor(miny))), y1 = std::min(box.y1, static_cast<int>(std::ceil(maxy)));
  Matrix4x4 inv = m.Inverse();
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      Vector2 local = inv.MultiplyPoint({x + 0.5f, y + 0.5f}) - pos;
      // Texel centres sit at halves: local 3.5 gives u = 3 and reads texel 3 alone, while 4.0
      // gives 3.5 and mixes texels 3 and 4 equally.
      float u = local.x - 0.5f, v = local.y - 0.5f;
      // floor, not a plain cast, keeps the weights in range left of zero: -0.25 gives texel -1 and
      // fu 0.75.
      int iu = static_cast<int>(std::floor(u)), iv = static_cast<int>(std::floor(v));
      float fu = u - iu, fv = v - iv;
      float a = Coverage(run, iu, iv) * (1 - fu) * (1 - fv) + Coverage(run, iu + 1, iv) * fu * (1 - fv) +
                Coverage(run, iu, iv + 1) * (1 - fu) * fv + Coverage(run, iu + 1, iv + 1) * fu * fv;
      Blend(dst + (static_cast<size_t>(y) * tw + x) * 4, rgb, a * c.a);
    }
}

}  // namespace

void DrawTextInto(Texture& target, const LaidOutText& text, Vector2 origin, const Matrix4x4& matrix, Rect clip,
                  Color textColor, Color tint) {
  if (target.empty()) return;
  PixelBox box = ClipBox(target, clip);
  if (box.empty()) return;
  for (const auto& line : text.lines)
    for (const auto& run : line.runs) {
      Color c = RunColor(run, textColor, tint);
      // Tested before RenderRun, so a fully transparent run is neither rendered nor cached.
      if (c.a <= 0) continue;
      TexturePtr tex = RenderRun(run);
      if (tex->empty()) continue;
      DrawRun(target, *tex, {origin.x + line.x + run.x, origin.y + line.y + run.y}, matrix, box, c);
    }
  target.MarkChanged();
}

}  // namespace engine
