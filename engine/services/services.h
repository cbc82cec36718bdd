// The phone's services as swappable providers: rewarded videos, the online game service, local
// notifications and analytics. Local providers serve by default; tests swap in the scriptable fakes.
// Every result reaches the main thread through the frame loop's queue.
#pragma once
#include <memory>

#include "engine/services/ads.h"
#include "engine/services/analytics.h"
#include "engine/services/game_service.h"
#include "engine/services/notifications.h"

namespace engine {

class FakeAds;
class FakeGameService;
class FakeNotifications;
class FakeAnalytics;

// One fresh fake per provider, as InstallFakes put them in place.
struct FakeServices {
  std::shared_ptr<FakeAds> ads;
  std::shared_ptr<FakeGameService> games;
  std::shared_ptr<FakeNotifications> notifications;
  std::shared_ptr<FakeAnalytics> analytics;
};

class Services {
 public:
  static AdsService& Ads();                             // the rewarded-video provider in use
  static GameService& Games();                          // the online game service in use
  static NotificationService& Notifications();          // the local-notification provider in use
  static AnalyticsService& Analytics();                 // the analytics provider in use
  static void SetAds(std::shared_ptr<AdsService> p);    // nullptr: back to the local provider
  static void SetGames(std::shared_ptr<GameService> p);
  static void SetNotifications(std::shared_ptr<NotificationService> p);
  static void SetAnalytics(std::shared_ptr<AnalyticsService> p);
  static void Install();                                // adds Tick as a frame hook (once per run)
  static void Tick();                                   // once a frame: the providers' clocks; makes the overlay when a screen opens
  static void ResetForTests();                          // fresh local providers
  static FakeServices InstallFakes();                   // a fresh fake for every provider (tests, the simulator, benchmarks)
};

// Scriptable fakes: they record calls and answer as their fields say, delivering through the queue.
class FakeAds : public AdsService {
 public:
  bool available = true;                                // what IsRewardedVideoAvailable answers
  bool finishOnShow = true;                             // Show raises the reward at once (else call Finish)
  bool consent = false, initialized = false, paused = false;
  std::string appKey;
  int showCount = 0, hideBannerCount = 0;
  void SetConsent(bool c) override { consent = c; }
  void Init(const std::string& key) override { appKey = key; initialized = true; }
  void Pause(bool p) override { paused = p; }
  bool IsRewardedVideoAvailable() override { return available; }
  void ShowRewardedVideo() override;
  void HideBanner() override { ++hideBannerCount; }
  void Finish(bool rewardedVideo = true);               // the playing video ends (rewarded or closed early)
  void LoadBanner() { bannerLoaded.Raise(); }           // the service reports a banner
};

class FakeGameService : public GameService {
 public:
  bool signedIn = false;
  AuthStatus signInStatus = AuthStatus::Authenticated;  // what the next SignIn reports
  std::string signInError;
  std::string displayName = "Player";
  int signInCount = 0;
  struct Report { std::string name; double percent; int64_t score; bool isScore; };
  std::vector<Report> reports;                          // every ReportProgress / ReportScore, in order
  std::vector<std::pair<std::string, bool>> shown;      // ShowLeaderboard (name, allTime); ("#achievements", true)
  bool IsSignedIn() override { return signedIn; }
  void SignIn() override;
  void ReportProgress(const std::string& name, double percent, ReportCallback callback) override;
  void ReportScore(const std::string& name, int64_t score, ReportCallback callback) override;
  void ShowLeaderboard(const std::string& name, bool allTime) override { shown.emplace_back(name, allTime); }
  void ShowAchievements() override { shown.emplace_back("#achievements", true); }
  std::string DisplayName() override { return displayName; }
  void ReportStatus(AuthStatus status, const std::string& error = "") { authStatus.Raise(status, error); }
};

class FakeNotifications : public NotificationService {
 public:
  AuthorizationStatus answer = AuthorizationStatus::Authorized;
  int requestCount = 0, removeDeliveredCount = 0;
  std::vector<LocalNotification> pending;
  std::vector<std::string> cancelled;
  void RequestAuthorization(AuthorizationOptions options, std::function<void(AuthorizationStatus)> cb) override;
  void Schedule(const std::string& id, const std::string& title, const std::string& body,
                const std::string& soundFile, const std::string& largeIcon, double delaySeconds) override;
  void Cancel(const std::string& id) override;
  void RemoveDelivered() override { ++removeDeliveredCount; }
  std::vector<LocalNotification> Scheduled() override { return pending; }
};

class FakeAnalytics : public AnalyticsService {
 public:
  struct Event { std::string name; AnalyticsParams params; };
  std::vector<Event> events;
  void SendEvent(const std::string& name, const AnalyticsParams& params) override { events.push_back({name, params}); }
};

}  // namespace engine
