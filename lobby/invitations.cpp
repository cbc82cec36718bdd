// The invitations to the maker's other games: a popup each with a text that promises bigger bonuses, the
// app's icon over a turning sunburst, and YES and NO. The icon and YES open the app's store page.
#include <algorithm>
#include <array>
#include <string>

#include "engine/culture/culture.h"
#include "engine/gui/gui.h"
#include "engine/loop/loop.h"
#include "engine/platform/platform.h"
#include "lobby/lobby_keys.h"
#include "lobby/main_menu_camera.h"
#include "shell/asset_script.h"
#include "shell/data_script.h"
#include "shell/gui_helpers.h"
#include "shell/language.h"
#include "table/table_keys.h"

using engine::GUI::Box;
using engine::GUI::Button;
using engine::GUI::Label;
using engine::Rect;

namespace {

// Texts with size marks filled in when drawn: {A} fs/1.5, {B} 1.6 fs, {C} fs/2 (whole), {D} fs/1.3, where fs is
// the box's font size; {T} is the game's title.
constexpr char kMoonKiteTitle[] = "<size={B}>MOON<size={C}> </size><b>KITE</b></size>";
constexpr char kTallowinTitle[] = "<size={B}>TALLO<b>WIN!</b></size>";

// English tells "double" with no other game installed and "multiply" once one is.
constexpr char kWrenfieldEnglishDouble[] =
    "<size={A}>Our <b>new game</b>\n</size>{T}\n<size={D}>is out!</size>\n\nDownload it now to <b>double</b> all "
    "your <b>bonuses!</b>";
constexpr char kWrenfieldEnglishMultiply[] =
    "<size={A}>Our <b>new game</b>\n</size>{T}\n<size={D}>is out!</size>\n\nDownload it now to <b>multiply</b> "
    "all your <b>bonuses!</b>";
constexpr char kTallowinEnglishDouble[] =
    "<size={A}>We also have a\n</size>{T}\n<size={D}>game!</size>\n\nDownload it now to <b>double</b> all your "
    "<b>bonuses!</b>";
constexpr char kTallowinEnglishMultiply[] =
    "<size={A}>We also have a\n</size>{T}\n<size={D}>game!</size>\n\nDownload it now to <b>multiply</b> all "
    "your <b>bonuses!</b>";

const lang::Eight kWrenfieldText = {
    "<size={A}>Yeni oyunumuz\n</size>{T}\n<size={D}>çıktı!</size>\n\nHemen indir, tüm <b>bonuslarını</b> "
    "<b>katla!</b>",
    kWrenfieldEnglishDouble,
    "<size={A}>¡Nuestro <b>nuevo juego</b>\n</size>{T}\n<size={D}>ya está aquí!</size>\n\n¡Descárgalo ya y "
    "<b>multiplica</b> tus <b>bonos!</b>",
    "<size={A}>O nosso <b>novo jogo</b>\n</size>{T}\n<size={D}>já saiu!</size>\n\nBaixe agora e "
    "<b>multiplique</b> os seus <b>bônus!</b>",
    "<size={A}>Notre <b>nouveau jeu</b>\n</size>{T}\n<size={D}>est sorti !</size>\n\nTéléchargez-le pour "
    "<b>multiplier</b> vos <b>bonus !</b>",
    "<size={A}>Наша <b>новая игра</b>\n</size>{T}\n<size={D}>уже вышла!</size>\n\nСкачайте её и "
    "<b>умножьте</b> все <b>бонусы!</b>",
    "<size={A}>我们的<b>新游戏</b>\n</size>{T}\n<size={D}>上线啦！</size>\n\n立即下载，\n让您的<b>奖励翻倍！</b>",
    "<size={A}>新しいゲーム\n</size>{T}\n<size={D}>登場！</size>\n\n今すぐダウンロードして\n<b>ボーナスを倍増！</b>",
};
const lang::Eight kTallowinText = {
    "<size={A}>Ayrıca bir\n</size><size={B}><b>TALLOWİN</b></size>\n<size={D}>oyunumuz var!</size>\n\nHemen "
    "indir, tüm <b>bonuslarını</b> <b>katla!</b>",
    kTallowinEnglishDouble,
    "<size={A}>También tenemos\n</size>{T}\n<size={D}>¡nuestro juego de cartas!</size>\n\n¡Descárgalo ya y "
    "<b>multiplica</b> tus <b>bonos!</b>",
    "<size={A}>Também temos\n</size>{T}\n<size={D}>o nosso jogo de cartas!</size>\n\nBaixe agora e "
    "<b>multiplique</b> os seus <b>bônus!</b>",
    "<size={A}>Découvrez aussi\n</size>{T}\n<size={D}>notre jeu de cartes !</size>\n\nTéléchargez-le pour "
    "<b>multiplier</b> vos <b>bonus !</b>",
    "<size={A}>У нас есть и игра\n</size><size={B}><b>ТАЛЛОУИН!</b></size>\n<size={D}>карточная игра!</size>"
    "\n\nСкачайте её и <b>умножьте</b> все <b>бонусы!</b>",
    "<size={A}>我们还有一款\n</size><size={B}><b>塔洛温！</b></size>\n<size={D}>纸牌游戏！</size>\n\n"
    "立即下载，\n让您的<b>奖励翻倍！</b>",
    "<size={A}>こちらもどうぞ\n</size><size={B}><b>タロウィン！</b></size>\n<size={D}>カードゲーム！</size>\n\n"
    "今すぐダウンロードして\n<b>ボーナスを倍増！</b>",
};

const lang::Eight kYesCaption = {"EVET!", "SURE!", "SÍ", "SIM!", "OUI!", "ДА!", "是", "はい"};
const lang::Eight kNoCaption = {"HAYIR", "NO", "NO", "NÃO", "AUCUN", "НЕТ", "没有", "いいえ"};

void ReplaceAll(std::string& text, const std::string& mark, const std::string& value) {
  for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
    text.replace(at, mark.size(), value);
}

// The text with its title and sizes written in ("." as the decimal mark in every culture).
std::string Fill(std::string text, const char* title, int fs) {
  ReplaceAll(text, "{T}", title);
  ReplaceAll(text, "{A}", engine::Culture::FloatToString(fs / 1.5f));
  ReplaceAll(text, "{B}", engine::Culture::FloatToString(1.6f * fs));
  ReplaceAll(text, "{C}", std::to_string(fs / 2));
  ReplaceAll(text, "{D}", engine::Culture::FloatToString(fs / 1.3f));
  return text;
}

}  // namespace

std::string MainMenuCamera::InvitationText(bool wrenfield) const { return InvitationText(wrenfield, screenHeight / 30); }

std::string MainMenuCamera::InvitationText(bool wrenfield, int fs) const {
  const char* title = wrenfield ? kMoonKiteTitle : kTallowinTitle;
  if (TextLanguage() == lang::English) {
    // A games count above 1 means another app is in: the bonuses multiply rather than double.
    const bool more = DataScript::gameCount >= 2;
    if (wrenfield) return Fill(more ? kWrenfieldEnglishMultiply : kWrenfieldEnglishDouble, title, fs);
    return Fill(more ? kTallowinEnglishMultiply : kTallowinEnglishDouble, title, fs);
  }
  return Fill((wrenfield ? kWrenfieldText : kTallowinText)[TextLanguage()], title, fs);
}

void MainMenuCamera::DrawWrenfieldInvitation() { DrawInvitation(true); }
void MainMenuCamera::DrawTallowinInvitation() { DrawInvitation(false); }

void MainMenuCamera::DrawInvitation(bool wrenfield) {
  const float W = static_cast<float>(screenWidth), H = static_cast<float>(screenHeight);
  const int Hi = screenHeight;
  const float half = static_cast<float>(screenWidth * 4 / 8);
  float& popupAlpha = wrenfield ? alphaWrenfieldScreen : alphaTallowinScreen;
  const float fade = popupAlpha;

  const Rect icon = wrenfield ? Rect(half - H / 8, 2.05f * H / 8, static_cast<float>(Hi * 2 / 8), static_cast<float>(Hi * 2 / 8))
                              : Rect(half - 1.05f * H / 8, 2.15f * H / 8, 2.1f * H / 8, 2.1f * H / 8);
  SetGuiAlpha(fade);
  DrawInvitationBox(wrenfield, icon);

  // The sunburst turns behind the icon in the gold of the glows.
  engine::GUI::color = glowColor;
  if (wrenfield) {
    const engine::Vector2 pivot{half, static_cast<float>(Hi * 3 / 8)};
    SetGuiAlpha(0.5f * fade);
    engine::GUIUtility::RotateAroundPivot(-2 * rot, pivot);
    Box(Rect(W / 2 - 0.2f * H, Hi * 3 / 8 - 0.2f * H, 0.4f * H, 0.4f * H), "", *sunburstStyle);
    engine::GUIUtility::RotateAroundPivot(2 * rot, pivot);
  } else {
    const engine::Vector2 pivot{half, 0.15f * H + Hi * 2 / 8};
    SetGuiAlpha(fade);
    engine::GUIUtility::RotateAroundPivot(-2 * rot, pivot);
    Box(Rect(W / 2 - 0.2f * H, Hi * 2 / 8 - 0.05f * H, 0.4f * H, 0.4f * H), "", *sunburstStyle);
    engine::GUIUtility::RotateAroundPivot(2 * rot, pivot);
  }

  engine::GUI::color = DataScript::SetAlpha(engine::Color::white(), fade);
  if (Button(icon, "", wrenfield ? *wrenfieldIcon : *tallowinIcon)) {
    Click();
    OpenInvitedStorePage(wrenfield);
  }
  if (Button(Rect(half - 0.12f * H, 6.45f * H / 8, 0.09f * H, 0.09f * H), "", *styleYes)) {
    Click();
    OpenInvitedStorePage(wrenfield);
    CloseInvitation(wrenfield);
  } else if (Button(Rect(half + 0.03f * H, 6.45f * H / 8, 0.09f * H, 0.09f * H), "", *styleNo)) {
    CloseInvitation(wrenfield);
  }

  const std::string captionSize = engine::Culture::FloatToString(0.6f * styleInsuranceBox->fontSize);
  const int lang = TextLanguage();
  Label(Rect(half - 0.075f * H, 7.37f * H / 8, 0, 0), "<size=" + captionSize + ">" + kYesCaption[lang] + "</size>",
        *styleInsuranceBox);
  Label(Rect(half + 0.075f * H, 7.37f * H / 8, 0, 0), "<size=" + captionSize + ">" + kNoCaption[lang] + "</size>",
        *styleInsuranceBox);
  DrawTopBanners();   // the icon pressed offline keeps the popup open: the banner shows over it
}

// The box's text stays inside its frame and on the screen, clear of the icon above and the buttons below:
// the box is no wider than the screen less a margin, its text keeps off the frame, the box grows about its
// middle to hold the lines (moving down where it would reach the icon), and all its sizes shrink alike
// where the lines would not fit between the icon and the buttons.
void MainMenuCamera::DrawInvitationBox(bool wrenfield, const Rect& icon) {
  const float W = static_cast<float>(screenWidth), H = static_cast<float>(screenHeight);
  const float gap = 0.01f * H;
  const float width = std::min(static_cast<float>(screenHeight * 120 / 240), W - 4 * gap);
  const float roomTop = icon.y + icon.height + gap, roomBottom = 6.45f * H / 8 - gap;
  const float middle = 4.8f * H / 8 + 0.05f * H;
  engine::GUIStyle style = *styleInsuranceBox;
  const int inset = engine::Mathf::RoundToInt(1.5f * gap);
  style.padding = engine::RectOffset(inset, inset, inset, inset);
  std::string text;
  float height = 0;
  for (float shrink = 1; shrink > 0.5f; shrink *= 0.95f) {
    style.fontSize = static_cast<int>(screenHeight / 30 * shrink);
    text = InvitationText(wrenfield, style.fontSize);
    height = std::max(0.1f * H, style.CalcHeight(engine::GUIContent(text), width));
    if (height <= roomBottom - roomTop) break;
  }
  const float top = std::max(roomTop, std::min(middle - height / 2, roomBottom - height));
  Box(Rect(W / 2 - width / 2, top, width, height), text, style);
  styleInsuranceBox->fontSize = screenHeight / 25;
}

void MainMenuCamera::OpenInvitedStorePage(bool wrenfield) {
  DataScript::Analytics::SendEvent(events::MonetizationEvent, lobby_keys::DownloadOtherApp,
                                   lobby_keys::MainMenuBonus, 1);
  if (!Reachable()) {
    noConnectionTimer = 3;
    return;
  }
  if (AssetScript::instance)
    engine::Platform::OpenURL(wrenfield ? AssetScript::instance->moonkiteLink.thisPlatform
                                        : AssetScript::instance->tallowinLink.thisPlatform);
}

void MainMenuCamera::CloseInvitation(bool wrenfield) {
  (wrenfield ? showWrenfieldScreen : showTallowinScreen) = false;
  (wrenfield ? alphaWrenfieldScreen : alphaTallowinScreen) = 0;
  alpha = 0;
  Click();
}
