// What teaches the table and floats over it: the tip of the day, the one-time betting hints on the empty
// table with the handling of a player who has no chips left, the swipe bar and the learning-mode bubble.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/gui/gui.h"
#include "engine/render/render.h"
#include "engine/store/store.h"
#include "shell/data_script.h"
#include "shell/gui_helpers.h"
#include "shell/stored_settings.h"
#include "table/bet_glow.h"
#include "table/deck.h"
#include "table/table_keys.h"
#include "table/table_labels.h"
#include "table_gui/table_gui_layers.h"

namespace table_gui {

using engine::GUI::color;
using engine::GUIUtility::RotateAroundPivot;
using engine::GUIUtility::ScaleAroundPivot;
using engine::Mathf::RoundToInt;

const Eight kHintSelect = {
    "Bahis yapacağın çemberi seç!",
    "<b>Select</b> the <b>bet circle</b> that\nyou want to bet on!",
    "Seleccione un círculo.",
    "Selecione um círculo.",
    "Sélectionnez un cercle!",
    "Выбрать круг!",
    "选择一个圆。",
    "円を選択します。",
};
const Eight kHintTapChips = {
    "Başlamak için pullara tıkla!",
    "<b>Tap on chips</b> to bet!",
    "Pulsa las fichas para apostar.",
    "Toque nas fichas para apostar!",
    "Tapez les jetons pour miser!",
    "Ставка - Кликните Фишки!",
    "点击筹码以下注！",
    "ベットするにはチップをタップします！",
};
const Eight kHintDoubleTap = {
    "Aynı bahis için çift tıkla!",
    "<b>Double-tap</b> to rebet!",
    "Pulsa dos veces\npara re-apostar.",
    "Duplo-toque para\nre-apostar!",
    "Tapez 2 fois\npour remiser!",
    "Изменить\nСтавку-Кликните Дважды!",
    "双击以重新下注！",
    "ダブル-もう一度\nベットするにはタップします！",
};
const Eight kHintBetAll = {
    "Tüm parayı koymak için cihazı ileri\nsalla ya da parmağını paralar\nüstünde hızlıca kaydır!",
    "<b>Swing</b> device forward\n or <b>swipe</b> on the chips\nto bet all!",
    "Lleva el dispositivo hacia adelante\no arrastra tu dedo en las fichas\npara apostarás todas.",
    "Incline o dispositivo para a\nfrente ou passe o dedo nas\nfichas para apostar tudo.",
    "Balancez votre appareil vers\nl'avant ou glissez votre doigt sur\nles jetons pour à parier tout.",
    "Встряхните устройство вперед или\nпроведите пальцем по фишкам\nчтобы поставить на все.",
    "向前旋转装置或在筹码上滑\n动您的手指，以全力以赴",
    "進むには端末を振り、またはチッ\nプの上で指をスワイプすればす\nべてのチップを賭けれます",
};
constexpr float kFeltPrintGap = 0.005f;   // the least room between a hint and the felt's prints, of the screen height

const char kHintShoe[] = "<b>Tap</b> the shoe\nto reveal how\nmany cards are\nstill in play.";

namespace {

// Where a piece printed on the felt lies on the screen, in GUI pixels down from the top: the height at
// `fraction` of its picture from its lower edge (0) to its upper edge (1); `fallback` without a picture.
float FeltPrintY(const Deck& d, const engine::GameObject* piece, float fraction, float fallback) {
  const engine::Camera* camera = engine::Camera::main();
  const auto* picture = piece ? piece->GetComponent<engine::SpriteRenderer>() : nullptr;
  if (!camera || !picture || !picture->enabled || !picture->sprite) return fallback;
  const engine::Vector2 size = picture->sprite->size(), pivot = picture->sprite->pivot;
  const engine::Vector3 at = piece->transform()->TransformPoint({(0.5f - pivot.x) * size.x, (fraction - pivot.y) * size.y, 0});
  return Hf(d) - camera->WorldToScreenPoint(at).y;
}

// Draws a hint in the middle of its box (through the current matrix) where it keeps clear of what is
// printed on the felt around it: below the Player and Banker words and above the card line. Otherwise it
// moves down below the words, and is set smaller where it would then reach the line or its pointer, whose
// top is `pointerTop`.
void HintBetweenFeltPrints(const Deck& d, const engine::Rect& box, const std::string& text, float pointerTop,
                           engine::GUIStyle& label) {
  const TableLabels* labels = TableLabels::labelInstance;
  float wordsBottom = 0, lineMiddle = Hf(d);
  if (labels) {
    wordsBottom = std::max(FeltPrintY(d, labels->playerString, 0, 0), FeltPrintY(d, labels->bankerString, 0, 0));
    lineMiddle = FeltPrintY(d, labels->cardLine, 0.5f, lineMiddle);
  }
  const engine::Matrix4x4 toBox = engine::GUI::matrix.Inverse();
  const float gap = kFeltPrintGap * Hf(d);
  const float top = toBox.MultiplyPoint({0, wordsBottom}).y + gap;
  const float bottom = std::min(pointerTop, toBox.MultiplyPoint({0, lineMiddle}).y - gap);
  const float height = label.CalcHeight(engine::GUIContent(text), box.width);
  const float textTop = box.y + (box.height - height) / 2;
  if (textTop >= top && textTop + height <= bottom) {
    engine::GUI::Label(box, text, label);
  } else if (top + height <= bottom) {
    engine::GUI::Label({box.x, box.y + top - textTop, box.width, box.height}, text, label);
  } else {
    const engine::Rect room{box.x, top, box.width, bottom - top};
    const int size = label.fontSize;
    label.fontSize = FitHeight(label, text, room.width, room.height, size);
    engine::GUI::Label(room, text, label);
    label.fontSize = size;
  }
}

int FirstHintFont(int language, int H) {
  switch (language) {
    case lang::Portuguese:
    case lang::French:
    case lang::Russian:
    case lang::Chinese: return H / 28;
    case lang::Japanese: return H / 35;
    default: return H / 27;
  }
}

// The swipe picture under the bet-all hint: a bar that grows and a hand moving along it, fading in and
// out once every 1.5 s.
void DrawSwipePicture(Deck& d, float blink) {
  const float h = Hf(d), half = static_cast<float>(d.screenWidth / 2);
  const float r = std::fmod(d.roundTime, 1.5f);
  SetGuiAlpha(std::sqrt(std::max(0.0f, 1 - std::fabs(0.75f - r) / 0.75f)));
  engine::GUI::Box({half - 0.23f * h, 7.34f * h / 8, 0.28f * h * r, 0.01f * h}, "", *d.styleWhite);
  engine::GUI::Box({half - 0.23f * h + 0.28f * h * r, 7.25f * h / 8, 0.85f * h / 11, 0.57f * h / 11}, "", *d.styleHand);
  SetGuiAlpha(blink);
}

void DrawOneHint(Deck& d, float blink) {
  const int H = d.screenHeight;
  const float h = Hf(d), half = static_cast<float>(d.screenWidth / 2);
  const float scale = DataScript::scaleFactor;
  const engine::Vector2 pivot{half, 0.55f * h};
  engine::GUIStyle& label = *d.styleEarnLabel;
  const engine::Rect a{half - 2.25f * h / 8, 3.85f * h / 8, 4.5f * h / 8, 0.68f * h / 8};
  const float pointer = 0.6f * h / 8;
  const bool first = d.roundCount == 0 && d.roundTime > 3 && d.cash >= 1;
  const bool quietTeacher = !d.showRebet && !d.showBetting && !d.showSelecting;

  if ((d.showSelecting || d.showBetting) && first) {
    const bool select = d.showSelecting;
    label.fontSize = FirstHintFont(d.language, H);
    ScaleAroundPivot({scale, scale}, pivot);
    const engine::Rect pointerBox{half - 0.3f * h / 8, 4.65f * h / 8, pointer, pointer};
    HintBetweenFeltPrints(d, a, lang::Pick(select ? kHintSelect : kHintTapChips, d.language), pointerBox.y, label);
    engine::GUI::Box(pointerBox, "", select ? *d.hitStyle : *d.bettingStyle);
    d.ResetScale();
    label.fontSize = H / 27;
  } else if (!d.showBetting && d.showRebet && d.cash >= d.lastBet && d.roundCount >= 1 && !d.justReset &&
             d.doubleTapTimer < -2) {
    label.fontSize = d.language == lang::Japanese ? H / 28 : H / 27;
    ScaleAroundPivot({scale, scale}, pivot);
    const engine::Rect pointerBox{half - 0.25f * h / 8, 4.6f * h / 8, pointer, pointer};
    HintBetweenFeltPrints(d, a, lang::Pick(kHintDoubleTap, d.language), pointerBox.y, label);
    engine::GUI::Box(pointerBox, "", *d.hitStyle);
    d.ResetScale();
  } else if (d.showAllIn && quietTeacher && d.cash >= 1 && d.roundCount >= 1) {
    d.showAllInRound = true;
    // The hint sits higher on the Classic, Crimson and Onyx felts.
    const float k = (d.theme == 0 || d.theme == 2 || d.theme == 3) ? 1.0f : 0.0f;
    label.fontSize = H / 35;
    ScaleAroundPivot({scale, scale}, pivot);
    engine::GUI::Label({half - 2.25f * h / 8, static_cast<float>(4 * H / 8) - 0.3f * k * h / 8, 4.5f * h / 8, 0.68f * h / 8},
                       lang::Pick(kHintBetAll, d.language), label);
    DrawSwipePicture(d, blink);
    d.ResetScale();
  } else if (d.showCardsLeft && quietTeacher && !d.showAllIn && d.cash >= 1 && d.roundCount >= 1 && d.language == lang::English) {
    label.fontSize = H / 48;
    engine::GUI::Label({half - 1.7f * h / 8, 1.65f * h / 8, 4.5f * h / 8, 0.68f * h / 8}, kHintShoe, label);
    // The burst over the shoe, turned about its centre; on a tall, narrow screen, where the edge cuts the
    // shoe, it ends at the edge instead of running past it.
    const float left = std::min(half + 1.4f * h / 8, Wf(d) - pointer);
    const engine::Vector2 turn{left + pointer / 2, 1.9f * h / 8};
    RotateAroundPivot(90, turn);
    engine::GUI::Box({left, 1.6f * h / 8, pointer, pointer}, "", *d.hitStyle);
    RotateAroundPivot(-90, turn);
  }
}

}  // namespace

int TipIndex() { return settings::Read(settings::kTipOfTheDay); }

void DrawTipOfTheDay(Deck& d) {
  if (d.TotalBet() != 0 || d.roundCount != 0 || d.roundTime >= 3.5f || d.exitScreen || d.drawerOn) return;
  const float h = Hf(d), half = static_cast<float>(d.screenWidth / 2);
  const float scale = DataScript::scaleFactor;
  ScaleAroundPivot({scale, scale}, {half, static_cast<float>(d.screenHeight / 2)});
  engine::GUIStyle& label = *d.styleEarnLabel;
  label.wordWrap = true;
  label.alignment = engine::TextAnchor::MiddleCenter;
  label.fontStyle = engine::FontStyle::Normal;
  label.fontSize = RoundToInt(0.04f * h * 0.625f);
  SetGuiAlpha(d.alphaTip);
  const int tip = TipIndex();
  const std::string& text = tip < static_cast<int>(d.tips.size()) ? d.tips[tip] : std::string();
  engine::GUI::Label({half - 0.24f * h, 0.36f * h + 0.25f * h * 0.625f, 0.48f * h, 0}, kPointerMark + text, label);
  label.fontSize = d.screenHeight / 15;
  label.wordWrap = false;
  d.ResetScale();
}

void DrawBettingHints(Deck& d) {
  if (d.roundTime <= 0.5f || d.TotalBet() != 0 || d.resetting) return;
  d.betsOrBankruptPhase = true;
  const float blink = Blink(d.alphaBetsOrBankrupt);
  SetGuiAlpha(blink);
  d.styleEarnLabel->fontSize = d.screenHeight / 27;
  DrawOneHint(d, blink);
  d.styleEarnLabel->fontSize = d.screenHeight / 35;
  SetGuiAlpha(d.alphaBetsOrBankrupt);

  if (d.cash == 0) {
    // No chips in hand and none on the table: the restart bonus is credited in this very pass.
    d.bankrupt = true;
    if (!d.bankruptSoundPlayed) {
      if (d.bigScript) d.bigScript->situation = 0;
      if (d.smallScript) d.smallScript->situation = 0;
      d.bankruptSoundPlayed = true;
      d.CheckInternetAvailability();
      d.BonusMenu();
    }
    SetGuiAlpha(1);
  }
}

void DrawSwipeBar(Deck& d) {
  const float h = Hf(d), w = Wf(d);
  color = {1, 1, 1, d.alphaSwipeBar};
  const float top = 0.99f * h;
  if (d.swipeWasActive && d.cash >= 1) {
    if (d.swipeStart.y < 0.2f * h && d.swipeEnd.y < 0.2f * h) {
      const float dx = d.swipeEnd.x - d.swipeStart.x;
      engine::GUI::Box({dx > 0 ? 0 : w, top, 5 * dx, 0.08f * h}, "", *d.styleWhite);
    }
  } else {
    const float dx = d.swipeDifferenceX;
    const bool far = dx > 0.2f * w || dx < -0.2f * w;
    color = (d.cash < 1 || far) ? engine::Color{0, 1, 0, d.alphaSwipeBar} : engine::Color{1, 0, 0, d.alphaSwipeBar};
    engine::GUI::Box({dx > 0 ? 0 : w, top, 5 * dx, 0.02f * h}, "", *d.styleWhite);
  }
}

void DrawHelpBubble(Deck& d) {
  const float h = Hf(d);
  const engine::Rect r = d.helpRect;
  color = {1, 1, 1, d.alphaHelp};
  ScaleAroundPivot({d.alphaHelp, d.alphaHelp}, {r.x + r.width / 2, r.y + r.height / 2});
  const float bob = d.sinusWave * h * 0.005f;
  engine::GUI::Box({r.x, r.y + bob, r.width, r.height}, d.helpString, *d.styleBubble);
  color = {0, 0, 0, d.alphaHelp};
  engine::GUI::Box({r.x + r.width - 0.041f * h, r.y + r.height - r.height / 4.4f - 0.025f * h + bob, 0.025f * h, 0.025f * h},
                   "", *d.styleToggle);
  d.ResetScale();
  color = engine::Color::white();
}

}  // namespace table_gui
