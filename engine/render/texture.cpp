// RGBA8 pictures in memory. 8-bit RGB and RGBA PNGs are read by the module's own decoder, on first use
// and on worker threads when a frame needs several; other pictures load through SDL_image (no video
// needed). Screenshots and saved pictures are written by the module's PNG writer.
#include "engine/render/texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>

#include "engine/core/log.h"
#include "engine/render/texture_internal.h"

namespace engine {
namespace {

constexpr int kMaxDecodedSide = 8192;             // larger pictures go to SDL_image, as they always did
constexpr long kMaxFileBytes = 256L << 20;         // a picture file larger than this is left to SDL_image
constexpr unsigned kMaxDecodeThreads = 8;

// The whole file, or false when it cannot be read or is larger than a picture file should be.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  bool ok = std::fseek(f, 0, SEEK_END) == 0;
  const long size = ok ? std::ftell(f) : -1;
  ok = ok && size >= 0 && size <= kMaxFileBytes && std::fseek(f, 0, SEEK_SET) == 0;
  if (ok) {
    out.resize(static_cast<size_t>(size));
    ok = std::fread(out.data(), 1, out.size(), f) == out.size();
  }
  std::fclose(f);
  return ok;
}

// The first `size` bytes of the file, or false when it is shorter or cannot be read.
bool ReadFileStart(const std::string& path, uint8_t* out, size_t size) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  const bool ok = std::fread(out, 1, size, f) == size;
  std::fclose(f);
  return ok;
}

// An SDL surface's pixels as RGBA rows; null and a log line when SDL_image cannot read or convert it.
SDL_Surface* ToRgba(SDL_Surface* loaded, const std::string& path) {
  if (!loaded) {
    LogWarning("render: cannot load picture " + path + ": " + IMG_GetError());
    return nullptr;
  }
  // RGBA32 is the byte order R, G, B, A whatever the machine's endianness.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) LogWarning("render: cannot convert picture " + path + ": " + SDL_GetError());
  return rgba;
}

void CopyRows(SDL_Surface* rgba, uint8_t* out) {
  SDL_LockSurface(rgba);
  const auto* src = static_cast<const uint8_t*>(rgba->pixels);
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(out + static_cast<size_t>(y) * rgba->w * 4, src + static_cast<size_t>(y) * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
}

TexturePtr LoadWithSdlImage(const std::string& path) {
  SDL_Surface* rgba = ToRgba(IMG_Load(path.c_str()), path);
  if (!rgba) return nullptr;
  auto tex = std::make_shared<Texture>(rgba->w, rgba->h);
  tex->name = path;
  if (!tex->empty()) CopyRows(rgba, tex->pixels());
  SDL_FreeSurface(rgba);
  return tex;
}

}  // namespace

void RunOnWorkers(size_t count, unsigned maxThreads, const std::function<void(size_t)>& job) {
  const unsigned threads = static_cast<unsigned>(
      std::min<size_t>(count, std::clamp(std::thread::hardware_concurrency(), 1u, std::max(1u, maxThreads))));
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i = next++; i < count; i = next++) job(i);
  };
  std::vector<std::thread> helpers;
  try {
    for (unsigned k = 1; k < threads; ++k) helpers.emplace_back(work);
  } catch (const std::system_error&) {
    // No more threads to be had: this thread takes what is left.
  }
  work();
  for (std::thread& helper : helpers) helper.join();
}

struct Texture::Encoded {
  std::string path;                 // the PNG file, read when the pixels are first wanted
  std::mutex mutex;                 // one decoder at a time
  bool fastFailed = false;          // the module's decoder refused it: SDL_image decides, on the main thread
};

Texture::Texture() = default;

Texture::Texture(int width, int height) {
  if (width <= 0 || height <= 0) return;
  width_ = width;
  height_ = height;
  pixels_.assign(static_cast<size_t>(width) * height * 4, 0);
}

Texture::Texture(const Texture& other)
    : name(other.name), backendHandle(other.backendHandle), backendVersion(other.backendVersion),
      width_(other.width_), height_(other.height_), version_(other.version_) {
  other.EnsureDecoded();
  pixels_ = other.pixels_;
}

Texture::Texture(Texture&& other) noexcept
    : name(std::move(other.name)), backendHandle(other.backendHandle), backendVersion(other.backendVersion),
      width_(other.width_), height_(other.height_), pixels_(std::move(other.pixels_)), version_(other.version_),
      pending_(other.pending_.load()), encoded_(std::move(other.encoded_)) {
  other.pending_ = false;
}

Texture& Texture::operator=(const Texture& other) {
  if (this != &other) *this = Texture(other);
  return *this;
}

Texture& Texture::operator=(Texture&& other) noexcept {
  if (this == &other) return *this;
  name = std::move(other.name);
  backendHandle = other.backendHandle;
  backendVersion = other.backendVersion;
  width_ = other.width_;
  height_ = other.height_;
  pixels_ = std::move(other.pixels_);
  version_ = other.version_;
  encoded_ = std::move(other.encoded_);
  pending_ = other.pending_.load();
  other.pending_ = false;
  return *this;
}

Texture::~Texture() = default;

uint32_t Texture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  const uint8_t* p = pixels() + (static_cast<size_t>(y) * width_ + x) * 4;
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

void Texture::SetPixel(int x, int y, uint32_t rgba) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = pixels() + (static_cast<size_t>(y) * width_ + x) * 4;
  p[0] = uint8_t(rgba >> 24);
  p[1] = uint8_t(rgba >> 16);
  p[2] = uint8_t(rgba >> 8);
  p[3] = uint8_t(rgba);
}

bool Texture::DecodeFast() const {
  std::lock_guard lock(encoded_->mutex);
  if (!pending_.load(std::memory_order_relaxed)) return true;
  if (encoded_->fastFailed) return false;
  // The file as it is now: one changed since its header was read must still have that size.
  std::vector<uint8_t> file, decoded;
  png::Layout layout;
  std::string error;
  if (!ReadWholeFile(encoded_->path, file) || !png::ReadLayout(file, kMaxDecodedSide, layout, error) ||
      layout.width != width_ || layout.height != height_ || !png::Decode(file, layout, decoded, error)) {
    encoded_->fastFailed = true;
    return false;
  }
  pixels_ = std::move(decoded);
  pending_.store(false, std::memory_order_release);
  return true;
}

void Texture::DecodeHere() const {
  if (DecodeFast()) return;
  std::lock_guard lock(encoded_->mutex);
  if (!pending_.load(std::memory_order_relaxed)) return;
  // What the module's decoder would not take, SDL_image reads (and names the damage of a broken file).
  SDL_Surface* rgba = ToRgba(IMG_Load(encoded_->path.c_str()), encoded_->path);
  pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 0);   // a damaged picture stays clear
  if (rgba && rgba->w == width_ && rgba->h == height_) CopyRows(rgba, pixels_.data());
  else if (rgba) LogWarning("render: picture " + encoded_->path + " no longer has the size its header gave");
  if (rgba) SDL_FreeSurface(rgba);
  pending_.store(false, std::memory_order_release);
}

TexturePtr LoadTextureFile(const std::string& path) {
  // Only the header is read now; the rest of the file when the pixels are first wanted.
  uint8_t head[png::kHeaderBytes];
  png::Layout header;
  std::string why;
  if (!ReadFileStart(path, head, sizeof head) || !png::ReadHeader(head, sizeof head, kMaxDecodedSide, header, why))
    return LoadWithSdlImage(path);
  auto tex = std::make_shared<Texture>();
  tex->name = path;
  tex->width_ = header.width;
  tex->height_ = header.height;
  tex->encoded_ = std::make_unique<Texture::Encoded>();
  tex->encoded_->path = path;
  tex->pending_ = true;
  return tex;
}

void DecodeTextures(const std::vector<const Texture*>& textures) {
  std::vector<const Texture*> todo;
  for (const Texture* t : textures)
    if (t && !t->decoded()) todo.push_back(t);
  if (todo.empty()) return;
  std::sort(todo.begin(), todo.end());
  todo.erase(std::unique(todo.begin(), todo.end()), todo.end());
  if (todo.size() > 1) {
    // The largest first, so no thread is left with a felt at the end.
    std::sort(todo.begin(), todo.end(), [](const Texture* a, const Texture* b) {
      return int64_t(a->width()) * a->height() > int64_t(b->width()) * b->height();
    });
    RunOnWorkers(todo.size(), kMaxDecodeThreads, [&](size_t i) { todo[i]->DecodeFast(); });
  }
  for (const Texture* t : todo) t->EnsureDecoded();   // what the workers left, with its log line, here
}

bool SaveTexturePNG(const Texture& texture, const std::string& path) {
  if (texture.empty()) {
    LogWarning("render: not writing an empty picture to " + path);
    return false;
  }
  const std::vector<uint8_t> file = png::Encode(texture.pixels(), texture.width(), texture.height());
  if (file.empty()) {
    LogWarning("render: cannot compress " + path);
    return false;
  }
  std::FILE* f = std::fopen(path.c_str(), "wb");
  bool ok = f && std::fwrite(file.data(), 1, file.size(), f) == file.size();
  if (f) ok = std::fclose(f) == 0 && ok;
  if (!ok) LogWarning("render: cannot write " + path + ": " + std::strerror(errno));
  return ok;
}

}  // namespace engine
