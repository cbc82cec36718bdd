// GUI display items as picture quads (nine-slice backgrounds, glyph runs), shared by both backends.
#include "engine/backend/gui_quads.h"

#include <algorithm>
#include <cmath>

#include "engine/text/text.h"

namespace engine {

namespace {

void PushQuad(const Texture* tex, Rect src, Vector2 p0, Vector2 p1, const Matrix4x4& m, Color color, Rect clip,
              std::vector<PaintQuad>& out, TexturePtr keep = nullptr) {
  if (p0.x == p1.x || p0.y == p1.y || src.width == 0 || src.height == 0) return;
  PaintQuad q;
  q.quad.texture = tex;
  q.quad.src = src;
  q.quad.color = color;
  Vector2 o = m.MultiplyPoint(p0);
  q.quad.origin = o;
  q.quad.axisU = m.MultiplyPoint({p1.x, p0.y}) - o;
  q.quad.axisV = m.MultiplyPoint({p0.x, p1.y}) - o;
  q.clip = clip;
  q.keep = std::move(keep);
  out.push_back(std::move(q));
}

// Splits one axis of a nine-slice: destination edges along the signed extent and matching source edges.
void Slices(float pos, float extent, float texSize, float b0, float b1, float dst[4], float src[4]) {
  b0 = std::max(0.0f, b0);
  b1 = std::max(0.0f, b1);
  if (b0 + b1 > texSize && b0 + b1 > 0) {   // borders wider than the picture: share it out
    float k = texSize / (b0 + b1);
    b0 *= k;
    b1 *= k;
  }
  src[0] = 0; src[1] = b0; src[2] = texSize - b1; src[3] = texSize;
  float len = std::fabs(extent), d0 = b0, d1 = b1;
  if (d0 + d1 > len && d0 + d1 > 0) {       // a box narrower than its borders shrinks them
    float k = len / (d0 + d1);
    d0 *= k;
    d1 *= k;
  }
  float sign = extent < 0 ? -1.0f : 1.0f;   // negative sizes reach back from pos and mirror the picture
  dst[0] = pos; dst[1] = pos + sign * d0; dst[2] = pos + extent - sign * d1; dst[3] = pos + extent;
}

}  // namespace

void AppendNineSlice(const Texture* texture, const int border[4], Rect rect, const Matrix4x4& matrix, Color color,
                     Rect clip, std::vector<PaintQuad>& out) {
  if (!texture || texture->empty() || rect.width == 0 || rect.height == 0) return;
  color = color.Clamped();
  if (color.a <= 0) return;
  float w = float(texture->width()), h = float(texture->height());
  if (border[0] <= 0 && border[1] <= 0 && border[2] <= 0 && border[3] <= 0) {
    PushQuad(texture, {0, 0, w, h}, {rect.x, rect.y}, {rect.x + rect.width, rect.y + rect.height}, matrix, color,
             clip, out);
    return;
  }
  float dx[4], sx[4], dy[4], sy[4];
  Slices(rect.x, rect.width, w, float(border[0]), float(border[1]), dx, sx);
  Slices(rect.y, rect.height, h, float(border[2]), float(border[3]), dy, sy);
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i)
      PushQuad(texture, {sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]}, {dx[i], dy[j]}, {dx[i + 1], dy[j + 1]},
               matrix, color, clip, out);
}

void AppendText(const DrawItem& item, std::vector<PaintQuad>& out) {
  if (!item.textLayout) return;
  // Whole pixels keep glyphs crisp (a run's picture then maps texel for pixel without a matrix).
  Vector2 origin{std::floor(item.textOrigin.x + 0.5f), std::floor(item.textOrigin.y + 0.5f)};
  Color tint = item.color * item.contentColor;
  for (const TextLine& line : item.textLayout->lines)
    for (const GlyphRun& run : line.runs) {
      if (run.text.empty()) continue;
      Color c = RunColor(run, item.textColor, tint);
      if (c.a <= 0) continue;
      TexturePtr pic = RenderRun(run);
      if (!pic || pic->empty()) continue;
      Vector2 p{origin.x + line.x + run.x, origin.y + line.y + run.y};
      const Texture* t = pic.get();
      PushQuad(t, {0, 0, float(t->width()), float(t->height())}, p,
               {p.x + float(t->width()), p.y + float(t->height())}, item.matrix, c, item.textClip, out, pic);
    }
}

void AppendItemQuads(const DrawItem& item, std::vector<PaintQuad>& out) {
  if (item.kind == DrawItem::Kind::Texture) {   // DrawTexture: the picture stretched over the rectangle
    AppendNineSlice(item.texture.get(), item.border, item.rect, item.matrix, item.color, item.clip, out);
    return;
  }
  // Background (rect grown by the style's overflow), the content picture, then the text.
  AppendNineSlice(item.texture.get(), item.border, item.backgroundRect, item.matrix, item.color * item.backgroundColor,
                  item.clip, out);
  if (item.image) {
    static const int none[4] = {0, 0, 0, 0};
    AppendNineSlice(item.image.get(), none, item.imageRect, item.matrix, item.color * item.contentColor, item.clip, out);
  }
  AppendText(item, out);
}

void DecodeQuadPictures(const std::vector<PaintQuad>& quads) {
  std::vector<const Texture*> pending;
  for (const PaintQuad& q : quads)
    if (q.quad.texture && !q.quad.texture->decoded()) pending.push_back(q.quad.texture);
  DecodeTextures(pending);
}

}  // namespace engine
