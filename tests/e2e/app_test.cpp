// The desktop program from the outside: options, scripts and a headless screenshot.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/e2e/run_program.h"

namespace {
std::string Corvelle() { return BinaryDir() + "/app/corvelle"; }
}

TEST(Program, BadOptionsAndScriptLinesExitWithTwo) {
  std::string dir = MakeTempDir("corvelle-opts");
  struct Case { std::vector<std::string> args; std::string message; } cases[] = {
      {{"--frobnicate"}, "unknown option"},
      {{"--size", "720"}, "--size"},
      {{"--frames", "-3"}, "--frames"},
      {{"--seconds"}, "needs a value"},
      {{"--script", dir + "/missing.txt"}, "cannot read"},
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

TEST(Program, HeadlessScriptWritesScreenshotsOfTheScreenSize) {
  std::string dir = MakeTempDir("corvelle-shot");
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
