// Local notifications: permission, scheduling by id, cancelling, and the delivered list. The local
// provider keeps the schedule in a table of the store's file, so it survives a restart, and shows due
// notifications on the desktop (notify-send, when on PATH) while the game runs.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/services/event.h"

namespace engine {

enum class AuthorizationStatus { NotDetermined, Denied, Authorized, Provisional };

struct AuthorizationOptions {
  bool badge = true, sound = true, alert = true;
  bool explanation = true;              // the service's own explanation is shown before the question
};

struct LocalNotification {
  std::string id, title, body, soundFile, largeIcon;
  double dueAt = 0;                     // local time as DateTime::ToUnixSeconds (fractions kept)
  bool delivered = false;
};

class NotificationService : public ServiceProvider {
 public:
  virtual void RequestAuthorization(AuthorizationOptions options,
                                    std::function<void(AuthorizationStatus)> answer) = 0;   // answered later, main thread
  virtual void Schedule(const std::string& id, const std::string& title, const std::string& body,
                        const std::string& soundFile, const std::string& largeIcon,
                        double delaySeconds) = 0;       // due delaySeconds from now; the same id replaces
  virtual void Cancel(const std::string& id) = 0;       // a pending one of that id
  virtual void RemoveDelivered() = 0;                   // clears the delivered list
  virtual std::vector<LocalNotification> Scheduled() = 0;   // pending, by due time
  virtual std::vector<LocalNotification> Delivered() { return {}; }
  virtual void Tick() {}                                // once a frame: shows what is due (at most once a second)
};

// The desktop provider. Setting "notifications_permission": "authorized" (default), "provisional",
// "denied" or "notDetermined".
class LocalNotifications : public NotificationService {
 public:
  using Presenter = std::function<void(const LocalNotification&)>;
  void RequestAuthorization(AuthorizationOptions options, std::function<void(AuthorizationStatus)> answer) override;
  void Schedule(const std::string& id, const std::string& title, const std::string& body,
                const std::string& soundFile, const std::string& largeIcon, double delaySeconds) override;
  void Cancel(const std::string& id) override;
  void RemoveDelivered() override;
  std::vector<LocalNotification> Scheduled() override;
  std::vector<LocalNotification> Delivered() override;
  void Tick() override;
  void CheckDue();                                      // shows and marks every due one now
  void SetPresenter(Presenter presenter);               // how a due one is shown (null: notify-send or a log line)
  static void ShowOnDesktop(const LocalNotification& n);   // notify-send without a shell, else a log line

 private:
  std::vector<LocalNotification> All();
  std::vector<LocalNotification> memory_;               // used while the store has no file
  Presenter presenter_;
  double lastCheck_ = -1e300;
};

}  // namespace engine
