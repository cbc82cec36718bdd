// RGBA8 pictures in memory, and PNG/JPEG loading and PNG writing through SDL_image (no video needed).
#include "engine/render/texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/core/log.h"

namespace engine {

Texture::Texture(int width, int height) {
  if (width <= 0 || height <= 0) return;
  width_ = width;
  height_ = height;
  pixels_.assign(static_cast<size_t>(width) * height * 4, 0);
}

uint32_t Texture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

void Texture::SetPixel(int x, int y, uint32_t rgba) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  p[0] = uint8_t(rgba >> 24);
  p[1] = uint8_t(rgba >> 16);
  p[2] = uint8_t(rgba >> 8);
  p[3] = uint8_t(rgba);
}

TexturePtr LoadTextureFile(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    LogWarning("render: cannot load picture " + path + ": " + IMG_GetError());
    return nullptr;
  }
  // RGBA32 is the byte order R, G, B, A whatever the machine's endianness.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    LogWarning("render: cannot convert picture " + path + ": " + SDL_GetError());
    return nullptr;
  }
  auto tex = std::make_shared<Texture>(rgba->w, rgba->h);
  tex->name = path;
  if (!tex->empty()) {
    SDL_LockSurface(rgba);
    const auto* src = static_cast<const uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y)
      std::memcpy(tex->pixels() + static_cast<size_t>(y) * rgba->w * 4, src + static_cast<size_t>(y) * rgba->pitch,
                  static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
  }
  SDL_FreeSurface(rgba);
  return tex;
}

bool SaveTexturePNG(const Texture& texture, const std::string& path) {
  if (texture.empty()) {
    LogWarning("render: not writing an empty picture to " + path);
    return false;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint8_t*>(texture.pixels()), texture.width(), texture.height(), 32, texture.width() * 4,
      SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    LogWarning("render: cannot prepare " + path + ": " + SDL_GetError());
    return false;
  }
  bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!ok) LogWarning("render: cannot write " + path + ": " + IMG_GetError());
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace engine
