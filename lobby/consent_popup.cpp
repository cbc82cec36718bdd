// The consent popup: the privacy notice of the first start, its policy link and the one YES that records
// the consent and pushes it to the ads service.
#include <array>
#include <string>

#include "engine/core/core.h"
#include "engine/gui/gui.h"
#include "engine/platform/platform.h"
#include "engine/store/store.h"
#include "lobby/main_menu_camera.h"
#include "shell/data_script.h"
#include "shell/gui_helpers.h"
#include "shell/maker_links.h"
#include "shell/shell_keys.h"
#include "shell/language.h"

using engine::GUI::Box;
using engine::GUI::Button;
using engine::GUI::Label;
using engine::Rect;

namespace {

const lang::Eight kConsentMessage = {
    "<b>Gizlilik Politikamızı</b> yakın zamanda güncelledik! Oynamaya devam ederek bu güncellemeyi kabul "
    "etmiş olursunuz.",
    "We updated our <b>Privacy Policy</b> recently! By continuing to play, you agree to this update.",
    "¡Hemos actualizado nuestra <b>Política de Privacidad</b>! Si sigues jugando, aceptas esta actualización.",
    "Atualizamos a nossa <b>Política de Privacidade</b>! Ao continuar a jogar, você concorda com esta "
    "atualização.",
    "Nous avons mis à jour notre <b>Politique de Confidentialité</b> ! En continuant à jouer, vous acceptez "
    "cette mise à jour.",
    "Мы недавно обновили нашу <b>Политику конфиденциальности</b>! Продолжая играть, вы соглашаетесь с этим "
    "обновлением.",
    "我们最近更新了<b>隐私政策</b>！继续游戏即表示您同意本次更新。",
    "<b>個人情報保護方針</b>を更新しました！プレイを続けることで、この更新に同意したものとみなされます。",
};

// The words above the maker's brand on the sender line (Turkish puts its words below the brand).
const lang::Eight kSenderWords = {
    "Gizlilik Politikası", "A message from", "Mensaje de", "Mensagem do", "Message de", "Сообщение от",
    "A message from", "A message from",
};

const lang::Eight kPrivacyCaption = {
    "<b>Gizlilik Politikası</b>",        "<b>PRIVACY\nPOLICY</b>",  "<b>P. de Privacidad</b>",
    "<b>P. de Privacidade</b>",          "<b>P. de Confidentialité</b>",
    "<b>политика\nконфиденциальности</b>", "<b>隐私政策</b>",         "<b>個人情報保護方針</b>",
};

// Where the notice sits in each language: box font and top padding in H, box, icon and sender tops in
// eighths of H, box height in H/240 units. A box font of 0 keeps the size set for every language.
struct NoticeLayout {
  float boxFont, boxPadding, boxTop;
  int boxHeight;
  float iconTop, senderTop;
};
constexpr std::array<NoticeLayout, 8> kLayouts = {{
    {0.023f, 0.13f, 3.3f, 67, 3.65f, 3.85f},
    {0.024f, 0.14f, 3.2f, 73, 3.6f, 3.7f},
    {0.022f, 0.14f, 3.25f, 72, 3.6f, 3.7f},
    {0.022f, 0.14f, 3.1f, 75, 3.5f, 3.6f},
    {0.022f, 0.14f, 3.1f, 75, 3.55f, 3.65f},
    {0.023f, 0.14f, 3.05f, 77, 3.45f, 3.55f},
    {0.0f, 0.14f, 3.2f, 72, 3.6f, 3.7f},
    {0.022f, 0.14f, 3.05f, 77, 3.45f, 3.55f},
}};

int R(float v) { return engine::Mathf::RoundToInt(v); }

constexpr char kBrand[] = "<b>QUENBY</b>GAMES";

// The sender line; the brand is drawn at H/22, or smaller where it would run out of the box (`room` px).
std::string SenderLine(int language, int screenHeight, const engine::GUIStyle& style, float room) {
  const int brandSize = FitFontSize(style, kBrand, room, screenHeight / 22, false);
  const std::string brand = "<size=" + std::to_string(brandSize) + ">" + kBrand + "</size>";
  if (language == lang::Turkish) return brand + "\n" + kSenderWords[lang::Turkish];
  return "<size=" + std::to_string(screenHeight / 55) + ">\n" + lang::Pick(kSenderWords, language) + "</size>\n" +
         brand;
}

}  // namespace

void MainMenuCamera::DrawConsentPopup() {
  const float W = static_cast<float>(screenWidth), H = static_cast<float>(screenHeight);
  const int lang = TextLanguage();
  const NoticeLayout& at = kLayouts[lang];
  const engine::Vector2 centre{W / 2, H / 2};
  const float scale = DataScript::scaleFactor;

  SetGuiAlpha(alpha);
  styleRateBox->fontSize = R(0.028f * H);
  styleRateBox->alignment = engine::TextAnchor::UpperCenter;
  earnChipLabel->fontSize = screenHeight / 55;
  earnChipLabel->alignment = engine::TextAnchor::MiddleLeft;

  engine::GUIUtility::ScaleAroundPivot({scale, scale}, centre);
  if (at.boxFont > 0) styleRateBox->fontSize = R(at.boxFont * H);
  styleRateBox->padding.top = R(at.boxPadding * H);
  // A long message is drawn smaller rather than run under the YES button that overlaps the box's foot.
  const char* message = lang::Pick(kConsentMessage, lang);
  const float textRoom = 0.66f * H - at.boxTop * H / 8;
  while (styleRateBox->fontSize > 6 && styleRateBox->CalcHeight(message, 0.48f * H) > textRoom) --styleRateBox->fontSize;
  Box(Rect(W / 2 - 0.24f * H, at.boxTop * H / 8, 0.48f * H, static_cast<float>(at.boxHeight * screenHeight / 240)),
      message, *styleRateBox);
  Box(Rect(W / 2 - 0.145f * H, at.iconTop * H / 8, 0.05f * H, 0.05f * H), "", *styleDataPrivacy);
  // The sender line stands inside the white box: it takes the box's text colour while drawn.
  const engine::Color labelColour = earnChipLabel->normal.textColor;
  earnChipLabel->normal.textColor = styleRateBox->normal.textColor;
  const float room = 0.3f * H - static_cast<float>(styleRateBox->padding.right);
  Label(Rect(W / 2 - 0.06f * H, at.senderTop * H / 8, 0, 0), SenderLine(lang, screenHeight, *earnChipLabel, room),
        *earnChipLabel);
  earnChipLabel->normal.textColor = labelColour;
  engine::GUIUtility::ScaleAroundPivot({1 / scale, 1 / scale}, centre);

  // The policy link and its caption sit unscaled in the bottom-left corner.
  SetGuiAlpha(alpha * 0.5f);
  Label(Rect(0.085f * H, 0.955f * H, 0, 0), lang::Pick(kPrivacyCaption, lang), *earnChipLabel);
  styleRateBox->fontSize = R(0.035f * H);
  styleRateBox->padding.top = R(0.03f * H);
  earnChipLabel->fontSize = screenHeight / 27;

  SetGuiAlpha(alpha);
  if (Button(Rect(0.02f * H, 0.93f * H, 0.05f * H, 0.05f * H), "", *stylePrivacyButton) && PassesFadeGate(alpha)) {
    Click();
    engine::Platform::OpenURL(PrivacyPolicyUrl(lang));
  }

  // YES needs no fade: a press in the very first frames confirms.
  engine::GUIUtility::ScaleAroundPivot({scale, scale}, centre);
  if (Button(Rect(W / 2 - 0.05f * H, 0.66f * H, 0.1f * H, 0.1f * H), "", *styleYes)) {
    Click();
    alpha = 0;
    gdprOnScreen = false;
    engine::PlayerPrefs::SetInt(shell_keys::GDPRConsent, 1);
    engine::PlayerPrefs::SetInt(shell_keys::GDPRAnswered, 1);
    if (DataScript::instance) DataScript::instance->SetGDPRConsent();
  }
  ResetScale();
}
