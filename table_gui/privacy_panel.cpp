// The privacy face of the settings card: the policy page, and one consent to data sharing and targeted
// ads shown on two switches. The stored consent reaches the ads service at the next launch.
#include <array>
#include <string>

#include "engine/gui/gui.h"
#include "engine/platform/platform.h"
#include "engine/store/store.h"
#include "table/deck.h"
#include "table/table_keys.h"
#include "table_gui/panels.h"

namespace table_gui {

using engine::GUI::Box;
using engine::GUI::Button;
using engine::GUI::Label;
using engine::Rect;

namespace panel_texts {
// The colour is part of the text as a rich text tag, so the title keeps it without a change of the
// GUI colour.
const lang::Eight kPrivacyTitle = {
    "<color=#fdd017ff>Gizlilik</color>", "<color=#fdd017ff>PRIVACY</color>", "<color=#fdd017ff>Intimidad</color>",
    "<color=#fdd017ff>Privac.</color>",  "<color=#fdd017ff>Intimité</color>", "<color=#fdd017ff>Тайна</color>",
    "<color=#fdd017ff>隐私</color>",     "<color=#fdd017ff>内密</color>",
};
// Longer translations carry their own line breaks, as the notice is passed on as a single string.
const lang::Eight kPrivacyNotice = {
    "Değişiklikler bir dahaki oyuna işlenecek.",
    "Changes will take effect next game.",
    "Los cambios tendrán efecto a\npartir del siguiente juego.",
    "As alterações entram em vigor no próximo jogo.",
    "Les changements prendrons effet\nlors de la prochaine partie.",
    "Изменения вступят в силу со следующей игры.",
    "更改将会在下一次游戏中生效。",
    "変更は次のゲームから適用されます。",
};
const lang::Eight kPrivacyPolicy = {
    "Gizlilik Politikası", "Privacy Policy", "P. de Privacidad", "P. de Privacidade", "P. de Confidentialité",
    "политика\nконфиденциальности", "隐私政策", "個人情報保護方針",
};
}  // namespace panel_texts

namespace {

const lang::Eight kExplanation = {
    "Gizlilik ayarlarınızı\nburadan değiştirebilirsiniz.",
    "You can change your\nprivacy settings here.",
    "Puedes cambiar tu configuración\nde privacidad aquí.",
    "Você pode alterar suas configurações\nde privacidade aqui.",
    "Vous pouvez modifier vos\nparamètres de confidentialité ici.",
    "Вы можете изменить настройки\nконфиденциальности здесь.",
    "您可以在此处\n更改隐私设置。",
    "あなたはここであなたのプライバ\nシー設定を変更することができます。",
};
const lang::Eight kTargetedAds = {
    "Hedefli Reklamlar", "Targeted Ads", "Anuncios Dirigidos", "Anún. Segmentados", "Annonces Ciblées",
    "Таргет. объяв.", "有针对性的广告", "ターゲット広告",
};
const lang::Eight kDataSharing = {
    "Bilgi Paylaşımı", "Data Sharing", "Compartir Datos", "Compart. de Dados", "Partage de Données",
    "Обмен данными", "数据共享", "データ共有",
};

// Tints the two empty check boxes; the ticks are drawn in white afterwards to keep their picture's
// own colours.
const engine::Color kSwitchColor{1, 0.6666667f, 0.039215688f, 1};

int R(float x) { return engine::Mathf::RoundToInt(x); }

}  // namespace

// Sets both flags from one value and stores that value under a single key, so the switches can't
// drift apart. The timer of 3 brings up the notice that the change applies later.
void SetConsent(Deck& d, bool allowed) {
  d.dataSharing = d.targetedAds = allowed;
  engine::PlayerPrefs::SetInt(keys::GDPRConsent, allowed ? 1 : 0);
  d.changeTextTimer = 3;
}

// Each pass draws the face and handles its presses in the same calls, since Button both paints and
// reports a press. The label style is shared with other panels, so size and alignment are set
// before each group of texts.
void DrawPrivacyFace(Deck& d, float c) {
  const float H = static_cast<float>(d.screenHeight);
  const int Hi = d.screenHeight;
  // The local name hides the namespace only for plain uses; before :: the compiler looks for a
  // scope, so lang::Pick still works.
  const int lang = d.language;
  engine::GUIStyle& label = *d.styleEarnLabel;

  DrawChangesNotice(d, lang::Pick(panel_texts::kPrivacyNotice, lang));
  label.alignment = engine::TextAnchor::MiddleCenter;
  Box(Rect(c - 0.275f * H, 0.175f * H, 0.55f * H, 0.65f * H), "", *d.styleInstruction);

  label.fontStyle = engine::FontStyle::Bold;
  label.fontSize = R(0.05f * H);
  // A box of 1 by 1 serves as an anchor point: the alignment decides whether the text spreads
  // around it, runs right from it or ends at it.
  Label(Rect(c, 0.2575f * H, 1, 1), lang::Pick(panel_texts::kPrivacyTitle, lang), label);
  label.fontStyle = engine::FontStyle::Normal;
  label.alignment = engine::TextAnchor::MiddleLeft;
  label.fontSize = R(0.038f * H);

  // The policy page opens through the platform (no shell); the card stays open.
  if (Button(Rect(c - 0.14375f * H, 0.45f * H, 0.07f * H, 0.07f * H), "", *d.stylePrivacy)) {
    // Only the sound is played, and none of the flags that close the card or drawer is touched.
    Deck::PlaySound(d.buttonSound);
    engine::Platform::OpenURL(PrivacyPolicyUrl(lang));
  }

  // Sizes fit the length of each translation. At a height of 1280 they are 36, 35 and 29 by
  // integer division, while Chinese stays at 49.
  switch (lang) {
    case lang::Turkish: case lang::English: label.fontSize = Hi / 35; break;
    case lang::Spanish: case lang::Portuguese: case lang::French: case lang::Russian: label.fontSize = Hi / 36; break;
    case lang::Japanese: label.fontSize = Hi / 43; break;
    default: break;   // Chinese keeps the size above
  }
  label.alignment = engine::TextAnchor::MiddleCenter;
  Label(Rect(c, 0.35625f * H, 1, 1), lang::Pick(kExplanation, lang), label);
  label.alignment = engine::TextAnchor::MiddleLeft;
  // The caption runs right from beside its button; where it would reach the card's wooden frame (drawn in
  // the picture's stretch border) it is set smaller, keeping half that border clear.
  const char* policy = lang::Pick(panel_texts::kPrivacyPolicy, lang);
  const Rect caption(c - 0.05f * H, 0.45f * H, 1, 0.07f * H);
  // Room from the caption's left edge to the middle of the frame's right border. With H = 1000 and
  // a border of 40 it is 325 - 20 = 305 pixels.
  const float room = c + 0.275f * H - static_cast<float>(d.styleInstruction->border.right) / 2 - caption.x;
  const int size = label.fontSize;
  label.fontSize = FitWidth(label, policy, room, size);
  Label(caption, policy, label);
  // Undoes the fitting, so a long policy caption doesn't shrink the two switch labels as well.
  label.fontSize = size;
  // Right alignment makes both labels end at the same line, a little left of the check boxes,
  // whatever their length.
  label.alignment = engine::TextAnchor::MiddleRight;
  Label(Rect(c + 0.03125f * H, 0.66875f * H, 1, 1), lang::Pick(kTargetedAds, lang), label);
  Label(Rect(c + 0.03125f * H, 0.596875f * H, 1, 1), lang::Pick(kDataSharing, lang), label);
  label.alignment = engine::TextAnchor::MiddleCenter;
  label.fontSize = Hi / 35;

  // Closes card and drawer together and lifts the dark backdrop. Clearing privacy also deselects
  // this face. There is nothing to save here, because SetConsent stores each change at the press.
  if (Button(Rect(c - 0.0625f * H, 0.7375f * H, 0.125f * H, 0.125f * H), "", *d.styleWoodYes)) {
    PressFeedback(d);
    d.settingsOn = false;
    d.fadeBlackTarget = 0;
    d.privacy = false;
    d.drawerOn = false;
  }
  label.fontSize = R(0.04f * H);

  // One consent on two switches: either press sets both.
  const Rect sharing(c + 0.075f * H, 0.578125f * H, 0.05f * H, 0.05f * H);
  const Rect targeted(c + 0.075f * H, 0.65f * H, 0.05f * H, 0.05f * H);
  SetGuiColor(kSwitchColor);
  // The new value is the opposite of the pressed switch. Should the flags ever differ, with
  // sharing on and ads off, pressing sharing turns both off and pressing ads turns both on.
  if (Button(sharing, "", *d.styleCheckBox)) {
    PressFeedback(d);
    SetConsent(d, !d.dataSharing);
  }
  if (Button(targeted, "", *d.styleCheckBox)) {
    PressFeedback(d);
    SetConsent(d, !d.targetedAds);
  }
  // The shared label style leaves this face at 0.05 H and middle centre.
  label.fontSize = R(0.05f * H);
  SetGuiColor(engine::Color::white());
  // Comes after the press handling, so a press shows in the same pass. Ticks need both flags; a
  // lone one counts as no consent.
  if (d.dataSharing && d.targetedAds) {
    Box(sharing, "", *d.styleToggleTick1);
    Box(targeted, "", *d.styleToggleTick1);
  }
  SetGuiColor(engine::Color::white());
}

}  // namespace table_gui
