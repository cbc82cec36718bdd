// The table's GUI pass: every layer in its fixed order, with the states that skip layers, and the three
// opening layers (dim layer, bubble padding, edge glow). Installs itself into Deck.
#include "table_gui/table_gui.h"

#include <cmath>

#include "engine/gui/gui.h"
#include "engine/time/time.h"
#include "table/deck.h"
#include "table_gui/table_gui_layers.h"

using engine::GUI::color;

namespace table_gui {

void InstallTableGui() {
  Deck::guiPass = [](Deck& d) { TableGuiPass(d); };
  Deck::exitScreenTick = [](Deck& d, bool open) { ExitScreenTick(d, open); };
  Deck::exitScreenSwipes = [](Deck& d) { ExitScreenSwipes(d); };
}

float Hf(const Deck& d) { return static_cast<float>(d.screenHeight); }
float Wf(const Deck& d) { return static_cast<float>(d.screenWidth); }

// Banners are sized in units of H, so on a tall, narrow screen one can be wider than the screen.
float WidthFitScale(const Deck& d, float width) { return 0.95f * Wf(d) / width; }

float Blink(float base) {
  float p = 0.8f - std::fabs(static_cast<float>(std::fmod(1.6 * engine::Time::time, 1.6)) - 0.8f);
  return base - 1 + 0.2f + p;
}

void DrawDimLayer(Deck& d) {
  color = {0, 0, 0, d.alphaBlack};
  engine::GUI::Box({0, 0, Wf(d), Hf(d)}, "", *d.styleWhite);
  color = engine::Color::white();
}

void DrawEdgeGlow(Deck& d) {
  using engine::GUIUtility::RotateAroundPivot;
  const int W = d.screenWidth, H = d.screenHeight;
  const float t = static_cast<float>(W / 20), w = static_cast<float>(W), h = static_cast<float>(H);
  const engine::GUIStyle& s = *d.styleWhiteGradient;
  color = d.colorWhiteGradient;
  engine::GUI::Box({0, 0, t, h}, "", s);
  RotateAroundPivot(90, {w, 0});
  engine::GUI::Box({w, 0, t, w}, "", s);
  RotateAroundPivot(-90, {w, 0});
  engine::Vector2 right{w, static_cast<float>(H / 2)};
  RotateAroundPivot(180, right);
  engine::GUI::Box({w, 0, t, h}, "", s);
  RotateAroundPivot(-180, right);
  RotateAroundPivot(-90, {0, h});
  engine::GUI::Box({0, h, t, w}, "", s);
  RotateAroundPivot(90, {0, h});
}

void TableGuiPass(Deck& d) {
  DrawDimLayer(d);
  d.styleBubble->padding.bottom = engine::Mathf::RoundToInt(0.03f * Hf(d));   // the bubble's padding for this pass
  d.chipOnView = false;                                                      // the rack sets it again when it shows
  if (d.playerHandTotal == 21) DrawEdgeGlow(d);
  color = engine::Color::white();
  DrawTipOfTheDay(d);
  DrawRulesResetPrompt(d);
  // The exit screen hides the rest; otherwise the drawer, the hand history, and the top bar with the
  // table's overlay unless a panel covers it.
  bool overlay = false;
  if (d.exitScreen) {
    DrawExitScreen(d);
  } else {
    DrawDrawer(d);
    if (d.guiDisabled || d.strategyDamp < 1) DrawHandHistory(d);
    if (!d.guiDisabled && !d.settingsOn) {
      DrawTopBar(d);
      overlay = !d.guiDisabled && !d.settingsOn && !d.bonusOn;
    }
  }
  if (overlay) {
    DrawShoeAndCardsLeft(d);
    DrawWinGlows(d);
    RunChipPhase(d);
    if (!d.betMade && !d.resetting) {
      DrawBettingHints(d);
      DrawDealBlock(d);
      DrawBetAmounts(d);
    }
    if (!d.clear) {
      if (!d.betMade) DrawCircleButtons(d);
      else DrawCardTotals(d);
    }
    DrawOutcomeBanner(d);
    DrawLevelBanner(d);
  }
  if (d.alphaSwipeBar > 0.01f) DrawSwipeBar(d);
  if (d.alphaHelp > 0.02f) DrawHelpBubble(d);
}

}  // namespace table_gui
