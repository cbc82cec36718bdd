// The thirteen card designs: 52 faces and a back each, with corner indices, pip layouts, court panels
// and a per-design palette, plus each folder's manifest.
#include <cmath>

#include "tools/assetgen/asset_list.h"
#include "tools/assetgen/gen.h"

namespace assetgen {
namespace {

constexpr int W = 200, H = 280;
constexpr float kCardPixelsPerUnit = 200;   // a card is 1 x 1.4 world units

// Each value needs a case in BackPattern. Without one the paint there stays empty, and calling it
// throws.
enum class Back { Lattice, Rings, Stripes, Stars, Grain, Dots, Plain, Sunburst };

// Designs() fills this by position up to backLine, so reordering the fields would silently swap
// colours. The fields after it have defaults and are set by name where a design differs.
struct Design {
  RGBA face0, face1;          // face gradient, top to bottom
  RGBA border;                // outer edge line
  // Indexed by suit number, in the same order that Suit uses.
  RGBA inks[4];               // spades, hearts, diamonds, clubs
  Font rankFont;
  RGBA panel, panelLine;      // court card panel
  Back back;
  RGBA back0, back1, backLine;
  float radius = 14;
  bool grain = false;         // wood grain on the face
  bool frame = false;         // an inner frame line on the face
  bool minimal = false;       // no pips on court cards' panel, thin index
};

const RGBA kRed = Hex(0xC8102E), kBlack = Hex(0x1A1A1A);

// The table is built on the first call and shared by reference afterwards. The language makes that
// first call safe to reach from several threads.
const std::vector<Design>& Designs() {
  static const std::vector<Design> d = [] {
    // The index is the design number. AddCardJobs uses the same number for assetlist::CardFolders,
    // so both lists must keep the same order and length.
    std::vector<Design> v(13);
    // 0 Classic: white card, red and black, blue lattice back.
    v[0] = {Hex(0xFFFFFF), Hex(0xF3F3EE), Hex(0xB0B0B0), {kBlack, kRed, kRed, kBlack}, Font::SerifBold,
            Hex(0xEEF2FA), Hex(0x1F3F8F), Back::Lattice, Hex(0x1F3F8F), Hex(0x2F5FBF), Hex(0xFFFFFF)};
    // 1 Onyx: black card, white and red.
    v[1] = {Hex(0x26262A), Hex(0x111114), Hex(0x55555C), {Hex(0xF2F2F2), Hex(0xFF4050), Hex(0xFF4050), Hex(0xF2F2F2)}, Font::SansBold,
            Hex(0x1B1B1F), Hex(0x8A8A90), Back::Rings, Hex(0x101012), Hex(0x2A2A30), Hex(0x9A9AA0)};
    // 2 LUX: cream and gold, deep purple back.
    v[2] = {Hex(0xFFF8E8), Hex(0xF2E4C4), Hex(0xC9A44C), {Hex(0x2B1A4A), Hex(0xA0173C), Hex(0xA0173C), Hex(0x2B1A4A)}, Font::SerifBold,
            Hex(0xF7EBD0), Hex(0xC9A44C), Back::Sunburst, Hex(0x2B1050), Hex(0x4A2580), Hex(0xE2C06A)};
    v[2].frame = true;
    // 3 CMYK: one printing ink per suit.
    v[3] = {Hex(0xFFFFFF), Hex(0xFAFAFA), Hex(0xC8C8C8), {Hex(0x111111), Hex(0xE4007C), Hex(0x00A0E0), Hex(0xE0B000)}, Font::SansBold,
            Hex(0xF4F4F4), Hex(0x111111), Back::Dots, Hex(0xFFFFFF), Hex(0x00A0E0), Hex(0xE4007C)};
    // 4 Vintage: sepia paper, brown and oxblood.
    v[4] = {Hex(0xF3E6C8), Hex(0xE3CFA2), Hex(0x8A6A3A), {Hex(0x3B2A1A), Hex(0x8B2A1E), Hex(0x8B2A1E), Hex(0x3B2A1A)}, Font::SerifBold,
            Hex(0xEAD9B0), Hex(0x6B4A2A), Back::Lattice, Hex(0x6B3A22), Hex(0x8A5030), Hex(0xE9D3A5)};
    v[4].frame = true;
    // 5 Wood: light maple face, dark walnut back.
    v[5] = {Hex(0xE8C89A), Hex(0xD8B27E), Hex(0x7A5230), {Hex(0x2E1C0E), Hex(0x9A2A14), Hex(0x9A2A14), Hex(0x2E1C0E)}, Font::SerifBold,
            Hex(0xF0DAB4), Hex(0x5A3A1E), Back::Grain, Hex(0x5A3518), Hex(0x7A4A24), Hex(0xE8C89A)};
    v[5].grain = true;
    // 6 NOX: night blue with neon inks.
    v[6] = {Hex(0x141A33), Hex(0x0A0E1E), Hex(0x3A4C8C), {Hex(0x66E0FF), Hex(0xFF5CC8), Hex(0xFF5CC8), Hex(0x66E0FF)}, Font::SansBold,
            Hex(0x1A2244), Hex(0x66E0FF), Back::Stars, Hex(0x0A0E1E), Hex(0x1A2450), Hex(0x66E0FF)};
    // 7 Minimal: white, thin lines, grey and coral.
    v[7] = {Hex(0xFFFFFF), Hex(0xFFFFFF), Hex(0xDDDDDD), {Hex(0x404040), Hex(0xF05A50), Hex(0xF05A50), Hex(0x404040)}, Font::Sans,
            Hex(0xFFFFFF), Hex(0xCCCCCC), Back::Plain, Hex(0xEDEDED), Hex(0xEDEDED), Hex(0xB0B0B0)};
    v[7].minimal = true;
    // 8 Casino: bright white, bold red back with a white border.
    v[8] = {Hex(0xFFFFFF), Hex(0xF7F7F7), Hex(0xA0A0A0), {Hex(0x000000), Hex(0xD00018), Hex(0xD00018), Hex(0x000000)}, Font::CondensedBold,
            Hex(0xFFF4E0), Hex(0xD00018), Back::Stripes, Hex(0xB00014), Hex(0xD8303C), Hex(0xFFFFFF)};
    // 9 Grandeur: ivory, double gold frame, burgundy back.
    v[9] = {Hex(0xFFFDF5), Hex(0xF4EEDC), Hex(0xB8963E), {Hex(0x1C1C2C), Hex(0x8E1B2E), Hex(0x8E1B2E), Hex(0x1C1C2C)}, Font::SerifItalic,
            Hex(0xF8F0DA), Hex(0xB8963E), Back::Lattice, Hex(0x5E0F1E), Hex(0x7E1F30), Hex(0xD8B65E)};
    v[9].frame = true;
    // 10 Gloom (folder CardsShadow): dusky violet.
    v[10] = {Hex(0x4A4058), Hex(0x2E2838), Hex(0x6E6080), {Hex(0xE6E0F0), Hex(0xC79BFF), Hex(0xC79BFF), Hex(0xE6E0F0)}, Font::SerifBold,
             Hex(0x3A3246), Hex(0xC79BFF), Back::Rings, Hex(0x2A2234), Hex(0x3E3450), Hex(0xB08AE0)};
    // 11 Feral: moss, bark and berry.
    v[11] = {Hex(0xF1F4E4), Hex(0xDDE6C4), Hex(0x6A8A3A), {Hex(0x2E3B1E), Hex(0xB0302A), Hex(0xC06A18), Hex(0x2E5A2A)}, Font::SerifBold,
             Hex(0xE4EDCC), Hex(0x4A6A2A), Back::Grain, Hex(0x2E4A22), Hex(0x466A30), Hex(0xC8DCA0)};
    // 12 Gilded: gold face, black and deep red.
    v[12] = {Hex(0xF8E08A), Hex(0xD8B040), Hex(0x8A6A10), {Hex(0x181410), Hex(0x8A1010), Hex(0x8A1010), Hex(0x181410)}, Font::SerifBold,
             Hex(0xFBE9A8), Hex(0x6A5010), Back::Sunburst, Hex(0x141210), Hex(0x2A2418), Hex(0xE8C450)};
    v[12].frame = true;
    return v;
  }();
  return d;
}

// Ranks count from 0, the ace, to 12, the king. There is no range check.
std::string RankText(int rank) {
  static const char* t[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  return t[rank];
}

Paint WoodPaint(RGBA light, RGBA dark, uint32_t seed, float scale) {
  return [=](float x, float y) {
    // The noise changes five times faster across than down, so the grain runs along the height of
    // the card.
    float n = Fbm(x * 0.02f * scale, y * 0.004f * scale, seed, 3);
    // The noise shifts the phase of the wave, which bends the otherwise straight lines.
    float ring = 0.5f + 0.5f * std::sin((x * 0.09f * scale + n * 9.0f) * 2.2f);
    // The mix stays between 0.25 and 0.75, so neither colour appears pure.
    return Mix(light, dark, 0.25f + 0.5f * ring * ring);
  };
}

void CardBody(Canvas& c, const Design& d, bool back) {
  // The 1 pixel inset leaves room for the border line, which reaches 0.9 outwards from this edge
  // and would otherwise be clipped.
  Sdf body = RoundRect(1, 1, W - 2, H - 2, d.radius);
  Paint face = d.grain ? WoodPaint(d.face0, d.face1, 7, 1.0f) : Linear(0, 0, d.face0, 0, H, d.face1);
  // A back replaces gradient or grain by a flat colour, which stays visible as the margin around
  // the pattern.
  if (back) face = Solid(d.face0);
  c.Fill(body, face, Whole(c));
  c.Fill(Outline(body, 0.9f), d.border, Whole(c));
}

void Pip(Canvas& c, int suit, float x, float y, float size, RGBA ink, bool down) {
  Sdf s = Suit(suit, x, y, size);
  if (down) s = Rotated(s, x, y, 180);
  // The symbol reaches about half its size from the centre. At size 34 that is 17, and the box
  // reaches 20.4 + 2 = 22.4.
  c.Fill(s, ink, BoxOf(x, y, size * 0.6f));
}

// Pip positions for 1..10 in fractions of the card (x, y); the lower half's pips are drawn upside down.
std::vector<std::pair<float, float>> PipLayout(int count) {
  const float L = 0.31f, M = 0.5f, R = 0.69f;
  const float T = 0.2f, B = 0.8f, C = 0.5f;
  // A count of 1, or any other count without a case, falls through to a single pip in the centre.
  switch (count) {
    case 2: return {{M, T}, {M, B}};
    case 3: return {{M, T}, {M, C}, {M, B}};
    case 4: return {{L, T}, {R, T}, {L, B}, {R, B}};
    case 5: return {{L, T}, {R, T}, {M, C}, {L, B}, {R, B}};
    case 6: return {{L, T}, {R, T}, {L, C}, {R, C}, {L, B}, {R, B}};
    // The seventh pip sits halfway between the top and middle rows, (0.2 + 0.5) / 2 = 0.35, which
    // makes the layout uneven top to bottom.
    case 7: return {{L, T}, {R, T}, {M, 0.35f}, {L, C}, {R, C}, {L, B}, {R, B}};
    case 8: return {{L, T}, {R, T}, {M, 0.35f}, {L, C}, {R, C}, {M, 0.65f}, {L, B}, {R, B}};
    case 9: return {{L, T}, {R, T}, {L, 0.4f}, {R, 0.4f}, {M, C}, {L, 0.6f}, {R, 0.6f}, {L, B}, {R, B}};
    case 10: return {{L, T}, {R, T}, {M, 0.3f}, {L, 0.4f}, {R, 0.4f}, {L, 0.6f}, {R, 0.6f}, {M, 0.7f}, {L, B}, {R, B}};
  }
  return {{M, C}};
}

void CornerIndex(Canvas& c, const Design& d, int rank, int suit) {
  RGBA ink = d.inks[suit];
  // Rank 9 is the text "10", the one index with two characters, so its centre moves 2 pixels
  // inwards.
  float rx = rank == 9 ? 24 : 22;
  TextStyle st;
  st.font = d.rankFont;
  st.size = d.minimal ? 26 : 30;
  st.color = ink;
  // Centred at 24, a text of the full 34 pixels spans 7 to 41 and stays clear of the card's edge.
  st.maxWidth = 34;
  // The second pass mirrors everything through the card's centre, so the card reads the same from
  // both ends. The rank at (22, 28) reappears at (178, 252), turned over.
  for (bool flip : {false, true}) {
    float x = flip ? W - rx : rx, y = flip ? H - 28 : 28;
    st.flip = flip;
    DrawText(c, RankText(rank), x, y, st);
    float sy = flip ? H - 58 : 58;
    Pip(c, suit, x, sy, d.minimal ? 16 : 20, ink, flip);
  }
}

// Expects ranks 10 to 12. Panel, emblem and small pip are drawn first because the large rank
// letter goes on top of them.
void CourtCard(Canvas& c, const Design& d, int rank, int suit) {
  RGBA ink = d.inks[suit];
  // The panel is 116 x 200 pixels, which leaves equal margins of 42 at the sides and 40 above and
  // below.
  float px = 42, py = 40, pw = W - 84, ph = H - 80;
  if (!d.minimal) {
    c.Fill(RoundRect(px, py, pw, ph, 8), Linear(0, py, d.panel, 0, py + ph, Shade(d.panel, 0.94f)), BoxRect(px, py, pw, ph));
    c.Fill(Outline(RoundRect(px, py, pw, ph, 8), 1.2f), d.panelLine, BoxRect(px, py, pw, ph));
    c.Fill(Outline(RoundRect(px + 6, py + 6, pw - 12, ph - 12, 5), 0.6f), WithAlpha(d.panelLine, 0.6f), BoxRect(px, py, pw, ph));
    // A crown for kings, a diadem of dots for queens, a feather stroke for jacks: simple emblems.
    float cx = W / 2.0f, top = py + 34;
    if (rank == 12) {
      c.Fill(Polygon({cx - 24, top + 12, cx - 24, top - 6, cx - 12, top + 4, cx, top - 12, cx + 12, top + 4, cx + 24, top - 6, cx + 24, top + 12}),
             ink, BoxOf(cx, top, 30));
    } else if (rank == 11) {
      c.Fill(Segment(cx - 22, top + 8, cx + 22, top + 8, 2.2f), ink, BoxOf(cx, top, 30));
      // The dots form an arch: the middle one is 6 pixels higher than the outer two, and the ones
      // between are 3 higher.
      for (int i = -2; i <= 2; ++i) c.Fill(Circle(cx + i * 11.0f, top - 2 - (2 - std::abs(i)) * 3.0f, 3.6f), ink, BoxOf(cx, top, 30));
    } else {
      c.Fill(Segment(cx - 18, top + 10, cx + 18, top - 10, 3.0f), ink, BoxOf(cx, top, 30));
      c.Fill(Circle(cx + 18, top - 10, 4.5f), ink, BoxOf(cx, top, 30));
    }
    Pip(c, suit, cx, py + ph - 32, 28, ink, true);
  }
  TextStyle st;
  st.font = d.rankFont;
  // Without a panel the letter has the middle of the card to itself and is drawn larger.
  st.size = d.minimal ? 96 : 84;
  st.color = ink;
  DrawText(c, RankText(rank), W / 2.0f, H / 2.0f + 4, st);
}

// Expects CardBody to have laid down the back already. Each case only chooses a paint, and the
// shared steps after the switch fill it in and add outline and emblem.
void BackPattern(Canvas& c, const Design& d) {
  float m = 12;   // the white (or face-coloured) margin of the back
  Sdf inner = RoundRect(m, m, W - 2 * m, H - 2 * m, d.radius * 0.6f);
  Paint p;
  switch (d.back) {
    case Back::Lattice:
      p = [=](float x, float y) {
        // fmod keeps the sign of its argument, and x - y can reach about -280. Adding 1000, a
        // multiple of 20, keeps it positive without moving the pattern.
        float u = std::fabs(std::fmod(x + y + 1000, 20.0f) - 10), v = std::fabs(std::fmod(x - y + 1000, 20.0f) - 10);
        float line = std::min(u, v);
        // On a line the smaller distance is 0 and gives pure backLine, fading out over 1.6 units.
        // The sum of both distances picks the fill colour and puts a small diamond around each
        // crossing.
        return Mix(d.backLine, (u + v) < 10 ? d.back1 : d.back0, std::min(1.0f, line / 1.6f));
      };
      break;
    case Back::Rings:
      p = [=](float x, float y) {
        float r = std::sqrt((x - W / 2.0f) * (x - W / 2.0f) + (y - H / 2.0f) * (y - H / 2.0f));
        float band = std::fabs(std::fmod(r, 14.0f) - 7);
        // Rings lie 14 pixels apart. The 0.2 keeps a fifth of the background in the line even at
        // its centre. The background itself shifts to back1 at radius 170, close to the corner
        // distance of 172.
        return Mix(d.backLine, Mix(d.back0, d.back1, r / 170), std::min(1.0f, band / 1.3f + 0.2f));
      };
      break;
    case Back::Stripes:
      p = [=](float x, float y) {
        // Half of y is added to x, which slants the stripes. Values run from 0 to 8, and those
        // below 3 make a band 6 pixels wide in every 16.
        float s = std::fabs(std::fmod(x + y * 0.5f + 1000, 16.0f) - 8);
        return s < 3 ? d.back1 : d.back0;
      };
      break;
    case Back::Stars:
      p = [=](float x, float y) {
        float n = Noise(x * 0.35f, y * 0.35f, 99);
        RGBA base = Mix(d.back1, d.back0, y / H);
        // Just the peaks of the noise become stars. The factor 7 stretches the remaining 0.14 to
        // 0.98, so the highest peaks come close to the full line colour.
        return n > 0.86f ? Mix(base, d.backLine, (n - 0.86f) * 7) : base;
      };
      break;
    case Back::Grain: p = WoodPaint(d.back1, d.back0, 31, 1.3f); break;
    case Back::Dots:
      p = [=](float x, float y) {
        int ix = static_cast<int>(std::floor(x / 18)), iy = static_cast<int>(std::floor(y / 18));
        float cx = (ix + 0.5f) * 18, cy = (iy + 0.5f) * 18;
        float r = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
        // The colour depends on the sum of column and row, so dots of one colour run along
        // diagonals.
        RGBA dot = ((ix + iy) % 3 == 0) ? d.back1 : (((ix + iy) % 3 == 1) ? d.backLine : Hex(0xE0B000));
        // Solid up to radius 5.5, then a fade into the background over one pixel.
        return Mix(dot, d.back0, std::min(1.0f, std::max(0.0f, r - 5.5f)));
      };
      break;
    case Back::Plain: p = Solid(d.back0); break;
    case Back::Sunburst:
      p = [=](float x, float y) {
        float a = std::atan2(y - H / 2.0f, x - W / 2.0f);
        // A whole number of rays, 24, makes the pattern meet itself where the angle jumps from pi
        // to -pi.
        float ray = 0.5f + 0.5f * std::cos(a * 24);
        return Mix(d.back0, d.back1, ray);
      };
      break;
  }
  c.Fill(inner, p, Whole(c));
  c.Fill(Outline(inner, 1.4f), d.backLine, Whole(c));
  // A centred emblem: the maker's "C" in a ring.
  float cx = W / 2.0f, cy = H / 2.0f;
  // An almost opaque disc calms the pattern, so the ring and letter drawn after it stay readable.
  c.Fill(Circle(cx, cy, 30), WithAlpha(d.back0, 0.92f), BoxOf(cx, cy, 32));
  c.Fill(Ring(cx, cy, 30, 1.6f), d.backLine, BoxOf(cx, cy, 34));
  TextStyle st;
  st.font = Font::SerifBold;
  st.size = 34;
  st.color = d.backLine;
  DrawText(c, "C", cx, cy, st);
}

}  // namespace

// Indexes are used unchecked: design 0 to 12, rank 0 to 12, suit 0 to 3. The body must come first
// since it covers the card, and everything else is blended over it.
Canvas DrawCard(int design, int rank, int suit) {
  const Design& d = Designs()[design];
  Canvas c(W, H);
  CardBody(c, d, false);
  if (d.frame) c.Fill(Outline(RoundRect(8, 8, W - 16, H - 16, d.radius * 0.6f), 0.8f), d.border, Whole(c));
  CornerIndex(c, d, rank, suit);
  RGBA ink = d.inks[suit];
  if (rank == 0) {
    float size = d.minimal ? 70 : 92;
    Pip(c, suit, W / 2.0f, H / 2.0f, size, ink, false);
    if (!d.minimal) c.Fill(Ring(W / 2.0f, H / 2.0f, 62, 1.0f), WithAlpha(ink, 0.35f), BoxOf(W / 2.0f, H / 2.0f, 66));
  } else if (rank >= 10) {
    CourtCard(c, d, rank, suit);
  } else {
    float size = d.minimal ? 30 : 34;
    // Rank 6 asks for seven pips, and the two at 0.8 are turned over. The limit of 0.55 keeps pips
    // on the middle line at 0.5 upright.
    for (auto [fx, fy] : PipLayout(rank + 1)) Pip(c, suit, fx * W, fy * H, size, ink, fy > 0.55f);
  }
  return c;
}

Canvas DrawCardBack(int design) {
  const Design& d = Designs()[design];
  Canvas c(W, H);
  CardBody(c, d, true);
  BackPattern(c, d);
  return c;
}

void AddCardJobs() {
  // The count must match the entries in Designs(). Each design adds five jobs, one per suit and
  // one for the back, 65 in all.
  for (int design = 0; design < 13; ++design) {
    const std::string folder = assetlist::CardFolders()[design];
    for (int suit = 0; suit < 4; ++suit)
      AddJob(folder + " " + assetlist::CardSuits()[suit], [=] {
        for (int rank = 0; rank < 13; ++rank) SavePicture(DrawCard(design, rank, suit), folder + "/" + assetlist::CardName(rank, suit));
      });
    // The manifest is written together with the back, so it appears once per folder and lists the
    // faces without waiting for the suit jobs.
    AddJob(folder + " back", [=] {
      SavePicture(DrawCardBack(design), folder + "/back");
      nlohmann::json cards = nlohmann::json::array();
      for (int suit = 0; suit < 4; ++suit)
        for (int rank = 0; rank < 13; ++rank)
          cards.push_back({{"name", assetlist::CardName(rank, suit)}, {"tag", assetlist::CardRanks()[rank]}, {"face", suit},
                           {"suit", assetlist::CardSuits()[suit]}});
      // The value of "back" is a picture name inside the folder and has to match the name saved at
      // the top of this job.
      SaveJson(folder + "/manifest", {{"pixelsPerUnit", kCardPixelsPerUnit}, {"back", "back"}, {"cards", cards}});
    });
  }
}

}  // namespace assetgen
