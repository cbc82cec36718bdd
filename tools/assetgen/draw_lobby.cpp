// Lobby pictures: the logo and its glow in each language, the sibling games' icons, the seven how-to
// pages with the banker's drawing chart, and the theme chooser's thumbnails.
#include <cmath>

#include "tools/assetgen/asset_list.h"
#include "tools/assetgen/gen.h"

namespace assetgen {
namespace {

constexpr float PI = 3.14159265f;
const RGBA kWhite = {1, 1, 1, 1};
const RGBA kGold = Hex(0xF2C75C);

// Tag lines under the logo, by the logo's language suffix (Tur, Eng, Spa, Fr, Ru, Ch, Jp).
const char* kTagLines[] = {"BAKARA", "BACCARAT", "BACARÁ", "BACCARA", "БАККАРА", "百家乐", "バカラ"};

Canvas Logo(int lang, bool glowOnly) {
  const int W = 1024, H = 256;
  Canvas c(W, H);
  TextStyle st;
  st.font = Font::SerifBold;
  st.size = 150;
  st.maxWidth = 940;
  st.color = glowOnly ? kWhite : kGold;
  if (!glowOnly) {
    st.shadow = 6;
    st.shadowColor = {0, 0, 0, 0.55f};
  }
  DrawText(c, "CORVELLE", W / 2.0f, 100, st);
  TextStyle tag;
  tag.font = Font::SansBold;
  tag.size = 46;
  tag.color = glowOnly ? kWhite : Hex(0xFFFFFF);
  tag.maxWidth = 600;
  DrawText(c, kTagLines[lang], W / 2.0f, 206, tag);
  if (!glowOnly) {
    float tw = TextWidth(kTagLines[lang], tag);
    c.Fill(Segment(W / 2.0f - tw / 2 - 150, 206, W / 2.0f - tw / 2 - 30, 206, 2.5f), kGold, Whole(c));
    c.Fill(Segment(W / 2.0f + tw / 2 + 30, 206, W / 2.0f + tw / 2 + 150, 206, 2.5f), kGold, Whole(c));
    return c;
  }
  c.Blur(10);
  return c;
}

Canvas SiblingIcon(bool kite) {
  Canvas c(256, 256);
  Box all = Whole(c);
  Sdf body = RoundRect(8, 8, 240, 240, 52);
  if (kite) {  // the Wrenfield game: a kite under the moon
    c.Fill(body, Linear(0, 0, Hex(0x1A2A6A), 0, 256, Hex(0x4A6AC8)), all);
    c.Fill(Subtract(Circle(180, 70, 36), Circle(198, 58, 32)), Hex(0xFFF0B0), all);
    c.Fill(Polygon({100, 60, 150, 120, 100, 200, 50, 120}), Hex(0xFF7A50), all);
    c.Fill(Union(Segment(100, 60, 100, 200, 2.5f), Segment(50, 120, 150, 120, 2.5f)), Hex(0xFFE0C0), all);
    c.Fill(Segment(100, 200, 150, 236, 2), kWhite, all);
  } else {  // the Tallowin game: a fan of cards
    c.Fill(body, Radial(128, 110, 220, Hex(0x8A2A3A), Hex(0x3A0A14)), all);
    Canvas a = DrawCard(2, 0, 0), b = DrawCard(2, 12, 1), k = DrawCard(2, 11, 2);
    c.DrawTurned(a, 92, 136, 0.62f, -18);
    c.DrawTurned(k, 128, 126, 0.62f, 0);
    c.DrawTurned(b, 164, 136, 0.62f, 18);
  }
  c.Fill(Outline(body, 3), {1, 1, 1, 0.6f}, all);
  return c;
}

// ---- how-to pages: 600 x 400 illustrations on a felt ----

Canvas Page() {
  Canvas c(600, 400);
  Canvas felt = DrawFelt(0, 600, 400, false);
  c.Draw(felt, 0, 0);
  return c;
}

void Card(Canvas& c, int rank, int suit, float x, float y, float deg = 0, float scale = 0.55f) {
  Canvas card = DrawCard(0, rank, suit);
  c.DrawTurned(card, x, y, scale, deg);
}

void BackCard(Canvas& c, float x, float y, float deg = 0) { c.DrawTurned(DrawCardBack(0), x, y, 0.55f, deg); }

void Label(Canvas& c, const std::string& text, float x, float y, float size = 30, RGBA col = kWhite) {
  TextStyle st;
  st.font = Font::SansBold;
  st.size = size;
  st.color = col;
  st.shadow = 2;
  DrawText(c, text, x, y, st);
}

void Badge(Canvas& c, const std::string& text, float x, float y, RGBA col) {
  c.Fill(Circle(x, y, 30), {0, 0, 0, 0.4f}, BoxOf(x, y + 3, 34));
  c.Fill(Circle(x, y, 28), col, BoxOf(x, y, 32));
  c.Fill(Ring(x, y, 28, 2), kWhite, BoxOf(x, y, 32));
  Label(c, text, x, y, 30);
}

Canvas HowToStep(int step) {
  Canvas c = Page();
  const RGBA red = Hex(0xFF4040), gold = Hex(0xE8C500);
  switch (step) {
    case 1: {  // three hands to bet on
      const RGBA cols[3] = {red, kWhite, gold};
      for (int i = 0; i < 3; ++i) {
        float x = 130 + i * 170.0f;
        c.Fill(Ring(x, 230, 70, 5), WithAlpha(cols[i], 0.9f), Whole(c));
        c.DrawTurned(DrawChip(0, i == 0 ? 5 : (i == 1 ? 100 : 10), 70), x, 222, 1, 0);
        c.DrawTurned(DrawChip(0, i == 0 ? 50 : (i == 1 ? 500 : 1000), 70), x + 8, 210, 1, 0);
      }
      Label(c, "P", 130, 330, 36, red);
      Label(c, "T", 300, 330, 36, kWhite);
      Label(c, "B", 470, 330, 36, gold);
      break;
    }
    case 2:  // two cards to each hand, dealt in turn
      Card(c, 4, 0, 120, 200, -6);
      Card(c, 9, 1, 190, 200, 6);
      Card(c, 11, 2, 410, 200, -6);
      Card(c, 2, 3, 480, 200, 6);
      for (auto [x, n] : {std::pair<float, const char*>{80, "1"}, {230, "3"}, {370, "2"}, {520, "4"}}) Badge(c, n, x, 330, Hex(0x2A6AD0));
      BackCard(c, 300, 70, 90);
      break;
    case 3:  // 9 + 6 = 15, a hand of 5
      Card(c, 8, 1, 110, 180, -5);
      Card(c, 5, 0, 250, 180, 5);
      Label(c, "+", 180, 180, 52);
      Label(c, "=", 340, 180, 52);
      Label(c, "15", 420, 180, 60, Hex(0xB0B0B0));
      c.Fill(Segment(380, 200, 460, 160, 4), red, Whole(c));
      Badge(c, "5", 520, 180, Hex(0x2EAA4A));
      Card(c, 9, 2, 190, 330, 0, 0.32f);
      Card(c, 11, 3, 250, 330, 0, 0.32f);
      Card(c, 12, 1, 310, 330, 0, 0.32f);
      Label(c, "= 0", 400, 330, 40);
      break;
    case 4:  // a natural: 8 or 9 in two cards
      Card(c, 7, 2, 190, 190, -6);
      Card(c, 9, 0, 270, 190, 6);
      Badge(c, "8", 420, 160, Hex(0x2EAA4A));
      Badge(c, "9", 500, 240, Hex(0x2EAA4A));
      for (int i = 0; i < 6; ++i) {
        float a = i * PI / 3;
        c.Fill(Star(230 + std::cos(a) * 150, 190 + std::sin(a) * 130, 16, 5, 4, 0), Hex(0xFFF0A0), Whole(c));
      }
      break;
    case 5:  // the player's third card
      Card(c, 2, 1, 150, 200, -6);
      Card(c, 1, 3, 220, 200, 6);
      Badge(c, "5", 185, 60, Hex(0x2A6AD0));
      Card(c, 6, 0, 420, 200, 90);
      c.Fill(Segment(290, 200, 340, 200, 5), kWhite, Whole(c));
      c.Fill(Polygon({340, 186, 362, 200, 340, 214}), kWhite, Whole(c));
      Label(c, "0-5", 185, 340, 36, Hex(0x7CFF7C));
      Label(c, "6-7", 420, 340, 36, Hex(0xFFB0B0));
      break;
    case 6: {  // the banker's third card, read from the chart beside the page
      Card(c, 3, 2, 140, 200, -6);
      Card(c, 0, 0, 210, 200, 6);
      Badge(c, "5", 175, 60, gold);
      Card(c, 5, 1, 440, 200, 90);
      Label(c, "?", 320, 200, 80, gold);
      break;
    }
    default:  // the winning hand
      Card(c, 8, 3, 130, 180, -6);
      Card(c, 9, 1, 200, 180, 6);
      Card(c, 3, 0, 400, 180, -6);
      Card(c, 2, 2, 470, 180, 6);
      Badge(c, "9", 165, 320, Hex(0x2EAA4A));
      Badge(c, "7", 435, 320, Hex(0x8A8A92));
      c.Fill(Star(165, 60, 40, 17, 5), Hex(0xFFD040), Whole(c));
      break;
  }
  c.Fill(Outline(RoundRect(1, 1, 598, 398, 18), 2), {1, 1, 1, 0.5f}, Whole(c));
  return c;
}

// The banker's third-card chart: banker totals 0..7 down the left, the player's third card 0..9 (or
// none) across the top; each cell H (the banker draws) or S (stands). It matches the table's rules.
bool BankerDraws(int banker, int third) {   // third = -1: the player stood
  if (third < 0) return banker <= 5;
  switch (banker) {
    case 0: case 1: case 2: return true;
    case 3: return third != 8;
    case 4: return third >= 2 && third <= 7;
    case 5: return third >= 4 && third <= 7;
    case 6: return third == 6 || third == 7;
    default: return false;
  }
}

Canvas DrawingChart() {
  // The page's labels fall on the chart's top band: "Banker" over the row totals at the left, "Player"
  // above the column heads, so the band is tall and the row heads wide enough to leave them room: the
  // banker label, centred on x = 105 and up to 150 pixels wide in every language, ends clear of the
  // dividing line at left - 4.
  const int W = 830, H = 500;
  Canvas c(W, H);
  c.Fill(RoundRect(0, 0, W, H, 14), Hex(0x14141A, 0.92f), Whole(c));
  const float top = 92, left = 204, cw = (W - left - 10) / 11.0f, ch = (H - top - 10) / 8.0f;
  TextStyle st;
  st.font = Font::SansBold;
  st.size = 24;
  st.color = Hex(0xE8E8E8);
  for (int col = 0; col < 11; ++col) DrawText(c, col < 10 ? std::to_string(col) : "-", left + (col + 0.5f) * cw, top - 18, st);
  for (int row = 0; row < 8; ++row) {
    DrawText(c, std::to_string(row), left - 40, top + (row + 0.5f) * ch, st);
    for (int col = 0; col < 11; ++col) {
      bool hit = BankerDraws(row, col < 10 ? col : -1);
      float x = left + col * cw, y = top + row * ch;
      c.Fill(RoundRect(x + 2, y + 2, cw - 4, ch - 4, 5), hit ? Hex(0x2E9A48) : Hex(0xB8323A), BoxRect(x, y, cw, ch));
      TextStyle cell = st;
      cell.color = kWhite;
      cell.size = 22;
      DrawText(c, hit ? "H" : "S", x + cw / 2, y + ch / 2, cell);
    }
  }
  c.Fill(Segment(left - 80, top - 4, W - 8, top - 4, 1.2f), {1, 1, 1, 0.4f}, Whole(c));
  c.Fill(Segment(left - 4, top - 36, left - 4, H - 8, 1.2f), {1, 1, 1, 0.4f}, Whole(c));
  return c;
}

// ---- thumbnails (400 x 400) ----

Canvas FeltThumbnail(int theme) {
  Canvas c(400, 400);
  Canvas felt = DrawFelt(theme, 400, 400, false);
  c.Fill(RoundRect(4, 4, 392, 392, 40), [&](float x, float y) { return felt.Get(static_cast<int>(x), static_cast<int>(y)); }, Whole(c));
  const RGBA tints[3] = {Hex(0xFF2020, 0.8f), Hex(0xFFFFFF, 0.8f), Hex(0xE8C500, 0.8f)};
  for (int i = 0; i < 3; ++i) c.Fill(Ring(100 + i * 100.0f, 280, 40, 3), tints[i], Whole(c));
  Card(c, 0, 0, 170, 140, -8, 0.45f);
  Card(c, 12, 1, 230, 140, 8, 0.45f);
  c.Fill(Outline(RoundRect(4, 4, 392, 392, 40), 4), Hex(0xF2D47A), Whole(c));
  return c;
}

// The fan of three cards keeps inside the picture: the turned outer cards reach 135 of their 0.88-scaled
// 200 x 280 pixels out from their middles, short of the edges.
Canvas DeckThumbnail(int design) {
  Canvas c(400, 400);
  constexpr float kScale = 0.88f;
  c.DrawTurned(DrawCardBack(design), 130, 210, kScale, -16);
  c.DrawTurned(DrawCard(design, 12, 1), 200, 195, kScale, 0);
  c.DrawTurned(DrawCard(design, 0, 0), 270, 210, kScale, 16);
  return c;
}

Canvas ChipThumbnail(int set) {
  Canvas c(400, 400);
  const int denoms[] = {5, 10, 100, 1000, 50, 500};
  for (int i = 0; i < 6; ++i) {
    float a = i * PI / 3 - PI / 2;
    c.DrawTurned(DrawChip(set, denoms[i], 150), 200 + std::cos(a) * 105, 200 + std::sin(a) * 105, 1, 0);
  }
  c.DrawTurned(DrawChip(set, 1000000, 190), 200, 200, 1, 0);
  return c;
}

}  // namespace

void AddLobbyJobs() {
  for (int l = 0; l < 7; ++l)
    AddJob("logo " + assetlist::LogoLanguages()[l], [l] {
      SavePicture(Logo(l, false), "logo" + assetlist::LogoLanguages()[l]);
      SavePicture(Logo(l, true), "glow" + assetlist::LogoLanguages()[l]);
    });
  AddJob("sibling icons", [] {
    SavePicture(SiblingIcon(true), "WrenfieldIcon");
    SavePicture(SiblingIcon(false), "TallowinIcon");
  });
  for (int s = 1; s <= 7; ++s) AddJob("how to " + std::to_string(s), [s] { SavePicture(HowToStep(s), "HowToPlay/howToStep" + std::to_string(s)); });
  AddJob("drawing chart", [] { SavePicture(DrawingChart(), "HowToPlay/corvelleDrawing"); });
  AddJob("felt thumbnails", [] {
    const char* names[] = {"Classic", "Azure", "Crimson", "Onyx", "Roseate"};
    for (int t = 0; t < 5; ++t) SavePicture(FeltThumbnail(t), std::string("ThemeThumbnails/theme") + names[t]);
  });
  // Deck thumbnails by card theme 0..12, under the thumbnail names the chooser uses.
  const char* deckNames[] = {"Classic", "Onyx", "LUX", "CMYK", "Vintage", "Wooden", "NOX", "Minimal", "Casino", "Grandeur", "Shadow", "Feral", "Gilded"};
  for (int d = 0; d < 13; ++d)
    AddJob(std::string("deck thumbnail ") + deckNames[d],
           [=] { SavePicture(DeckThumbnail(d), std::string("ThemeThumbnails/theme") + deckNames[d] + "Cards"); });
  const char* chipNames[] = {"Classic", "Onyx", "Legacy", "Wooden", "Night", "Standard"};
  AddJob("chip thumbnails", [=] {
    for (int s = 0; s < 6; ++s) SavePicture(ChipThumbnail(s), std::string("ThemeThumbnails/theme") + chipNames[s] + "Chips");
  });
}

}  // namespace assetgen
