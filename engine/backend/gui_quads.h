// What a GUI display item looks like as picture quads: the background picture (nine-sliced by the item's
// border, mirrored for negative sizes, through the GUI matrix) and the text's glyph runs. Both drawing
// backends paint these, so a window and a screenshot show the same thing.
#pragma once
#include <vector>

#include "engine/gui/display_list.h"
#include "engine/render/render.h"

namespace engine {

struct PaintQuad {
  SpriteDraw quad;                     // target pixels, y down
  Rect clip{0, 0, -1, -1};             // screen clip (width < 0: none)
  TexturePtr keep;                     // holds a cached picture (a text run) alive while the quad is painted
};

void AppendItemQuads(const DrawItem& item, std::vector<PaintQuad>& out);   // background, content picture, text
void AppendNineSlice(const Texture* texture, const int border[4], Rect rect, const Matrix4x4& matrix, Color color,
                     Rect clip, std::vector<PaintQuad>& out);              // a picture over a GUI rectangle
void AppendText(const DrawItem& item, std::vector<PaintQuad>& out);       // the item's laid-out text, as glyph runs
void DecodeQuadPictures(const std::vector<PaintQuad>& quads);             // the pictures of these quads have their pixels

}  // namespace engine
