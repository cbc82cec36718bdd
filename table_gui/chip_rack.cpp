// The chip phase of the table pass: its entry (glows shown at the start of a betting phase), the all-in
// that a gesture asked for, and the rack of six chip buttons chosen from the chips in hand and the room
// left under the bet cap.
#include <algorithm>

#include "engine/gui/gui.h"
#include "shell/data_script.h"
#include "table/bet_glow.h"
#include "table/deck.h"
#include "table_gui/table_gui_layers.h"

namespace table_gui {

using engine::GUIUtility::ScaleAroundPivot;

namespace {

const std::array<std::array<int, 6>, 7> kSets = {{
    {1, 5, 10, 50, 100, 500},
    {5, 10, 50, 100, 500, 1000},
    {10, 50, 100, 500, 1000, 10000},
    {50, 100, 500, 1000, 10000, 50000},
    {100, 500, 1000, 10000, 50000, 100000},
    {500, 1000, 10000, 50000, 100000, 500000},
    {1000, 10000, 50000, 100000, 500000, 1000000},
}};

// Slot offsets from the row's centre, in units of 0.0575 H.
constexpr float kSlotOffset[6] = {-4.8f, -3.16f, -1.52f, 0.12f, 1.75f, 3.35f};

void ShowGlows(Deck& d) {
  if (d.bigScript) d.bigScript->situation = 1;
  if (d.smallScript) d.smallScript->situation = 1;
}

// The rack button style of a denomination (the chip set's picture).
const engine::GUIStyle& RackStyle(const Deck& d, int v) {
  switch (v) {
    case 1: return *d.style1;
    case 5: return *d.style5;
    case 10: return *d.style10;
    case 50: return *d.style50;
    case 100: return *d.style100;
    case 500: return *d.style500;
    case 1000: return *d.style1000;
    case 10000: return *d.style10000;
    case 50000: return *d.style50000;
    case 100000: return *d.style100000;
    case 500000: return *d.style500000;
    default: return *d.style1000000;
  }
}

void DrawRack(Deck& d) {
  const int W = d.screenWidth, H = d.screenHeight;
  const float h = Hf(d);
  const float s = d.chipScale * DataScript::scaleFactor * 0.95f;
  ScaleAroundPivot({s, s}, {0.5f * Wf(d), 0.9f * h});
  const int64_t room = static_cast<int64_t>(d.betCap) - d.TotalBet();
  if (d.chipOnTable >= 30 || room <= 0) return;   // the limit of chips placed by hand
  const int set = RackSet(d.cash, static_cast<int>(std::min<int64_t>(room, INT32_MAX)));
  const std::array<int, 6>& values = RackDenominations(set);
  const float shift = 0.82f * static_cast<float>(6 - d.viewedChip);
  const float y = 0.98f * h - static_cast<float>(H / 11);
  const float side = 0.08625f * h;
  for (int slot = 0; slot < 6; ++slot) {
    const int v = values[slot];
    if (set == 1 && d.cash < v) break;   // the lowest set shows only what the cash (as now reduced) covers
    const float x = static_cast<float>(5 * W / 10) + (kSlotOffset[slot] + shift) * 0.0575f * h;
    if (engine::GUI::Button({x, y, side, side}, RackButtonText(d, v), RackStyle(d, v))) {
      // The piece starts at the button's centre, as a screen point (y up).
      d.PlaceChip(v, {x + 0.043125f * h, 0.02f * h + static_cast<float>(H / 11) - 0.043125f * h, 0});
    }
  }
}

}  // namespace

int RackSet(int cash, int room) {
  if (cash < 1000) return 1;
  if (cash < 10000) return 2;
  int set = 3;
  if (cash < 50000) return set;
  // Step up while the cash covers the next set's largest chip and either equals it or the room allows it.
  for (int next = 4; next <= 7; ++next) {
    const int largest = kSets[next - 1][5];
    if (cash >= largest && (cash == largest || room >= largest)) set = next;
    else break;
  }
  return set;
}

const std::array<int, 6>& RackDenominations(int set) { return kSets[std::clamp(set, 1, 7) - 1]; }

std::string RackButtonText(const Deck& d, int value) {
  switch (value) {
    case 1: return d.style1Name;
    case 5: return d.style5Name;
    case 10: return d.style10Name;
    case 50: return d.style50Name;
    case 100: return d.style100Name;
    case 500: return d.style500Name;
    case 1000: return d.style1000Name;
    case 10000: return d.style10000Name;
    case 50000: return d.style50000Name;
    case 100000: return d.style100000Name;
    case 500000: return d.style500000Name;
    default: return d.style1000000Name;
  }
}

void RunChipPhase(Deck& d) {
  SetGuiAlpha(d.alphaChip);
  if (d.betMade || d.resetting) {
    d.chipOnView = d.chipPhase = false;
    return;
  }
  if (!d.chipPhase && static_cast<int64_t>(d.cash) + d.TotalBet() > 0) ShowGlows(d);
  d.chipPhase = d.chipOnView = true;
  d.PlaceAllIn();
  DrawRack(d);
  d.ResetScale();
}

}  // namespace table_gui
