// Resources by path: files under the asset folder, cached by kind and path; templates registered by
// game code. A missing resource logs once and gives an empty placeholder, never a crash.
#include "engine/resources/resources.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/gui/gui.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr size_t kMaxJsonBytes = 4u << 20;   // settings and sprite lists are small; larger files are refused

// Each map is keyed by the path Normalize returns, so "ui/ok" and "/ui//ok.png" share one texture
// entry. The root is not part of the key: what was loaded before SetRoot is still returned
// afterwards.
struct Cache {
  std::string root;                                        // "" until first asked: the default
  std::unordered_map<std::string, TexturePtr> textures;
  std::unordered_map<std::string, SpritePtr> sprites;
  std::unordered_map<std::string, std::vector<SpritePtr>> sheets;
  std::unordered_map<std::string, AudioClipPtr> clips;
  std::unordered_map<std::string, std::shared_ptr<json>> settings;   // kept until ResetForTests
  std::vector<std::pair<std::string, Template>> templates;          // registration order
  // Positions in `templates`, not copies. They stay right because entries are only appended,
  // replaced in place or all cleared together.
  std::unordered_map<std::string, size_t> templateIndex;
};
// Built on the first call, so it is ready even when another file's static initialiser is the first
// to use it.
Cache& C() {
  static Cache c;
  return c;
}

// The environment variable wins when it is set and not empty, then the folder compiled in, then
// "assets" relative to the working directory.
std::string DefaultRoot() {
  if (const char* env = std::getenv("CORVELLE_ASSETS"); env && *env) return env;
#ifdef CORVELLE_ASSET_DIR
  return CORVELLE_ASSET_DIR;
#else
  return "assets";
#endif
}

// The path as the cache keys it: no leading or doubled slashes, no trailing extension of that kind.
std::string Normalize(std::string path, const char* ext) {
  std::string e = ext;
  // The size test is strict, so a path that is nothing but the extension keeps it. With an empty
  // `ext` the resize changes nothing, which is how template paths pass through.
  if (path.size() > e.size() && path.compare(path.size() - e.size(), e.size(), e) == 0) path.resize(path.size() - e.size());
  std::string out;
  for (char ch : path) {
    if (ch == '\\') ch = '/';
    if (ch == '/' && (out.empty() || out.back() == '/')) continue;
    out += ch;
  }
  while (!out.empty() && out.back() == '/') out.pop_back();
  return out;
}

// Only paths inside the asset folder are read: no "..", no absolute paths.
bool SafePath(const std::string& path) {
  if (path.empty()) return false;
  std::stringstream ss(path);
  std::string part;
  // Whole parts are compared, so "a/../b" is refused while "a..b" passes.
  while (std::getline(ss, part, '/'))
    if (part == "..") return false;
  // The colon test refuses drive letters such as "C:/x", which do not begin with a slash.
  return path[0] != '/' && path.find(':') == std::string::npos;
}

bool FileExists(const std::string& file) {
  std::error_code ec;
  // The error_code form reports a failed lookup as false instead of throwing. A folder with that
  // name is false too.
  return fs::is_regular_file(file, ec);
}

void Missing(const std::string& kind, const std::string& path, const std::string& file) {
  LogOnce(LogLevel::Warning, "resources: no " + kind + " \"" + path + "\" (" + file + ")");
}

// Reads <path>.json; null when absent, a log line and null when broken.
std::shared_ptr<json> ReadJson(const std::string& path, bool logMissing) {
  std::string file = Resources::FilePath(path, ".json");
  if (!SafePath(path) || !FileExists(file)) {
    // Sidecars and manifests are optional, so their callers pass false and absence stays silent.
    // Only LoadSettings asks for the line.
    if (logMissing) Missing("settings", path, file);
    return nullptr;
  }
  std::error_code ec;
  auto size = fs::file_size(file, ec);
  if (ec || size > kMaxJsonBytes) {
    LogOnce(LogLevel::Warning, "resources: \"" + path + ".json\" is unreadable or larger than 4 MiB");
    return nullptr;
  }
  std::ifstream in(file);
  // With exceptions turned off, a syntax error comes back as a discarded value, which the next
  // test catches.
  auto j = std::make_shared<json>(json::parse(in, nullptr, false));
  if (j->is_discarded()) {
    LogOnce(LogLevel::Warning, "resources: \"" + path + ".json\" is not valid JSON");
    return nullptr;
  }
  return j;
}

// A value of the wrong type counts as absent: "pixelsPerUnit": "50" is a string and gives the
// fallback.
float NumberOr(const json& j, const char* key, float fallback) {
  if (!j.is_object()) return fallback;
  auto it = j.find(key);
  return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}

// Both numbers or neither: a pivot with one bad element gives the whole fallback, never a mix.
Vector2 PivotOr(const json& j, Vector2 fallback) {
  if (!j.is_object()) return fallback;
  auto it = j.find("pivot");
  if (it == j.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) return fallback;
  return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

// The pixels per unit of a picture: its own sidecar, else its folder's manifest, else 100.
float PixelsPerUnit(const std::string& path, const json* own) {
  float ppu = 100;
  size_t slash = path.rfind('/');
  // "ui/icons/ok" looks for "ui/icons/manifest", and "ok" at the top looks for "manifest". Parent
  // folders are not searched.
  std::string manifest = slash == std::string::npos ? "manifest" : path.substr(0, slash) + "/manifest";
  if (auto m = ReadJson(manifest, false)) ppu = NumberOr(*m, "pixelsPerUnit", ppu);
  // The manifest's value is the fallback here, so the picture's own number overrides it. With 50
  // in the manifest and none in the sidecar the result is 50.
  if (own) ppu = NumberOr(*own, "pixelsPerUnit", ppu);
  // A sprite's scale must be positive, so zero or a negative number ends as 100 whichever file
  // gave it.
  return ppu > 0 ? ppu : 100;
}

// A texture of 0 x 0, so empty() is true and callers can tell it from a real picture without a
// null check. Each path gets its own object because the name is written into it.
TexturePtr Placeholder(const std::string& path) {
  auto t = std::make_shared<Texture>();
  t->name = path;
  return t;
}

}  // namespace

// ---- folder ----

void Resources::SetRoot(const std::string& folder) { C().root = folder; }

const std::string& Resources::root() {
  if (C().root.empty()) C().root = DefaultRoot();
  return C().root;
}

std::string Resources::FilePath(const std::string& path, const std::string& extension) {
  return root() + "/" + path + extension;
}

// ---- pictures ----

template <>
std::shared_ptr<Texture> Resources::Load<Texture>(const std::string& rawPath) {
  std::string path = Normalize(rawPath, ".png");
  auto& cache = C().textures;
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  std::string file = FilePath(path, ".png");
  TexturePtr tex;
  if (!SafePath(path)) {
    LogOnce(LogLevel::Warning, "resources: refused the path \"" + rawPath + "\" (outside the asset folder)");
  } else if (!FileExists(file)) {
    Missing("picture", path, file);
  } else {
    tex = LoadTextureFile(file);   // logs its own line when the file is damaged
  }
  if (!tex) tex = Placeholder(path);
  // The resource path replaces the file path the loader stored. Later decoding is unaffected, as
  // the texture keeps the file's path separately.
  tex->name = path;
  // Placeholders are cached as well, so a missing picture costs one disk lookup and is not tried
  // again while its entry lives.
  cache[path] = tex;
  return tex;
}

template <>
std::shared_ptr<Sprite> Resources::Load<Sprite>(const std::string& rawPath) {
  std::string path = Normalize(rawPath, ".png");
  auto& cache = C().sprites;
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  TexturePtr tex = Load<Texture>(path);
  auto meta = tex->empty() ? nullptr : ReadJson(path, false);
  // Only the size is needed, and that is known from the header, so making a sprite does not force
  // the pixels to be decoded.
  Rect rect{0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())};
  // Without a sidecar a null json stands in; it is not an object, so PivotOr returns the centre.
  // An empty texture skips the manifest lookup.
  SpritePtr sprite = MakeSprite(tex, rect, PivotOr(meta ? *meta : json(), {0.5f, 0.5f}),
                                tex->empty() ? 100 : PixelsPerUnit(path, meta.get()), path);
  cache[path] = sprite;
  return sprite;
}

template <>
std::vector<std::shared_ptr<Sprite>> Resources::LoadAll<Sprite>(const std::string& rawPath) {
  std::string path = Normalize(rawPath, ".png");
  auto& cache = C().sheets;
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  std::vector<SpritePtr> out;
  TexturePtr tex = Load<Texture>(path);
  if (!tex->empty()) {
    auto meta = ReadJson(path, false);
    float ppu = PixelsPerUnit(path, meta.get());
    const json* list = nullptr;
    // `list` points into `meta`, which must outlive the loop below. contains() comes first because
    // operator[] on a non-const object would insert a missing key.
    if (meta && meta->is_object() && meta->contains("sprites") && (*meta)["sprites"].is_array()) list = &(*meta)["sprites"];
    if (!list) {
      out.push_back(Load<Sprite>(path));   // a picture without a list is a sheet of one sprite
    } else {
      int index = 0;
      for (const auto& entry : *list) {
        const json* r = entry.is_object() && entry.contains("rect") ? &entry["rect"] : nullptr;
        bool ok = r && r->is_array() && r->size() == 4;
        // Reading a non-number with get<float>() would throw, so all four are checked before any
        // is read.
        for (size_t k = 0; ok && k < 4; ++k) ok = (*r)[k].is_number();
        float x = ok ? (*r)[0].get<float>() : 0, y = ok ? (*r)[1].get<float>() : 0;
        float w = ok ? (*r)[2].get<float>() : 0, h = ok ? (*r)[3].get<float>() : 0;
        // Right and bottom edges may touch the picture's: in one 64 wide, x 48 with w 16 passes
        // and w 17 is skipped.
        if (!ok || w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > tex->width() || y + h > tex->height()) {
          LogOnce(LogLevel::Warning, "resources: sheet \"" + path + "\" entry " + std::to_string(index) +
                                         " has no rectangle inside the picture; skipped");
          // Skipped entries still use up a number, so default names follow the position in the
          // list: if entry 1 is bad, the next is still "_2".
          ++index;
          continue;
        }
        std::string name = entry.contains("name") && entry["name"].is_string() ? entry["name"].get<std::string>()
                                                                              : path + "_" + std::to_string(index);
        out.push_back(MakeSprite(tex, Rect{x, y, w, h}, PivotOr(entry, {0.5f, 0.5f}), NumberOr(entry, "pixelsPerUnit", ppu), name));
        ++index;
      }
    }
  }
  cache[path] = out;
  return out;
}

// ---- sounds ----

template <>
std::shared_ptr<AudioClip> Resources::Load<AudioClip>(const std::string& rawPath) {
  std::string path = Normalize(rawPath, ".wav");
  auto& cache = C().clips;
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  std::string file = FilePath(path, ".wav");
  AudioClipPtr clip;
  if (!SafePath(path)) {
    LogOnce(LogLevel::Warning, "resources: refused the path \"" + rawPath + "\" (outside the asset folder)");
  } else if (!FileExists(file)) {
    Missing("sound", path, file);
  } else {
    clip = LoadAudioClipFile(file);
  }
  // As with pictures, callers get an empty clip rather than null, and it is cached so the file is
  // not tried again.
  if (!clip) clip = std::make_shared<AudioClip>();
  clip->name = path;
  cache[path] = clip;
  return clip;
}

// ---- settings ----

const json& Resources::LoadSettings(const std::string& rawPath) {
  std::string path = Normalize(rawPath, ".json");
  auto& cache = C().settings;
  if (auto it = cache.find(path); it != cache.end()) return *it->second;
  auto j = SafePath(path) ? ReadJson(path, true) : nullptr;
  if (!SafePath(path)) LogOnce(LogLevel::Warning, "resources: refused the path \"" + rawPath + "\" (outside the asset folder)");
  if (!j || !j->is_object()) {
    if (j) LogOnce(LogLevel::Warning, "resources: settings \"" + path + "\" are not a JSON object");
    // An empty object stands in for missing, broken or non-object settings, so callers can look up
    // keys in the result without checking its type.
    j = std::make_shared<json>(json::object());
  }
  cache[path] = j;
  return *j;
}

// ---- templates ----

void Resources::RegisterTemplate(const std::string& rawPath, Template t) {
  std::string path = Normalize(rawPath, "");
  auto& c = C();
  if (auto it = c.templateIndex.find(path); it != c.templateIndex.end()) {
    c.templates[it->second].second = std::move(t);   // a new registration replaces the old one in place
    return;
  }
  // The index is the size before the append, which is the position the new entry takes.
  c.templateIndex[path] = c.templates.size();
  c.templates.emplace_back(path, std::move(t));
}

Template Resources::LoadTemplate(const std::string& rawPath) {
  std::string path = Normalize(rawPath, "");
  auto& c = C();
  if (auto it = c.templateIndex.find(path); it != c.templateIndex.end()) return c.templates[it->second].second;
  LogOnce(LogLevel::Warning, "resources: no template \"" + path + "\"");
  return nullptr;
}

std::vector<Template> Resources::LoadAllTemplates(const std::string& rawFolder) {
  std::string folder = Normalize(rawFolder, "");
  std::string prefix = folder.empty() ? "" : folder + "/";
  std::vector<Template> out;
  // Only direct children match: for "enemies" the prefix is "enemies/", so "enemies/orc" is taken
  // and "enemies/boss/dragon" is not. An empty folder gives the top-level templates. Results keep
  // registration order, and empty templates are left out.
  for (const auto& [path, t] : C().templates)
    if (path.compare(0, prefix.size(), prefix) == 0 && path.find('/', prefix.size()) == std::string::npos && t) out.push_back(t);
  if (out.empty()) LogOnce(LogLevel::Warning, "resources: no templates in \"" + folder + "\"");
  return out;
}

void Resources::ClearTemplates() {
  C().templates.clear();
  C().templateIndex.clear();
}

// Nothing is loaded or cached, so true means a template or file is there, not that the file can be
// read as its kind.
bool Resources::Exists(const std::string& rawPath) {
  std::string path = Normalize(rawPath, "");
  if (C().templateIndex.count(path)) return true;
  if (!SafePath(path)) return false;
  // Each kind strips its own extension first, so "ui/ok" and "ui/ok.png" both find the picture.
  for (const char* ext : {".png", ".wav", ".json"})
    if (FileExists(FilePath(Normalize(path, ext), ext))) return true;
  return false;
}

// ---- cache ----

int Resources::UnloadUnusedAssets() {
  auto& c = C();
  int dropped = 0;
  auto sweep = [&](auto& map) {
    for (auto it = map.begin(); it != map.end();)
      if (it->second.use_count() == 1) {
        it = map.erase(it);
        ++dropped;
      } else {
        ++it;
      }
  };
  // Sheets first (their sprites hold the texture), then sprites, then what only those held.
  for (auto it = c.sheets.begin(); it != c.sheets.end();) {
    bool held = false;
    // One sprite held elsewhere keeps the whole sheet, since the sheet is cached as a unit.
    for (auto& s : it->second) held = held || s.use_count() > 1;
    if (!held) {
      it = c.sheets.erase(it);
      ++dropped;
    } else {
      ++it;
    }
  }
  sweep(c.sprites);
  sweep(c.textures);
  sweep(c.clips);
  return dropped;
}

// Placeholders count, and a sheet counts as one however many sprites it has. Settings and
// templates are left out.
int Resources::cachedCount() {
  auto& c = C();
  return static_cast<int>(c.textures.size() + c.sprites.size() + c.sheets.size() + c.clips.size());
}

void Resources::Init() {
  // Skins name pictures by path too; a missing one is no picture at all for the GUI.
  SetTextureLoader([](const std::string& raw) -> TexturePtr {
    TexturePtr t = Load<Texture>(raw);
    // Load never returns null, so the empty placeholder is turned into null here.
    return t->empty() ? nullptr : t;
  });
}

void Resources::ResetForTests() {
  auto& c = C();
  // An empty root makes the next root() call work out the default again, reading the environment
  // afresh.
  c.root.clear();
  c.textures.clear();
  c.sprites.clear();
  c.sheets.clear();
  c.clips.clear();
  c.settings.clear();
  ClearTemplates();
}

}  // namespace engine
