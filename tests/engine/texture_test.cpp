// Pictures read from files: PNGs decoded on first use exactly as SDL_image decodes them (every row filter,
// RGB and RGBA, data cut into several chunks), damaged files, decoding several at once, and the writer.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <libdeflate.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/texture.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

// A picture with smooth runs, hard edges and varied alpha, so that every row filter has work to do.
std::vector<uint8_t> TestPixels(int w, int h, int channels) {
  std::vector<uint8_t> px(size_t(w) * h * channels);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &px[(size_t(y) * w + x) * channels];
      p[0] = uint8_t(x * 7 + y * 3);
      p[1] = uint8_t((x ^ y) * 13);
      p[2] = uint8_t(x * y + 200);
      if (channels == 4) p[3] = uint8_t((x * 31 + y * 17) % 256);
    }
  return px;
}

uint8_t Paeth(int a, int b, int c) {
  int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return uint8_t(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(uint8_t(v >> s));
}

void PutChunk(std::vector<uint8_t>& out, const char* type, const uint8_t* data, size_t n) {
  PutU32(out, uint32_t(n));
  std::vector<uint8_t> body(type, type + 4);
  body.insert(body.end(), data, data + n);
  out.insert(out.end(), body.begin(), body.end());
  PutU32(out, uint32_t(libdeflate_crc32(0, body.data(), body.size())));
}

// A PNG written by hand: row y uses filter y % 5 (none, sub, up, average, Paeth), and the compressed
// data is cut into `parts` chunks.
std::vector<uint8_t> HandMadePng(int w, int h, int channels, int parts) {
  const std::vector<uint8_t> px = TestPixels(w, h, channels);
  const size_t stride = size_t(w) * channels;
  std::vector<uint8_t> raw;
  for (int y = 0; y < h; ++y) {
    const int filter = y % 5;
    raw.push_back(uint8_t(filter));
    for (size_t i = 0; i < stride; ++i) {
      const int x = px[y * stride + i];
      const int a = i >= size_t(channels) ? px[y * stride + i - channels] : 0;
      const int b = y > 0 ? px[(y - 1) * stride + i] : 0;
      const int c = y > 0 && i >= size_t(channels) ? px[(y - 1) * stride + i - channels] : 0;
      const int predicted = filter == 0 ? 0 : filter == 1 ? a : filter == 2 ? b : filter == 3 ? (a + b) / 2 : Paeth(a, b, c);
      raw.push_back(uint8_t(x - predicted));
    }
  }
  libdeflate_compressor* deflater = libdeflate_alloc_compressor(6);
  std::vector<uint8_t> z(libdeflate_zlib_compress_bound(deflater, raw.size()));
  z.resize(libdeflate_zlib_compress(deflater, raw.data(), raw.size(), z.data(), z.size()));
  libdeflate_free_compressor(deflater);

  std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  PutU32(header, uint32_t(w));
  PutU32(header, uint32_t(h));
  header.insert(header.end(), {8, uint8_t(channels == 4 ? 6 : 2), 0, 0, 0});
  PutChunk(file, "IHDR", header.data(), header.size());
  const size_t part = (z.size() + parts - 1) / parts;
  for (size_t at = 0; at < z.size(); at += part) PutChunk(file, "IDAT", z.data() + at, std::min(part, z.size() - at));
  PutChunk(file, "IEND", nullptr, 0);
  return file;
}

class TextureFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("corvelle_texture_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    SetLogQuiet(true);
    SetLogSink([this](LogLevel, const std::string& line) {
      if (line.rfind("render:", 0) == 0) lines_.push_back(line);
    });
  }
  void TearDown() override {
    SetLogSink(nullptr);
    SetLogQuiet(false);
    fs::remove_all(dir_);
  }
  std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) {
    const std::string path = (dir_ / name).string();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return path;
  }
  // What SDL_image makes of the file, as RGBA rows.
  static std::vector<uint8_t> SdlImagePixels(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    std::vector<uint8_t> out;
    for (int y = 0; y < rgba->h; ++y) {
      const auto* row = static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch;
      out.insert(out.end(), row, row + size_t(rgba->w) * 4);
    }
    SDL_FreeSurface(rgba);
    return out;
  }
  static std::vector<uint8_t> PixelsOf(const Texture& t) {
    return {t.pixels(), t.pixels() + size_t(t.width()) * t.height() * 4};
  }

  fs::path dir_;
  std::vector<std::string> lines_;
};

}  // namespace

TEST_F(TextureFileTest, EveryRowFilterDecodesAsSdlImageDecodesIt) {
  struct Case { const char* name; int w, h, channels, parts; } cases[] = {
      {"rgba.png", 37, 23, 4, 1}, {"rgb.png", 29, 31, 3, 1}, {"rgba_parts.png", 64, 40, 4, 5}, {"one_pixel.png", 1, 1, 4, 1},
  };
  for (const Case& c : cases) {
    const std::string path = Write(c.name, HandMadePng(c.w, c.h, c.channels, c.parts));
    TexturePtr tex = LoadTextureFile(path);
    ASSERT_TRUE(tex) << c.name;
    EXPECT_EQ(tex->width(), c.w) << c.name;
    EXPECT_EQ(tex->height(), c.h) << c.name;
    EXPECT_FALSE(tex->decoded()) << c.name << ": the size is known before the pixels are decoded";
    const std::vector<uint8_t> expected = SdlImagePixels(path);
    ASSERT_EQ(expected.size(), size_t(c.w) * c.h * 4) << c.name;
    EXPECT_TRUE(PixelsOf(*tex) == expected) << c.name;
    EXPECT_TRUE(tex->decoded()) << c.name;
  }
  EXPECT_TRUE(lines_.empty());
}

TEST_F(TextureFileTest, SavedPicturesReadBackAsTheyWereAndCopiesHoldPixels) {
  Texture picture(50, 30);
  const std::vector<uint8_t> px = TestPixels(50, 30, 4);
  std::copy(px.begin(), px.end(), picture.pixels());
  const std::string path = (dir_ / "saved.png").string();
  ASSERT_TRUE(SaveTexturePNG(picture, path));
  TexturePtr back = LoadTextureFile(path);
  ASSERT_TRUE(back);
  EXPECT_TRUE(SdlImagePixels(path) == px) << "SDL_image reads the written file as written";
  const Texture copy = *back;   // a copy of a picture not decoded yet has the pixels too
  EXPECT_TRUE(PixelsOf(copy) == px);
  EXPECT_TRUE(PixelsOf(*back) == px);
  EXPECT_FALSE(SaveTexturePNG(picture, (dir_ / "no_folder" / "saved.png").string()));
  EXPECT_EQ(lines_.size(), 1u) << "a file that cannot be written is logged";
}

TEST_F(TextureFileTest, DamagedFilesLogOnceAndDrawNothing) {
  const std::vector<uint8_t> png = HandMadePng(20, 10, 4, 1);
  // A byte of the image data changed, or the file cut short after its header: the size is read, and the
  // pixels fail when first used, with one line and a clear picture.
  std::vector<uint8_t> flipped = png;
  flipped[60] ^= 0x55;
  for (const auto& [name, bytes] : {std::pair{"flipped.png", flipped},
                                    std::pair{"short.png", std::vector<uint8_t>(png.begin(), png.begin() + 50)}}) {
    lines_.clear();
    TexturePtr damaged = LoadTextureFile(Write(name, bytes));
    ASSERT_TRUE(damaged) << name;
    EXPECT_EQ(damaged->width(), 20) << name;
    EXPECT_TRUE(lines_.empty()) << name << ": nothing is known to be wrong before the pixels are used";
    EXPECT_EQ(damaged->GetPixel(3, 3), 0u) << name << ": a damaged picture is clear";
    EXPECT_EQ(damaged->GetPixel(19, 9), 0u) << name;
    EXPECT_EQ(lines_.size(), 1u) << name;
  }
  // A file whose picture changed size after its header was read is not drawn at the new size.
  const std::string path = Write("changed.png", HandMadePng(8, 8, 4, 1));
  TexturePtr changed = LoadTextureFile(path);
  Write("changed.png", HandMadePng(9, 8, 4, 1));
  lines_.clear();
  EXPECT_EQ(changed->GetPixel(1, 1), 0u);
  EXPECT_EQ(lines_.size(), 1u);

  // Shorter than a header, not a PNG at all, or missing: nothing to show, as SDL_image finds.
  lines_.clear();
  EXPECT_FALSE(LoadTextureFile(Write("stub.png", std::vector<uint8_t>(png.begin(), png.begin() + 20))));
  EXPECT_FALSE(LoadTextureFile(Write("text.png", std::vector<uint8_t>{'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'})));
  EXPECT_FALSE(LoadTextureFile((dir_ / "missing.png").string()));
  EXPECT_EQ(lines_.size(), 3u);
}

TEST_F(TextureFileTest, DecodingSeveralAtOnceGivesEachItsPixels) {
  std::vector<TexturePtr> pictures;
  std::vector<const Texture*> asked;
  for (int i = 0; i < 12; ++i) {
    pictures.push_back(LoadTextureFile(Write("p" + std::to_string(i) + ".png", HandMadePng(10 + i * 9, 7 + i, 4, 1 + i % 3))));
    asked.push_back(pictures.back().get());
  }
  asked.push_back(pictures[3].get());   // asked twice
  asked.push_back(nullptr);
  Texture drawn(4, 4);                  // made in memory: nothing to decode
  asked.push_back(&drawn);
  DecodeTextures(asked);
  for (int i = 0; i < 12; ++i) {
    ASSERT_TRUE(pictures[i]->decoded()) << i;
    EXPECT_TRUE(PixelsOf(*pictures[i]) == TestPixels(10 + i * 9, 7 + i, 4)) << i;
  }
  EXPECT_TRUE(lines_.empty());
}
