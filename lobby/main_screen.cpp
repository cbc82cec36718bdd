// The main lobby screen: the play chip, its lights, the how-to, awards and theme buttons, the NEW! marks.
#include <cmath>
#include <string>

#include "engine/culture/culture.h"
#include "engine/gui/gui.h"
#include "engine/resources/resources.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "lobby/lobby_keys.h"
#include "lobby/main_menu_camera.h"
#include "shell/data_script.h"
#include "shell/ease.h"
#include "shell/gui_helpers.h"
#include "shell/language.h"
#include "table/table_keys.h"

using engine::GUI::Box;
using engine::GUI::Button;
using engine::GUI::Label;
using engine::Rect;

namespace {

const lang::Eight kNew = {"YENİ", "NEW!", "NUEVO", "NOVO", "NEUF", "НОВЫЙ", "新", "新た"};
// The spin hint of the languages other than English, which writes it on two lines of its own.
const lang::Eight kSpin = {"ÇEVİR!", nullptr, "GIRAR!", "GIRAR!", "TOURNER!", "ПРЯСТЬ!", "纺！", "紡ぐ！"};
// The message of a press on the countdown; {c} is the time left.
const lang::Eight kCountdownMessage = {
    "Bir sonraki <b>çevirme bonusuna</b> {c} kaldı!",
    "{c} left until next <b>spin bonus!</b>",
    "¡Faltan {c} para el próximo <b>bono de giro!</b>",
    "Faltam {c} para o próximo <b>bónus de rotação!</b>",
    "Encore {c} avant le prochain <b>bonus de rotation !</b>",
    "До следующего <b>бонуса за вращение</b>: {c}",
    "距离下一次<b>旋转奖励</b>还有 {c}",
    "次の<b>スピンボーナス</b>まであと {c}",
};

// The six lights around the chip: top-left corners in units of H from (Wc, off); odd lights take the
// first colour.
struct Light {
  float x, y;
  bool first;
};
constexpr Light kLights[6] = {{-0.10125f, 0.2125f, true}, {0.02875f, 0.2125f, false}, {0.09375f, 0.325f, true},
                              {0.02875f, 0.4375f, false}, {-0.10375f, 0.4375f, true}, {-0.165f, 0.325f, false}};

bool SmallNewMark(int language) { return language >= lang::Spanish && language <= lang::Russian; }

// The room between a point drawn scaled about pivotX and the screen's right edge, in unscaled units.
float RoomToTheRight(float x, float pivotX, float scale, float screenWidth) {
  const float onScreen = pivotX + (x - pivotX) * scale;
  return (screenWidth - onScreen) / scale;
}

}  // namespace

bool MainMenuCamera::DrawMainScreen() {
  // The very first launch presses play by itself once its popups are closed, and draws nothing else.
  if (gameStartCount <= 1 && DataScript::justLaunched) {
    PressPlay();
    return true;
  }
  const float wc = static_cast<float>(screenWidth * 4 / 8);
  const float off = static_cast<float>(mainScreenOffset);
  if (spinBonusFactor > 1) DrawEdgeGlow();
  SetGuiColor(engine::Color::white(), alpha);
  if (Button(Rect(H(0.0125f), H(0.925f), H(0.0625f), H(0.0625f)), "", *styleHowToButton) && PassesFadeGate(alpha) && spinBonus == 0)
    OpenHowToPlay();
  DrawTopBanners();
  DrawPlayChip(wc, off);
  DrawChipLights(wc, off);
  DrawChipGlow(wc, off);
  SetGuiColor(engine::Color::white(), alpha);
  if (spinBonusAvailable && spinBonus == 0) DrawSpinHint(wc, off);
  else if (!spinBonusAvailable && gameStartCount > 1) DrawCountdownButton(wc);
  DrawChipCentre(wc, off);
  DrawSunburst(off);
  SetGuiColor(engine::Color::white(), alpha);
  earnChipLabel->alignment = engine::TextAnchor::MiddleCenter;
  const float w = static_cast<float>(screenWidth);
  if (!bonusesCheckedOut) DrawNewMark({w - H(0.1f), H(0.9f)}, Rect(w - H(0.1f), H(0.89f), 0, 0));
  earnChipLabel->alignment = engine::TextAnchor::MiddleLeft;
  DrawAwardsAndThemes(wc, off);
  SetGuiColor(engine::Color::white(), alpha);
  earnChipsOnScreen = true;
  return false;
}

void MainMenuCamera::DrawEdgeGlow() {
  // A warm glow W/8 deep along each edge while a spin bonus counts.
  const float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
  const float depth = static_cast<float>(screenWidth / 8);
  SetGuiColor(glowColor, alpha * (spinBonusFactor - 1));
  Box(Rect(0, 0, depth, h), "", *styleWhiteGradient);
  const struct {
    float angle;
    engine::Vector2 pivot;
    Rect box;
  } edges[] = {{90, {w, 0}, Rect(w, 0, depth, w)}, {180, {w, h / 2}, Rect(w, 0, depth, h)}, {-90, {0, h}, Rect(0, h, depth, w)}};
  for (const auto& e : edges) {
    engine::GUIUtility::RotateAroundPivot(e.angle, e.pivot);
    Box(e.box, "", *styleWhiteGradient);
    engine::GUIUtility::RotateAroundPivot(-e.angle, e.pivot);
  }
}

void MainMenuCamera::DrawPlayChip(float wc, float off) {
  mainMenu = true;
  const engine::Vector2 centre(wc, H(0.3625f) + off);
  engine::GUIUtility::RotateAroundPivot(chipRot, centre);
  // Only a tap presses the chip: a drag that ends over it was a spin.
  if (Button(Rect(wc - H(0.15f), H(0.2125f) + off, H(0.3f), H(0.3f)), "", *stylePlay) && PassesFadeGate(alpha) && spinBonus == 0 &&
      touchIsTap)
    PressPlay();
  engine::GUIUtility::RotateAroundPivot(-chipRot, centre);
  Box(Rect(wc - H(0.15125f), H(0.21125f) + off, H(0.3025f), H(0.3025f)), "", *stylePlayShadow);
  engine::GUIUtility::RotateAroundPivot(chipRot, centre);
  if (flashing > 0.996f) flashing = 0;
}

void MainMenuCamera::DrawChipLights(float wc, float off) {
  // Still turned with the chip. While a spin bonus counts all six flash gold; in the chase only the light
  // whose sixth of the cycle holds `flashing` shows; otherwise all six pulse slowly.
  for (int k = 0; k < 6; ++k) {
    const Light& light = kLights[k];
    const engine::Color own = light.first ? lightColor1 : lightColor2;
    if (spinBonusFactor > 1) {
      SetGuiColor(glowColor, alpha * (spinBonusFactor - 1) * 4);
    } else if (flashCount > 4) {
      const float from = 0.166f * static_cast<float>(k);
      const float to = k == 5 ? 0.996f : 0.166f * static_cast<float>(k + 1);
      if (flashing < from || flashing >= to) continue;
      SetGuiColor(own, (flashing - from) * 14);
    } else {
      SetGuiColor(own, glowAlpha * 1.5f);
    }
    Box(Rect(wc + H(light.x), off + H(light.y), H(0.075f), H(0.075f)), "", *stylePlayGlow);
  }
  engine::GUI::color = engine::Color::white();
  engine::GUIUtility::RotateAroundPivot(-chipRot, {wc, H(0.3625f) + off});
}

void MainMenuCamera::DrawChipGlow(float wc, float off) {
  if (alphaGlow <= 0.1f) return;
  SetGuiColor(glowColor, spinBonusFactor > 1 ? alpha * (spinBonusFactor - 1) * 4 : alphaGlow * alpha);
  const float grow = std::pow(spinBonusFactor, 0.25f);
  engine::GUIUtility::ScaleAroundPivot({grow, grow}, {wc, H(0.3625f) + off});
  const float side = static_cast<float>(screenHeight * 3 / 8);
  Box(Rect(wc - H(0.1875f), H(0.175f) + off, side, side), "", *styleGlow);
  ResetScale();
}

void MainMenuCamera::DrawSpinHint(float wc, float off) {
  const engine::Vector2 pivot(wc, H(0.3625f));
  const float scale = DataScript::scaleFactor;
  engine::GUIUtility::ScaleAroundPivot({scale, scale}, pivot);
  const float blink = (10 - std::fabs(std::fmod(1.5f * rot, 20.0f) - 10)) / 10;
  SetGuiColor(engine::Color::white(), blink);
  const float wave = std::fmod(2.7f * rot, 36.0f);
  const engine::Vector2 handPivot(static_cast<float>(screenWidth) / 2, H(0.3625f) + off);
  engine::GUIUtility::RotateAroundPivot(wave, handPivot);
  Box(Rect(wc + H(0.1125f), H(0.28125f) + off, 0.85f * H(1) / 11, 0.57f * H(1) / 11), "", *styleHand);
  engine::GUIUtility::RotateAroundPivot(-wave, handPivot);
  ResetScale();
  engine::GUIUtility::ScaleAroundPivot({scale, scale}, pivot);
  if (language == lang::English) {
    SetGuiColor(engine::Color(0, 1, 0), blink);
    Label(Rect(wc + H(0.15125f), H(0.2275f) + off, 0, 0), "SPIN", *earnChipLabel);
    SetGuiColor(engine::Color::white(), blink);
    const std::string size = engine::Culture::FloatToString(static_cast<float>(earnChipLabel->fontSize) / 2.2f);
    Label(Rect(wc + H(0.15125f), H(0.25875f) + off, 0, 0), "<size=" + size + ">FOR <b>BONUS!</b></size>", *earnChipLabel);
  } else {
    const bool small = language >= lang::French;   // French, Russian, Chinese, Japanese
    const int size = small ? screenHeight / 35 : screenHeight / 27;
    // On a narrow screen the hint is drawn at the largest size that fits right of the chip.
    const float x = wc + H(0.1375f);
    const char* hint = lang::Pick(kSpin, language);
    earnChipLabel->fontSize =
        FitFontSize(*earnChipLabel, hint, RoomToTheRight(x, wc, scale, static_cast<float>(screenWidth)), size, false);
    Label(Rect(x, H(0.2375f) + off, 0, 0), hint, *earnChipLabel);
    earnChipLabel->fontSize = screenHeight / 27;
  }
  ResetScale();
  SetGuiAlpha(alpha);
}

void MainMenuCamera::DrawCountdownButton(float wc) {
  const float scale = DataScript::scaleFactor;
  engine::GUIUtility::ScaleAroundPivot({scale, scale}, {static_cast<float>(screenWidth) / 2, static_cast<float>(screenHeight * 45 / 240)});
  styleRedButton->padding.top = engine::Mathf::RoundToInt(H(0.038f));
  SetGuiAlpha(std::pow(alpha, 10.0f));
  const float eighth = static_cast<float>(screenHeight / 8);
  // The time left keeps off the button's rim, set smaller where its digits would reach it.
  auto caption = [&](int size) { return "<size=" + std::to_string(size) + ">" + spinBonusCountdown + "</size>"; };
  const int size = LargestFitting(engine::Mathf::RoundToInt(H(0.025f)), eighth - 2 * H(0.008f), [&](int s) {
    return styleRedButton->CalcSize(engine::GUIContent(caption(s))).x - static_cast<float>(styleRedButton->padding.horizontal());
  });
  if (Button(Rect(eighth + wc, H(0.14375f), eighth, H(0.0875f)), caption(size), *styleRedButton)) {
    Click();
    std::string message = lang::Pick(kCountdownMessage, language);
    message.replace(message.find("{c}"), 3, spinBonusCountdown);
    errorText = message;
    errorOnScreenTimer = 3;
  }
  SetGuiAlpha(alpha);
  styleRedButton->padding.top = 0;
  ResetScale();
}

void MainMenuCamera::DrawChipCentre(float wc, float off) {
  const engine::Vector2 centre(wc, H(0.3625f) + off);
  if (spinBonus < 1) {
    SetGuiColor(colorTriangle, alpha);
    const float side = static_cast<float>(screenHeight / 8);
    Box(Rect(wc - H(0.0475f), H(0.3f) + off, side, side), "", *styleTrianglePlay);
    engine::GUI::color = engine::Color::white();
    return;
  }
  // A counting spin bonus: a faint money sign behind the amount, which jumps and turns yellow with each tick.
  const float f = static_cast<float>(earnChipLabel->fontSize);
  const engine::Color tint(1, 1, 1 - 3 * (spinBonusFactor - 1));
  SetGuiColor(tint, alpha / 5);
  earnChipLabel->alignment = engine::TextAnchor::MiddleCenter;
  const std::string big = "<size=" + engine::Culture::FloatToString(f / 0.2f) + ">";
  Label(Rect(centre.x, centre.y, 0, 0), big + "<b>" + moneyUnit + "</b></size>", *earnChipLabel);
  SetGuiColor(tint, alpha);
  const float jump = spinBonusFactor * spinBonusFactor;
  engine::GUIUtility::ScaleAroundPivot({jump, jump}, centre);
  const int64_t amount = static_cast<int64_t>(spinBonus) * currentLevel * contributorFactor * DataScript::gameCount;
  Label(Rect(centre.x, centre.y, 0, 0),
        "<size=" + engine::Culture::FloatToString(f / 0.85f) + ">+" + FormatNumber(static_cast<int>(amount)) + "</size>",
        *earnChipLabel);
  ResetScale();
  RestoreLabelStyle();
  SetGuiColor(engine::Color::white(), alpha);
}

void MainMenuCamera::DrawSunburst(float off) {
  const float w = static_cast<float>(screenWidth);
  SetGuiColor(glowColor, spinBonusFactor > 1 ? 2 * alpha * (spinBonusFactor - 1) : alpha * 0.5f);
  const engine::Vector2 pivot(w - H(0.05f), H(0.95f) + off);
  engine::GUIUtility::RotateAroundPivot(-2 * rot, pivot);
  const float side = static_cast<float>(screenHeight * 2 / 8);
  Box(Rect(w - H(0.175f), H(0.825f) + off, side, side), "", *sunburstStyle);
  engine::GUIUtility::RotateAroundPivot(2 * rot, pivot);
}

void MainMenuCamera::DrawNewMark(engine::Vector2 pivot, Rect at) {
  SetGuiColor(engine::Color(0, 1, 0), alphaNew);
  engine::GUIUtility::RotateAroundPivot(-45, pivot);
  const bool small = SmallNewMark(language);
  if (small) earnChipLabel->fontSize = screenHeight / 35;
  Label(at, lang::Pick(kNew, language), *earnChipLabel);
  if (small) earnChipLabel->fontSize = screenHeight / 27;
  engine::GUIUtility::RotateAroundPivot(45, pivot);
  SetGuiColor(engine::Color::white(), alpha);
}

void MainMenuCamera::DrawAwardsAndThemes(float wc, float off) {
  const bool open = PassesFadeGate(alpha) && spinBonus == 0;
  // Each caption is a zero-size button with its icon's action; having no area it takes no presses.
  if (Button(Rect(wc - H(0.00625f), H(0.73125f) + off, 0, 0), awardLabel, *earnChipLabel) && open) OpenAwards();
  if (Button(Rect(wc - H(0.14375f), H(0.675f) + off, H(0.1125f), H(0.1125f)), "", *styleAwards) && open) OpenAwards();
  SetGuiColor(engine::Color::white(), alpha);
  if (Button(Rect(wc - H(0.00625f), H(0.60625f) + off, 0, 0), shopLabel, *earnChipLabel) && open) OpenThemes();
  if (Button(Rect(wc - H(0.14375f), H(0.55f) + off, H(0.1125f), H(0.1125f)), "", *styleShop) && open) OpenThemes();
  if (!shopCheckedOut) DrawNewMark({wc - H(0.20625f), H(0.59375f) + off}, Rect(wc - H(0.1875f), H(0.59125f) + off, 0, 0));
}

void MainMenuCamera::OpenHowToPlay() {
  ResetNotifications();
  Click();
  useGUILayout = true;
  ChangeStage(kStageHowToPlay);
  howToStepTarget = 0;
  howToStep = 0;
  const StylePtr pages[7] = {howToStep1, howToStep2, howToStep3, howToStep4, howToStep5, howToStep6, howToStep7};
  for (int i = 0; i < 7; ++i)
    pages[i]->normal.background = engine::Resources::Load<engine::Texture>("HowToPlay/howToStep" + std::to_string(i + 1));
  styleDrawing->normal.background = engine::Resources::Load<engine::Texture>("HowToPlay/corvelleDrawing");
}

void MainMenuCamera::OpenAwards() {
  ResetNotifications();
  ChangeStage(kStageAwards);
  Click();
}

void MainMenuCamera::OpenThemes() {
  engine::PlayerPrefs::SetInt(lobby_keys::ShopCheckedOut, 1);
  shopCheckedOut = true;
  ResetNotifications();
  Click();
  ChangeStage(kStageThemeHub);
  // Every felt's highlight goes out, and of the decks and chip sets those of Classic and Onyx, the first and
  // last of their carousels.
  alphaTheme.fill(0);
  alphaCard.front() = alphaCard.back() = 0;
  alphaChip.front() = alphaChip.back() = 0;
  DataScript::Analytics::SendEvent(events::MonetizationEvent, lobby_keys::ViewShop, lobby_keys::ShopLabel, 1);
}

void MainMenuCamera::UpdateLightCycle() {
  flashing += engine::Time::deltaTime * (flashCount < 5 ? 0.5f : 2.5f);
  if (flashing > 1) flashing = 0;
}

void MainMenuCamera::UpdateLightBrightness() {
  // The lights pulse together a few times, chase around the chip for a few cycles, and start again.
  if (flashing > 0.5f) {
    if (glowAlpha <= 0.1f) ++flashCount;
    Ease(glowAlpha, 0.85f, flashCount < 5 ? 5.0f : 11.0f);
  } else {
    Ease(glowAlpha, 0, flashCount < 5 ? 5.0f : 11.0f);
  }
  if (flashCount >= 10) flashCount = 0;
}

void MainMenuCamera::UpdateNewPulse() {
  alphaNew = 1.1f - std::fabs(std::fmod(engine::Time::time, 1.8f) - 0.9f);
}
