// The software rasteriser: affine picture quads (sprites, nine-slice pieces, glyph runs) blended into an RGBA8
// texture with integer spans. Pixels are handled as 32-bit words (bytes R, G, B, A in memory, so R is the
// low byte on the little-endian machines we build for); colours are premultiplied while they are blended.
//
// [SECTION] Pixel arithmetic
// [SECTION] Sampling and spans
// [SECTION] Quads
// [SECTION] Primitives
// [SECTION] Parallel bands
// [SECTION] Frames
#include "engine/backend/software_renderer.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/backend/gui_quads.h"
#include "engine/core/log.h"
#include "engine/loop/loop.h"

namespace engine {

static_assert(std::endian::native == std::endian::little, "pixel words assume a little-endian machine");

namespace {

// [SECTION] Pixel arithmetic
//
// Inside a span a pixel is "wide": a 64-bit word with one 16-bit lane per channel (R, B, G, A from the
// bottom), so one multiplication scales all four channels and sums of weighted texels cannot overflow.

#define CV_INLINE inline __attribute__((always_inline))

using Wide = uint64_t;
constexpr Wide kLanes = 0x00FF00FF00FF00FFull;
constexpr Wide kAlphaLane = 0x00FF000000000000ull;

CV_INLINE uint32_t AlphaOf(uint32_t c) { return c >> 24; }
CV_INLINE uint32_t To256(uint32_t v) { return v + (v >> 7); }   // 0..255 -> 0..256 with 255 -> 256

CV_INLINE Wide Spread(uint32_t c) { return (Wide(c) | (Wide(c) << 24)) & kLanes; }
CV_INLINE uint32_t Pack(Wide w) { return uint32_t(w | (w >> 24)); }
CV_INLINE uint32_t WideAlpha(Wide w) { return uint32_t(w >> 48); }
CV_INLINE Wide ScaleWide(Wide w, uint32_t s) { return (w * s >> 8) & kLanes; }   // s in 0..256

CV_INLINE Wide PremultiplyWide(uint32_t c) {
  uint32_t a = AlphaOf(c);
  Wide w = Spread(c);
  if (a == 255) return w;
  return (ScaleWide(w, To256(a)) & ~kAlphaLane) | (Wide(a) << 48);
}

CV_INLINE uint32_t Premultiply(uint32_t c) { return Pack(PremultiplyWide(c)); }

// A premultiplied source over a straight-alpha destination pixel.
CV_INLINE void BlendOver(uint32_t* d, Wide src) {
  uint32_t sa = WideAlpha(src);
  if (sa == 0) return;
  if (sa >= 255) { *d = Pack(src) | 0xFF000000u; return; }
  uint32_t dst = *d;
  uint32_t da = AlphaOf(dst);
  if (da == 255) {
    Wide out = src + ScaleWide(Spread(dst), 256 - To256(sa));
    *d = Pack(out) | 0xFF000000u;   // an opaque destination stays opaque
    return;
  }
  // Translucent destination: straight-alpha "over" (screenshots of transparent targets).
  uint32_t s32 = Pack(src);
  uint32_t keep = da * (255 - sa);                  // destination weight x 255
  uint32_t oa255 = sa * 255 + keep;                 // resulting alpha x 255
  if (oa255 == 0) { *d = 0; return; }
  uint32_t out = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    uint32_t sc = (s32 >> shift) & 255, dc = (dst >> shift) & 255;
    uint32_t v = (sc * 255 * 255 + dc * keep + oa255 / 2) / oa255;
    out |= std::min<uint32_t>(v, 255) << shift;
  }
  *d = out | (((oa255 + 127) / 255) << 24);
}

struct Tint {
  uint32_t r, g, b, a;   // 0..256
  bool white() const { return r == 256 && g == 256 && b == 256 && a == 256; }
  bool alphaOnly() const { return r == 256 && g == 256 && b == 256; }   // a uniform scale of a premultiplied pixel
};

Tint MakeTint(Color c) {
  c = c.Clamped();
  auto q = [](float v) { return To256(uint32_t(std::lround(v * 255.0f))); };
  return {q(c.r), q(c.g), q(c.b), q(c.a)};
}

// Tints a premultiplied pixel by straight tint components (the tint's alpha scales every channel).
CV_INLINE Wide ApplyTint(Wide w, const Tint& t) {
  Wide r = ((w & 0xFFFF) * t.r >> 8) * t.a >> 8;
  Wide b = (((w >> 16) & 0xFFFF) * t.b >> 8) * t.a >> 8;
  Wide g = (((w >> 32) & 0xFFFF) * t.g >> 8) * t.a >> 8;
  Wide a = ((w >> 48) & 0xFFFF) * t.a >> 8;
  return r | (b << 16) | (g << 32) | (a << 48);
}

// [SECTION] Sampling and spans

struct Source {
  const uint32_t* px;
  int stride;              // texels per row
  int x0, y0, x1, y1;      // inclusive clamp bounds (the sprite's part of the texture)
  int w, h;                // texture size (wrapping)
};

enum class TintMode { None, Uniform, Full };

CV_INLINE int Wrap(int v, int n) { v %= n; return v < 0 ? v + n : v; }
CV_INLINE int ClampInt(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// A texel (or four, blended) at 16.16 coordinates, premultiplied; with kStraight the colours stay straight
// (alpha-tested drawing shows kept texels opaque in their own colour).
template <bool kBilinear, bool kWrap, bool kStraight, bool kClamp = true>
CV_INLINE Wide Sample(const Source& s, int32_t u, int32_t v) {
  if constexpr (!kBilinear) {
    int tx = u >> 16, ty = v >> 16;
    if constexpr (kWrap) { tx = Wrap(tx, s.w); ty = Wrap(ty, s.h); }
    else { tx = ClampInt(tx, s.x0, s.x1); ty = ClampInt(ty, s.y0, s.y1); }
    uint32_t c = s.px[ty * s.stride + tx];
    return kStraight ? Spread(c) : PremultiplyWide(c);
  } else {
    int32_t uu = u - 0x8000, vv = v - 0x8000;   // texel centres sit at half coordinates
    int tx = uu >> 16, ty = vv >> 16;
    uint32_t fx = To256((uint32_t(uu) >> 8) & 255), fy = To256((uint32_t(vv) >> 8) & 255);
    int tx1, ty1;
    if constexpr (kWrap) {
      tx = Wrap(tx, s.w); ty = Wrap(ty, s.h);
      tx1 = tx + 1 == s.w ? 0 : tx + 1; ty1 = ty + 1 == s.h ? 0 : ty + 1;
    } else if constexpr (kClamp) {
      tx1 = ClampInt(tx + 1, s.x0, s.x1); ty1 = ClampInt(ty + 1, s.y0, s.y1);
      tx = ClampInt(tx, s.x0, s.x1); ty = ClampInt(ty, s.y0, s.y1);
    } else {   // the caller knows all four texels lie inside
      tx1 = tx + 1; ty1 = ty + 1;
    }
    const uint32_t* r0 = s.px + ty * s.stride;
    const uint32_t* r1 = s.px + ty1 * s.stride;
    uint32_t c00 = r0[tx], c10 = r0[tx1], c01 = r1[tx], c11 = r1[tx1];
    uint32_t w11 = fx * fy >> 8, w10 = fx - w11, w01 = fy - w11, w00 = 256 - fx - fy + w11;
    Wide a, b, c, d;
    if (kStraight || (c00 & c10 & c01 & c11) >> 24 == 255) {
      a = Spread(c00); b = Spread(c10); c = Spread(c01); d = Spread(c11);
    } else {
      a = PremultiplyWide(c00); b = PremultiplyWide(c10); c = PremultiplyWide(c01); d = PremultiplyWide(c11);
    }
    return ((a * w00 + b * w10 + c * w01 + d * w11) >> 8) & kLanes;
  }
}

struct SpanArgs {
  uint32_t* dst;
  int count;
  int32_t u, v, du, dv;    // 16.16 texel coordinates at the first pixel centre, and steps per pixel
  Tint tint;
  uint32_t cutoff;         // 0..256 alpha threshold when kCutoff
};

// Spans copy what they read into locals: stores through the pixel pointer could otherwise alias them.
template <bool kBilinear, bool kWrap, bool kCutoff, TintMode kTint, bool kClamp = true>
void Span(const Source& src, const SpanArgs& a) {
  const Source s = src;
  uint32_t* __restrict d = a.dst;
  int32_t u = a.u, v = a.v;
  const int32_t du = a.du, dv = a.dv;
  const int count = a.count;
  const uint32_t cutoff = a.cutoff;
  const Tint tint = a.tint;
  for (int i = 0; i < count; ++i, ++d, u += du, v += dv) {
    Wide c = Sample<kBilinear, kWrap, kCutoff, kClamp>(s, u, v);
    if constexpr (kCutoff) {
      // Alpha-tested: texels below the threshold are skipped, the rest are drawn opaque.
      uint32_t alpha = WideAlpha(c);
      if (alpha == 0 || To256(alpha) < cutoff) continue;
      c |= kAlphaLane;
    } else if (WideAlpha(c) == 0) {
      continue;   // nothing to add (most of a glyph run's pixels)
    }
    if constexpr (kTint == TintMode::Uniform) c = ScaleWide(c, tint.a);
    else if constexpr (kTint == TintMode::Full) c = ApplyTint(c, tint);
    BlendOver(d, c);
  }
}

// Bilinear along a row of an axis-aligned quad (the source row does not change along the span): the two
// texture rows are blended once per texel column, then each pixel blends two neighbouring columns.
template <TintMode kTint>
void RowSpan(const Source& src, const SpanArgs& a) {
  const Source s = src;
  thread_local std::vector<Wide> cols;
  int32_t uFirst = a.u - 0x8000, uLast = uFirst + a.du * (a.count - 1), vv = a.v - 0x8000;
  int ty = vv >> 16;
  uint32_t fy = To256((uint32_t(vv) >> 8) & 255), gy = 256 - fy;
  int ty1 = ClampInt(ty + 1, s.y0, s.y1);
  ty = ClampInt(ty, s.y0, s.y1);
  // Every column the span reads, edge columns repeated beyond the source, so pixels need no clamping.
  int c0 = std::min(uFirst, uLast) >> 16, c1 = (std::max(uFirst, uLast) >> 16) + 1;
  cols.resize(size_t(c1 - c0 + 1));
  const uint32_t* r0 = s.px + ty * s.stride;
  const uint32_t* r1 = s.px + ty1 * s.stride;
  Wide* col = cols.data();
  for (int x = c0; x <= c1; ++x) {
    int sx = ClampInt(x, s.x0, s.x1);
    col[x - c0] = fy == 0 ? PremultiplyWide(r0[sx])
                          : ((PremultiplyWide(r0[sx]) * gy + PremultiplyWide(r1[sx]) * fy) >> 8) & kLanes;
  }
  uint32_t* __restrict d = a.dst;
  int32_t u = uFirst;
  const int32_t du = a.du;
  const int count = a.count;
  const Tint tint = a.tint;
  for (int i = 0; i < count; ++i, ++d, u += du) {
    int tx = (u >> 16) - c0;
    uint32_t fx = To256((uint32_t(u) >> 8) & 255);
    Wide c = ((col[tx] * (256 - fx) + col[tx + 1] * fx) >> 8) & kLanes;
    if (WideAlpha(c) == 0) continue;
    if constexpr (kTint == TintMode::Uniform) c = ScaleWide(c, tint.a);
    else if constexpr (kTint == TintMode::Full) c = ApplyTint(c, tint);
    BlendOver(d, c);
  }
}

using SpanFn = void (*)(const Source&, const SpanArgs&);

template <bool kBilinear, bool kWrap, bool kCutoff>
SpanFn PickTint(TintMode m) {
  switch (m) {
    case TintMode::None: return &Span<kBilinear, kWrap, kCutoff, TintMode::None>;
    case TintMode::Uniform: return &Span<kBilinear, kWrap, kCutoff, TintMode::Uniform>;
    default: return &Span<kBilinear, kWrap, kCutoff, TintMode::Full>;
  }
}

SpanFn PickSpan(bool bilinear, bool wrap, bool cutoff, TintMode m) {
  if (bilinear) {
    if (wrap) return cutoff ? PickTint<true, true, true>(m) : PickTint<true, true, false>(m);
    return cutoff ? PickTint<true, false, true>(m) : PickTint<true, false, false>(m);
  }
  if (wrap) return cutoff ? PickTint<false, true, true>(m) : PickTint<false, true, false>(m);
  return cutoff ? PickTint<false, false, true>(m) : PickTint<false, false, false>(m);
}

// Bilinear in any direction: the pixels whose four texels all lie inside the source skip the clamping.
template <TintMode kTint>
void InteriorSpan(const Source& s, const SpanArgs& a) {
  // Pixel i reads columns floor(uu / 1) and one more, with uu = u - 0.5 + i du: inside while both stay in range.
  auto range = [&](int32_t start, int32_t step, int lo, int hi, double& from, double& to) {
    double a0 = double(start - 0x8000), lo16 = double(lo) * 65536, hi16 = double(hi) * 65536;   // [lo16, hi16)
    if (step == 0) {
      if (a0 < lo16 || a0 >= hi16) to = from;
      return;
    }
    double i0 = (lo16 - a0) / step, i1 = (hi16 - a0) / step;
    if (step < 0) std::swap(i0, i1);
    from = std::max(from, std::ceil(i0 + 1e-9));
    to = std::min(to, std::ceil(i1 - 1e-9));
  };
  double from = 0, to = a.count;
  range(a.u, a.du, s.x0, s.x1, from, to);
  range(a.v, a.dv, s.y0, s.y1, from, to);
  int ia = int(std::clamp(from, 0.0, double(a.count))), ib = int(std::clamp(to, double(ia), double(a.count)));
  auto part = [&](int i0, int i1, auto fn) {
    if (i1 <= i0) return;
    SpanArgs p = a;
    p.dst += i0;
    p.count = i1 - i0;
    p.u += a.du * i0;
    p.v += a.dv * i0;
    fn(s, p);
  };
  part(0, ia, &Span<true, false, false, kTint, true>);
  part(ia, ib, &Span<true, false, false, kTint, false>);
  part(ib, a.count, &Span<true, false, false, kTint, true>);
}

// Opaque texels, no tint, one texel per pixel: rows are copied with a blend only where texels are translucent.
void CopySpan(const uint32_t* __restrict src, int step, uint32_t* __restrict d, int count) {
  for (int i = 0; i < count; ++i, src += step, ++d) {
    uint32_t c = *src;
    if (AlphaOf(c) == 255) *d = c;
    else if (AlphaOf(c) != 0) BlendOver(d, PremultiplyWide(c));
  }
}

// [SECTION] Quads

struct Box {
  int x0, y0, x1, y1;   // pixels [x0, x1) x [y0, y1)
  bool empty() const { return x0 >= x1 || y0 >= y1; }
};

// Pixels whose centres lie in the rectangle (and in the target).
Box ClipBox(const Texture& target, Rect clip) {
  Box b{0, 0, target.width(), target.height()};
  if (clip.width < 0 || clip.height < 0) return b;
  auto lo = [](float v) { return int(std::ceil(v - 0.5f)); };
  b.x0 = std::max(b.x0, lo(clip.xMin()));
  b.y0 = std::max(b.y0, lo(clip.yMin()));
  b.x1 = std::min(b.x1, lo(clip.xMax()));
  b.y1 = std::min(b.y1, lo(clip.yMax()));
  return b;
}

// Keeps x in [lo, hi) where 0 <= a + k x < 1.
void Narrow(double a, double k, double& lo, double& hi) {
  if (k > 0) {
    lo = std::max(lo, -a / k);
    hi = std::min(hi, (1 - a) / k);
  } else if (k < 0) {
    lo = std::max(lo, (1 - a) / k);
    hi = std::min(hi, -a / k);
  } else if (a < 0 || a >= 1) {
    hi = lo;
  }
}

constexpr double kFix = 65536.0;
constexpr int kMaxTextureSide = 16384;   // texel coordinates are 16.16 fixed point

inline bool NearHalf(int32_t v) {
  int32_t f = v & 0xFFFF;
  return f > 0x8000 - 0x80 && f < 0x8000 + 0x80;
}

inline bool NearStep(int32_t d) {
  return std::abs(d) < 8 || std::abs(std::abs(d) - 0x10000) < 8;
}

void RasterQuad(Texture& target, const SpriteDraw& q, Box clip, TextureFilter filter) {
  const Texture* tex = q.texture;
  if (!tex || tex->empty() || clip.empty()) return;
  if (q.src.width == 0 || q.src.height == 0) return;
  Tint tint = MakeTint(q.color);
  if (tint.a == 0) return;
  if (tex->width() > kMaxTextureSide || tex->height() > kMaxTextureSide) {
    LogOnce(LogLevel::Warning, "render: a picture over 16384 pixels is not drawn (" + tex->name + ")");
    return;
  }
  double ux = q.axisU.x, uy = q.axisU.y, vx = q.axisV.x, vy = q.axisV.y;
  double det = ux * vy - uy * vx;
  if (!std::isfinite(det) || std::fabs(det) < 1e-9) return;   // collapsed, or made of NaN or infinities
  if (!std::isfinite(q.origin.x) || !std::isfinite(q.origin.y)) return;

  // Rows covered by the parallelogram.
  double ox = q.origin.x, oy = q.origin.y;
  double ys[4] = {oy, oy + uy, oy + vy, oy + uy + vy};
  double xs[4] = {ox, ox + ux, ox + vx, ox + ux + vx};
  // Far-off corners are held to a range whose pixel numbers fit an int.
  auto hold = [](double v) { return std::clamp(v, -1e7, 1e7); };
  double minY = hold(*std::min_element(ys, ys + 4)), maxY = hold(*std::max_element(ys, ys + 4));
  double minX = hold(*std::min_element(xs, xs + 4)), maxX = hold(*std::max_element(xs, xs + 4));
  int y0 = std::max(clip.y0, int(std::ceil(minY - 0.5))), y1 = std::min(clip.y1, int(std::ceil(maxY - 0.5)));
  int bx0 = std::max(clip.x0, int(std::ceil(minX - 0.5))), bx1 = std::min(clip.x1, int(std::ceil(maxX - 0.5)));
  if (y0 >= y1 || bx0 >= bx1) return;

  // s, t in [0, 1) over the quad: s = sA + sX px + sY py, likewise t.
  double sX = vy / det, sY = -vx / det, tX = -uy / det, tY = ux / det;
  double sA = -(sX * ox + sY * oy), tA = -(tX * ox + tY * oy);
  double sw = q.src.width, sh = q.src.height;

  Source s;
  s.px = reinterpret_cast<const uint32_t*>(tex->pixels());
  s.stride = tex->width();
  s.w = tex->width();
  s.h = tex->height();
  s.x0 = std::clamp(int(std::floor(std::min(q.src.x, q.src.x + q.src.width))), 0, s.w - 1);
  s.y0 = std::clamp(int(std::floor(std::min(q.src.y, q.src.y + q.src.height))), 0, s.h - 1);
  s.x1 = std::clamp(int(std::ceil(std::max(q.src.x, q.src.x + q.src.width))) - 1, s.x0, s.w - 1);
  s.y1 = std::clamp(int(std::ceil(std::max(q.src.y, q.src.y + q.src.height))) - 1, s.y0, s.h - 1);

  bool cutoff = q.cutoff >= 0;
  TintMode mode = tint.white() ? TintMode::None : (tint.alphaOnly() ? TintMode::Uniform : TintMode::Full);
  int32_t du = int32_t(std::lround(sX * sw * kFix)), dv = int32_t(std::lround(tX * sh * kFix));
  // Texel centres on pixel centres one to one: bilinear equals nearest, and plain rows can be copied.
  bool stepExact = NearStep(du) && NearStep(dv);
  SpanFn nearestFn = PickSpan(false, q.wrap, cutoff, mode);
  SpanFn bilinearFn = PickSpan(true, q.wrap, cutoff, mode);
  bool wantBilinear = filter == TextureFilter::Bilinear;
  SpanFn interiorFn = mode == TintMode::None ? &InteriorSpan<TintMode::None>
                      : mode == TintMode::Uniform ? &InteriorSpan<TintMode::Uniform> : &InteriorSpan<TintMode::Full>;
  SpanFn rowFn = mode == TintMode::None ? &RowSpan<TintMode::None>
                 : mode == TintMode::Uniform ? &RowSpan<TintMode::Uniform> : &RowSpan<TintMode::Full>;

  SpanArgs a;
  a.tint = tint;
  a.cutoff = cutoff ? uint32_t(std::lround(std::clamp(q.cutoff, 0.0f, 2.0f) * 256)) : 0;
  a.du = du;
  a.dv = dv;
  uint32_t* base = reinterpret_cast<uint32_t*>(target.pixels());
  for (int y = y0; y < y1; ++y) {
    double py = y + 0.5;
    double rs = sA + sY * py, rt = tA + tY * py;   // s and t at px = 0 of this row
    double lo = bx0 + 0.5, hi = bx1 + 0.5 - 1e-9;
    double flo = -1e30, fhi = 1e30;
    Narrow(rs, sX, flo, fhi);
    Narrow(rt, tX, flo, fhi);
    lo = std::max(lo, flo);
    hi = std::min(hi, fhi);
    if (lo >= hi) continue;
    int xa = std::max(bx0, int(std::ceil(lo - 0.5))), xb = std::min(bx1, int(std::ceil(hi - 0.5)));
    if (xa >= xb) continue;
    double cx = xa + 0.5;
    double s0 = rs + sX * cx, t0 = rt + tX * cx;
    double tu = q.src.x + s0 * sw, tv = q.src.y + t0 * sh;
    if (q.wrap) {   // repeats: start inside the first copy so the 16.16 steps stay in range
      tu -= std::floor(tu / s.w) * s.w;
      tv -= std::floor(tv / s.h) * s.h;
    }
    a.u = int32_t(std::lround(tu * kFix));
    a.v = int32_t(std::lround(tv * kFix));
    a.dst = base + size_t(y) * target.width() + xa;
    a.count = xb - xa;
    bool aligned = stepExact && NearHalf(a.u) && NearHalf(a.v);
    if (aligned && !q.wrap && !cutoff && mode == TintMode::None && dv == 0 && std::abs(du) > 8) {
      int tx = std::clamp(a.u >> 16, s.x0, s.x1), ty = std::clamp(a.v >> 16, s.y0, s.y1);
      int step = du > 0 ? 1 : -1;
      // Keep the run inside the sprite's part of the texture.
      int room = step > 0 ? s.x1 - tx + 1 : tx - s.x0 + 1;
      int n = std::min(a.count, room);
      CopySpan(s.px + ty * s.stride + tx, step, a.dst, n);
      if (n < a.count) {
        SpanArgs rest = a;
        rest.dst += n;
        rest.count -= n;
        rest.u += du * n;
        nearestFn(s, rest);
      }
      continue;
    }
    if (wantBilinear && !aligned) {
      if (dv == 0 && !q.wrap && !cutoff) rowFn(s, a);
      else if (!q.wrap && !cutoff) interiorFn(s, a);
      else bilinearFn(s, a);
    } else {
      nearestFn(s, a);
    }
  }
}

}  // namespace

// [SECTION] Primitives

void SoftwareRenderer::FillRect(Texture& target, Rect rect, Color color, Rect clip) {
  Box box = ClipBox(target, clip);
  Box r = ClipBox(target, {rect.xMin(), rect.yMin(), std::fabs(rect.width), std::fabs(rect.height)});
  box = {std::max(box.x0, r.x0), std::max(box.y0, r.y0), std::min(box.x1, r.x1), std::min(box.y1, r.y1)};
  if (box.empty()) return;
  Tint t = MakeTint(color);
  if (t.a == 0) return;
  uint32_t straight = std::min<uint32_t>(255, t.r * 255 >> 8) | (std::min<uint32_t>(255, t.g * 255 >> 8) << 8) |
                      (std::min<uint32_t>(255, t.b * 255 >> 8) << 16) | (std::min<uint32_t>(255, t.a * 255 >> 8) << 24);
  Wide pm = PremultiplyWide(straight);
  uint32_t* base = reinterpret_cast<uint32_t*>(target.pixels());
  for (int y = box.y0; y < box.y1; ++y) {
    uint32_t* d = base + size_t(y) * target.width() + box.x0;
    if (WideAlpha(pm) == 255) std::fill(d, d + (box.x1 - box.x0), Pack(pm));
    else for (int x = box.x0; x < box.x1; ++x, ++d) BlendOver(d, pm);
  }
  target.MarkChanged();
}

void SoftwareRenderer::DrawSprite(Texture& target, const SpriteDraw& quad, Rect clip) {
  RasterQuad(target, quad, ClipBox(target, clip), filter);
  target.MarkChanged();
}

void SoftwareRenderer::DrawItem(Texture& target, const engine::DrawItem& item) {
  std::vector<PaintQuad> quads;
  AppendItemQuads(item, quads);
  for (const PaintQuad& q : quads) RasterQuad(target, q.quad, ClipBox(target, q.clip), filter);
  target.MarkChanged();
}

// [SECTION] Parallel bands

namespace {

// A few worker threads that paint horizontal bands of one frame; the calling thread takes bands too.
// Every band paints the same quads in the same order, so the picture does not depend on the thread count.
class BandPool {
 public:
  static BandPool& Get() {
    static BandPool pool;
    return pool;
  }
  // Runs job(0) .. job(count - 1) on up to `threads` threads and returns when all are done.
  void Run(int count, int threads, const std::function<void(int)>& job) {
    threads = std::min(threads, count);
    if (threads <= 1) {
      for (int i = 0; i < count; ++i) job(i);
      return;
    }
    std::unique_lock lock(mutex_);
    while (int(workers_.size()) < threads - 1) workers_.emplace_back([this] { Work(); });
    job_ = &job;
    count_ = count;
    next_ = 0;
    active_ = threads - 1;   // workers that will take part
    joined_ = 0;
    done_ = 0;
    ++generation_;
    wake_.notify_all();
    lock.unlock();
    Take(job);
    lock.lock();
    // Every band is taken; wait for the helpers that took some. Helpers that have not woken yet stay out.
    finished_.wait(lock, [this] { return done_ == joined_; });
    job_ = nullptr;
  }
  ~BandPool() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    for (auto& t : workers_) t.join();
  }

 private:
  void Take(const std::function<void(int)>& job) {
    for (int i = next_.fetch_add(1); i < count_; i = next_.fetch_add(1)) job(i);
  }
  void Work() {
    uint64_t seen = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [&] { return stop_ || (generation_ != seen && job_ && joined_ < active_); });
      if (stop_) return;
      seen = generation_;
      ++joined_;
      const std::function<void(int)>* job = job_;
      lock.unlock();
      Take(*job);
      lock.lock();
      if (++done_ == joined_) finished_.notify_all();
    }
  }
  std::mutex mutex_;
  std::condition_variable wake_, finished_;
  std::vector<std::thread> workers_;
  const std::function<void(int)>* job_ = nullptr;
  std::atomic<int> next_{0};
  int count_ = 0, active_ = 0, done_ = 0, joined_ = 0;
  uint64_t generation_ = 0;
  bool stop_ = false;
};

int ThreadsFor(int setting, int pixels) {
  if (setting > 0) return setting;
  if (pixels < 256 * 256) return 1;   // small pictures are not worth waking anyone
  unsigned hw = std::thread::hardware_concurrency();
  return std::clamp(int(hw), 1, 8);
}

}  // namespace

// [SECTION] Frames

void SoftwareRenderer::Paint(Texture& target, const std::vector<PaintQuad>& quads, const uint32_t* clearWord) {
  if (target.empty()) return;
  int w = target.width(), h = target.height();
  int threads = ThreadsFor(threads_, w * h);
  int bands = threads == 1 ? 1 : threads * 4;
  int rows = (h + bands - 1) / bands;
  auto* px = reinterpret_cast<uint32_t*>(target.pixels());
  TextureFilter f = filter;
  DecodeQuadPictures(quads);   // the bands read every picture's pixels
  BandPool::Get().Run(bands, threads, [&](int band) {
    Box rowsBox{0, band * rows, w, std::min(h, (band + 1) * rows)};
    if (rowsBox.empty()) return;
    if (clearWord) std::fill(px + size_t(rowsBox.y0) * w, px + size_t(rowsBox.y1) * w, *clearWord);
    for (const PaintQuad& q : quads) {
      Box c = ClipBox(target, q.clip);
      c = {std::max(c.x0, rowsBox.x0), std::max(c.y0, rowsBox.y0), std::min(c.x1, rowsBox.x1), std::min(c.y1, rowsBox.y1)};
      RasterQuad(target, q.quad, c, f);
    }
  });
  target.MarkChanged();
}

void SoftwareRenderer::CollectSceneQuads(int width, int height, std::vector<PaintQuad>& out, uint32_t& clearWord) {
  SceneFrame frame = CollectScene(width, height);
  uint32_t bg = frame.hasCamera ? frame.background.ToRGBA8() : 0x000000FFu;
  // ToRGBA8 packs 0xRRGGBBAA; pixel words hold R in the low byte.
  clearWord = (bg >> 24) | ((bg >> 8) & 0x0000FF00u) | ((bg << 8) & 0x00FF0000u) | (bg << 24);
  out.reserve(out.size() + frame.sprites.size());
  for (const SpriteDraw& d : frame.sprites) {
    PaintQuad q;
    q.quad = d;
    out.push_back(std::move(q));
  }
}

void SoftwareRenderer::RenderScene(Texture& target) {
  if (target.empty()) return;
  std::vector<PaintQuad> quads;
  uint32_t clearWord = 0;
  CollectSceneQuads(target.width(), target.height(), quads, clearWord);
  Paint(target, quads, &clearWord);
}

void SoftwareRenderer::RenderGui(const DisplayList& gui, Texture& target) {
  if (target.empty()) return;
  std::vector<PaintQuad> quads;
  quads.reserve(gui.items.size() * 3);
  for (const auto& item : gui.items) AppendItemQuads(item, quads);
  Paint(target, quads, nullptr);
}

void SoftwareRenderer::Render(const DisplayList& gui, Texture& target) {
  if (target.empty()) {
    int w = gui.width > 0 ? gui.width : Screen::width, h = gui.height > 0 ? gui.height : Screen::height;
    if (w <= 0 || h <= 0) {
      LogWarning("render: no size to render at");
      return;
    }
    target = Texture(w, h);
  }
  // One pass over the picture: the clear, the scene's sprites, then the GUI's quads.
  std::vector<PaintQuad> quads;
  uint32_t clearWord = 0;
  if (drawScene) CollectSceneQuads(target.width(), target.height(), quads, clearWord);
  quads.reserve(quads.size() + gui.items.size() * 3);
  for (const auto& item : gui.items) AppendItemQuads(item, quads);
  Paint(target, quads, drawScene ? &clearWord : nullptr);
}

bool SoftwareRenderer::Screenshot(const DisplayList& gui, const std::string& path, int width, int height) {
  if (width <= 0 || height <= 0) {
    width = Screen::width;
    height = Screen::height;
  }
  if (width <= 0 || height <= 0) {
    LogWarning("render: no screen size for the screenshot " + path);
    return false;
  }
  Texture image(width, height);
  image.name = path;
  bool scene = drawScene;
  drawScene = true;
  Render(gui, image);
  drawScene = scene;
  return SaveTexturePNG(image, path);
}

}  // namespace engine
