// A visit to the table in the desktop program: two rounds, the hand history, a new deck count from the
// rules panel, and the way out through the exit screen's Yes; the store file is read back after the
// next launch; and the exit screen's page caption as a player sees it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "tests/e2e/run_program.h"

namespace {

std::string Corvelle() { return BinaryDir() + "/app/corvelle"; }

}  // namespace

TEST(TableExit, TwoRoundsANewDeckCountAndYesAreKeptForTheNextLaunch) {
  const TempFolder folder("corvelle-exit");
  const std::string& dir = folder.path();
  std::string store = dir + "/prefs.sqlite3";
  // A first launch writes the defaults; then the learning mode is switched off so nothing pauses the
  // deal, and the level bonus too, so the chips kept are exactly the start plus the two rounds' results.
  auto first = RunProgram(Corvelle(), {"--headless", "--data-dir", dir, "--lang", "en", "--seconds", "1"});
  ASSERT_EQ(first.exitCode, 0) << first.output;
  ASSERT_EQ(ReadStoreInts(store)["deckCount"], 6);
  ASSERT_TRUE(WriteStoreInts(store, {{"HelpDisabled", 1}, {"LevelBonusDisabled", 1}, {"Cash", 1000}}));

  // 720x1280: chip 100 of the rack, the deal button (raised under the first round's hints), then the drawer's buttons; the rules card is drawn at
  // 0.81 of its size about the screen centre, so its deck-count value sits at (440, 554) and the exit
  // screen's Yes at (136, 1091).
  std::ofstream(dir + "/visit.txt") << "wait 2\n"
                                       "tap 418 1190\nwait 0.5\ntap 430 560\nwait 9\n"
                                       "tap 418 1190\nwait 0.5\ntap 430 680\nwait 9\n"
                                       "tap 51 51\nwait 0.8\ntap 61 170\nwait 1\n"
                                       "screenshot " << dir << "/history.png\n"
                                       "tap 61 170\nwait 0.8\ntap 61 380\nwait 1\ntap 440 554\nwait 0.5\n"
                                       "key back\nwait 0.8\nkey back\nwait 0.8\nkey back\nwait 3\n"
                                       "screenshot " << dir << "/exit.png\n"
                                       "tap 136 1091\nwait 1\n";
  auto visit = RunProgram(Corvelle(), {"--headless", "--data-dir", dir, "--scene", "Table", "--seed", "7",
                                       "--script", dir + "/visit.txt"});
  ASSERT_EQ(visit.exitCode, 0) << visit.output;

  auto next = RunProgram(Corvelle(), {"--headless", "--data-dir", dir, "--seconds", "1"});
  ASSERT_EQ(next.exitCode, 0) << next.output;
  auto v = ReadStoreInts(store);
  EXPECT_EQ(v["deckCount"], 8) << "the deck count chosen at the table";
  EXPECT_EQ(v["PenetrationPercentage"], 70);
  EXPECT_GE(v["TotalRound"], 2);
  EXPECT_NE(v["Hand0"], 0) << "the newest hand";
  EXPECT_NE(v["Hand1"], 0) << "the round before it";
  int net = v["CashDif0"] + v["CashDif1"];
  EXPECT_EQ(v["Cash"], 1000 + net) << "the chips kept on leaving";
  int w = 0, h = 0;
  EXPECT_TRUE(ReadPngSize(dir + "/history.png", w, h));
  EXPECT_TRUE(ReadPngSize(dir + "/exit.png", w, h));
}

namespace {

// Luminance (0..255) of the pixels in a band of a screenshot, sorted.
std::vector<double> BandLuma(const engine::Texture& t, int x0, int x1, int y0, int y1) {
  std::vector<double> v;
  for (int y = std::max(0, y0); y < std::min(t.height(), y1); ++y)
    for (int x = std::max(0, x0); x < std::min(t.width(), x1); ++x) {
      uint32_t p = t.GetPixel(x, y);
      v.push_back(0.299 * ((p >> 24) & 0xff) + 0.587 * ((p >> 16) & 0xff) + 0.114 * ((p >> 8) & 0xff));
    }
  std::sort(v.begin(), v.end());
  return v;
}
double Quantile(const std::vector<double>& sorted, double q) {
  return sorted.empty() ? 0 : sorted[static_cast<size_t>(q * static_cast<double>(sorted.size() - 1))];
}

}  // namespace

TEST(TableExit, ThePageCaptionStandsOutFromTheFrameBehindIt) {
  // The exit screen's page caption lies inside the graph frame, which is drawn after it; the frame must
  // let it read about as clearly as the title above. The screen's panel is scaled about the middle by
  // min(1.78 W / H, 0.9), so both texts are looked for where that scale puts them.
  struct Case { const char* lang; int width, height; } cases[] = {
      {"en", 720, 1280}, {"en", 1080, 2400}, {"zh", 1080, 2400}, {"ru", 720, 1280}, {"tr", 1536, 2048}};
  for (const Case& c : cases) {
    const TempFolder folder("corvelle-exit-caption");
    const std::string& dir = folder.path();
    auto first = RunProgram(Corvelle(), {"--headless", "--data-dir", dir, "--lang", c.lang, "--seconds", "0.5"});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    std::string shot = dir + "/exit.png";
    std::ofstream(dir + "/exit.txt") << "wait 1\nkey back\nwait 4\nscreenshot " << shot << "\n";
    std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
    auto run = RunProgram(Corvelle(), {"--headless", "--data-dir", dir, "--scene", "Table", "--size", size,
                                       "--script", dir + "/exit.txt"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    engine::TexturePtr picture = engine::LoadTextureFile(shot);
    ASSERT_TRUE(picture) << run.output;
    const double W = c.width, H = c.height, s = std::min(1.78 * W / H, 0.9);
    auto screenY = [&](double y) { return static_cast<int>(H / 2 + (y - H / 2) * s); };
    const int x0 = static_cast<int>(W / 2 - 0.2 * H * s), x1 = static_cast<int>(W / 2 + 0.2 * H * s);
    // The caption is centred on 0.135 H, the title's box spans 0.025 H to 0.09 H.
    std::vector<double> caption = BandLuma(*picture, x0, x1, screenY(0.12 * H), screenY(0.15 * H));
    std::vector<double> title = BandLuma(*picture, x0, x1, screenY(0.025 * H), screenY(0.09 * H));
    double ink = Quantile(caption, 0.99), ground = Quantile(caption, 0.5), titleInk = Quantile(title, 0.99);
    std::string where = std::string(c.lang) + " " + size;
    EXPECT_GT(ink - ground, 110) << where << ": caption " << ink << " on " << ground;
    EXPECT_GT(ink, 0.6 * titleInk) << where << ": caption " << ink << ", title " << titleInk;
  }
}
