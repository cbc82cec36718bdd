// Inside the render module: its worker threads for pixel work, and its own PNG reader and writer for the
// pictures it makes and loads most (8-bit RGB and RGBA, not interlaced). Inflating goes through libdeflate,
// deflating through zlib; everything else a PNG may be is left to SDL_image (texture.cpp falls back to it).
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Runs job(0) .. job(count - 1) on this thread and up to maxThreads - 1 others, and returns when all are
// done. The jobs only work on pixels: what the game sees stays on the calling thread.
void RunOnWorkers(size_t count, unsigned maxThreads, const std::function<void(size_t)>& job);

}  // namespace engine

namespace engine::png {

// What the reader needs of a file, found by walking its chunks (no pixel data is touched).
struct Layout {
  int width = 0, height = 0;
  int channels = 0;                                   // 3 (RGB) or 4 (RGBA)
  std::vector<std::pair<size_t, size_t>> data;        // each IDAT chunk's data: offset and length in the file
};

constexpr size_t kHeaderBytes = 33;   // the signature and the header chunk

// True when a file's first kHeaderBytes are a PNG signature and a header this reader decodes: 8-bit RGB
// or RGBA, not interlaced, sides within `maxSide` (its size and channels in `out`). Otherwise false and
// why in `why`.
bool ReadHeader(const uint8_t* bytes, size_t size, int maxSide, Layout& out, std::string& why);
// ReadHeader's test, a sound chunk structure and no transparency colour, over the whole file.
bool ReadLayout(const std::vector<uint8_t>& file, int maxSide, Layout& out, std::string& why);

// Decodes the pixels into `rgba`, sized to width x height x 4 bytes (rows from the top, R G B A). Checks
// every chunk's CRC and the compressed data's checksum; false and why in `error` when the file is damaged.
bool Decode(const std::vector<uint8_t>& file, const Layout& layout, std::vector<uint8_t>& rgba, std::string& error);

// An RGBA picture as a PNG file: every row filtered by its upper neighbour and compressed fast, in bands
// on worker threads (a screenshot is written on the way out of a run, so speed counts more than a few
// kilobytes).
std::vector<uint8_t> Encode(const uint8_t* rgba, int width, int height);

}  // namespace engine::png
