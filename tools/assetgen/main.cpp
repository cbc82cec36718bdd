// assetgen: draws every picture and synthesises every sound of the game into an asset folder.
// Usage: assetgen OUTPUT_DIR [--threads N]. Exit code 0 when every listed resource was written.
#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "tools/assetgen/asset_list.h"
#include "tools/assetgen/gen.h"

namespace fs = std::filesystem;

namespace assetgen {
namespace {
// Runs queued jobs on a pool of threads, then checks the results against the list of needed
// resources. The save functions write files and record names, failures and sidecar data in shared
// state, with gMutex guarding the sets and the map. After the join, the main thread writes the
// sidecars, removes leftovers and compares names. The root and the job list take no lock, so both
// must be settled before the first worker starts.
std::string gRoot;
std::mutex gMutex;
// Pictures and sounds are stored without an extension, JSON files with ".json"; the final check
// relies on that difference.
std::set<std::string> gWritten;
std::set<std::string> gFiles;   // file names relative to the root, for removing what an older run left
// Keyed by picture path, so sheet, pivot and border data for one picture merge into a single
// sidecar.
std::map<std::string, nlohmann::json> gMeta;
std::atomic<int> gFailures{0};
std::vector<std::pair<std::string, Job>> gJobs;

std::string Prepare(const std::string& path, const char* ext) {
  fs::path file = fs::path(gRoot) / (path + ext);
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  return file.string();
}

void Written(const std::string& path, bool ok, const char* ext) {
  std::lock_guard<std::mutex> lock(gMutex);
  if (ok) {
    gWritten.insert(path);
    std::string e = ext;
    // SaveJson passes a path that already ends in ".json", so the extension is added only when
    // absent: "AdsSettings.json" stays as it is, "Sounds/tickSound" becomes
    // "Sounds/tickSound.wav".
    gFiles.insert(path.size() > e.size() && path.compare(path.size() - e.size(), e.size(), e) == 0 ? path : path + e);
  } else {
    std::fprintf(stderr, "assetgen: cannot write %s%s\n", path.c_str(), ext);
    ++gFailures;
  }
}
}  // namespace

void SetOutputRoot(const std::string& root) { gRoot = root; }
const std::string& OutputRoot() { return gRoot; }

void SavePicture(const Canvas& c, const std::string& path) { Written(path, c.SavePng(Prepare(path, ".png")), ".png"); }

void SaveJson(const std::string& path, const nlohmann::json& j) {
  std::ofstream out(Prepare(path, ".json"));
  out << j.dump(1) << "\n";
  Written(path + ".json", static_cast<bool>(out), ".json");
}

void SaveWav(const std::string& path, const std::vector<float>& mono, int rate) {
  std::vector<uint8_t> b;
  auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i))); };
  auto u16 = [&](uint16_t v) { b.push_back(static_cast<uint8_t>(v)); b.push_back(static_cast<uint8_t>(v >> 8)); };
  uint32_t dataBytes = static_cast<uint32_t>(mono.size() * 2);
  // The size here leaves out the first 8 bytes of the 44-byte header: one sample gives 2 data
  // bytes, a stored size of 38 and a file of 46 bytes.
  b.insert(b.end(), {'R', 'I', 'F', 'F'}); u32(36 + dataBytes);
  b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '}); u32(16);
  u16(1); u16(1); u32(static_cast<uint32_t>(rate)); u32(static_cast<uint32_t>(rate) * 2); u16(2); u16(16);
  b.insert(b.end(), {'d', 'a', 't', 'a'}); u32(dataBytes);
  for (float s : mono) {
    // Clamping comes before the conversion, because a value beyond 1 would not fit in 16 bits.
    float c = s < -1 ? -1 : (s > 1 ? 1 : s);
    u16(static_cast<uint16_t>(static_cast<int16_t>(c * 32767)));
  }
  std::ofstream out(Prepare(path, ".wav"), std::ios::binary);
  out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
  Written(path, static_cast<bool>(out), ".wav");
}

void SaveSheet(const Canvas& c, const std::string& path, const std::vector<SheetSprite>& sprites, float ppu) {
  // This must come before the lock below: Written takes gMutex itself, and the mutex is not
  // recursive.
  SavePicture(c, path);
  nlohmann::json list = nlohmann::json::array();
  for (const auto& s : sprites)
    list.push_back({{"name", s.name}, {"rect", {s.x, s.y, s.w, s.h}}});
  std::lock_guard<std::mutex> lock(gMutex);
  gMeta[path]["pixelsPerUnit"] = ppu;
  gMeta[path]["sprites"] = list;
}

void SaveSpriteMeta(const std::string& path, float ppu, float px, float py) {
  std::lock_guard<std::mutex> lock(gMutex);
  gMeta[path]["pixelsPerUnit"] = ppu;
  gMeta[path]["pivot"] = {px, py};
}

void SaveBorderMeta(const std::string& path, int l, int r, int t, int b) {
  std::lock_guard<std::mutex> lock(gMutex);
  gMeta[path]["border"] = {l, r, t, b};
}

std::vector<std::string> WrittenPaths() {
  std::lock_guard<std::mutex> lock(gMutex);
  return {gWritten.begin(), gWritten.end()};
}

int Failures() { return gFailures; }

// Not locked, so a running job must not add another; the vector could move while workers read it.
void AddJob(std::string name, Job job) { gJobs.emplace_back(std::move(name), std::move(job)); }

}  // namespace assetgen

int main(int argc, char** argv) {
  using namespace assetgen;
  if (argc < 2) {
    std::fprintf(stderr, "usage: assetgen OUTPUT_DIR [--threads N]\n");
    return 2;
  }
  unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  // A trailing --threads without a number is ignored, and 0 or text that is not a number gives one
  // thread.
  for (int i = 2; i < argc; ++i)
    if (std::strcmp(argv[i], "--threads") == 0 && i + 1 < argc) threads = static_cast<unsigned>(std::max(1, std::atoi(argv[++i])));
  auto start = std::chrono::steady_clock::now();
  SetOutputRoot(argv[1]);
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  if (!InitText()) {
    std::fprintf(stderr, "assetgen: fonts are missing (install fonts-dejavu-core and fonts-wqy-microhei)\n");
    return 1;
  }
  IMG_Init(IMG_INIT_PNG);

  AddCardJobs();
  AddChipJobs();
  AddTableJobs();
  AddGuiJobs();
  AddLobbyJobs();
  AddSoundJobs();
  AddJob("settings", [] {
    // The ads service's own settings: no key is built in; a key, when there is one, is set here.
    SaveJson("AdsSettings", {{"androidAppKey", ""}, {"iosAppKey", ""}, {"testMode", true}});
  });

  std::atomic<size_t> next{0};
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t)
    pool.emplace_back([&] {
      // The atomic counter hands each index to one thread, so no job runs twice and a long job
      // does not hold up the rest. A job must catch its own exceptions, since one that escapes a
      // thread ends the process.
      for (size_t i = next++; i < gJobs.size(); i = next++) gJobs[i].second();
    });
  for (auto& t : pool) t.join();
  // Sidecars wait for the join so that their data is complete. Do not hold gMutex here, as
  // SaveJson locks it.
  for (auto& [path, meta] : gMeta) SaveJson(path, meta);

  // Files an older run wrote and this one did not (renamed or dropped resources) are removed, so that
  // nothing stale passes for generated; the copied source assets are not in the list and stay.
  const fs::path listFile = fs::path(gRoot) / ".assetgen-files";
  {
    // The old list is read to its end before the same file is reopened for writing, which empties
    // it. A file whose write failed in this run is not in gFiles, so its earlier copy is removed
    // too.
    std::ifstream old(listFile);
    std::string line;
    while (std::getline(old, line))
      if (!line.empty() && line.find("..") == std::string::npos && !gFiles.count(line)) {
        std::error_code ec;
        fs::remove(fs::path(gRoot) / line, ec);
      }
    std::ofstream now(listFile);
    for (const auto& f : gFiles) now << f << "\n";
  }

  // Every resource the game names must now be there.
  std::set<std::string> written;
  for (auto& p : WrittenPaths()) written.insert(p);
  int missing = 0;
  auto need = [&](const std::string& p) {
    if (!written.count(p)) {
      std::fprintf(stderr, "assetgen: not generated: %s\n", p.c_str());
      ++missing;
    }
  };
  for (auto& p : assetlist::AllPictures()) need(p);
  for (auto& p : assetlist::LabelSheets()) { need(p); need(p + ".json"); }
  for (auto& p : assetlist::Sounds()) need(p);
  for (auto& p : assetlist::SettingsAssets()) need(p + ".json");
  // Each folder needs 54 names: 52 faces, the back and the manifest.
  for (auto& f : assetlist::CardFolders()) {
    need(f + "/back");
    need(f + "/manifest.json");
    for (int s = 0; s < 4; ++s)
      for (int r = 0; r < 13; ++r) need(f + "/" + assetlist::CardName(r, s));
  }
  ShutdownText();
  IMG_Quit();
  double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("assetgen: %zu files in %.1f s (%u threads)\n", written.size(), secs, threads);
  return (missing || Failures()) ? 1 : 0;
}
