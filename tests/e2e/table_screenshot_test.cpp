// A headless run of the real table scene: the screenshot has the screen's size and shows the stored felt.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <string>

#include "engine/render/texture.h"
#include "tests/e2e/run_program.h"

namespace {
// A fresh store holding one integer, as the program's own store lays it out.
bool WriteStoredInt(const std::string& path, const char* key, int value) {
  sqlite3* db = nullptr;
  if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
    sqlite3_close(db);
    return false;
  }
  bool ok = sqlite3_exec(db,
                         "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL "
                         "CHECK (type IN ('int','float','string')), value NOT NULL)",
                         nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_stmt* st = nullptr;
  ok = ok && sqlite3_prepare_v2(db, "INSERT INTO prefs(key, type, value) VALUES(?1, 'int', ?2)", -1, &st, nullptr) == SQLITE_OK;
  if (ok) {
    sqlite3_bind_text(st, 1, key, -1, SQLITE_STATIC);
    sqlite3_bind_int(st, 2, value);
    ok = sqlite3_step(st) == SQLITE_DONE;
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  return ok;
}

// The mean colour of a 9 x 9 block around (x, y), channels 0..255.
struct Rgb { double r = 0, g = 0, b = 0; };
Rgb MeanAround(const engine::Texture& t, int x, int y) {
  Rgb m;
  int n = 0;
  for (int dy = -4; dy <= 4; ++dy)
    for (int dx = -4; dx <= 4; ++dx) {
      uint32_t p = t.GetPixel(x + dx, y + dy);
      m.r += (p >> 24) & 0xff;
      m.g += (p >> 16) & 0xff;
      m.b += (p >> 8) & 0xff;
      ++n;
    }
  m.r /= n;
  m.g /= n;
  m.b /= n;
  return m;
}
}  // namespace

TEST(TableScreenshot, ShowsTheStoredFeltAtTheScreensSize) {
  struct Case { int theme; const char* felt; } cases[] = {{4, "tallowinTablePurple"}, {3, "tallowinTableBlack"}};
  for (const Case& c : cases) {
    const TempFolder folder("corvelle-table-shot");
    const std::string& dir = folder.path();
    ASSERT_TRUE(WriteStoredInt(dir + "/prefs.sqlite3", "Theme", c.theme));
    std::string shot = dir + "/table.png";
    ProgramResult r = RunProgram(BinaryDir() + "/app/corvelle",
                                 {"--headless", "--scene", "Table", "--data-dir", dir, "--frames", "60", "--screenshot", shot});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    int w = 0, h = 0;
    ASSERT_TRUE(ReadPngSize(shot, w, h)) << r.output;
    EXPECT_EQ(w, 720);
    EXPECT_EQ(h, 1280);

    engine::TexturePtr picture = engine::LoadTextureFile(shot);
    engine::TexturePtr felt = engine::LoadTextureFile(std::string(CORVELLE_ASSET_DIR) + "/" + c.felt + ".png");
    ASSERT_TRUE(picture && felt);
    // The felt fills the screen pixel for pixel; its centre is drawn at full strength at the table.
    Rgb got = MeanAround(*picture, 360, 640), want = MeanAround(*felt, felt->width() / 2, felt->height() / 2);
    EXPECT_NEAR(got.r, want.r, 8) << c.felt;
    EXPECT_NEAR(got.g, want.g, 8) << c.felt;
    EXPECT_NEAR(got.b, want.b, 8) << c.felt;
  }
}
