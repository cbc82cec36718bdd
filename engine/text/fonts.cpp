// Fonts of the text module: face files found on disk, opened at a size through SDL2_ttf (no window needed),
// glyph advances, per-glyph fallback to the CJK font, and rendered glyph runs.
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sys/stat.h>
#include <tuple>
#include <vector>

#include "engine/core/log.h"
#include "engine/text/text_internal.h"

namespace engine {
namespace text_detail {
namespace {

// Sizes are opened at a quarter-pixel resolution: a point size of 4·size at 18 dpi is `size` pixels.
constexpr int kDpi = 18;
constexpr float kSizeSteps = 4;
constexpr float kMaxSize = 2048;
constexpr size_t kRunCacheLimit = 8192;
// The run pictures held at once, in pixel bytes: a count alone lets a run of changing numbers (a balance
// counting up, one new text a frame) hold hundreds of megabytes before the count is reached.
constexpr size_t kRunCacheBytes = 32u << 20;
constexpr double kMaxRunPixels = 16.0 * 1024 * 1024;

const char* const kFontDirs[] = {
#ifdef CORVELLE_ASSET_DIR
    CORVELLE_ASSET_DIR "/fonts",
#endif
#ifdef CORVELLE_SOURCE_DIR
    CORVELLE_SOURCE_DIR "/assets/fonts",
#endif
    "/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/TTF", "/usr/share/fonts/dejavu",
    "/usr/share/fonts/truetype/wqy",    "/usr/share/fonts/wqy-microhei", "/usr/share/fonts/truetype",
};

bool FileExists(const std::string& path) {
  struct stat st;
  return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string FindFontFile(const std::string& file) {
  for (const char* dir : kFontDirs) {
    std::string p = std::string(dir) + "/" + file;
    if (FileExists(p)) return p;
  }
  return "";
}

struct FontFile {
  std::string path;                // "" when not found
  std::vector<char> data;          // the whole file, kept for SDL2_ttf's memory streams
  bool loaded = false;
};

// A family: four variant files (regular, bold, italic, bold italic); "" variants are synthesised.
struct Family {
  std::string name;
  int files[4] = {-1, -1, -1, -1};
  bool synthBold[4] = {false, false, false, false};
  bool synthItalic[4] = {false, false, false, false};
};

struct FaceCacheKey {
  int file;
  int sizeKey;
  bool bold, italic;
  auto operator<=>(const FaceCacheKey&) const = default;
};

struct State {
  bool ttfReady = false;
  bool initTried = false;
  std::vector<FontFile> files;
  std::vector<Family> families;
  std::map<std::string, int> familyByName;
  int fallbackFile = -1;
  std::map<FaceCacheKey, int> sizedByKey;
  std::vector<std::unique_ptr<SizedFont>> sized;
  std::unordered_map<uint64_t, FontFace> faceFor;
  std::unordered_map<std::string, TexturePtr> runs;
  size_t runBytes = 0;             // pixel bytes of the pictures in `runs`
  TextCacheStats stats;
};

State& S() {
  static State s;
  return s;
}

int AddFile(const std::string& path) {
  State& s = S();
  for (size_t i = 0; i < s.files.size(); ++i)
    if (s.files[i].path == path) return static_cast<int>(i);
  s.files.push_back(FontFile{path, {}, false});
  return static_cast<int>(s.files.size()) - 1;
}

FontFile& LoadedFile(int index) {
  FontFile& f = S().files[index];
  if (!f.loaded) {
    f.loaded = true;
    std::ifstream in(f.path, std::ios::binary);
    if (in) f.data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (f.data.empty() && !f.path.empty()) LogOnce(LogLevel::Warning, "text: cannot read font file " + f.path);
  }
  return f;
}

// Builds a family from variant file names (found in the font folders); missing variants are synthesised
// from the regular file.
int AddFamily(const std::string& name, const std::string files[4]) {
  State& s = S();
  Family fam;
  fam.name = name;
  std::string paths[4];
  for (int v = 0; v < 4; ++v) paths[v] = files[v].empty() ? "" : (files[v][0] == '/' ? (FileExists(files[v]) ? files[v] : "") : FindFontFile(files[v]));
  if (paths[0].empty()) {
    for (int v = 1; v < 4 && paths[0].empty(); ++v) paths[0] = paths[v];
  }
  for (int v = 0; v < 4; ++v) {
    if (!paths[v].empty()) {
      fam.files[v] = AddFile(paths[v]);
    } else {
      fam.files[v] = paths[0].empty() ? -1 : AddFile(paths[0]);
      fam.synthBold[v] = (v & 1) != 0;
      fam.synthItalic[v] = (v & 2) != 0;
    }
  }
  s.families.push_back(fam);
  int id = static_cast<int>(s.families.size()) - 1;
  s.familyByName[name] = id;
  return id;
}

void EnsureFamilies() {
  State& s = S();
  if (!s.families.empty()) return;
  const std::string regular[4] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf", "DejaVuSans-BoldOblique.ttf"};
  const std::string bold[4] = {"DejaVuSans-Bold.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-BoldOblique.ttf", "DejaVuSans-BoldOblique.ttf"};
  int r = AddFamily("DejaVuSans", regular);
  int b = AddFamily("DejaVuSans-Bold", bold);
  s.familyByName[""] = r;
  s.familyByName["regular"] = r;
  s.familyByName["bold"] = b;
  std::string fallback = FindFontFile("wqy-microhei.ttc");
  if (fallback.empty()) LogOnce(LogLevel::Warning, "text: fallback font wqy-microhei.ttc not found; Chinese and Japanese will not show");
  s.fallbackFile = fallback.empty() ? -1 : AddFile(fallback);
  if (s.families[r].files[0] < 0) LogOnce(LogLevel::Error, "text: font DejaVuSans.ttf not found; text is measured but not drawn");
}

int SizeKey(float size) {
  float sz = ClampFontSize(size);
  if (sz > kMaxSize) sz = kMaxSize;
  return static_cast<int>(std::lround(sz * kSizeSteps));
}

int OpenSized(int file, int sizeKey, bool bold, bool italic) {
  State& s = S();
  FaceCacheKey key{file, sizeKey, bold, italic};
  auto it = s.sizedByKey.find(key);
  if (it != s.sizedByKey.end()) return it->second;
  auto sf = std::make_unique<SizedFont>();
  sf->id = static_cast<int>(s.sized.size());
  sf->size = sizeKey / kSizeSteps;
  if (file >= 0 && TextInit()) {
    FontFile& f = LoadedFile(file);
    if (!f.data.empty()) {
      SDL_RWops* rw = SDL_RWFromConstMem(f.data.data(), static_cast<int>(f.data.size()));
      sf->font = TTF_OpenFontIndexDPIRW(rw, 1, sizeKey, 0, kDpi, kDpi);
      if (!sf->font) LogOnce(LogLevel::Warning, "text: cannot open " + f.path + ": " + TTF_GetError());
    }
  }
  if (sf->font) {
    TTF_SetFontKerning(sf->font, 0);   // advances add up to what a rendered run measures
    TTF_SetFontStyle(sf->font, (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0));
    sf->emboldened = bold;
    sf->ascent = static_cast<float>(TTF_FontAscent(sf->font));
    sf->height = static_cast<float>(TTF_FontHeight(sf->font));
    sf->lineSkip = static_cast<float>(TTF_FontLineSkip(sf->font));
  } else {
    sf->ascent = std::round(sf->size * 0.93f);
    sf->height = std::round(sf->size * 1.17f);
    sf->lineSkip = sf->height;
  }
  int id = sf->id;
  s.sized.push_back(std::move(sf));
  s.sizedByKey[key] = id;
  return id;
}

// An emboldened run, glyph by glyph: SDL2_ttf widens emboldened glyphs and counts the extra width in each
// glyph's advance, but does not move its pen by it when it draws a whole string, so the glyphs crowd into
// one another and the string comes out narrower than it was measured. Here each glyph stands at its advance.
SDL_Surface* RenderSpacedRun(SizedFont& sf, const std::string& text) {
  struct Placed {
    SDL_Surface* glyph;
    int x;
  };
  std::vector<Placed> glyphs;
  float pen = 0;
  int width = 0;
  for (uint32_t cp : DecodeUtf8(text)) {
    int minx = 0, maxx, miny, maxy, advance;
    if (SDL_Surface* glyph = TTF_RenderGlyph32_Blended(sf.font, cp, SDL_Color{255, 255, 255, 255})) {
      if (TTF_GlyphMetrics32(sf.font, cp, &minx, &maxx, &miny, &maxy, &advance) != 0) minx = 0;
      const int x = static_cast<int>(pen) + std::min(minx, 0);   // a glyph reaching left of its pen is drawn shifted right
      glyphs.push_back({glyph, x});
      width = std::max(width, x + glyph->w);
    }
    pen += sf.Advance(cp);
  }
  SDL_Surface* out = width > 0 ? SDL_CreateRGBSurfaceWithFormat(0, width, static_cast<int>(sf.height), 32,
                                                                SDL_PIXELFORMAT_ARGB8888)
                               : nullptr;
  for (const Placed& placed : glyphs) {
    if (out) {
      SDL_Rect at{placed.x, 0, placed.glyph->w, placed.glyph->h};
      SDL_SetSurfaceBlendMode(placed.glyph, SDL_BLENDMODE_BLEND);
      SDL_BlitSurface(placed.glyph, nullptr, out, &at);
    }
    SDL_FreeSurface(placed.glyph);
  }
  return out;
}

TexturePtr EmptyTexture() {
  static TexturePtr empty = std::make_shared<Texture>();
  return empty;
}

}  // namespace

float SizedFont::Advance(uint32_t cp) {
  auto it = advances.find(cp);
  if (it != advances.end()) return it->second;
  float adv;
  int minx, maxx, miny, maxy, a = 0;
  if (font && TTF_GlyphMetrics32(font, cp, &minx, &maxx, &miny, &maxy, &a) == 0) {
    adv = static_cast<float>(a);
  } else if (font) {
    adv = 0;
  } else {
    adv = std::round(cp == ' ' ? size * 0.32f : IsCjk(cp) ? size : size * 0.6f);
  }
  advances.emplace(cp, adv);
  return adv;
}

int ResolveFamily(const std::string& name) {
  EnsureFamilies();
  State& s = S();
  auto it = s.familyByName.find(name);
  if (it != s.familyByName.end()) return it->second;
  // A file name or path: a family of its own (bold and italic synthesised).
  std::string path = name[0] == '/' ? (FileExists(name) ? name : "") : FindFontFile(name);
  if (path.empty()) {
    LogOnce(LogLevel::Warning, "text: unknown font '" + name + "', using DejaVuSans");
    s.familyByName[name] = 0;
    return 0;
  }
  const std::string files[4] = {path, "", "", ""};
  return AddFamily(name, files);
}

FontFace FaceFor(int family, bool bold, bool italic, uint32_t cp) {
  State& s = S();
  int variant = (bold ? 1 : 0) | (italic ? 2 : 0);
  uint64_t key = (static_cast<uint64_t>(family) << 40) | (static_cast<uint64_t>(variant) << 32) | cp;
  auto it = s.faceFor.find(key);
  if (it != s.faceFor.end()) return it->second;
  FontFace face = FontFace::Main;
  SizedFont& main = Sized(family, FontFace::Main, 16, bold, italic);
  if (main.font && !TTF_GlyphIsProvided32(main.font, cp) && s.fallbackFile >= 0) {
    SizedFont& fb = Sized(family, FontFace::Fallback, 16, bold, italic);
    if (fb.font && TTF_GlyphIsProvided32(fb.font, cp)) face = FontFace::Fallback;
  }
  s.faceFor.emplace(key, face);
  return face;
}

SizedFont& Sized(int family, FontFace face, float size, bool bold, bool italic) {
  EnsureFamilies();
  State& s = S();
  const Family& fam = s.families[family];
  int variant = (bold ? 1 : 0) | (italic ? 2 : 0);
  int id;
  if (face == FontFace::Fallback) id = OpenSized(s.fallbackFile, SizeKey(size), bold, italic);
  else id = OpenSized(fam.files[variant], SizeKey(size), fam.synthBold[variant], fam.synthItalic[variant]);
  return *s.sized[id];
}

SizedFont& SizedById(int id) {
  State& s = S();
  if (id < 0 || id >= static_cast<int>(s.sized.size())) return Sized(0, FontFace::Main, 13, false, false);
  return *s.sized[id];
}

void CountRun(bool hit) { hit ? ++S().stats.runHits : ++S().stats.runMisses; }
void CountLayout(bool hit) { hit ? ++S().stats.layoutHits : ++S().stats.layoutMisses; }
size_t RunCacheSize() { return S().runs.size(); }
void ClearRunCache() {
  S().runs.clear();
  S().runBytes = 0;
}
void ResetCounters() { S().stats = TextCacheStats{}; }

}  // namespace text_detail

using namespace text_detail;

bool TextInit() {
  State& s = S();
  if (s.ttfReady) return true;
  if (s.initTried) return false;
  s.initTried = true;
  if (TTF_WasInit() == 0 && TTF_Init() != 0) {
    LogError(std::string("text: TTF_Init failed: ") + TTF_GetError());
    return false;
  }
  s.ttfReady = true;
  EnsureFamilies();
  return true;
}

bool FontsAvailable() {
  if (!TextInit()) return false;
  return Sized(0, FontFace::Main, 13, false, false).font != nullptr;
}

void TextShutdown() {
  State& s = S();
  ClearTextCaches();
  for (auto& sf : s.sized)
    if (sf->font) TTF_CloseFont(sf->font);
  s.sized.clear();
  s.sizedByKey.clear();
  s.faceFor.clear();
  s.families.clear();
  s.familyByName.clear();
  s.files.clear();
  s.fallbackFile = -1;
  if (s.ttfReady) TTF_Quit();
  s.ttfReady = false;
  s.initTried = false;
}

float FontLineHeight(const std::string& font, float size, FontStyle style) {
  bool bold = style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
  bool italic = style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
  return Sized(ResolveFamily(font), FontFace::Main, size, bold, italic).lineSkip;
}

TextCacheStats GetTextCacheStats() {
  TextCacheStats st = S().stats;
  st.runs = RunCacheSize();
  st.runBytes = S().runBytes;
  st.layouts = LayoutCacheSize();
  return st;
}

void ClearTextCaches() {
  ClearLayoutCache();
  ClearRunCache();
  ResetCounters();
}

TexturePtr RenderRun(const GlyphRun& run) {
  State& s = S();
  std::string key = std::to_string(run.fontId);
  key += '\x1f';
  key += run.text;
  auto it = s.runs.find(key);
  if (it != s.runs.end()) { CountRun(true); return it->second; }
  CountRun(false);
  SizedFont& sf = SizedById(run.fontId);
  TexturePtr tex = EmptyTexture();
  // A run too big to hold as a picture (a runaway size tag) is not drawn.
  bool tooBig = static_cast<double>(run.width + run.size) * run.height > kMaxRunPixels;
  if (tooBig) LogOnce(LogLevel::Warning, "text: a glyph run is too large to draw; skipped");
  if (sf.font && !run.text.empty() && !tooBig) {
    SDL_Surface* surf = sf.emboldened ? RenderSpacedRun(sf, run.text)
                                      : TTF_RenderUTF8_Blended(sf.font, run.text.c_str(), SDL_Color{255, 255, 255, 255});
    if (surf && surf->format->format != SDL_PIXELFORMAT_ARGB8888) {
      SDL_Surface* conv = SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(surf);
      surf = conv;
    }
    if (surf && surf->w > 0 && surf->h > 0) {
      auto t = std::make_shared<Texture>(surf->w, surf->h);
      t->name = "text:" + run.text;
      SDL_LockSurface(surf);
      uint8_t* dst = t->pixels();
      for (int y = 0; y < surf->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surf->pixels) + y * surf->pitch);
        for (int x = 0; x < surf->w; ++x) {
          uint8_t* p = dst + (static_cast<size_t>(y) * surf->w + x) * 4;
          p[0] = p[1] = p[2] = 255;
          p[3] = static_cast<uint8_t>(row[x] >> 24);
        }
      }
      SDL_UnlockSurface(surf);
      tex = t;
    }
    if (surf) SDL_FreeSurface(surf);
  }
  const size_t bytes = static_cast<size_t>(tex->width()) * tex->height() * 4;
  // A bounded cache, in entries and in bytes: start over rather than grow. The quads being painted hold
  // their own references, so a frame that starts over still draws every run it asked for.
  if (s.runs.size() >= kRunCacheLimit || s.runBytes + bytes > kRunCacheBytes) ClearRunCache();
  s.runs.emplace(std::move(key), tex);
  s.runBytes += bytes;
  return tex;
}

}  // namespace engine
