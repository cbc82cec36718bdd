// The services object: creation, sign-in and its reports, analytics, the installed-app check and the
// ads facade. Its remote-file routines are in remote_files.cpp.
#include "shell/data_script.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/loop/loop.h"
#include "engine/platform/platform.h"
#include "engine/scenes/scenes.h"
#include "engine/services/services.h"
#include "engine/store/store.h"
#include "shell/shell_keys.h"
#include "shell/stored_settings.h"

using namespace engine;

void DataScript::ResetClassFields() {
  instance = nullptr;
  scaleFactor = 1;
  gameCount = 1;
  justLaunched = true;
  gameServicesIntent.clear();
  newGameIndicator = true;
  allGames.clear();
}

Color DataScript::SetAlpha(Color c, float a) {
  c.a = a;
  return c;
}

bool DataScript::AppInstalled(const std::string& bundleID) { return Platform::IsAppInstalled(bundleID); }

float DataScript::ComputeScaleFactor(int width, int height) {
  float ratio = static_cast<float>(height) / static_cast<float>(width);
  return std::min(1.78f / ratio, 0.9f);
}

void DataScript::Analytics::SendEvent(const std::string& eventCategory, const std::string& eventAction,
                                      const std::string& eventLabel, int64_t eventValue) {
  const int64_t value = std::clamp<int64_t>(eventValue, std::numeric_limits<int32_t>::min(),
                                            std::numeric_limits<int32_t>::max());
  AnalyticsParams params{
      {"nickname", Services::Games().DisplayName()},
      {"chips", static_cast<int64_t>(settings::ReadCount(shell_keys::Cash))},   // the balance as money::StoredCash reads it
      {"level", static_cast<int64_t>(settings::ReadLevel(shell_keys::Level))},
      {"event_category", eventCategory},
      {"event_label", eventLabel},
      {"event_value", value},
  };
  Services::Analytics().SendEvent(eventAction, params);
}

// ---- lifecycle

void DataScript::Awake() {
  instance = this;
  DontDestroyOnLoad(gameObject());
  scaleFactor = ComputeScaleFactor(Screen::width, Screen::height);
}

void DataScript::OnEnable() {
  // The handler holds a reference that turns null with this object, so a report that outlives it is dropped.
  Ref<DataScript> self(this);
  subscribedTo_ = &Services::Games();
  authToken_ = subscribedTo_->OnAuthStatusChanged([self](const AuthStatus& status, const std::string& error) {
    if (self) self->OnAuthStatusChange(status, error);
  });
}

void DataScript::OnDisable() {
  // Only the provider subscribed to is told; a provider swapped in since never heard of the token.
  if (subscribedTo_ && subscribedTo_ == &Services::Games()) subscribedTo_->Unsubscribe(authToken_);
  subscribedTo_ = nullptr;
}

void DataScript::Start() {
  StartCoroutine(this, DownloadGamesList());
  StartCoroutine(this, DownloadValues());
  SignInAtStart();
}

void DataScript::SignInAtStart() {
  if (!settings::ReadFlag(shell_keys::OnceAuthenticated)) return;
  if (Application::internetReachability() == NetworkReachability::NotReachable) return;
  gameServicesIntent = shell_names::IntentLogin;
  Services::Games().SignIn();
}

// ---- sign-in reports

void DataScript::OnAuthStatusChange(AuthStatus result, const std::string& error) {
  if (!error.empty()) return;
  if (result != AuthStatus::Authenticated) return;
  GameService& games = Services::Games();
  if (gameServicesIntent == shell_names::IntentLeaderboard) games.ShowLeaderboard("", true);
  else if (gameServicesIntent == shell_names::IntentAchievement) games.ShowAchievements();

  const int32_t cash = settings::ReadCount(shell_keys::Cash);
  const struct {
    const char* achievement;
    bool due;
  } reports[] = {
      {shell_names::Follow, settings::ReadFlag(shell_keys::TwitterFollow)},
      {shell_names::Like, settings::ReadFlag(shell_keys::FacebookLike)},
      {shell_names::Backer, settings::ReadFlag(shell_keys::WatchedAd)},
      {shell_names::Dollars1000, cash > 1000},
      {shell_names::Dollars10000, cash > 10000},
      {shell_names::Dollars100000, cash > 100000},
  };
  for (const auto& r : reports)
    if (r.due) games.ReportProgress(r.achievement, 100.0, &DataScript::HandleAchievementProgressResponse);
}

void DataScript::HandleAchievementProgressResponse(bool, const std::string&) {}
void DataScript::HandleScoreResponse(bool, const std::string&) {}

// ---- ads facade

bool DataScript::IsRewardedVideoAvailable() { return Services::Ads().IsRewardedVideoAvailable(); }

void DataScript::ShowRewardedVideo() { Services::Ads().ShowRewardedVideo(); }

void DataScript::RewardedVideoResult(const std::string& result) {
  if (result != shell_names::VideoFinishedResult) return;
  const std::string& scene = SceneManager::activeSceneName();
  GameObject* receiver = nullptr;
  if (scene == shell_names::MainMenuScene) receiver = FindWithTag(shell_names::MainCameraTag);
  else if (scene == shell_names::TableScene) receiver = FindWithTag(shell_names::DeckTag);
  if (receiver) receiver->SendMessage(shell_names::OnVideoFinishedMessage, true);
  else LogInfo("shell: a finished video found no receiver in scene \"" + scene + "\"");
}

void DataScript::SetGDPRConsent() {
  // Opt-in: data sharing is allowed only once the player said yes (the consent question or the privacy
  // switches); a player who never answered is not taken as consenting.
  bool consent = settings::ReadFlag(shell_keys::GDPRConsent);
  Services::Ads().SetConsent(consent);
}

void DataScript::HideBanner() { Services::Ads().HideBanner(); }
