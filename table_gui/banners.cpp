// What a dealt round shows: the two hand totals with their turning glows, the outcome banner (the
// outcome text when nothing was paid, else the amount paid on a glow) and the level banner near the top.
#include <algorithm>
#include <string>

#include "engine/gui/gui.h"
#include "table/deck.h"
#include "table/money_text.h"
#include "table_gui/table_gui_layers.h"

namespace table_gui {

using engine::GUI::color;
using engine::GUIUtility::RotateAroundPivot;
using engine::GUIUtility::ScaleAroundPivot;

namespace {

// One hand's total: the glow turned about the number's centre, then the number pulsed about it.
void DrawTotal(Deck& d, float glowLeft, float numberLeft, float pivotX, float rot, engine::Color glow, float scale,
               int total) {
  const int H = d.screenHeight;
  const float h = Hf(d);
  const float y0 = static_cast<float>(d.screenWidth / 100) + 2.1f * h / 8;
  const engine::Vector2 pivot{pivotX, y0 + 0.45f * h / 18};
  RotateAroundPivot(rot, pivot);
  if (d.theme == 3) glow.a /= 1.5f;
  color = glow;
  const float glowSide = static_cast<float>(2 * H / 18);
  engine::GUI::Box({glowLeft, y0 - 0.55f * h / 18, glowSide, glowSide}, "", *d.glowSmallStyle);
  color = engine::Color::white();
  RotateAroundPivot(-rot, pivot);
  ScaleAroundPivot({scale, scale}, pivot);
  const float side = static_cast<float>(H / 18);
  engine::GUI::Box({numberLeft, y0, side, side}, std::to_string(total), *d.cartTotalStyle);
  d.ResetScale();
}

}  // namespace

void DrawCardTotals(Deck& d) {
  if (!d.betMade || d.clear || d.cardTotalDisabled || d.j + d.m < 1) return;
  const float h = Hf(d), half = static_cast<float>(d.screenWidth / 2);
  SetGuiAlpha(1);
  DrawTotal(d, half + 0.7f * h / 18, half + 1.2f * h / 18, half + 1.7f * h / 18, d.rotGlowBanker, d.glowBanker,
            d.dealerTotalScale, d.realDealerTotal);
  DrawTotal(d, half - 3.2f * h / 18, half - 2.7f * h / 18, half - 2.2f * h / 18, d.rotGlowPlayer, d.glowPlayer,
            d.playerTotalScale, d.realPlayerTotal);
}

void DrawOutcomeBanner(Deck& d) {
  if (d.prizeScale <= 0.02f || d.showCooldown >= 0 || d.justReset) return;
  const int H = d.screenHeight;
  const float h = Hf(d), half = static_cast<float>(d.screenWidth / 2);
  const engine::Vector2 centre{half, 4.5f * h / 8};
  // The banner breathes; where even its widest breath would not fit across the screen (the outcome text's
  // ribbon on a tall, narrow screen) the whole banner is drawn smaller, so its ends stay on the screen.
  const float width = static_cast<float>((d.prizeInt < 1 ? 4 : 3) * H / 8);
  const float s = (d.prizeScale + 0.02f * d.sinusWave) * std::min(1.0f, WidthFitScale(d, 1.02f * width));
  ScaleAroundPivot({s, s}, centre);
  if (d.prizeInt < 1) {
    SetGuiAlpha(d.prizeScale);
    const engine::Rect r{half - static_cast<float>(2 * H / 8), 4.15f * h / 8, static_cast<float>(4 * H / 8), 0.75f * h / 8};
    if (d.playerPushed && d.bet + d.betBanker >= 1) {   // a tie that returned the main bets
      const char* open = d.themeBlack ? "<color=yellow>" : "<color=white>";
      engine::GUI::Box(r, open + d.label + "</color>", *d.bannerBlue);
    } else {
      const char* open = d.themeBlack ? "<color=red>" : "<color=white>";
      engine::GUI::Box(r, open + d.label + "</color>", *d.bannerRed);
    }
  } else {
    engine::Color glow = d.glowColor;
    glow.a = d.theme == 3 ? d.prizeScale * 0.7f : d.prizeScale;
    color = glow;
    RotateAroundPivot(d.rotGlowBanker * 0.5f, centre);
    const float side = static_cast<float>(3 * H / 8);
    engine::GUI::Box({half - 1.5f * h / 8, static_cast<float>(3 * H / 8), side, side}, "", *d.glowSmallStyle);
    RotateAroundPivot(-d.rotGlowBanker * 0.5f, centre);
    color = {1, 1, 1, d.prizeScale};
    const std::string text = money::SignedAmount(d.prize, d.language);
    engine::GUI::Box({half - 1.5f * h / 8, 3.75f * h / 8, side, 1.5f * h / 8}, text, *d.stylePrize);
  }
  for (const Deck::StylePtr& banner : {d.bannerGreen, d.bannerBlue, d.bannerRed}) banner->fontSize = H / 27;
  d.ResetScale();
}

void DrawLevelBanner(Deck& d) {
  const int H = d.screenHeight;
  const float h = Hf(d), half = static_cast<float>(d.screenWidth / 2);
  const float remembered = color.a;
  SetGuiAlpha(d.alphaLevelUp);
  // The banner grows with its fade, but never past the width that fits across the screen (on a tall,
  // narrow screen its ribbon's ends would run off both edges).
  const float width = static_cast<float>(10 * H / 14) * 0.625f;
  const float grown = std::min(d.alphaLevelUp, WidthFitScale(d, width));
  ScaleAroundPivot({grown, grown}, {half, 1.02f * h / 30 + 1.23f * h / 19});
  if (d.alphaLevelUp > 0.05f) {
    engine::GUIStyle& banner = *d.bannerBlue;
    banner.fontSize = H / 49;
    banner.padding.top = H / 150;
    engine::GUI::Box({half - static_cast<float>(5 * H / 14) * 0.625f, 0.32f * h / 30 + 1.23f * h / 19, width, 1.6f * h / 30},
                     d.levelOnScreenLabel, banner);
    banner.padding.top = H / 160;
    banner.fontSize = H / 27;
  }
  d.ResetScale();
  SetGuiAlpha(remembered);
}

}  // namespace table_gui
