// Where a drawn item's text lies on the screen, for the layout tests of the table's and the lobby's GUI.
#pragma once
#include <algorithm>
#include <cmath>

#include "engine/gui/gui.h"

// The item's laid-out text block through the item's matrix; empty when it drew no text.
inline engine::Rect TextBounds(const engine::DrawItem& item) {
  if (!item.textLayout) return {0, 0, 0, 0};
  engine::Vector2 a = item.matrix.MultiplyPoint(item.textOrigin);
  engine::Vector2 b = item.matrix.MultiplyPoint(
      {item.textOrigin.x + item.textLayout->width, item.textOrigin.y + item.textLayout->height});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}
