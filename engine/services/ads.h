// Rewarded videos and banners. The local provider plays a visible "video" overlay with a countdown and
// then reports the reward; every event reaches the main thread through the frame loop.
#pragma once
#include <string>

#include "engine/services/event.h"

namespace engine {

struct AdPlacement {                    // what the rewarded event carries (the game reads none of it)
  std::string name = "DefaultRewardedVideo";
  std::string rewardName = "Reward";
  int rewardAmount = 1;
};

struct VideoOverlay {                   // what the renderer draws while a local video plays
  bool active = false;                  // an overlay is on screen
  float secondsLeft = 0;                // countdown to the end of the video
  float secondsWatched = 0;
  bool skipVisible = false;             // the skip button shows (after skipAfterSeconds)
};

class AdsService : public ServiceProvider {
 public:
  virtual void SetConsent(bool consent) = 0;            // data sharing allowed; set before Init
  virtual void Init(const std::string& appKey) = 0;     // starts the service (key from setting "ads_app_key")
  virtual void Pause(bool paused) = 0;                  // the app went to (true) or came back from the background
  virtual bool IsRewardedVideoAvailable() = 0;          // a video can be shown now
  virtual void ShowRewardedVideo() = 0;                 // starts one; the reward comes later as an event
  virtual void HideBanner() = 0;                        // hides a banner (none is ever requested)
  virtual VideoOverlay VideoOverlayState() { return {}; }   // the local overlay (inactive elsewhere)
  virtual void Skip() {}                                // the overlay's skip button (finishes the video)
  virtual void Close() {}                               // the overlay closed early: no reward
  virtual void Tick() {}                                // once a frame (countdown)

  int OnRewardedVideoFinished(ServiceEvent<AdPlacement>::Handler h) { return rewarded.Subscribe(std::move(h)); }   // the reward is due
  int OnRewardedVideoClosed(ServiceEvent<bool>::Handler h) { return closed.Subscribe(std::move(h)); }   // overlay gone (true: rewarded)
  int OnBannerLoaded(ServiceEvent<>::Handler h) { return bannerLoaded.Subscribe(std::move(h)); }
  void Unsubscribe(int token) { rewarded.Unsubscribe(token); closed.Unsubscribe(token); bannerLoaded.Unsubscribe(token); }

 protected:
  ServiceEvent<AdPlacement> rewarded;
  ServiceEvent<bool> closed;
  ServiceEvent<> bannerLoaded;
};

// The desktop provider. Availability from setting "ads_available" (default true); the video lasts
// videoSeconds of the frames' unscaled time (Time::realtimeSinceStartup: real time in a window, 1/60 s a
// frame headless), paused while the app is paused.
class LocalAds : public AdsService {
 public:
  static inline float videoSeconds = 5;
  static inline float skipAfterSeconds = 3;
  void SetConsent(bool consent) override;
  void Init(const std::string& appKey) override;
  void Pause(bool paused) override;
  bool IsRewardedVideoAvailable() override;
  void ShowRewardedVideo() override;
  void HideBanner() override;
  VideoOverlay VideoOverlayState() override;
  void Skip() override;
  void Close() override;
  void Tick() override;
  bool initialized() const { return initialized_; }
  bool consent() const { return consent_; }
  bool consentSetBeforeInit() const { return consentBeforeInit_; }

 private:
  void Advance();
  void End(bool rewarded);
  bool initialized_ = false, consent_ = false, consentSet_ = false, consentBeforeInit_ = false;
  bool paused_ = false, showing_ = false;
  double watched_ = 0, lastSeconds_ = 0;
};

}  // namespace engine
