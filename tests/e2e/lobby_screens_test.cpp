// The lobby's theme chooser and statistics reset in the desktop program, driven by taps: a felt, a card
// design and a chip set chosen and carried to the table, and a reset read back from the store file.
#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <map>
#include <string>

#include "engine/render/texture.h"
#include "tests/e2e/run_program.h"

namespace {

std::string Corvelle() { return BinaryDir() + "/app/corvelle"; }

std::tm Today() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

// Today's earnings key, "dd/MM/yyyy" in every culture.
std::string TodayKey() {
  char key[16];
  const std::tm today = Today();
  std::strftime(key, sizeof key, "%d/%m/%Y", &today);
  return key;
}

// A launch that writes the first-run defaults, then a returning English player for whom no start-up
// popup is due: consent answered, the fairness note dismissed, today's daily bonus taken, no rating.
TempFolder ReturningPlayer(const std::string& prefix, std::map<std::string, int> more) {
  TempFolder folder(prefix);
  const std::string& dir = folder.path();
  auto first = RunProgram(Corvelle(), {"--headless", "--data-dir", dir, "--lang", "en", "--seconds", "1"});
  EXPECT_EQ(first.exitCode, 0) << first.output;
  std::map<std::string, int> keys = {{"GDPRAnswered", 1}, {"GDPRConsent", 1}, {"DontShowDisclaimer2", 1},
                                     {"BonusDate", Today().tm_mday}, {"CanOfferRate", 0}, {"PlayedOnce", 1},
                                     {"TotalRound", 100}, {"Level", 3}, {"HighestLevel", 3}, {"Cash", 10000}};
  for (auto& [key, value] : more) keys[key] = value;
  EXPECT_TRUE(WriteStoreInts(dir + "/prefs.sqlite3", keys));
  return folder;
}

// The mean colour of a block of the picture, channels 0..255.
struct Rgb { double r = 0, g = 0, b = 0; };
Rgb Mean(const engine::Texture& t, int x0, int y0, int x1, int y1) {
  Rgb m;
  int n = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x, ++n) {
      uint32_t p = t.GetPixel(x, y);
      m.r += (p >> 24) & 0xff;
      m.g += (p >> 16) & 0xff;
      m.b += (p >> 8) & 0xff;
    }
  m.r /= n;
  m.g /= n;
  m.b /= n;
  return m;
}

// How much of a block is gold (the Gilded design's card face): warm, bright and low in blue.
double GoldShare(const engine::Texture& t, int x0, int y0, int x1, int y1) {
  int gold = 0, n = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x, ++n) {
      uint32_t p = t.GetPixel(x, y);
      int r = (p >> 24) & 0xff, g = (p >> 16) & 0xff, b = (p >> 8) & 0xff;
      gold += r > 180 && g > 130 && b < 160 && r - b > 70;
    }
  return static_cast<double>(gold) / n;
}

}  // namespace

// At 720x1280 (panel scale 0.9 about the centre): the main screen's themes icon is centred at (248, 827);
// the hub's felt, deck and chip pictures at (360, 489), (209, 777) and (511, 777); a carousel's focused
// thumbnail at (360, 616), its right edge band at x > 648 and its back button at (656, 1216); the play
// chip at (360, 515). At the table the rack's third chip is at (311.5, 1187.6) and Deal at (360, 685).
TEST(LobbyScreens, TheChosenFeltCardsAndChipsReachTheTable) {
  const TempFolder folder = ReturningPlayer("corvelle-themes", {{"HelpDisabled", 1}, {"SelectingShown", 1}, {"BettingShown", 1}});
  const std::string& dir = folder.path();
  const std::string next = "tap 700 640\nwait 0.8\n";     // an edge tap: the next item
  const std::string choose = "tap 360 616\nwait 0.3\n";   // the focused item becomes the choice
  const std::string back = "tap 656 1216\nwait 0.8\n";
  std::ofstream(dir + "/themes.txt") << "wait 2.5\ntap 248 827\nwait 0.8\n"
                                     << "tap 360 489\nwait 0.8\n" << next << next << choose   // Crimson felt
                                     << "screenshot " << dir << "/felts.png\n" << back
                                     << "tap 209 777\nwait 0.8\n" << next << next << choose   // Gilded cards
                                     << back << "tap 511 777\nwait 0.8\n" << next << choose   // Legacy chips
                                     << back << back << "wait 0.5\ntap 360 515\nwait 7\n"
                                     << "tap 311.5 1187.6\nwait 0.3\ntap 360 685\nwait 3\n"
                                     << "screenshot " << dir << "/table.png\n";
  auto run = RunProgram(Corvelle(), {"--headless", "--data-dir", dir, "--size", "720x1280", "--seed", "3",
                                     "--script", dir + "/themes.txt"});
  ASSERT_EQ(run.exitCode, 0) << run.output;

  auto v = ReadStoreInts(dir + "/prefs.sqlite3");
  EXPECT_EQ(v["Theme"], 2) << "Crimson";
  EXPECT_EQ(v["CardTheme"], 12) << "Gilded";
  EXPECT_EQ(v["ChipTheme"], 2) << "Legacy";

  engine::TexturePtr shot = engine::LoadTextureFile(dir + "/table.png");
  engine::TexturePtr felt = engine::LoadTextureFile(std::string(CORVELLE_ASSET_DIR) + "/tallowinTableRed.png");
  ASSERT_TRUE(shot && felt);
  ASSERT_EQ(shot->width(), 720);
  // The felt fills the screen pixel for pixel: a bare patch of it is the crimson felt at full strength.
  Rgb got = Mean(*shot, 30, 380, 50, 420), want = Mean(*felt, 30, 380, 50, 420);
  EXPECT_NEAR(got.r, want.r, 10);
  EXPECT_NEAR(got.g, want.g, 10);
  EXPECT_NEAR(got.b, want.b, 10);
  // The dealt cards show the gold faces of the chosen design.
  EXPECT_GT(GoldShare(*shot, 190, 505, 280, 615) + GoldShare(*shot, 408, 505, 500, 615), 0.5);
}

// The statistics reset reached from the awards screen, all three options ticked, YES; the store file
// read back as any client of it would.
TEST(LobbyScreens, AStatisticsResetIsKeptInTheStore) {
  const TempFolder folder = ReturningPlayer("corvelle-reset", {{"TotalWin", 40}, {"TotalBet", 9000}, {"HighestCash", 50000},
                                                             {"Hand0", 12345}, {"CashDif0", 200}, {"Points", 30},
                                                             {"deckCount", 2}, {"TotalWatchCount", 4}, {TodayKey(), 700}});
  const std::string& dir = folder.path();
  // 720x1280: the awards icon (248, 987), the statistics picture (360, 575), the reset button (64, 1216),
  // the three check boxes at x 495 (y 685, 767, 849) and YES (148, 1091), each under the panels' scales.
  std::ofstream(dir + "/reset.txt") << "wait 2.5\ntap 248 987\nwait 0.8\ntap 360 575\nwait 0.8\ntap 64 1216\nwait 0.8\n"
                                       "tap 495 685\nwait 0.2\ntap 495 767\nwait 0.2\ntap 495 849\nwait 0.2\n"
                                       "screenshot " << dir << "/ticked.png\n"
                                       "tap 148 1091\nwait 1\nscreenshot " << dir << "/statistics.png\n";
  auto run = RunProgram(Corvelle(), {"--headless", "--data-dir", dir, "--script", dir + "/reset.txt"});
  ASSERT_EQ(run.exitCode, 0) << run.output;

  auto v = ReadStoreInts(dir + "/prefs.sqlite3");
  EXPECT_EQ(v["TotalWin"], 0);
  EXPECT_EQ(v["TotalBet"], 0);
  EXPECT_EQ(v["TotalRound"], 1);
  EXPECT_EQ(v.count("Hand0"), 0u) << "the hand history is deleted";
  EXPECT_EQ(v.count("CashDif0"), 0u);
  EXPECT_EQ(v["deckCount"], 6);
  EXPECT_EQ(v["Cash"], 100);
  EXPECT_EQ(v["HighestCash"], 100) << "the best balance is the balance after the reset";
  EXPECT_EQ(v[TodayKey()], 0);
  EXPECT_EQ(v["Level"], 1);
  EXPECT_EQ(v["HighestLevel"], 1);
  EXPECT_EQ(v["Points"], 0);
  EXPECT_EQ(v["TotalWatchCount"], 4) << "videos watched are kept";
}
