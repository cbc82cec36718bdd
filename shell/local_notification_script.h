// The game's reminders in the phone's local-notification service: three daily-bonus reminders (one,
// three and seven days ahead) and the spin-bonus reminder, in the player's language. Sits on the lobby's
// camera object and asks for permission at the first lobby visit of a launch.
#pragma once
#include <string>

#include "engine/scene/scene.h"
#include "engine/services/notifications.h"
#include "engine/time/time.h"

class LocalNotificationScript : public engine::Behaviour {
 public:
  static inline bool notificationsAllowed = false;       // the service allowed notifications (this launch)

  struct NotificationContent {
    std::string title;
    std::string body;
  };

  void Start() override;                                 // first lobby visit of a launch: the permission request
  void ScheduleNotification();                           // replaces "day1", "day3", "day7"
  void ScheduleSpinBonusNotification(int secondsUntil);  // replaces "spin"
  static void ScheduleLocalNotification(const std::string& notificationId, const NotificationContent& content,
                                        const engine::DateTime& triggerDate);   // due at a local date and time
  static void ScheduleLocalNotification(const std::string& notificationId, const NotificationContent& content,
                                        double delaySeconds);                   // due after a delay

  static void OnAuthorization(engine::AuthorizationStatus status);   // the permission answer
  static NotificationContent DailyContent(int language, int level, int gameCount, const engine::DateTime& now);
  static NotificationContent SpinContent(int language);
  static int64_t DailyAmount(int level, int gameCount, const engine::DateTime& now);  // gameCount x level x 5000, x2 on Wednesdays

 private:
  static void ScheduleDailyReminders();
  static void ScheduleSpinReminder(int secondsUntil);
};
