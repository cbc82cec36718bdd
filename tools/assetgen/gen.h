// Shared plumbing of the generator: where files go, saving pictures, sheets, JSON and WAV files, and
// the list of jobs that the worker threads run.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/assetgen/canvas.h"

namespace assetgen {

void SetOutputRoot(const std::string& root);
const std::string& OutputRoot();
void SavePicture(const Canvas& c, const std::string& path);                 // root/path.png
void SaveJson(const std::string& path, const nlohmann::json& j);            // root/path.json
void SaveWav(const std::string& path, const std::vector<float>& mono, int rate = 44100);  // root/path.wav, 16-bit
std::vector<std::string> WrittenPaths();                                     // every path saved so far
int Failures();

// A sprite inside a sheet: its name and rectangle (pixels, y down from the top-left corner).
struct SheetSprite {
  std::string name;
  int x, y, w, h;
};
void SaveSheet(const Canvas& c, const std::string& path, const std::vector<SheetSprite>& sprites, float pixelsPerUnit);
// A plain sprite's sidecar: pixels per world unit and the pivot (0..1 from the bottom-left).
void SaveSpriteMeta(const std::string& path, float pixelsPerUnit, float pivotX = 0.5f, float pivotY = 0.5f);
// A nine-slice picture's sidecar: border widths the GUI keeps unstretched (left, right, top, bottom).
void SaveBorderMeta(const std::string& path, int left, int right, int top, int bottom);

using Job = std::function<void()>;
void AddJob(std::string name, Job job);

// Pictures that more than one part draws (the thumbnails and how-to pages reuse them).
Canvas DrawCard(int design, int rank, int suit);   // design = stored card theme 0..12; 200 x 280
Canvas DrawCardBack(int design);
Canvas DrawChip(int set, int denomination, int size, bool plain = false);  // set = stored chip theme 0..5
Canvas DrawFelt(int theme, int width, int height, bool marks = true);  // theme = stored felt theme 0..4; marks: printed lines and wordmark
RGBA FeltColor(int theme);

// The generator's parts register their jobs here.
void AddCardJobs();
void AddChipJobs();
void AddTableJobs();
void AddGuiJobs();
void AddLobbyJobs();
void AddSoundJobs();

}  // namespace assetgen
