// The six chip sets in twelve denominations: each chip as a sprite for the felt and as a rack-button
// picture, the plain Onyx chip, and the prize pictures.
#include <cmath>

#include "tools/assetgen/asset_list.h"
#include "tools/assetgen/gen.h"

namespace assetgen {
namespace {

constexpr float kChipPixelsPerUnit = 256;   // a felt chip of 128 pixels is half a world unit wide

const char* ValueText(int d) {
  switch (d) {
    case 1: return "1"; case 5: return "5"; case 10: return "10"; case 50: return "50"; case 100: return "100";
    case 500: return "500"; case 1000: return "1K"; case 10000: return "10K"; case 50000: return "50K";
    case 100000: return "100K"; case 500000: return "500K"; default: return "1M";
  }
}

RGBA DenominationColor(int d) {
  switch (d) {
    case 1: return Hex(0xF2F2F2); case 5: return Hex(0xC62828); case 10: return Hex(0x1E5BC6);
    case 50: return Hex(0xEF8A00); case 100: return Hex(0x262626); case 500: return Hex(0x6A1B9A);
    case 1000: return Hex(0xF2C200); case 10000: return Hex(0x00897B); case 50000: return Hex(0xE0457B);
    case 100000: return Hex(0x1B5E20); case 500000: return Hex(0x6D4C41); default: return Hex(0xC9A227);
  }
}

bool LightBody(int d) { return d == 1 || d == 1000; }
bool DarkBody(int d) { return d == 100 || d == 100000 || d == 500000; }

}  // namespace

Canvas DrawChip(int set, int d, int size, bool plain) {
  Canvas c(size, size);
  float s = size / 128.0f;                // designed at 128 pixels
  float cx = size / 2.0f, cy = size / 2.0f;
  float R = 60 * s;
  RGBA col = DenominationColor(d);
  RGBA body = col, insert = Hex(0xFFFFFF), inner = Hex(0xFFFFFF), text = LightBody(d) ? Hex(0x1E3A8A) : col;
  Font font = Font::SansBold;
  int inserts = 6;
  bool grain = false, dashed = false, neon = false;
  switch (set) {
    case 1:  // Onyx: black chips with coloured inserts
      body = Hex(0x1C1C1E);
      insert = plain ? Hex(0x8A8A8E) : (DarkBody(d) ? Mix(col, Hex(0xFFFFFF), 0.45f) : col);
      inner = Hex(0x2A2A2E);
      text = Hex(0xF0F0F0);
      inserts = 8;
      break;
    case 2:  // Legacy: muted colours, cream inserts, serif value, dashed ring
      body = Mix(col, Hex(0x8A7A60), 0.35f);
      insert = Hex(0xF1E6C8);
      inner = Hex(0xF6EEDA);
      text = Shade(body, LightBody(d) ? 0.45f : 0.9f);
      font = Font::SerifBold;
      inserts = 4;
      dashed = true;
      break;
    case 3:  // Timber: wood with a coloured inlay
      body = Mix(Hex(0xB88A58), col, 0.18f);
      insert = col;
      inner = Hex(0xE8CFA6);
      text = Hex(0x4A2C14);
      font = Font::SerifBold;
      inserts = 0;
      grain = true;
      break;
    case 4:  // Night: navy with a neon rim
      body = Hex(0x121832);
      insert = LightBody(d) ? Hex(0xE8E8FF) : Mix(col, Hex(0xFFFFFF), DarkBody(d) ? 0.55f : 0.25f);
      inner = Hex(0x1A2246);
      text = insert;
      inserts = 12;
      neon = true;
      break;
    case 5:  // Standard: flat colour, a plain white ring
      inserts = 0;
      inner = Shade(col, LightBody(d) ? 0.93f : 1.08f);
      text = LightBody(d) ? Hex(0x333333) : Hex(0xFFFFFF);
      font = Font::CondensedBold;
      break;
    default: break;
  }
  Box all = Whole(c);
  // A soft shadow under the chip.
  c.Fill(Circle(cx + 1.5f * s, cy + 3 * s, R), Radial(cx, cy + 3 * s, R, {0, 0, 0, 0.35f}, {0, 0, 0, 0.0f}), all);
  Paint bodyPaint = grain ? Paint([=](float x, float y) {
    float n = Fbm(x * 0.05f / s, y * 0.012f / s, 17, 3);
    float ring = 0.5f + 0.5f * std::sin((y * 0.2f / s + n * 8) * 2);
    return Mix(Shade(body, 1.15f), Shade(body, 0.8f), ring);
  })
                        : Radial(cx - 14 * s, cy - 18 * s, R * 1.6f, Shade(body, 1.18f), Shade(body, 0.82f));
  c.Fill(Circle(cx, cy, R), bodyPaint, all);
  // Edge inserts: rectangular blocks around the rim.
  for (int i = 0; i < inserts; ++i) {
    float a0 = (i * 360.0f / inserts) * 3.14159265f / 180;
    float half = (inserts >= 12 ? 7.0f : (inserts == 4 ? 16.0f : 11.0f)) * 3.14159265f / 180;
    Sdf wedge = Polygon({cx, cy, cx + std::cos(a0 - half) * R * 1.3f, cy + std::sin(a0 - half) * R * 1.3f,
                         cx + std::cos(a0 + half) * R * 1.3f, cy + std::sin(a0 + half) * R * 1.3f});
    Sdf band = Subtract(Circle(cx, cy, R), Circle(cx, cy, R * 0.74f));
    c.Fill(Intersect(band, wedge), insert, all);
  }
  if (grain) c.Fill(Ring(cx, cy, R * 0.82f, 3.2f * s), insert, all);
  if (neon) {
    c.Fill(Ring(cx, cy, R - 2 * s, 4 * s), Radial(cx, cy, R, WithAlpha(insert, 0.0f), WithAlpha(insert, 0.9f)), all);
    c.Fill(Ring(cx, cy, R * 0.7f, 1.4f * s), insert, all);
  }
  c.Fill(Ring(cx, cy, R, 1.0f * s), WithAlpha(Shade(body, 0.55f), 0.9f), all);
  // Inner disc with a line around it.
  float r = R * 0.62f;
  c.Fill(Circle(cx, cy, r), Radial(cx - 6 * s, cy - 8 * s, r * 1.8f, Shade(inner, 1.05f), Shade(inner, 0.9f)), all);
  if (dashed) {
    for (int i = 0; i < 24; ++i) {
      float a = i * 15 * 3.14159265f / 180;
      c.Fill(Segment(cx + std::cos(a) * r * 0.88f, cy + std::sin(a) * r * 0.88f, cx + std::cos(a + 0.16f) * r * 0.88f,
                     cy + std::sin(a + 0.16f) * r * 0.88f, 1.1f * s),
             text, all);
    }
  } else {
    c.Fill(Ring(cx, cy, r * 0.9f, 0.9f * s), WithAlpha(text, 0.6f), all);
  }
  c.Fill(Ring(cx, cy, r, 0.9f * s), WithAlpha(Shade(body, 0.6f), 0.9f), all);
  if (!plain) {
    TextStyle st;
    st.font = font;
    st.size = 30 * s;
    st.color = text;
    st.maxWidth = r * 1.45f;
    DrawText(c, ValueText(d), cx, cy, st);
  }
  return c;
}

namespace {
// A small stack of chips beside a single one: the prize picture (colourful or black and white).
Canvas PrizePicture(bool color) {
  Canvas c(160, 128);
  const int denoms[] = {5, 10, 1000};
  for (int i = 0; i < 3; ++i) {
    Canvas chip = DrawChip(color ? 0 : 1, denoms[i], 80);
    c.DrawTurned(chip, 44 + i * 36.0f, 50 + (i % 2) * 14.0f, 1, i * 20.0f);
  }
  Canvas big = DrawChip(color ? 0 : 1, color ? 100 : 1000000, 92);
  c.DrawTurned(big, 80, 78, 1, -12);
  // A dark plate across the middle, where the amount is written, so it reads over any chip.
  c.Fill(RoundRect(6, 46, 148, 40, 14), Hex(0x0B0B0B, 0.78f), BoxRect(6, 46, 148, 40));
  return c;
}
}  // namespace

void AddChipJobs() {
  for (int set = 0; set < 6; ++set) {
    const std::string folder = assetlist::ChipFolders()[set];
    AddJob(folder, [=] {
      for (int d : assetlist::Denominations()) {
        std::string v = std::to_string(d);
        SavePicture(DrawChip(set, d, 128), folder + "/chip" + v);
        SavePicture(DrawChip(set, d, 192), folder + "/Texture/chip" + v);
      }
      SaveJson(folder + "/manifest", {{"pixelsPerUnit", kChipPixelsPerUnit}});
      if (set == 1) SavePicture(DrawChip(1, 100, 192, true), folder + "/Texture/blackChipOld");
    });
  }
  AddJob("prize", [] {
    SavePicture(PrizePicture(true), "prizeColor");
    SavePicture(PrizePicture(false), "prize");
  });
}

}  // namespace assetgen
