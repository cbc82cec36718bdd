// The local rewarded-video provider: a countdown overlay on the frames' unscaled time, then the reward.
#include "engine/services/ads.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/platform/settings.h"
#include "engine/time/time.h"

namespace engine {

void LocalAds::SetConsent(bool consent) {
  consent_ = consent;
  consentSet_ = true;
  if (!initialized_) consentBeforeInit_ = true;
}

void LocalAds::Init(const std::string& appKey) {
  if (initialized_) return;
  initialized_ = true;
  if (!consentSet_) LogWarning("ads: started before the consent flag was set; data sharing counts as not allowed");
  // The key itself is never written to the log.
  if (appKey.empty()) LogInfo("ads: no app key (setting ads_app_key); local videos only");   // once: Init runs once
  else LogInfo("ads: local provider started");
}

void LocalAds::Pause(bool paused) {
  Advance();   // time before the pause still counts
  paused_ = paused;
}

bool LocalAds::IsRewardedVideoAvailable() {
  return initialized_ && !showing_ && Settings::GetBool("ads_available", true);
}

void LocalAds::ShowRewardedVideo() {
  if (!IsRewardedVideoAvailable()) {
    LogInfo(initialized_ ? "ads: no rewarded video available" : "ads: a video was asked for before Init");
    return;
  }
  showing_ = true;
  watched_ = 0;
  lastSeconds_ = Time::realtimeSinceStartup;
}

void LocalAds::HideBanner() {}   // the local provider never shows a banner

void LocalAds::Advance() {
  // The frames' time, not the wall clock: a headless run, whose frames outpace the clock, watches the
  // video to its end in its own seconds, as a player would in a window.
  const double now = Time::realtimeSinceStartup;
  if (showing_ && !paused_) watched_ += std::max(0.0, now - lastSeconds_);
  lastSeconds_ = now;
}

VideoOverlay LocalAds::VideoOverlayState() {
  Advance();
  VideoOverlay o;
  if (!showing_) return o;
  o.active = true;
  o.secondsWatched = static_cast<float>(std::min<double>(watched_, videoSeconds));
  o.secondsLeft = std::max(0.0f, videoSeconds - o.secondsWatched);
  o.skipVisible = watched_ >= skipAfterSeconds;
  return o;
}

void LocalAds::Skip() {
  Advance();
  if (showing_ && watched_ >= skipAfterSeconds) End(true);   // before the button shows, a skip does nothing
}

void LocalAds::Close() {
  if (showing_) End(false);
}

void LocalAds::Tick() {
  Advance();
  if (showing_ && watched_ >= videoSeconds) End(true);
}

void LocalAds::End(bool rewardedVideo) {
  showing_ = false;
  if (rewardedVideo) rewarded.Raise(AdPlacement{});
  closed.Raise(rewardedVideo);
}

}  // namespace engine
