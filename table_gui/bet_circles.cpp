// The lower half of the betting overlay: the Deal button with its take-back hints, the amount above every
// spot that holds chips, the five buttons over the bet circles and the ring that grows while the player
// holds the selected circle.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/culture/culture.h"
#include "engine/gui/gui.h"
#include "shell/gui_helpers.h"
#include "table/deck.h"
#include "table/money_text.h"
#include "table_gui/table_gui_layers.h"

namespace table_gui {

using engine::GUI::color;
using engine::GUIUtility::ScaleAroundPivot;

const Eight kHintRetrieve = {
    "Geri almak için\npula tıkla!",
    "<b>Tap</b> on your bet\nto retrieve it!",
    "Pulsa tu apuesta\npara retirarla",
    "Toque na sua aposta\npara recuperá-la!",
    "Tapez votre mise\npour l'annuler!",
    "Чтобы забрать ставку,\nкликните на нее!",
    "点击您的赌注以恢复它！",
    "それを回収するには、自分のベットをタップしてください！",
};
const Eight kHintRetrieveAll = {
    "Hepsini almak\niçin basılı tut!",
    "<b>Tap and hold</b>\nto retrieve all!",
    "Pulsa y sostén\npara retirar todo",
    "Toque e segure para\nrecuperar tudo!",
    "Tapez et maintenez\npour tout annuler",
    "Забрать Все - Кликните\nи Задержите!",
    "点击并按住以恢复所有！",
    "すべてを回収するには、\nタップしてホールドしてください",
};
const Eight kHintSwingRetrieve = {
    "Bahsi geri almak için cihazı ters yönde çek.",
    "<b>Swing</b> the device <b>backwards</b> to retrieve all your bet.",
    "Lleva el dispositivo hacia atrás para retirar tu apuesta.",
    "Incline o dispositivo para trás para recuperar a sua aposta.",
    "Balancez votre appareil vers l'arrière pour annuler votre mise.",
    "Встряхните устройство назад, чтобы забрать свою ставку.",
    "向后旋转装置，以恢复您的赌注。",
    "端末を振ると、ベットを元へ戻すのに戻ります。",
};

engine::Vector3 SpotPoint(const Deck& d, int spot) {
  switch (spot) {
    case Deck::Tie: return d.chipScreenPositionTie;
    case Deck::Banker: return d.chipScreenPositionBanker;
    case Deck::PairPlayer: return d.chipScreenPositionPairPlayer;
    case Deck::PairBanker: return d.chipScreenPositionPairBanker;
    default: return d.chipScreenPositionPlayer;
  }
}

namespace {


// The pointer of the tap and hold hints beside the selected circle; it reaches left of the point on
// every spot but the Banker pair.
void DrawPointer(Deck& d, const engine::GUIStyle& style) {
  if (d.SpotBet(d.selectedBetCircle) < 1) return;
  const float h = Hf(d);
  const engine::Vector3 c = SpotPoint(d, d.selectedBetCircle);
  float x = c.x, width = -0.075f * h;
  if (d.selectedBetCircle == Deck::PairPlayer) x += 0.00625f * h;
  if (d.selectedBetCircle == Deck::PairBanker) width = 0.075f * h;
  engine::GUI::Box({x, h - c.y - 0.12f * h, width, 0.075f * h}, "", style);
}

// Where an amount's text is centred across: right of the Player circle, over Tie and the pairs, left of
// the Banker circle (the boxes' middles).
float AmountCentreX(const Deck& d, int spot) {
  const float h = Hf(d), side = static_cast<float>(d.screenHeight / 10);
  const float x = SpotPoint(d, spot).x;
  return spot == Deck::Player ? x + side / 2 : spot == Deck::Banker ? x - side / 2 : x - 0.05f * h + side / 2;
}

std::string AmountText(const Deck& d, int spot) {
  const std::string sign = money::MoneyUnit(d.language) + (d.language == lang::Turkish ? " " : "");   // the Turkish sign keeps a space
  const std::string unit = "<size=" + std::to_string(d.screenHeight / 45) + ">" + sign + "</size>";
  return unit + engine::Culture::FormatN0(d.SpotBet(spot));
}

// The room of a pair amount: it stays clear of the Deal button.
float PairAmountRoom(const Deck& d) { return 0.8f * static_cast<float>(d.screenHeight / 10); }

// The amounts above the spots that hold chips, and their widths at the amounts' own size (before any
// shrinking), made once a pass: every neighbour's room is shared by these widths.
struct Amounts {
  std::array<std::string, 5> text;
  std::array<float, 5> naturalWidth{};
};

Amounts MeasureAmounts(const Deck& d, const engine::GUIStyle& style) {
  Amounts a;
  for (int spot = 0; spot < 5; ++spot) {
    if (d.SpotBet(spot) == 0) continue;
    a.text[spot] = AmountText(d, spot);
    a.naturalWidth[spot] = style.CalcSize(engine::GUIContent(a.text[spot])).x;
  }
  return a;
}

// The width an amount may take. On the Player, Tie and Banker row each amount is centred on its spot, and
// two neighbours share the distance between their middles less a gap: a neighbour narrower than its half
// leaves the rest to the other, so eight-digit amounts side by side never run into one another and a
// long one beside a short one keeps a readable size.
float AmountRoom(const Deck& d, int spot, const Amounts& amounts) {
  const float side = static_cast<float>(d.screenHeight / 10), gap = 0.06f * side;
  if (spot == Deck::PairPlayer || spot == Deck::PairBanker) return PairAmountRoom(d);
  float room = 1.3f * side;
  for (int other = Deck::Player; other <= Deck::Banker; ++other) {
    if (other == spot || d.SpotBet(other) == 0) continue;
    const float apart = std::fabs(AmountCentreX(d, other) - AmountCentreX(d, spot)) - gap;
    const float otherHalf = amounts.naturalWidth[other] / 2;
    room = std::min(room, 2 * (apart - std::min(otherHalf, apart / 2)));
  }
  return room;
}

// The amounts are bare text around this fraction of their box's height: low in the box, just above the
// printed circle and below the take-back hints; the pair amounts a little higher, beside the hints.
constexpr float kAmountMiddle = 0.9f;
constexpr float kPairAmountMiddle = 0.85f;

// The top of the Player, Tie and Banker amounts' line: its middle less about half a line of their text.
float AmountTextTop(const Deck& d) {
  const float h = Hf(d), side = static_cast<float>(d.screenHeight / 10);
  return h - SpotPoint(d, Deck::Player).y - 0.245f * h + (kAmountMiddle - 0.16f) * side;
}

void DrawTakeBackHint(Deck& d) {
  const int H = d.screenHeight;
  const float h = Hf(d), half = static_cast<float>(d.screenWidth / 2);
  engine::GUIStyle& label = *d.styleEarnLabel;
  const bool tap = d.showRetrieve && d.showBetting && d.roundCount == 0;
  const bool hold = !tap && d.showRetrieveAll && d.cash >= 1 && d.roundCount >= 1 && d.chipOnTable >= 5;
  const bool swing = !tap && !hold && !d.showRetrieveAll && d.showSwingRetrieve && d.cash >= 1 &&
                     d.roundCount >= 1 && d.chipOnTable >= 3;
  // A hint wraps between the pair amounts that are shown beside it, and one that would wrap past its box
  // or down into the amounts' line is set smaller (it is centred in its box, so its room is twice the
  // distance from the box's middle to that line).
  auto hint = [&](const engine::Rect& box, const char* text, int size) {
    const engine::RectOffset padding = label.padding;
    float side = 0;
    if (d.SpotBet(Deck::PairPlayer) != 0)
      side = AmountCentreX(d, Deck::PairPlayer) + PairAmountRoom(d) / 2 - box.x;
    if (d.SpotBet(Deck::PairBanker) != 0)
      side = std::max(side, box.x + box.width - AmountCentreX(d, Deck::PairBanker) + PairAmountRoom(d) / 2);
    label.padding.left = label.padding.right = std::max(padding.left, engine::Mathf::RoundToInt(std::max(0.0f, side)));
    const float middle = box.y + box.height / 2;
    const float room = std::min(box.height, 2 * (AmountTextTop(d) - middle));
    label.fontSize = FitHeight(label, text, box.width, room, size);
    engine::GUI::Label(box, text, label);
    label.padding = padding;
  };
  if (tap || hold) {
    d.dealOffset = 1;
    hint({half - 1.25f * h / 8, 4.15f * h / 8, 2.5f * h / 8, 0.68f * h / 8},
         lang::Pick(tap ? kHintRetrieve : kHintRetrieveAll, d.language), H / 40);
    DrawPointer(d, tap ? *d.bettingStyle : *d.hitStyle);
  } else if (swing) {
    d.dealOffset = 1;
    label.wordWrap = true;
    hint({half - 1.15f * h / 8, 4.1f * h / 8, 1.7f * h / 8, 0.68f * h / 8}, lang::Pick(kHintSwingRetrieve, d.language), H / 42);
    engine::GUI::Box({half + 0.65f * h / 8, 4.15f * h / 8, 0.5f * h / 8, 0.5f * h / 8}, "", *d.styleSwingRetrieve);
  }
}

int DealFontSize(int language, int H) {
  switch (language) {
    case lang::Spanish: return H / 27;
    case lang::French:
    case lang::Russian: return H / 30;
    default: return H / 18;
  }
}

}  // namespace

void DrawDealBlock(Deck& d) {
  const int H = d.screenHeight;
  const float h = Hf(d), half = static_cast<float>(d.screenWidth / 2);
  SetGuiAlpha(d.alphaPitch);
  if (d.TotalBet() == 0) {
    d.pitchPhase = false;
    d.alphaPitch = 0;
    return;
  }
  d.alphaBetsOrBankrupt = 0;
  d.betsOrBankruptPhase = false;
  d.pitchPhase = true;
  SetGuiAlpha(Blink(d.alphaPitch));
  engine::GUIStyle& label = *d.styleEarnLabel;
  label.fontSize = H / 40;
  const bool wrap = label.wordWrap;
  label.wordWrap = true;
  if (!d.betMade) DrawTakeBackHint(d);
  label.wordWrap = wrap;
  SetGuiAlpha(d.alphaPitch);

  switch (d.theme) {   // the felt's colour; another value keeps the colour
    case 0: color = d.colorGreen; break;
    case 1: color = d.colorBlue; break;
    case 2: color = d.colorRed; break;
    case 3: color = d.colorBlack; break;
    case 4: color = d.colorPurple; break;
    default: break;
  }
  label.fontSize = DealFontSize(d.language, H);
  label.padding.left = label.padding.right = 0;
  SetGuiAlpha(d.alphaPitch);
  const engine::Rect deal{half - 0.12f * h, 0.475f * h - 0.1f * h * static_cast<float>(d.dealOffset), 0.24f * h, 0.12f * h};
  if (engine::GUI::Button(deal, "", *d.styleButton) && d.TotalBet() >= 1) d.CommitRound();
  color = {1, 1, 1, d.alphaPitch};
  engine::GUI::Label(deal, d.pitchLabel, label);
  label.fontSize = H / 35;
}

void DrawBetAmounts(Deck& d) {
  const int H = d.screenHeight;
  const float h = Hf(d), side = static_cast<float>(H / 10);
  engine::GUIStyle& style = *d.styleBet;
  style.alignment = engine::TextAnchor::MiddleCenter;
  // The amount is bare text low in its box (its padding leaves the box's lower part for the text); its
  // size shrinks where the room asks for it.
  const int fontSize = style.fontSize;
  style.padding.bottom = 0;
  const Amounts amounts = MeasureAmounts(d, style);
  for (int spot = 0; spot < 5; ++spot) {
    const int amount = d.SpotBet(spot);
    if (amount == 0) continue;
    const engine::Vector3 c = SpotPoint(d, spot);
    const float top = h - c.y - (spot <= Deck::Banker ? 0.245f : 0.23f) * h;
    const float left = spot == Deck::Player ? c.x : spot == Deck::Banker ? c.x - side : c.x - 0.05f * h;
    const std::string& text = amounts.text[spot];
    const float middle = spot <= Deck::Banker ? kAmountMiddle : kPairAmountMiddle;
    style.padding.top = engine::Mathf::RoundToInt((2 * middle - 1) * side);
    style.fontSize = FitWidth(style, text, AmountRoom(d, spot, amounts), fontSize);
    if (spot == d.selectedBetCircle)
      ScaleAroundPivot({d.betScale, d.betScale}, {left + side / 2, top + side / 2});
    engine::GUI::Box({left, top, side, side}, text, style);
    d.ResetScale();
  }
  style.fontSize = fontSize;
  SetGuiAlpha(1);
}

void DrawCircleButtons(Deck& d) {
  const float h = Hf(d), side = static_cast<float>(d.screenHeight / 10);
  SetGuiAlpha(d.alphaCircle);
  for (int spot = 0; spot < 5; ++spot) {
    const engine::Vector3 c = SpotPoint(d, spot);
    if (engine::GUI::Button({c.x - 0.05f * h, h - (c.y + 0.145f * h), side, side}, "", *d.styleRetrieveBet))
      d.PressBetCircle(spot);
  }
  if (d.SpotBet(d.selectedBetCircle) >= 1) {
    const engine::Vector3 c = SpotPoint(d, d.selectedBetCircle);
    const float s = d.holdTime - 0.01f;   // grows from nothing while the finger rests on the circle
    ScaleAroundPivot({s, s}, {c.x, h - c.y - 0.1f * h});
    SetGuiAlpha(s);
    engine::GUI::Box({c.x - 0.05f * h, h - c.y - 0.15f * h, side, side}, "", *d.styleWhiteCircle);
    SetGuiAlpha(1);
    d.ResetScale();
  }
}

}  // namespace table_gui
