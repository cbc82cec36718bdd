// The top bar (money sign, the spinning "+" and the chips in hand; both buttons open the video bonus
// panel), the shoe button with its sliding cards-left panel, and the green glows on the winning spots.
#include <algorithm>
#include <string>

#include "engine/culture/culture.h"
#include "engine/gui/gui.h"
#include "engine/store/store.h"
#include "shell/gui_helpers.h"
#include "shell/stored_settings.h"
#include "table/deck.h"
#include "table/table_keys.h"
#include "table_gui/table_gui_layers.h"

namespace table_gui {

using engine::GUI::color;
using engine::GUIUtility::RotateAroundPivot;
using engine::GUIUtility::ScaleAroundPivot;
using engine::Mathf::RoundToInt;

const Eight kDecksWord = {">Deste</size>",     ">Deck(s)</size>", ">Baraja(s)</size>", ">Baralho(s)</size>",
                          ">Paquet(s)</size>", ">Колод</size>",   ">板面计数</size>",   ">デッキ数</size>"};

namespace {

// Both top-bar buttons open the drawer on its video bonus panel, unless the drawer is open already.
void OpenBonusPanel(Deck& d) {
  if (d.drawerOn || d.bonusOn) return;
  Deck::PlaySound(d.buttonSound);
  d.drawerOn = d.bonusOn = true;
  d.CheckInternetAvailability();
  d.buttonPressed = true;
  d.fadeBlackTarget = 0.1f;
}

int CutCount(const Deck& d) { return d.deckCount * d.penetrationPercentage * 52 / 100; }

}  // namespace

void FitMoneySign(Deck& d) {
  const int H = d.screenHeight;
  engine::GUIStyle& sign = *d.styleTop;
  sign.padding.top = H / 40 + H / 200;   // the "+" and a little air
  sign.fontSize = FitLineHeight(sign, 1.2f * Hf(d) / 19 - static_cast<float>(sign.padding.top), H / 20);
}

bool CashButton(Deck& d, const engine::Rect& board) {
  // The size the digit count gives suits amounts up to nine digits; a ten-digit balance would run past
  // both ends of the board, so it is written at the largest size that fits.
  engine::GUIStyle& label = *d.styleTopLabel;
  const std::string text = engine::Culture::FormatN0(d.viewCash);
  label.fontSize = FitWidth(label, text, board.width, d.moneySize);
  const bool pressed = engine::GUI::Button(board, text, label);
  label.fontSize = d.moneySize;
  return pressed;
}

void DrawTopBar(Deck& d) {
  const int W = d.screenWidth, H = d.screenHeight;
  const float h = Hf(d);
  const int w = d.viewCash > 10000000 ? 2 : 0;   // the bar widens for eight-digit amounts
  SetGuiAlpha(d.alphaTop);
  d.ResetScale();
  ScaleAroundPivot({d.topScale, d.topScale}, {0.5f * Wf(d), 0.01f * h});

  // Money sign: W/2 and H/20 whole-number, the offset a float.
  FitMoneySign(d);
  engine::Rect sign{static_cast<float>(W / 2) + (static_cast<float>(w) + 21.8f) * h / -152.0f, 0.18f * h / 30,
                    static_cast<float>(H / 20), 1.2f * h / 19};
  if (engine::GUI::Button(sign, d.moneyUnit, *d.styleTop)) OpenBonusPanel(d);

  if (d.videoAvailable) color = {0, 1, 0, d.alphaTop};
  // The "+": its left edge in whole pixels (the product and the division truncate towards zero).
  const int c = 19 + w;
  const float x0 = static_cast<float>(W / 2 + (H * c) / -152);
  const float y0 = 0.18f * h / 30;
  const engine::Vector2 plusPivot{x0 + static_cast<float>(H / 80), y0 + static_cast<float>(H / 80)};
  RotateAroundPivot(d.plusRot, plusPivot);
  engine::GUI::Box({x0, y0, static_cast<float>(H / 40), static_cast<float>(H / 40)}, "", *d.plusStyle);
  RotateAroundPivot(-d.plusRot, plusPivot);

  color = {1, 1, 1, d.alphaTop};
  engine::Rect cashRect{static_cast<float>(W / 2) + (static_cast<float>(w) + 14.8f) * h / -152.0f, 0.3f * h / 30,
                        (static_cast<float>(w) + 16.5f) * h / 76, 1.2f * h / 19};
  if (CashButton(d, cashRect)) OpenBonusPanel(d);
  d.ResetScale();
}

int CardsLeftShown(const Deck& d) {
  if ((d.shufflingSecs > 0 && d.k == 0) || d.shufflingSecs == 0) return RoundToInt(d.cardsLeftView);
  return CutCount(d) - d.k;
}

void DrawShoeAndCardsLeft(Deck& d) {
  const int H = d.screenHeight;
  const float h = Hf(d), w = Wf(d);
  SetGuiAlpha(d.alphaTop);
  // The shoe button is a tap area over the shoe picture at the table's top right. On a portrait screen its
  // square reaches past the right edge, so it ends at the edge: the area a finger can reach is the same,
  // and nothing of the table further left starts answering as the shoe.
  const float shoeLeft = 0.135f * h + 0.5f * w;
  const engine::Rect shoe{shoeLeft, 0.1f * h, std::min(0.25f * h, w - shoeLeft), 0.25f * h};
  if (engine::GUI::Button(shoe, "", *d.styleRetrieveBet)) {
    if (!settings::ReadFlag(keys::LeftCardsShown)) engine::PlayerPrefs::SetInt(keys::LeftCardsShown, 1);
    d.showCardsLeft = false;
    d.buttonPressed = true;
    Deck::PlaySound(d.buttonSound);
    d.cardLeftTimer = d.cardLeftTimer < 0 ? 2 : 0;   // shows the panel for 2 s, or hides a panel on show
  }
  if (d.cardLeftOffset >= 0.9f) return;

  const float off = d.cardLeftOffset * 0.2f * h;
  engine::GUIStyle& top = *d.styleTopLabel;
  top.alignment = engine::TextAnchor::MiddleLeft;
  top.fontSize = H / 32;
  top.padding.left = H / 15;
  if (d.deckLeftTimer > 0 && d.shufflingSecs < -3) {
    engine::GUI::Box({w - 0.13f * h + off, 0.3f * h, 0.2f * h, 0.065f * h}, "", top);
    int decks = RoundToInt(static_cast<float>(CutCount(d) - d.k) / 52);
    engine::GUI::Label({w - 0.14f * h + off, 0.288f * h, 0.2f * h, 0.065f * h},
                       "<size=" + std::to_string(H / 40) + ">" + std::to_string(decks) + "</size>", *d.styleEarnLabel);
    const char* word = lang::Pick(kDecksWord, d.language);
    engine::GUI::Label({w - 0.14f * h + off, 0.308f * h, 0.2f * h, 0.065f * h},
                       "<size=" + std::to_string(H / 80) + word, *d.styleEarnLabel);
    d.styleEarnLabel->fontSize = RoundToInt(0.027f * h);
  } else {
    // The panel reaches past the right edge; a count that would run off the screen once the panel is in
    // (from the box's left edge, padding included, to just inside the edge) is set smaller.
    const std::string count = std::to_string(CardsLeftShown(d));
    top.fontSize = FitWidth(top, count, 0.12f * h, H / 32);
    engine::GUI::Box({w - 0.13f * h + off, 0.3f * h, 0.2f * h, 0.06f * h}, count, top);
  }
  engine::GUI::Box({w - 0.115f * h + off, 0.308f * h, 0.04f * h, 0.04f * h}, "", *d.styleCards);
  top.padding.left = 0;
  top.fontSize = d.moneySize;
  top.alignment = engine::TextAnchor::MiddleCenter;
}

void DrawWinGlows(Deck& d) {
  const float h = Hf(d);
  color = {0, 1, 0, d.alphaCircleWin};
  const engine::Vector3* s = nullptr;
  float a = 0.0738f;
  if (d.playerWon) {
    s = &d.chipScreenPositionPlayer;
    a = 0.0737f;
  } else if (d.playerPushed) {
    s = &d.chipScreenPositionTie;
  } else if (d.playerLost) {
    s = &d.chipScreenPositionBanker;
  }
  if (s) engine::GUI::Box({s->x - a * h, h - (s->y + 0.1647f * h), 0.147f * h, 0.147f * h}, "", *d.styleBetGlow);
  auto pair = [&](const engine::Vector3& q) {
    engine::GUI::Box({q.x - 0.04f * h, h - (q.y + 0.132f * h), 0.08f * h, 0.08f * h}, "", *d.styleBetGlow);
  };
  if (d.playerPair) pair(d.chipScreenPositionPairPlayer);
  if (d.bankerPair) pair(d.chipScreenPositionPairBanker);
  color = engine::Color::white();
}

}  // namespace table_gui
