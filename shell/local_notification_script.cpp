// Daily-bonus and spin-bonus reminders: permission, texts in the eight languages, scheduling by id.
#include "shell/local_notification_script.h"

#include <algorithm>
#include <limits>

#include "engine/culture/culture.h"
#include "engine/services/services.h"
#include "engine/store/store.h"
#include "shell/data_script.h"
#include "shell/language.h"
#include "shell/shell_keys.h"
#include "shell/stored_settings.h"

using namespace engine;

namespace {

// Builds and schedules the local reminders. Start asks for permission once, and the answer arrives
// in OnAuthorization, which sets the shared notificationsAllowed flag and may schedule the daily
// set at once. Both scheduling paths do nothing while that flag is false. They build the text from
// the stored language, cancel the old reminders by id and schedule new ones, ending in the delay
// overload of ScheduleLocalNotification, where the service is called.
constexpr int kWednesday = 3;
constexpr int kTestingSpinDelay = 30;     // seconds, while notificationTesting is set

// One row per language (0 Turkish, 1 English, 2 Spanish, 3 Portuguese, 4 French, 5 Russian, 6 Chinese,
// 7 Japanese). In the daily bodies "{A}" is the amount (culture "N0") and "{L}" the level.
struct ReminderTexts {
  const char* title;
  const char* dailyBody;
  const char* spinBody;
};
// A missing row would still compile and leave null pointers, from which no std::string may be
// built, so add a row whenever kLanguageCount grows.
constexpr ReminderTexts kTexts[lang::kLanguageCount] = {
    {"Corvelle!", "🎁 Günlük bonusun geldi!", "🎁 Çevirme bonusun hazır!"},
    {"Corvelle!", "🎁 Your daily bonus is here! Tap to collect!", "🎁 Your spin bonus is ready!"},
    {"¡Corvelle!", "🎁 ¡Tu bono diario de ${A} ya está aquí!", "🎁 Su bono de giro está listo!"},
    {"Corvelle!", "🎁 O Bónus Diário de ${A} Chegou!", "🎁 Seu bônus de giro está pronto!"},
    {"Corvelle!", "🎁 Votre Bonus Quotidien De ${A} Est Arrivé!", "🎁 Votre bonus de spin est prêt!"},
    {"Corvelle!", "🎁 Ваш Ежедневный Бонус ${A} {L}-го Уровня Уже Здесь!", "🎁 Ваша спина бонус готов!"},
    {"Corvelle！", "🎁 您的{A}美元每日{L}级奖励已经到位！", "🎁 你的旋转奖金准备好了！"},
    {"Corvelle！", "🎁 レベル{L}で毎日{A}ドル受け取れます！", "🎁 あなたのスピンボーナスは準備ができています！"},
};

const ReminderTexts& TextsFor(int language) { return kTexts[lang::TextLanguage(language)]; }

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  // The search resumes behind the inserted text, so a replacement that contains the mark is not
  // expanded again. The mark must not be empty: an empty one matches at every position and the
  // loop would not end.
  for (std::string::size_type at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

// ---- permission

void LocalNotificationScript::Start() {
  // On later visits notificationsAllowed keeps the earlier answer, because it is static and
  // outlives this object.
  if (!DataScript::justLaunched) return;
  NotificationService& service = Services::Notifications();
  service.RemoveDelivered();
  // The answer may come after this lobby is gone; it needs nothing of this object.
  service.RequestAuthorization(AuthorizationOptions{}, &LocalNotificationScript::OnAuthorization);
}

void LocalNotificationScript::OnAuthorization(AuthorizationStatus status) {
  notificationsAllowed = status == AuthorizationStatus::Authorized || status == AuthorizationStatus::Provisional;
  // The stored flag holds back only this automatic scheduling; ScheduleNotification and
  // ScheduleSpinBonusNotification test notificationsAllowed alone.
  if (notificationsAllowed && !settings::ReadFlag(shell_keys::NotificationsDisabled)) ScheduleDailyReminders();
}

// ---- texts

int64_t LocalNotificationScript::DailyAmount(int level, int gameCount, const DateTime& now) {
  // In 64 bits and capped at the 32-bit limit, so a damaged level cannot wrap the amount.
  int64_t amount = static_cast<int64_t>(gameCount) * level * 10 * 500;
  // With 4 games at level 3 the amount is 4 x 3 x 10 x 500 = 60000, and 120000 on a Wednesday.
  // Doubling comes before the clamp, so the doubled amount is capped too.
  if (now.DayOfWeek() == kWednesday) amount *= 2;
  return std::clamp<int64_t>(amount, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
}

LocalNotificationScript::NotificationContent LocalNotificationScript::DailyContent(int language, int level, int gameCount,
                                                                                   const DateTime& now) {
  const ReminderTexts& texts = TextsFor(language);
  std::string body = texts.dailyBody;
  // Texts without a mark, such as the Turkish and English ones, pass through both replacements
  // unchanged.
  ReplaceAll(body, "{A}", Culture::FormatN0(DailyAmount(level, gameCount, now)));
  ReplaceAll(body, "{L}", std::to_string(level));
  return {texts.title, body};
}

LocalNotificationScript::NotificationContent LocalNotificationScript::SpinContent(int language) {
  const ReminderTexts& texts = TextsFor(language);
  return {texts.title, texts.spinBody};
}

// ---- scheduling

void LocalNotificationScript::ScheduleNotification() { ScheduleDailyReminders(); }

void LocalNotificationScript::ScheduleSpinBonusNotification(int secondsUntil) { ScheduleSpinReminder(secondsUntil); }

void LocalNotificationScript::ScheduleDailyReminders() {
  if (!notificationsAllowed) return;
  NotificationService& service = Services::Notifications();
  service.RemoveDelivered();
  // Cancelling first by the fixed ids lets repeated calls replace the three reminders instead of
  // adding to them.
  for (const char* id : {shell_names::Day1, shell_names::Day3, shell_names::Day7}) service.Cancel(id);

  DateTime now = DateTime::Now();
  // One text serves all three reminders, so level, amount and weekday are those of the moment of
  // scheduling.
  NotificationContent content = DailyContent(settings::Read(settings::kLanguage), settings::ReadLevel(shell_keys::Level),
                                             DataScript::gameCount, now);
  // This ends the testing mode: a spin reminder scheduled afterwards uses its real delay unless
  // the flag is set again.
  if (DataScript::instance) DataScript::instance->notificationTesting = false;

  const struct {
    const char* id;
    int hours;
  } reminders[] = {{shell_names::Day1, 24}, {shell_names::Day3, 72}, {shell_names::Day7, 168}};
  // All three dates count from the same clock reading; 168 hours, for example, become 604800
  // seconds.
  for (const auto& r : reminders) ScheduleLocalNotification(r.id, content, now.AddSeconds(int64_t{r.hours} * 3600));
}

void LocalNotificationScript::ScheduleSpinReminder(int secondsUntil) {
  if (!notificationsAllowed) return;
  Services::Notifications().Cancel(shell_names::Spin);
  NotificationContent content = SpinContent(settings::Read(settings::kLanguage));
  // Without a services object the real delay applies.
  bool testing = DataScript::instance && DataScript::instance->notificationTesting;
  DateTime now = DateTime::Now();
  ScheduleLocalNotification(shell_names::Spin, content, now.AddSeconds(testing ? kTestingSpinDelay : secondsUntil));
}

void LocalNotificationScript::ScheduleLocalNotification(const std::string& notificationId,
                                                        const NotificationContent& content, const DateTime& triggerDate) {
  // The clock is read again here, in whole seconds, so the delay can come out slightly shorter
  // than the caller's offset. A date already past gives a negative delay, which is passed on as it
  // is.
  double delay = static_cast<double>(triggerDate.ToUnixSeconds() - DateTime::Now().ToUnixSeconds());
  ScheduleLocalNotification(notificationId, content, delay);
}

void LocalNotificationScript::ScheduleLocalNotification(const std::string& notificationId,
                                                        const NotificationContent& content, double delaySeconds) {
  Services::Notifications().Schedule(notificationId, content.title, content.body, shell_names::NotificationSound,
                                     shell_names::NotificationIcon, delaySeconds);
}
