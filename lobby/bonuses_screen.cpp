// The bonuses screen and the install rewards for the maker's other apps.
#include <string>

#include "engine/culture/culture.h"
#include "engine/gui/gui.h"
#include "engine/loop/loop.h"
#include "engine/store/store.h"
#include "lobby/lobby_keys.h"
#include "lobby/main_menu_camera.h"
#include "shell/asset_script.h"
#include "shell/data_script.h"
#include "shell/shell_keys.h"
#include "shell/language.h"
#include "shell/maker_links.h"
#include "shell/stored_settings.h"
#include "table/money.h"
#include "table/money_text.h"
#include "table/table_keys.h"

using engine::PlayerPrefs;

namespace {

// The maker's other apps, in the order the stored games count selects them.
struct SiblingApp {
  const char* packageId;
  // Set to 1 when the app is first found, and from then on it stops a second reward, even after
  // the app is removed and installed again.
  const char* foundKey;
};
// AppsLookedFor returns how many to take from the front, so the order decides which apps are
// looked for.
const SiblingApp kSiblingApps[] = {
    {shell_names::TallowinPackage, lobby_keys::TallowinInstalled},
    {shell_names::WrenfieldPackage, lobby_keys::WrenfieldInstalled},
    {shell_names::BrimblePackage, lobby_keys::BrimbleInstalled},
};

// "AvailableGameCount" 2, 3 or 4 looks for the first one, two or three apps; any other value for none.
int AppsLookedFor(int availableGameCount) {
  // 3 gives two apps, while 1 and 5 give none. The upper bound also keeps CheckGames inside the
  // three entries of kSiblingApps, so a new app needs both changed.
  return availableGameCount >= 2 && availableGameCount <= 4 ? availableGameCount - 1 : 0;
}

const lang::Eight kTitle = {"Bonuslar", "Bonuses", "Bonos", "Bónus", "Bonus", "Бонус", "奖金", "ボーナス"};
const lang::Eight kVideoNotReady = {"Video henüz hazır değil!",       "Your clip is not ready yet!",
                                     "Tu video aún no está listo.",    "O vídeo ainda não está pronto!",
                                     "Cidéo n'est pas encore prêt!",   "Ваше видео еще не готово!",
                                     "您的视频剪辑还没有准备好！",     "動画の準備がまだできていません。"};

// The number of characters (not bytes) of a UTF-8 text.
int CharacterCount(const std::string& text) {
  // In UTF-8 each byte after a character's first has the form 10xxxxxx and is skipped. "1 234"
  // with a no-break space is six bytes but counts as five.
  int n = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

// Counts the installed apps afresh, pays for those found for the first time and multiplies the
// waiting bonus by the count. The count starts at 1, so the bonus is unchanged when none is found.
// A second call would multiply the same bonus again.
void MainMenuCamera::CheckGames() {
  DataScript::gameCount = 1;
  const int available = settings::ReadGamesCount();
  for (int i = 0; i < AppsLookedFor(available); ++i) {
    const SiblingApp& app = kSiblingApps[i];
    if (!DataScript::AppInstalled(app.packageId)) continue;   // a removed app keeps its key but no longer counts
    if (!settings::ReadFlag(app.foundKey)) {
      PlayerPrefs::SetInt(app.foundKey, 1);
      // The games count does not include this app yet when its reward is given; it is raised
      // below, for newly found and already known apps alike.
      GiveBonus(Bonus::Install, kInstallBonusBase);
    }
    ++DataScript::gameCount;
  }
  // A daily bonus waiting in its popup grows with the new count.
  bonus = money::Times(bonus, DataScript::gameCount);
  // With 3 available, two apps are looked for: finding one makes the count 2 and allows the tip,
  // finding both makes it 3 and does not. The flag is only ever raised here, not cleared.
  if (available > DataScript::gameCount && Reachable() && settings::ReadFlag(shell_keys::PlayedOnce))
    showInstallTip = true;
}

void MainMenuCamera::OpenLink(const std::string& url, const char* setting, const char* category, const char* action) {
  // Sent before the connection test, so a press made offline is reported as well.
  DataScript::Analytics::SendEvent(category, action, lobby_keys::MainMenuBonus, 1);
  if (!Reachable()) {
    noConnectionTimer = 3;
    return;
  }
  OpenLinkIfSet(url, setting);
}

void MainMenuCamera::DrawBonuses() {
  using namespace engine;
  const float W = static_cast<float>(screenWidth), H = static_cast<float>(screenHeight);
  const float halfW = static_cast<float>(screenWidth / 2);
  const float Wc = static_cast<float>(screenWidth * 4 / 8);
  // Half the distance between the two top items. The video item moves right by D and the download
  // item left by D; without the tip D is 0 and the video item stands in the middle.
  const float D = showInstallTip ? 0.1f * H : 0;
  const float scale = 0.95f * DataScript::scaleFactor;
  const Vector2 middle{halfW, H / 2};
  GUIStyle& header = *earnChipHeader;
  GUIStyle& label = *earnChipLabel;

  GUI::color = DataScript::SetAlpha(Color::white(), alpha);

  // The balance rises from below the screen as the money line slides in.
  header.fontSize = screenHeight / 30;
  header.padding.top = screenHeight / 150;
  header.alignment = TextAnchor::UpperCenter;
  const std::string cash = Culture::FormatN0(currentCash);
  // The box widens with the amount, as a share of H: "12,345" has six characters and gives 0.057 +
  // 0.18 = 0.237. Characters are counted because a group separator may take several bytes.
  const float k = 0.0095f * CharacterCount(cash) + 0.18f;
  // At moneyOffset 0 the top is at 8.63 / 8 = 1.079 H, below the screen; at 1 it is at 0.954 H.
  // Taking half of k from the middle keeps the box centred at any width.
  GUI::Label({halfW - 0.5f * k * H, 8.63f * H / 8 - moneyOffset * H / 8, k * H, 0.06f * H},
             "<size=" + std::to_string(screenHeight / 45) + ">" + moneyUnit + " </size>" + cash, header);
  header.alignment = TextAnchor::MiddleCenter;
  // The top padding and upper alignment were for the balance only; the title below uses the same
  // style.
  header.padding.top = 0;
  header.fontSize = screenHeight / 30;

  GUI::color = DataScript::SetAlpha(GUI::color, headerAlpha);
  // The title sinks into place as the screen fades in: its shift goes from -0.06 H at alpha 0 to
  // -0.01 H at alpha 1.
  GUI::Label({halfW - 0.16f * H, 1.43f * H / 8 + (0.5f * alpha - 0.6f) * 0.1f * H, 0.32f * H, 0.06f * H},
             lang::Pick(kTitle, language), header);

  GUIUtility::ScaleAroundPivot({scale, scale}, middle);
  GUI::color = DataScript::SetAlpha(GUI::color, alpha);
  label.fontSize = screenHeight / 45;
  label.alignment = TextAnchor::UpperCenter;
  if (showInstallTip) GUI::Label({Wc - D, 3.9f * H / 8, 0, 0}, downloadLabel, label);
  GUI::Label({Wc + D, 3.9f * H / 8, 0, 0}, sponsorLabel, label);
  label.fontSize = screenHeight / 27;
  label.alignment = TextAnchor::MiddleLeft;

  const float item = 1.14f * H / 8;
  // 0.57 is half of the item's 1.14, so the picture is centred on Wc + D, above its caption. The
  // request is reported whether or not a video can be shown.
  if (GUI::Button({Wc - 0.57f * H / 8 + D, 2.45f * H / 8, item, item}, "", *styleSponsor)) {
    DataScript::Analytics::SendEvent(events::MonetizationEvent, lobby_keys::WatchRequest, lobby_keys::MainMenuBonus, 1);
    if (!Reachable()) {
      noConnectionTimer = 3;
    } else if (DataScript::instance && DataScript::instance->IsRewardedVideoAvailable()) {
      DataScript::instance->ShowRewardedVideo();
    } else {
      errorText = lang::Pick(kVideoNotReady, language);
      errorOnScreenTimer = 3;
    }
    Click();
  }
  // The flag is tested first, so without the tip the button is neither drawn nor able to take a
  // press.
  if (showInstallTip && GUI::Button({Wc - 0.57f * H / 8 - D, 2.45f * H / 8, item, item}, "", *downloadButton)) {
    Click();
    OpenLink(AssetScript::instance ? AssetScript::instance->otherGamesLink.thisPlatform : std::string(),
             link_settings::kOtherGames, events::MonetizationEvent, lobby_keys::DownloadOtherApp);
  }
  // The social items are shown as done: dimmed, with a tick; they open their pages and pay nothing.
  const float social = 0.9f * H / 8;
  // Only the drawing is dimmed; the button still takes presses. Full alpha is set again after each
  // item.
  GUI::color = DataScript::SetAlpha(GUI::color, 0.3f * alpha);
  if (GUI::Button({Wc - 1.05f * H / 8, 4.9f * H / 8, social, social}, "", *facebookButton)) {
    Click();
    OpenLink(MakerFacebookUrl(), link_settings::kFacebook, lobby_keys::SocialEvent, lobby_keys::FacebookLikeEvent);
  }
  GUI::color = DataScript::SetAlpha(GUI::color, alpha);
  GUI::color = DataScript::SetAlpha(GUI::color, 0.3f * alpha);
  if (GUI::Button({Wc + 0.15f * H / 8, 4.9f * H / 8, social, social}, "", *twitterButton)) {
    Click();
    OpenLink(MakerTwitterUrl(), link_settings::kTwitter, lobby_keys::SocialEvent, lobby_keys::TwitterFollowEvent);
  }
  GUI::color = DataScript::SetAlpha(GUI::color, alpha);
  label.alignment = TextAnchor::MiddleCenter;
  label.fontSize = screenHeight / 42;
  ResetScale();

  // The amounts under the items: the video bonus with the games count, the install reward as it is paid.
  auto amountText = [&](int amount) {
    // The sign, the number and its currency form are joined in one coloured text, so both amounts
    // follow the current language.
    return "<color=yellow>+" + money::SignedAmount(money::FormatNumber(amount, language), language) + "</color>";
  };
  GUIUtility::ScaleAroundPivot({scale, scale}, middle);
  // Same x as the video caption but a little higher, 3.77 against 3.9 eighths of H, so the amount
  // stands between picture and caption.
  GUI::Label({Wc + D, 3.77f * H / 8, 0, 0}, amountText(BonusAmount(Bonus::Video, kVideoBonusBase)), label);
  ResetScale();
  if (showInstallTip) {
    GUIUtility::ScaleAroundPivot({scale, scale}, middle);
    GUI::Label({Wc - D, 3.77f * H / 8, 0, 0}, amountText(BonusAmount(Bonus::Install, kInstallBonusBase)), label);
    ResetScale();
  }
  // The ticks are drawn after the social pictures and at full alpha, so they lie bright on top of
  // the dimmed icons.
  const float tick = 0.8f * H / 8;
  GUIUtility::ScaleAroundPivot({scale, scale}, middle);
  GUI::Box({Wc - 1.05f * H / 8, 4.95f * H / 8, tick, tick}, "", *styleDone);
  GUI::Box({Wc + 0.15f * H / 8, 4.95f * H / 8, tick, tick}, "", *styleDone);
  ResetScale();

  DrawBanners({0.05f * W, static_cast<float>(screenHeight * 2 / 8), 0.9f * W, 0.05f * H}, kNoConnectionLower);
  // The amounts used H / 42; the label goes back to H / 27, and to middle left below, before the
  // pass ends.
  label.fontSize = screenHeight / 27;
  GUI::color = DataScript::SetAlpha(GUI::color, alpha);

  label.alignment = TextAnchor::MiddleLeft;
  // Stands outside the scaled part, so it keeps to the corner whatever scaleFactor is, and it does
  // not wait for the fade.
  if (GUI::Button({W - 0.09f * H, 0.91f * H, 0.08f * H, 0.08f * H}, "", *backButton)) {
    ResetNotifications();
    Click();
    ChangeStage(kStageMain);
  }
}
