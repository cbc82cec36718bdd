// The lobby's scene-start sequence: stored defaults, screen size, language, due popups, pictures and
// captions, special days, sound, the cash report, tips and the spin-bonus countdown.
#include <string>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "engine/loop/loop.h"
#include "engine/platform/platform.h"
#include "engine/render/render.h"
#include "engine/resources/resources.h"
#include "engine/routine/routine.h"
#include "engine/store/store.h"
#include "lobby/lobby_keys.h"
#include "lobby/main_menu_camera.h"
#include "shell/asset_script.h"
#include "shell/data_script.h"
#include "shell/local_notification_script.h"
#include "shell/shell_keys.h"
#include "shell/stored_settings.h"
#include "table/money_text.h"
#include "shell/language.h"
#include "table/deck_texts.h"
#include "table/table_keys.h"

using engine::PlayerPrefs;

namespace {

constexpr int kInvitationPlayTime = 600;   // seconds at the table before an invitation may show

// Suffixes of the logo and glow-text pictures; Portuguese shows the English ones.
const lang::Eight kPictureSuffix = {"Tur", "Eng", "Spa", "Eng", "Fr", "Ru", "Ch", "Jp"};

const lang::Eight kDownloadLabel = {
    "Oyunumuzu\nİndir!",         "Play Our\nOther Games!",  "¡Juega a nuestros\notros juegos!",
    "Jogue os nossos\noutros jogos!", "Jouez à nos\nautres jeux !", "Наши другие\nигры!",
    "玩我们的\n其他游戏！",        "ほかのゲームも\n遊んでね！",
};
// Turkish keeps the captions the object is created with.
const lang::Eight kFacebookLikeLabel = {nullptr, "Like!", "¡Me gusta!", "Curtir!", "J'aime !", "Нравится!", "点赞！", "いいね！"};
const lang::Eight kTwitterLabel = {nullptr, "Follow!", "¡Síguenos!", "Seguir!", "Suivre !", "Подписаться!", "关注！", "フォロー！"};
const lang::Eight kSponsorLabel = {nullptr, "Watch!", "¡Mirar!", "Assistir!", "Regarder !", "Смотреть!", "观看！", "見る！"};
// English writes small capitals with a size tag; the other languages use plain capitals.
const lang::Eight kAwardLabel = {"ÖDÜLLER", nullptr, "PREMIOS", "PRÉMIOS", "PRIX", "НАГРАДЫ", "奖项", "受賞暦"};
const lang::Eight kShopLabel = {"DÜKKAN", nullptr, "TIENDA", "LOJA", "BOUTIQUE", "МАГАЗИН", "商店", "ショップ"};

std::string TwoDigits(int64_t v) { return engine::Culture::FormatD2(static_cast<int>(v)); }

// A prompt whose YES opens a store page is offered only while that page is a web address this desktop can
// open: without one its YES would open nothing, and the prompt would not come again.
bool StorePageIsSet(AssetScript::PlatformDependantString AssetScript::*link) {
  const AssetScript* assets = AssetScript::instance.get();
  return assets && engine::Platform::IsWebURL((assets->*link).thisPlatform);
}

}  // namespace

void MainMenuCamera::StartUp() {
  useGUILayout = false;   // on only while how to play or the about screen is open
  PlayerPrefs::SetInt(shell_keys::FacebookLike, 1);
  PlayerPrefs::SetInt(shell_keys::TwitterFollow, 1);
  helpAnswered = settings::ReadCount(shell_keys::GameStartCount) > 1 || settings::ReadCount(shell_keys::TotalRound) > 0;
  TakeScreenAndLanguage();
  // The install rewards counted next are paid at the stored level.
  currentLevel = settings::ReadLevel(shell_keys::Level);
  CheckGames();
  RaiseInvitation();
  gameStartCount = settings::ReadCount(shell_keys::GameStartCount);
  if (gameStartCount == 1)
    DataScript::Analytics::SendEvent(lobby_keys::AndroidInstallEvent, lobby_keys::NewInstall, lobby_keys::InstallLabel, 1);
  if (settings::ReadFlag(shell_keys::JustStarted)) PlayerPrefs::SetInt(shell_keys::JustStarted, 0);
  theme = settings::Read(settings::kTheme);
  SetTextures();
  glowsRenderer = glows ? glows->GetComponent<engine::SpriteRenderer>() : nullptr;
  styleGlowText->normal.background = LanguagePicture("glow");
  DecideStartUpPopups();
  timeText = PlayTimeText(settings::ReadCount(keys::TotalTime));
  moment = engine::DateTime::Now();
  SizeRatingStyles();
  styleLogo->normal.background = LanguagePicture("logo");
  SetCaptions();
  CheckSpecialDay();
  friday = !specialDay && moment.DayOfWeek() == 5;
  christmas = showSnow = moment.month == 12 || moment.month == 1;
  ApplyStoredVolume();
  myTransform = transform();
  SetStandingFontSizes();
  WriteFirstRecords();
  currentLevel = settings::ReadLevel(shell_keys::Level);
  DailyBonusAtStart();
  if (DataScript::instance && DataScript::instance->notificationTesting)
    if (auto* reminders = GetComponent<LocalNotificationScript>()) reminders->ScheduleNotification();
  moneyUnit = money::MoneyUnit(language);
  if (bonus > 0) {
    engine::StartCoroutine(this, WaitAndPlaySound());
    bonusTextOnScreen = true;
  }
  rateOnScreen = Reachable() && settings::ReadFlag(keys::CanOfferRate) && !settings::ReadFlag(lobby_keys::DontRate) &&
                 StorePageIsSet(&AssetScript::corvelleLink);
  currentCash = money::StoredCash();
  SendInfo();
  FillTips();
  engine::StartCoroutine(this, CheckSpinBonus());
}

void MainMenuCamera::TakeScreenAndLanguage() {
  // The screen is read once; the layout does not follow a later turn of the device.
  screenHeight = engine::Screen::height;
  screenWidth = engine::Screen::width;
  mainScreenOffset = engine::Mathf::RoundToInt(0.04f * static_cast<float>(screenHeight));
  language = settings::Read(settings::kLanguage);
  landscape = screenHeight < screenWidth;
}

bool MainMenuCamera::Reachable() {
  return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

void MainMenuCamera::RaiseInvitation() {
  // Only at the first lobby visit after a launch, so at most one invitation a launch, each once an install.
  const bool mayInvite = settings::ReadCount(keys::TotalTime) > kInvitationPlayTime &&
                         settings::ReadFlag(shell_keys::JustStarted) && DataScript::newGameIndicator;
  if (!mayInvite || !Reachable()) return;
  if (settings::ReadGamesCount() >= 3 && !settings::ReadFlag(lobby_keys::WrenfieldScreenShown) &&
      !settings::ReadFlag(lobby_keys::WrenfieldInstalled) && StorePageIsSet(&AssetScript::moonkiteLink)) {
    showWrenfieldScreen = true;
    wrenfieldIcon->normal.background = engine::Resources::Load<engine::Texture>("WrenfieldIcon");
    DataScript::Analytics::SendEvent(events::MonetizationEvent, lobby_keys::ViewWrenfieldScreen, lobby_keys::ViewItem, 1);
    PlayerPrefs::SetInt(lobby_keys::WrenfieldScreenShown, 1);
  } else if (!settings::ReadFlag(lobby_keys::TallowinScreenShown) && !settings::ReadFlag(lobby_keys::TallowinInstalled) &&
             StorePageIsSet(&AssetScript::tallowinLink)) {
    showTallowinScreen = true;
    tallowinIcon->normal.background = engine::Resources::Load<engine::Texture>("TallowinIcon");
    DataScript::Analytics::SendEvent(events::MonetizationEvent, lobby_keys::ViewCorvelleScreen, lobby_keys::ViewItem, 1);
    PlayerPrefs::SetInt(lobby_keys::TallowinScreenShown, 1);
  }
}

void MainMenuCamera::DecideStartUpPopups() {
  // English players first see the fairness note on their second launch, every other language on the first.
  disclaimer2OnScreen = !settings::ReadFlag(lobby_keys::DontShowDisclaimer2) &&
                        (language != lang::English || settings::ReadCount(shell_keys::GameStartCount) > 1);
  gdprOnScreen = !settings::ReadFlag(shell_keys::GDPRConsent) && !settings::ReadFlag(shell_keys::GDPRAnswered);
  bonusesCheckedOut = settings::ReadFlag(lobby_keys::BonusesCheckedOut);
  shopCheckedOut = settings::ReadFlag(lobby_keys::ShopCheckedOut);
}

std::string MainMenuCamera::PlayTimeText(int64_t seconds) {
  // All the hours, so 26 hours read "26:03:09" rather than the hours of the day.
  if (seconds < 0) seconds = 0;
  return TwoDigits(seconds / 3600) + ":" + TwoDigits(seconds / 60 % 60) + ":" + TwoDigits(seconds % 60);
}

engine::TexturePtr MainMenuCamera::LanguagePicture(const std::string& kind) const {
  return engine::Resources::Load<engine::Texture>(kind + lang::Pick(kPictureSuffix, language));
}

void MainMenuCamera::SizeRatingStyles() {
  const auto Rounded = [this](float factor) { return engine::Mathf::RoundToInt(H(factor)); };
  for (const StylePtr& style : {styleRate, styleRateBox}) {
    style->fontSize = Rounded(0.035f);
    style->padding.left = Rounded(0.05f);
    style->padding.right = Rounded(0.05f);
    style->padding.top = Rounded(0.03f);
  }
  styleTextField->fontSize = Rounded(0.019f);
  styleTextField->padding.left = Rounded(0.017f);
  if (AssetScript::instance) styleGPGS->normal.background = AssetScript::instance->textureGameServices.thisPlatform;
}

void MainMenuCamera::SetCaptions() {
  downloadLabel = lang::Pick(kDownloadLabel, language);
  if (language != lang::Turkish) {
    facebookLikeLabel = lang::Pick(kFacebookLikeLabel, language);
    twitterLabel = lang::Pick(kTwitterLabel, language);
    sponsorLabel = lang::Pick(kSponsorLabel, language);
  }
  if (language == lang::English) {
    const std::string small = "<size=" + std::to_string(screenHeight / 35) + ">";
    awardLabel = "A" + small + "WARDS</size>";
    shopLabel = "S" + small + "HOP</size>";
  } else {
    awardLabel = lang::Pick(kAwardLabel, language);
    shopLabel = lang::Pick(kShopLabel, language);
  }
}

void MainMenuCamera::ApplyStoredVolume() {
  // "Volume": 1 off, 2 or absent on; any other value leaves the volume as it is.
  const int volume = settings::ReadWhole(keys::Volume);
  if (volume == 1) engine::AudioListener::volume = 0;
  else if (volume == 0 || volume == 2) engine::AudioListener::volume = 1;
}

void MainMenuCamera::SetStandingFontSizes() {
  styleInsuranceBox->fontSize = screenHeight / 25;
  styleStats->fontSize = styleStats2->fontSize = screenHeight / 32;
  earnChipLabel->fontSize = screenHeight / 27;
  earnChipHeader->fontSize = screenHeight / 30;
}

void MainMenuCamera::WriteFirstRecords() {
  if (!PlayerPrefs::HasKey(shell_keys::Level)) {
    PlayerPrefs::SetInt(shell_keys::Level, 1);
    PlayerPrefs::SetInt(shell_keys::HighestLevel, 1);
  }
  if (!PlayerPrefs::HasKey(shell_keys::TotalRound)) PlayerPrefs::SetInt(shell_keys::TotalRound, 1);
}

void MainMenuCamera::FillTips() {
  tips.assign(texts::kTips.size(), std::string());
  for (size_t i = 0; i < texts::kTips.size(); ++i) tips[i] = lang::Pick(texts::kTips[i], language);
}

int MainMenuCamera::TipOfTheDay() const { return settings::Read(settings::kTipOfTheDay); }
