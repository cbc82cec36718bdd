// Pictures in memory: RGBA8 pixels that both drawing backends use (the window backend uploads them once).
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture {
 public:
  Texture() = default;
  Texture(int width, int height);                   // transparent pixels
  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }
  std::string name;                                 // resource path or a description
  // Pixels, row by row from the top, 0xRRGGBBAA packed as bytes R, G, B, A.
  uint8_t* pixels() { return pixels_.data(); }
  const uint8_t* pixels() const { return pixels_.data(); }
  uint32_t GetPixel(int x, int y) const;            // 0xRRGGBBAA; 0 outside
  void SetPixel(int x, int y, uint32_t rgba);
  void MarkChanged() { ++version_; }                // a backend re-uploads when the version moves
  uint64_t version() const { return version_; }
  void* backendHandle = nullptr;                    // owned by the window backend
  uint64_t backendVersion = 0;
 private:
  int width_ = 0, height_ = 0;
  std::vector<uint8_t> pixels_;
  uint64_t version_ = 1;
};
using TexturePtr = std::shared_ptr<Texture>;

TexturePtr LoadTextureFile(const std::string& path);           // PNG/JPEG via SDL_image; null and a log line on failure
bool SaveTexturePNG(const Texture& texture, const std::string& path);

}  // namespace engine
