// Font sizes that keep a text inside its room: the largest size, never above the one asked for, at which
// the text (rich-text tags included) is no wider, or no taller, than the room.
#pragma once
#include <string>

#include "engine/gui/gui.h"

namespace table_gui {

// Each measures with the style itself and leaves it as it found it.
int FitWidth(engine::GUIStyle& style, const std::string& text, float room, int size);    // one line, unwrapped
int FitHeight(engine::GUIStyle& style, const std::string& text, float width, float room, int size);  // as wrapped at width
int FitLineHeight(engine::GUIStyle& style, float room, int size);   // one line of the style's face

constexpr int kSmallestFit = 6;   // below this a text is no longer read; it then overflows a little instead

// The largest size from `size` down whose measure(size) fits `room`, for texts whose tags change with
// the size. A first guess in proportion, then a step at a time (tags of a fixed size do not shrink).
template <typename Measure>
int LargestFitting(int size, float room, Measure measure) {
  if (size <= kSmallestFit || measure(size) <= room) return size;
  int s = static_cast<int>(static_cast<float>(size) * room / measure(size));
  if (s >= size) s = size - 1;
  if (s < kSmallestFit) s = kSmallestFit;
  while (s < size - 1 && measure(s + 1) <= room) ++s;
  while (s > kSmallestFit && measure(s) > room) --s;
  return s;
}

}  // namespace table_gui
