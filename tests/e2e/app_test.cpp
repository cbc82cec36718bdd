// The desktop program from the outside: options, scripts and a headless screenshot.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/texture.h"
#include "tests/e2e/run_program.h"

namespace {
std::string Corvelle() { return BinaryDir() + "/app/corvelle"; }
}

TEST(Program, BadOptionsAndScriptLinesExitWithTwo) {
  const TempFolder folder("corvelle-opts");
  const std::string& dir = folder.path();
  struct Case { std::vector<std::string> args; std::string message; } cases[] = {
      {{"--frobnicate"}, "unknown option"},
      {{"--size", "720"}, "--size"},
      {{"--frames", "-3"}, "--frames"},
      {{"--seconds"}, "needs a value"},
      {{"--script", dir + "/missing.txt"}, "cannot read"},
      {{"--script", dir}, "is a folder"},
      {{"--frames", "99999999999999999999"}, "--frames"},
      {{"--seed", "99999999999999999999"}, "--seed"},
      {{"--seconds", "1e999"}, "--seconds"},
      {{"--data-dir", ""}, "--data-dir needs a folder"},
      {{"--screenshot", ""}, "--screenshot needs a file"},
  };
  for (auto& c : cases) {
    auto r = RunProgram(Corvelle(), c.args);
    EXPECT_EQ(r.exitCode, 2) << c.args[0];
    EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
  }
  std::ofstream(dir + "/bad.txt") << "wait 1\ntap 10\n";
  auto r = RunProgram(Corvelle(), {"--headless", "--data-dir", dir, "--script", dir + "/bad.txt"});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.output.find("line 2"), std::string::npos) << r.output;
}

// A screenshot that cannot be written fails the run (exit 1), and the session is still saved.
TEST(Program, AScreenshotThatCannotBeWrittenFailsTheRun) {
  const TempFolder folder("corvelle-noshot");
  const std::string& dir = folder.path();
  auto r = RunProgram(Corvelle(), {"--headless", "--data-dir", dir, "--frames", "5", "--screenshot",
                                   dir + "/missing-folder/end.png"});
  EXPECT_EQ(r.exitCode, 1) << r.output;
  EXPECT_NE(r.output.find("cannot write the screenshot " + dir + "/missing-folder/end.png"), std::string::npos)
      << r.output;
  EXPECT_FALSE(ReadStoreInts(dir + "/prefs.sqlite3").empty()) << "the store was not saved";
}

// With no display SDL would pick a driver that shows nothing: the program says so and stops, unless
// SDL_VIDEODRIVER asks for that driver. A windowed run that played sounds closes with exit code 0 and
// its store saved.
TEST(Program, NoDisplayIsToldAndAWindowWithSoundClosesCleanly) {
  const TempFolder folder("corvelle-display");
  const std::string& dir = folder.path();
  const EnvChanges noDisplay = {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt},
                                {"SDL_VIDEODRIVER", std::nullopt}, {"SDL_AUDIODRIVER", "dummy"}};
  auto r = RunProgram(Corvelle(), {"--data-dir", dir, "--frames", "5"}, noDisplay);
  EXPECT_NE(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("no display; use --headless"), std::string::npos) << r.output;

  // Chips put down on the table sound; then the script quits, as closing the window does.
  std::ofstream(dir + "/chips.txt") << "wait 1\ntap 311.5 1187.6\nwait 0.3\ntap 311.5 1187.6\nwait 0.5\nquit\n";
  EnvChanges offscreen = noDisplay;
  offscreen["SDL_VIDEODRIVER"] = "offscreen";
  r = RunProgram(Corvelle(), {"--data-dir", dir, "--scene", "Table", "--script", dir + "/chips.txt"}, offscreen);
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("render: window"), std::string::npos) << r.output;
  EXPECT_FALSE(ReadStoreInts(dir + "/prefs.sqlite3").empty()) << "the store was not saved";
}

TEST(Program, HeadlessScriptWritesScreenshotsOfTheScreenSize) {
  const TempFolder folder("corvelle-shot");
  const std::string& dir = folder.path();
  std::ofstream(dir + "/s.txt") << "# a short visit\nwait 0.2\ntap 0.5 0.5\nscreenshot " << dir
                                << "/a.png\nwait 0.1\n";
  auto r = RunProgram(Corvelle(), {"--headless", "--data-dir", dir, "--size", "360x640", "--scene", "Demo",
                                   "--script", dir + "/s.txt", "--screenshot", dir + "/end.png"});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  for (const char* f : {"/a.png", "/end.png"}) {
    int w = 0, h = 0;
    ASSERT_TRUE(ReadPngSize(dir + f, w, h)) << f;
    EXPECT_EQ(w, 360);
    EXPECT_EQ(h, 640);
  }
}

// The demo's golden title is drawn where its label is, and nowhere near the foot of the screen.
TEST(Program, DemoScreenshotShowsTheTitleWhereItsLabelIs) {
  const TempFolder folder("corvelle-demo");
  const std::string& dir = folder.path();
  auto r = RunProgram(Corvelle(), {"--headless", "--data-dir", dir, "--scene", "Demo", "--frames", "5",
                                   "--screenshot", dir + "/demo.png"});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  engine::TexturePtr shot = engine::LoadTextureFile(dir + "/demo.png");
  ASSERT_TRUE(shot && !shot->empty());
  ASSERT_EQ(shot->width(), 720);
  ASSERT_EQ(shot->height(), 1280);
  auto golden = [&](int y0, int y1) {
    int count = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = 0; x < shot->width(); ++x) {
        uint32_t p = shot->GetPixel(x, y);
        int red = p >> 24 & 255, green = p >> 16 & 255, blue = p >> 8 & 255;
        count += red > 200 && green > 160 && blue < 140;
      }
    return count;
  };
  // The title's label spans 2 % to 8 % of the height.
  EXPECT_GT(golden(static_cast<int>(1280 * 0.02f), static_cast<int>(1280 * 0.08f)), 500);
  EXPECT_EQ(golden(1280 - 60, 1280), 0);
}
