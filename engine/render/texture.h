// Pictures in memory: RGBA8 pixels that both drawing backends use (the window backend uploads them once).
// A picture read from a file knows its size at once and decodes its pixels on first use: the backends
// decode a frame's pictures together, on worker threads, before they draw it.
#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture {
 public:
  Texture();
  Texture(int width, int height);                   // transparent pixels
  Texture(const Texture& other);                    // a copy holds decoded pixels
  Texture(Texture&& other) noexcept;
  Texture& operator=(const Texture& other);
  Texture& operator=(Texture&& other) noexcept;
  ~Texture();
  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }
  std::string name;                                 // resource path or a description
  // Pixels, row by row from the top, 0xRRGGBBAA packed as bytes R, G, B, A (decoded first if need be).
  uint8_t* pixels() {
    EnsureDecoded();
    return pixels_.data();
  }
  const uint8_t* pixels() const {
    EnsureDecoded();
    return pixels_.data();
  }
  bool decoded() const { return !pending_.load(std::memory_order_acquire); }   // pixels in memory
  uint32_t GetPixel(int x, int y) const;            // 0xRRGGBBAA; 0 outside
  void SetPixel(int x, int y, uint32_t rgba);
  void MarkChanged() { ++version_; }                // a backend re-uploads when the version moves
  uint64_t version() const { return version_; }
  void* backendHandle = nullptr;                    // owned by the window backend
  uint64_t backendVersion = 0;

 private:
  struct Encoded;                                   // the file to decode the pixels from
  friend std::shared_ptr<Texture> LoadTextureFile(const std::string& path);
  friend void DecodeTextures(const std::vector<const Texture*>& textures);
  void EnsureDecoded() const {
    if (pending_.load(std::memory_order_acquire)) DecodeHere();
  }
  void DecodeHere() const;                          // decodes now on this thread, logging a damaged file
  bool DecodeFast() const;                          // a worker's share: false leaves the picture to DecodeHere
  int width_ = 0, height_ = 0;
  mutable std::vector<uint8_t> pixels_;
  uint64_t version_ = 1;
  mutable std::atomic<bool> pending_{false};        // the pixels are still in the file `encoded_` names
  std::unique_ptr<Encoded> encoded_;
};
using TexturePtr = std::shared_ptr<Texture>;

// PNG/JPEG via SDL_image; null and a log line on failure. Of an 8-bit RGB or RGBA PNG only the header is
// read here: the file is read and decoded on its first use, and one found damaged then logs and stays clear.
TexturePtr LoadTextureFile(const std::string& path);
// Decodes those of these pictures that are not decoded yet, on worker threads when there are several,
// and returns when every one has its pixels. Call on the main thread; it logs what could not be decoded.
void DecodeTextures(const std::vector<const Texture*>& textures);
bool SaveTexturePNG(const Texture& texture, const std::string& path);

}  // namespace engine
