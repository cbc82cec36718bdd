// The ads-service bootstrap.
#include "shell/ad_service_script.h"

#include "engine/core/log.h"
#include "engine/platform/settings.h"
#include "engine/services/services.h"
#include "shell/data_script.h"
#include "shell/shell_keys.h"

using namespace engine;

void AdServiceScript::Awake() {
  instance = this;
  DontDestroyOnLoad(gameObject());
}

void AdServiceScript::OnEnable() {
  subscribedTo_ = &Services::Ads();
  rewardToken_ = subscribedTo_->OnRewardedVideoFinished([](const AdPlacement&) {
    if (DataScript::instance) DataScript::instance->RewardedVideoResult(shell_names::VideoFinishedResult);
  });
  // No banner is ever asked for; one reported anyway is hidden at once.
  bannerToken_ = subscribedTo_->OnBannerLoaded([] {
    if (DataScript::instance) DataScript::instance->HideBanner();
  });
}

void AdServiceScript::OnDisable() {
  // Only the provider subscribed to is told; a provider swapped in since never heard of the tokens.
  if (subscribedTo_ && subscribedTo_ == &Services::Ads()) {
    subscribedTo_->Unsubscribe(rewardToken_);
    subscribedTo_->Unsubscribe(bannerToken_);
  }
  subscribedTo_ = nullptr;
}

void AdServiceScript::Start() {
  if (DataScript::instance) DataScript::instance->SetGDPRConsent();
  else LogError("shell: the ads service starts without the services object; consent not pushed");
  // The app key is the service's own setting, never one built into the program.
  Services::Ads().Init(Settings::Get(shell_names::AdsAppKeySetting));
}

void AdServiceScript::OnApplicationPause(bool paused) { Services::Ads().Pause(paused); }
