// The drawer: the round button in the top-left corner, the column of six panel buttons it swings open,
// and the video bonus panel inside it (a chip bonus for a rewarded video, or why none can be played).
#include <algorithm>
#include <cmath>
#include <vector>
#include <string>

#include "engine/culture/culture.h"
#include "engine/gui/gui.h"
#include "engine/loop/loop.h"
#include "engine/time/time.h"
#include "shell/data_script.h"
#include "shell/gui_helpers.h"
#include "table/deck.h"
#include "table/money_text.h"
#include "table_gui/panels.h"
#include "table_gui/table_gui.h"

namespace table_gui {

using engine::GUI::Box;
using engine::GUI::Button;
using engine::GUI::Label;
using engine::GUIUtility::RotateAroundPivot;
using engine::GUIUtility::ScaleAroundPivot;
using engine::Rect;

namespace panel_texts {
const lang::Eight kNoConnection = {
    "İnternet bağlantını kontrol et!",   "Check your internet connection!",
    "¡Verifica tu conexión a Internet!", "Verifique a ligação à Internet!",
    "Vérifiez votre connection internet!", "Проверьте свое интернет подключение!",
    "检查您的互联网连接！",                 "インターネット接続を確かめてください。",
};
const lang::Eight kClipNotReady = {
    "Video henüz hazır değil!",        "Your clip is not ready yet!",   "Tu video aún no está listo",
    "O vídeo ainda não está pronto!",  "Vidéo n'est pas encore prêt!",  "Ваше видео еще не готово!",
    "您的视频剪辑还没有准备好！",          "動画の準備がまだできていません。",
};
}  // namespace panel_texts

void SetGuiColor(engine::Color c) { engine::GUI::color = c; }

void PressFeedback(Deck& d) {
  Deck::PlaySound(d.buttonSound);
  d.buttonPressed = true;
}

void PanelReset(Deck& d) {
  d.alphaBetsOrBankrupt = d.alphaPitch = d.alphaChip = d.alphaStrategy = d.alphaStats = 0;
  d.levelOnScreenSecs = -1;
}

namespace {

constexpr float kAmountFont = 0.045f;      // the slanted amount's size, of the screen height
constexpr float kInvitationGap = 0.01f;    // the least room between the invitation and the amount, likewise

// The slanted amount's text: the reward of a video watched outside bankruptcy.
std::string VideoRewardText(const Deck& d, float H) {
  const int64_t amount = static_cast<int64_t>(d.level) * d.installFactor * d.contributorFactor * 500;
  const std::string number = money::FormatNumber(amount, d.language);
  // The sign written before the amount stands with the plus in a size of its own.
  return money::SignAfterAmount(d.language)
      ? "<color=#fdd017ff>+" + money::SignedAmount(number, d.language) + "</color>"
      : "<color=#fdd017ff><size=" + engine::Culture::FloatToString(H * 0.035f) + ">+" + money::MoneyUnit(d.language) +
            "</size>" + number + "</color>";
}

// The highest point on the screen of a one-line text centred on `centre`, drawn through `turned`.
float TopOnScreen(const engine::GUIStyle& style, const std::string& text, engine::Vector2 centre,
                  const engine::Matrix4x4& turned) {
  const engine::Vector2 half = style.CalcSize(engine::GUIContent(text)) * 0.5f;
  float top = turned.MultiplyPoint({centre.x - half.x, centre.y - half.y}).y;
  for (engine::Vector2 corner : {engine::Vector2{centre.x + half.x, centre.y - half.y},
                                 engine::Vector2{centre.x - half.x, centre.y + half.y},
                                 engine::Vector2{centre.x + half.x, centre.y + half.y}})
    top = std::min(top, turned.MultiplyPoint(corner).y);
  return top;
}

// The video bonus panel: slides in from the left while bonusLerp falls, scaled about the screen centre.
void DrawVideoBonusPanel(Deck& d) {
  const float H = static_cast<float>(d.screenHeight), W = static_cast<float>(d.screenWidth);
  const int Hi = d.screenHeight;
  const float shift = d.bonusLerp * W;
  const float cx = static_cast<float>(d.screenWidth / 2) - shift;
  const float cy = static_cast<float>(d.screenHeight / 2);
  float scale = DataScript::scaleFactor;
  ScaleAroundPivot({scale, scale}, {static_cast<float>(d.screenWidth / 2), cy});

  // The frame and the invitation.
  static constexpr float kFont[8] = {0.07f, 0.07f, 0.07f, 0.064f, 0.06f, 0.059f, 0.09f, 0.06f};
  float f = kFont[lang::TextLanguage(d.language)];
  d.styleGestureText->fontSize = engine::Mathf::RoundToInt(H * f * 0.625f);
  Box(Rect(cx - 0.25f * H, 0.25f * H, 0.5f * H, 0.5f * H), "", *d.styleInstruction);
  // The invitation keeps above the slanted amount: where its lines would run down into it, it is set smaller.
  const engine::Vector2 pivot{cx - H / 8 * 0.625f, cy - 0.05f * H / 8 * 0.625f};
  const Rect amountBox(pivot.x, 3.82f * H / 8 - 0.05f * H / 8 * 0.625f, 1, 1);
  const std::string amountText = VideoRewardText(d, H);
  engine::GUIStyle amountStyle = *d.styleEarnLabel;
  amountStyle.fontSize = engine::Mathf::RoundToInt(kAmountFont * H);
  amountStyle.fontStyle = engine::FontStyle::Normal;
  const Rect invitation(cx - 0.21875f * H, cy - 0.35f * H * 0.625f, 0.4375f * H, 0.5f * H);
  const engine::Matrix4x4 panel = engine::GUI::matrix;
  RotateAroundPivot(-45, pivot);
  const float amountTopOnScreen = TopOnScreen(amountStyle, amountText, amountBox.center(), engine::GUI::matrix);
  engine::GUI::matrix = panel;
  const float amountTop = panel.Inverse().MultiplyPoint({cx, amountTopOnScreen}).y;
  const float room = amountTop - kInvitationGap * H - invitation.y;
  d.styleGestureText->fontSize = FitHeight(*d.styleGestureText, d.bonusText, invitation.width, room, d.styleGestureText->fontSize);
  Label(invitation, d.bonusText, *d.styleGestureText);
  d.styleGestureText->alignment = engine::TextAnchor::MiddleCenter;
  d.styleGestureText->fontSize = engine::Mathf::RoundToInt(0.04f * H * 0.625f);
  d.styleGestureText->alignment = engine::TextAnchor::UpperCenter;

  // The video button: faded while no video can be shown, yet it still answers.
  bool ready = d.internetAvailable && d.videoAvailable;
  if (!ready) SetGuiAlpha(0.3f);
  float side = 2.3f * H / 8 * 0.625f;
  if (Button(Rect(cx - 0.15f * H * 0.625f, cy - 0.5f * H / 8 * 0.625f, side, side), "", *d.styleSponsor)) {
    bool reachable = engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
    if (reachable && ready) {
      if (DataScript::instance && DataScript::instance->IsRewardedVideoAvailable()) {
        DataScript::instance->ShowRewardedVideo();
      } else {
        d.adNotAvailableTimer = 3;
        d.errorText = lang::Pick(panel_texts::kClipNotReady, d.language);
      }
    } else if (!reachable) {
      d.adNotAvailableTimer = 3;
      d.errorText = lang::Pick(panel_texts::kNoConnection, d.language);
    }
    PressFeedback(d);
    d.CheckInternetAvailability();
  }

  // Sparkles light up one after another as plusColor rises.
  if (d.internetAvailable && d.videoAvailable) {
    float s = H / 8 * 0.625f;
    const float alphas[3] = {d.plusColor, 2 * (d.plusColor - 1), 0.5f * (d.plusColor - 1.5f)};
    const Rect where[3] = {
        Rect(cx - 0.02f * H * 0.625f, cy - 0.34f * H / 8 * 0.625f, s, s),
        Rect(cx - 0.17f * H * 0.625f, cy + 0.15f * H / 8 * 0.625f, s, s),
        Rect(cx + 0.03f * H * 0.625f, cy + 0.2f * H / 8 * 0.625f, s, s),
    };
    for (int i = 0; i < 3; ++i) {
      SetGuiColor({1, 0.9f, 0.4f, alphas[i]});
      Box(where[i], "", *d.sparkStyle);
    }
  }

  // The blinking message, 0.3 to 1 with a period of 0.35 s.
  SetGuiColor(engine::Color::white());
  if (d.adNotAvailableTimer > 0) {
    float p = 0.7f - std::fabs(static_cast<float>(std::fmod(4 * engine::Time::time, 1.4)) - 0.7f);
    SetGuiAlpha(0.3f + p);
    // The message hangs below its line rather than round it: centred on the line, its upper half would
    // lie under the top bar, which is drawn later. It runs across the screen beside the open drawer's
    // column (which ends at 0.085 H), so a long one is set small enough to stay clear of it on the
    // screen, where the panel's scale shrinks it, and as far from the right edge.
    engine::GUIStyle& label = *d.styleEarnLabel;
    const engine::TextAnchor anchor = label.alignment;
    const int font = label.fontSize;
    label.alignment = engine::TextAnchor::UpperCenter;
    label.fontSize = FitWidth(label, d.errorText, (W - 2 * 0.095f * H) / scale, font);
    Label(Rect(-shift, 0.1f * H / 8 + 0.25f * H / 8 * 0.625f, W, 1), d.errorText, label);
    label.alignment = anchor;
    label.fontSize = font;
    SetGuiAlpha(1);
  }

  // The amount on a slant.
  RotateAroundPivot(-45, pivot);
  d.styleEarnLabel->fontSize = amountStyle.fontSize;
  d.styleEarnLabel->fontStyle = engine::FontStyle::Normal;
  Label(amountBox, amountText, *d.styleEarnLabel);
  d.styleEarnLabel->fontSize = Hi / 35;
  RotateAroundPivot(45, pivot);

  // Close.
  float close = 0.1f * H * 0.625f;
  if (Button(Rect(cx + 0.31f * H * 0.625f, cy - 0.44f * H * 0.625f, close, close), "", *d.styleWoodNo)) {
    PressFeedback(d);
    d.bonusOn = d.drawerOn = false;
    d.fadeBlackTarget = 0;
    d.adNotAvailableTimer = 0;
  }
  d.ResetScale();
}

// The column of six buttons, slid in from the left edge by drawerDamp.
void DrawDrawerColumn(Deck& d) {
  const float H = static_cast<float>(d.screenHeight);
  const int Hi = d.screenHeight;
  const float s = d.drawerDamp * 0.1f * H;
  SetGuiColor({0, 0, 0, 0.3f});
  Box(Rect(-0.05f * H - s, 0.032f * H, static_cast<float>((2 * Hi) / 10), 0.777f * H), "", *d.glowSmallStyle);
  SetGuiColor(engine::Color::white());
  Box(Rect(-0.05f * H - s, 0.082f * H, 0.1035f * H, 0.515f * H), "", *d.drawerBackground);

  const float x = 0.01f * H - s, side = 0.075f * H;
  auto button = [&](float top, const Deck::StylePtr& style) { return Button(Rect(x, top, side, side), "", *style); };
  auto dim = [&](bool opening) { d.fadeBlackTarget = opening ? 0.1f : 0; };

  if (button(0.095f * H, d.styleStrategy) && !d.settingsOn && !d.bonusOn) {
    PressFeedback(d);
    d.guiDisabled = !d.guiDisabled;
    dim(d.guiDisabled);
  }
  if (button(0.177f * H, d.styleSettingsButton) && !d.guiDisabled && !d.bonusOn) {
    PressFeedback(d);
    PanelReset(d);
    d.settingsOn = !d.settingsOn;
    dim(d.settingsOn);
  }
  if (button(0.259f * H, d.styleRules) && !d.guiDisabled && !d.bonusOn) {
    PressFeedback(d);
    PanelReset(d);
    d.settingsOn = !d.settingsOn;
    d.rules = true;
    d.privacy = false;
    dim(d.settingsOn);
  }
  if (button(0.341f * H, d.styleEarnChipsWood) && !d.guiDisabled && !d.settingsOn) {
    PressFeedback(d);
    d.bonusOn = !d.bonusOn;
    dim(d.bonusOn);
    d.CheckInternetAvailability();
    PanelReset(d);
  }
  if (button(0.423f * H, d.stylePrivacy) && !d.guiDisabled && !d.settingsOn) {
    PressFeedback(d);
    float levelSecs = d.levelOnScreenSecs;   // the privacy button fades the level banner instead of dropping it
    PanelReset(d);
    d.levelOnScreenSecs = levelSecs;
    d.alphaLevelUp = 0.1f;
    d.settingsOn = true;
    d.rules = false;
    d.privacy = true;
    d.fadeBlackTarget = 0.1f;
  }
  if (button(static_cast<float>((5 * Hi) / 10), d.styleExit) && !d.guiDisabled && !d.bonusOn && !d.settingsOn) {
    PressFeedback(d);
    d.drawerOn = false;
    d.exitScreen = true;
    d.SetBlur(true);
    d.GetGraphReady();
    d.upPressed = 1;
    PanelReset(d);
  }
}

}  // namespace

void DrawDrawer(Deck& d) {
  const float H = static_cast<float>(d.screenHeight);
  const engine::Vector2 pivot{0.04f * H, 0.04f * H};
  const Rect face(0.01f * H, 0.01f * H, 0.06f * H, 0.06f * H);

  // The drawer button (the Menu key acts like a press); its bevel stays upright while the face turns.
  SetGuiAlpha(d.alphaTop);
  float rot = d.drawerButtonRot;
  RotateAroundPivot(rot, pivot);
  if (Button(face, "", *d.styleDrawer) || d.menuKeyPressed) {
    PressFeedback(d);
    d.rules = false;
    if (d.drawerOn) {
      d.drawerOn = d.settingsOn = d.bonusOn = d.guiDisabled = false;
      d.fadeBlackTarget = 0;
    } else {
      d.drawerOn = true;
    }
    d.menuKeyPressed = false;
  }
  RotateAroundPivot(-rot, pivot);
  Box(face, "", *d.styleCircleBevel);

  // The column stands upright when open and lies turned by 90 degrees when closed.
  RotateAroundPivot(90 + rot / 2, pivot);
  if (d.drawerDamp < 0.99f) {
    DrawDrawerColumn(d);
    if (d.bonusLerp < 0.9f) DrawVideoBonusPanel(d);
    if (d.settingsLerp < 0.9f) DrawSettingsCard(d);
  }
  // Whatever the panels left, later layers start from the identity.
  d.ResetScale();
}

}  // namespace table_gui
