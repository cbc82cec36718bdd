// The registry of service providers, and the scriptable fakes.
#include "engine/services/services.h"

#include "engine/loop/loop.h"
#include "engine/services/service_overlay.h"
#include "engine/time/time.h"

namespace engine {
namespace {

// Holds one provider for each service and drives them from a frame hook. The getters fill an empty
// slot with the local provider, and the setters replace a slot, so setting null brings a new local
// provider at the next get. Install hooks Tick, which looks the providers up afresh on each run
// and so follows any swap. The fakes record what they are asked and take their outcome from fields
// a test can set; their sign-in, report and permission answers are posted, while the ad events are
// raised at once.
struct Registry {
  std::shared_ptr<AdsService> ads;
  std::shared_ptr<GameService> games;
  std::shared_ptr<NotificationService> notifications;
  std::shared_ptr<AnalyticsService> analytics;
};
Registry& R() {
  // Built at the first call, so it does not depend on the order in which static objects of other
  // files are set up.
  static Registry r;
  return r;
}

template <class Local, class Interface>
Interface& Provider(std::shared_ptr<Interface>& slot) {
  // The slot owns the provider and callers get a bare reference. A setter or ResetForTests can
  // destroy the object behind it, so fetch it again when needed.
  if (!slot) slot = std::make_shared<Local>();
  return *slot;
}

}  // namespace

AdsService& Services::Ads() { return Provider<LocalAds>(R().ads); }
GameService& Services::Games() { return Provider<LocalGameService>(R().games); }
NotificationService& Services::Notifications() { return Provider<LocalNotifications>(R().notifications); }
AnalyticsService& Services::Analytics() { return Provider<LocalAnalytics>(R().analytics); }

void Services::SetAds(std::shared_ptr<AdsService> p) { R().ads = std::move(p); }
void Services::SetGames(std::shared_ptr<GameService> p) { R().games = std::move(p); }
void Services::SetNotifications(std::shared_ptr<NotificationService> p) { R().notifications = std::move(p); }
void Services::SetAnalytics(std::shared_ptr<AnalyticsService> p) { R().analytics = std::move(p); }

void Services::Install() {
  // Not part of the registry, so ResetForTests leaves it set. Otherwise a second Install would add
  // the hook again and Tick would run twice a frame.
  static bool installed = false;   // the loop keeps its hooks for the whole run
  if (installed) return;
  installed = true;
  FrameLoop::AddFrameHook(&Services::Tick);
}

void Services::Tick() {
  Ads().Tick();
  Notifications().Tick();
  // Asked after the ads have ticked, so the check sees the video's state of this frame.
  if (Ads().VideoOverlayState().active || Games().OverlayState().kind != GameServiceOverlay::Kind::None)
    ServiceOverlay::Ensure();   // the screens are drawn by a kept object made when first needed
}

// Drops all four providers; the next get makes a local one that starts signed out and without
// subscribers.
void Services::ResetForTests() { R() = Registry{}; }

FakeServices Services::InstallFakes() {
  FakeServices fakes{std::make_shared<FakeAds>(), std::make_shared<FakeGameService>(),
                     std::make_shared<FakeNotifications>(), std::make_shared<FakeAnalytics>()};
  // The registry and the returned struct share the same objects, so a test can change a fake after
  // it is installed.
  SetAds(fakes.ads);
  SetGames(fakes.games);
  SetNotifications(fakes.notifications);
  SetAnalytics(fakes.analytics);
  return fakes;
}

// ---- fakes

void FakeAds::ShowRewardedVideo() {
  // Counts each request, even when no video is available. With finishOnShow off, the test ends the
  // video itself through Finish.
  ++showCount;
  if (available && finishOnShow) Finish(true);
}

void FakeAds::Finish(bool rewardedVideo) {
  // The reward comes before the close, so a close handler can count on it having been raised.
  // Finish(false) raises only the close.
  if (rewardedVideo) rewarded.Raise(AdPlacement{});
  closed.Raise(rewardedVideo);
}

void FakeGameService::SignIn() {
  ++signInCount;
  // Status and error are copied at the call, so changing the fields afterwards affects only later
  // sign-ins.
  AuthStatus status = signInStatus;
  std::string error = signInError;
  PostWhileAlive([this, status, error] {
    // An error text keeps the fake signed out even if the status is Authenticated; the status is
    // still delivered as set.
    signedIn = status == AuthStatus::Authenticated && error.empty();
    authStatus.Deliver(status, error);
  });
}

void FakeGameService::ReportProgress(const std::string& name, double percent, ReportCallback callback) {
  // Recorded before the sign-in state is looked at, so refused reports can be checked too. The
  // percent is kept as given, without a clamp.
  reports.push_back({name, percent, 0, false});
  bool ok = signedIn;
  if (callback) PostToMainThread([callback, ok] { callback(ok, ok ? "" : "not signed in"); });
}

void FakeGameService::ReportScore(const std::string& name, int64_t score, ReportCallback callback) {
  reports.push_back({name, 0, score, true});
  bool ok = signedIn;
  if (callback) PostToMainThread([callback, ok] { callback(ok, ok ? "" : "not signed in"); });
}

void FakeNotifications::RequestAuthorization(AuthorizationOptions, std::function<void(AuthorizationStatus)> cb) {
  ++requestCount;
  AuthorizationStatus status = answer;
  if (cb) PostToMainThread([cb, status] { cb(status); });
}

void FakeNotifications::Schedule(const std::string& id, const std::string& title, const std::string& body,
                                 const std::string& soundFile, const std::string& largeIcon, double delaySeconds) {
  std::erase_if(pending, [&](const LocalNotification& n) { return n.id == id; });   // the same id replaces
  // The delay is added as given, so a negative one yields a due time in the past.
  double due = static_cast<double>(DateTime::Now().ToUnixSeconds()) + delaySeconds;
  pending.push_back({id, title, body, soundFile, largeIcon, due, false});
}

void FakeNotifications::Cancel(const std::string& id) {
  // Notes each id asked for, even if nothing with that id was pending.
  cancelled.push_back(id);
  std::erase_if(pending, [&](const LocalNotification& n) { return n.id == id; });
}

}  // namespace engine
