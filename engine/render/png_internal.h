// The render module's own PNG reader and writer for the pictures it makes and loads most: 8-bit RGB and
// RGBA, not interlaced. Inflating goes through libdeflate; everything else a PNG may be is left to
// SDL_image (texture.cpp falls back to it).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine::png {

// What the reader needs of a file, found by walking its chunks (no pixel data is touched).
struct Layout {
  int width = 0, height = 0;
  int channels = 0;                                   // 3 (RGB) or 4 (RGBA)
  std::vector<std::pair<size_t, size_t>> data;        // each IDAT chunk's data: offset and length in the file
};

// True when `file` is a PNG this reader decodes: a sound chunk structure, 8-bit RGB or RGBA, not
// interlaced, no transparency colour, sides within `maxSide`. Otherwise false and why in `why`.
bool ReadLayout(const std::vector<uint8_t>& file, int maxSide, Layout& out, std::string& why);

// Decodes the pixels into `rgba`, sized to width x height x 4 bytes (rows from the top, R G B A). Checks
// every chunk's CRC and the compressed data's checksum; false and why in `error` when the file is damaged.
bool Decode(const std::vector<uint8_t>& file, const Layout& layout, std::vector<uint8_t>& rgba, std::string& error);

// An RGBA picture as a PNG file: every row filtered by its upper neighbour and compressed fast (a
// screenshot is written on the way out of a run, so speed counts more than a few kilobytes).
std::vector<uint8_t> Encode(const uint8_t* rgba, int width, int height);

}  // namespace engine::png
