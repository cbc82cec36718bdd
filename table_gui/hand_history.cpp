// The hand history: the last thirty rounds as bubbles coloured by the winning side, with the winning
// total, pair dots, the natural mark and the round's net result, and a legend below the grid.
#include <array>
#include <string>

#include "engine/gui/gui.h"
#include "engine/store/store.h"
#include "shell/data_script.h"
#include "shell/stored_settings.h"
#include "table/deck.h"
#include "table/money.h"
#include "table/money_text.h"
#include "table/table_keys.h"
#include "table_gui/panels.h"
#include "table_gui/table_gui.h"

namespace table_gui {

using engine::GUI::Box;
using engine::GUI::Label;
using engine::Rect;

namespace panel_texts {
// The entries follow the language index that lang::Pick uses, here and in the legend table. The
// extern declaration in panels.h gives this const external linkage, so that header must stay
// included.
const lang::Eight kHistoryTitle = {"GEÇMİŞ", "HISTORY", "HISTORIA", "HISTÓRIA", "HISTOIRE", "ИСТОРИЯ", "历史", "歴史"};
}  // namespace panel_texts

namespace {

// Legend labels: player, player pair, banker, banker pair, tie, natural.
const std::array<lang::Eight, 6> kLegend = {{
    {"Oyuncu", "Player", "Jugad.", "Jogad.", "Joueur", "Игрок", "玩家", "プレイヤー"},
    {"Çift (O)", "Pair (P)", "Par (J)", "Par (J)", "Couples (J)", "Пара (И)", "对子 (玩家)", "ペア (プ.)"},
    {"Kasa", "Banker", "Banca", "Banque.", "Banqui.", "Банкир", "庄家", "バンカー"},
    {"Çift (K)", "Pair (B)", "Par (B)", "Par (B)", "Couples (B)", "Пара (Б)", "对子 (庄家)", "ペア (バ.)"},
    {"Eşit", "Tie", "Empat.", "Devolv.", "Égali.", "Ничья", "平局", "引き分け"},
    {"Doğal", "Natural", "Natural", "Natural", "Naturel", "Авто.", "正常的牌", "ナチュラル"},
}};

// Opaque tints for the grid and the legend alike. The player and banker colours also mark pair
// dots, so changing one recolours bubbles, dots and legend together.
const engine::Color kTie{0.654902f, 0.9372549f, 0.24313726f, 1};
const engine::Color kPlayer{0.9764706f, 0.19607843f, 0.18039216f, 1};
const engine::Color kBanker{0.19215687f, 0.5019608f, 0.95686275f, 1};
const engine::Color kRule{1, 0.7294118f, 0.32156864f, 0.6862745f};

int R(float x) { return engine::Mathf::RoundToInt(x); }

}  // namespace

// Runs once per GUI pass and keeps nothing between passes. Each round is read again from the
// store, so a changed record shows at the next draw.
void DrawHandHistory(Deck& d) {
  // At strategyDamp 1 the panel has slid a full screen width to the left, so drawing is skipped
  // unless guiDisabled is set.
  if (!(d.guiDisabled || d.strategyDamp < 1)) return;
  const float H = static_cast<float>(d.screenHeight), W = static_cast<float>(d.screenWidth);
  const int Hi = d.screenHeight;
  // The panel's centre line, on which all positions below rest. With W = 1080 and strategyDamp
  // 0.25 it is 540 - 270 = 270; at 0 the panel is centred.
  const float dx = static_cast<float>(d.screenWidth / 2) - d.strategyDamp * W;
  const std::string& unit = d.moneyUnit;
  // This fade holds for the frame and title. SetGuiColor replaces the alpha too, so the pieces
  // after it are drawn at their own colour's alpha.
  SetGuiAlpha(d.alphaStrategy);

  // Scale, background and title.
  d.ResetScale();
  float scale = DataScript::scaleFactor;
  // The pivot is the middle of the screen, not dx, so the sliding distance is scaled along with
  // the panel.
  engine::GUIUtility::ScaleAroundPivot({scale, scale}, {static_cast<float>(d.screenWidth / 2), 0.55f * H});
  Box(Rect(dx - 0.25f * H, 0.07f * H, 0.5f * H, 0.9f * H), "", *d.styleInstruction);
  d.styleGestureText->fontSize = Hi / 14;
  Box(Rect(dx - 0.25f * H, 0.1f * H, 0.5f * H, 0.7f * H), lang::Pick(panel_texts::kHistoryTitle, d.language),
      *d.styleGestureText);

  // The grid, newest top left; a corrupt record shows as an empty cell.
  engine::GUIStyle& earn = *d.styleEarnLabel;
  for (int r = 0; r < 6; ++r) {
    for (int k = 0; k < 5; ++k) {
      // Row 2, column 3 gives slot 13. The same number selects the hand record and its net result,
      // so the two must be stored under matching indexes.
      int i = 5 * r + k;
      int h = Deck::HistoryHand(i);
      if (h == 0) continue;
      int m = settings::ReadWhole(std::string(keys::CashDif) + std::to_string(i));
      // The record is read by decimal position: s[1] is the winning total, s[2] the winner, s[3]
      // the pairs and s[4] the natural. 18211 means total 8, banker won, player pair, natural. The
      // leading digit is not shown, but it must be non-zero to keep the others in place, even for
      // a total of 0.
      std::string s = std::to_string(h);
      float x = k * 0.09f * H, y = r * 0.105f * H;
      SetGuiColor(s[2] == '0' ? kTie : s[2] == '1' ? kPlayer : kBanker);
      Box(Rect(dx - 0.22f * H + x, 0.2f * H + y, 0.08f * H, 0.08f * H), std::string(1, s[1]), *d.styleHistoryBubble);
      SetGuiColor(engine::Color::white());
      // The natural mark covers the same square as the bubble, so it must come second, and after
      // the return to white so that it isn't tinted.
      if (s[4] == '1') Box(Rect(dx - 0.22f * H + x, 0.2f * H + y, 0.08f * H, 0.08f * H), "", *d.styleHistoryNatural);
      earn.fontSize = R(0.018f * H);
      earn.alignment = engine::TextAnchor::MiddleCenter;
      // The sign goes before the currency unit, so the number is formatted from the magnitude. A
      // net of zero gets no sign.
      std::string net = (m > 0 ? "+" : m < 0 ? "-" : "") + unit + money::FormatNumber(money::Magnitude(m), d.language);
      // The text's middle falls at 0.288 H in the first row, just under the bubble's lower edge at
      // 0.28 H.
      Label(Rect(dx - 0.225f * H + x, 0.248f * H + y, 0.08f * H, 0.08f * H), net, earn);
      const Rect redDot(dx - 0.22f * H + x, 0.2f * H + y, 0.02f * H, 0.02f * H);
      const Rect blueDot(dx - 0.16f * H + x, 0.26f * H + y, 0.02f * H, 0.02f * H);
      // 1 is a player pair (red, top left), 2 a banker pair (blue, bottom right), 3 both; other
      // digits draw no dot.
      if (s[3] == '1' || s[3] == '3') {
        if (s[3] == '3') {
          SetGuiColor(kBanker);
          Box(blueDot, "", *d.styleHistoryBubble);
        }
        SetGuiColor(kPlayer);
        Box(redDot, "", *d.styleHistoryBubble);
      } else if (s[3] == '2') {
        SetGuiColor(kBanker);
        Box(blueDot, "", *d.styleHistoryBubble);
      }
      SetGuiColor(engine::Color::white());
    }
  }

  // Legend marks.
  SetGuiColor(kPlayer);
  Box(Rect(dx - 0.18f * H, 0.855f * H, 0.035f * H, 0.035f * H), "", *d.styleHistoryBubble);
  Box(Rect(dx + 0.08f * H, 0.875f * H, 0.015f * H, 0.015f * H), "", *d.styleHistoryBubble);
  SetGuiColor(kBanker);
  Box(Rect(dx - 0.18f * H, 0.905f * H, 0.035f * H, 0.035f * H), "", *d.styleHistoryBubble);
  Box(Rect(dx + 0.08f * H, 0.905f * H, 0.015f * H, 0.015f * H), "", *d.styleHistoryBubble);
  SetGuiColor(kTie);
  Box(Rect(dx - 0.05f * H, 0.855f * H, 0.035f * H, 0.035f * H), "", *d.styleHistoryBubble);
  SetGuiColor(engine::Color::white());
  Box(Rect(dx - 0.05f * H, 0.905f * H, 0.035f * H, 0.035f * H), "", *d.styleHistoryNatural);

  // The rule line above the legend, at least one pixel thick.
  int keptFont = earn.fontSize;
  engine::TextAnchor keptAlignment = earn.alignment;
  earn.fontSize = R(0.02f * H);
  earn.alignment = engine::TextAnchor::MiddleLeft;
  // At H = 1280 this is 2.56, rounded to 3; at H = 200 it would round to 0 and the line would
  // vanish.
  int t = R(0.002f * H);
  if (t < 1) t = 1;
  SetGuiColor(kRule);
  Box(Rect(dx - 0.2f * H, 0.84f * H, 0.4f * H, static_cast<float>(t)), "", *d.styleWhite);
  SetGuiColor(engine::Color::white());

  // Legend labels.
  if (d.language == lang::Japanese) earn.fontSize = R(0.016f * H);
  // Must keep the order of kLegend, since the loop pairs them by index. Each box starts just right
  // of its mark and is only as big as the mark; the left-aligned text runs on past it.
  const Rect at[6] = {
      Rect(dx - 0.137f * H, 0.855f * H, 0.035f * H, 0.035f * H), Rect(dx + 0.11f * H, 0.875f * H, 0.015f * H, 0.015f * H),
      Rect(dx - 0.137f * H, 0.905f * H, 0.035f * H, 0.035f * H), Rect(dx + 0.11f * H, 0.905f * H, 0.015f * H, 0.015f * H),
      Rect(dx - 0.007f * H, 0.855f * H, 0.035f * H, 0.035f * H), Rect(dx - 0.007f * H, 0.905f * H, 0.035f * H, 0.035f * H),
  };
  for (int i = 0; i < 6; ++i) Label(at[i], lang::Pick(kLegend[i], d.language), earn);

  // The label font as it was before, and the GUI transform back to identity.
  earn.fontSize = keptFont;
  earn.alignment = keptAlignment;
  d.ResetScale();
}

}  // namespace table_gui
