// The window shows what the tests see: one table frame drawn in a window through SDL's renderer, under a
// video driver that needs no display, and read back from it, matches the software renderer's picture of
// the same frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/render/texture.h"
#include "tests/e2e/run_program.h"
#include "tests/engine/scoped_env.h"

namespace {

// The largest difference of the three colour channels of two pixels (0xRRGGBBAA).
int ChannelDifference(uint32_t a, uint32_t b) {
  int most = 0;
  for (int shift : {24, 16, 8}) most = std::max(most, std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)));
  return most;
}

// The store of an English player after a first launch, with the learning mode off.
TempFolder TableDataDir() {
  TempFolder folder("corvelle-window-shot");
  const std::string& dir = folder.path();
  ProgramResult first = RunProgram(BinaryDir() + "/app/corvelle", {"--headless", "--data-dir", dir, "--lang", "en", "--seconds", "0.5"});
  EXPECT_EQ(first.exitCode, 0) << first.output;
  EXPECT_TRUE(WriteStoreInts(dir + "/prefs.sqlite3", {{"HelpDisabled", 1}}));
  return folder;
}

}  // namespace

TEST(WindowScreenshot, TheWindowsPixelsMatchTheSoftwareRenderersFrame) {
  // Small enough that the window is not scaled down to fit the driver's desktop.
  const std::vector<std::string> frame = {"--scene", "Table", "--size", "360x640", "--seed", "5", "--frames", "1"};

  const TempFolder softFolder = TableDataDir();
  const std::string& soft = softFolder.path();
  std::vector<std::string> headless = frame;
  headless.insert(headless.end(), {"--headless", "--data-dir", soft, "--screenshot", soft + "/frame.png"});
  ProgramResult a = RunProgram(BinaryDir() + "/app/corvelle", headless);
  ASSERT_EQ(a.exitCode, 0) << a.output;

  const TempFolder winFolder = TableDataDir();
  const std::string& win = winFolder.path();
  std::vector<std::string> windowed = frame;
  windowed.insert(windowed.end(), {"--data-dir", win, "--screenshot", win + "/frame.png"});
  ProgramResult b;
  {
    // No display and SDL's software renderer; no audio device (the picture is what is compared).
    ScopedEnv env({{"SDL_VIDEODRIVER", "offscreen"}, {"SDL_RENDER_DRIVER", "software"}, {"SDL_AUDIODRIVER", "none"}});
    b = RunProgram(BinaryDir() + "/app/corvelle", windowed);
  }
  ASSERT_EQ(b.exitCode, 0) << b.output;
  ASSERT_NE(b.output.find("render: window 360x640"), std::string::npos) << "a window was opened\n" << b.output;
  ASSERT_NE(b.output.find("the window's screenshot written"), std::string::npos) << "read back from the window\n" << b.output;

  engine::TexturePtr software = engine::LoadTextureFile(soft + "/frame.png");
  engine::TexturePtr window = engine::LoadTextureFile(win + "/frame.png");
  ASSERT_TRUE(software && window) << b.output;
  ASSERT_EQ(window->width(), software->width());
  ASSERT_EQ(window->height(), software->height());

  // The window's first frame is shorter than the headless 1/60 s, so the fades have moved a little less;
  // edges are filtered a little differently by the two renderers. Everything else is the same picture.
  long total = 0, far = 0;
  for (int y = 0; y < software->height(); ++y)
    for (int x = 0; x < software->width(); ++x) {
      int d = ChannelDifference(software->GetPixel(x, y), window->GetPixel(x, y));
      total += d;
      far += d > 40;
    }
  const double pixels = double(software->width()) * software->height();
  EXPECT_LT(total / pixels, 4.0) << "mean channel difference";
  EXPECT_LT(far / pixels, 0.02) << "share of pixels that differ by more than 40";
}
