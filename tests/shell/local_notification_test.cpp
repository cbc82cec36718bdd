// Reminders: the permission at the first lobby visit, the daily and spin reminders, their texts.
#include "engine/culture/culture.h"
#include "tests/shell/shell_fixture.h"

using namespace engine;

namespace {

// 12 March 2026 is a Thursday and the 11th a Wednesday, so the two dates differ only in the
// weekday rule of the daily amount. Noon keeps the spin arithmetic easy to read: 10800 seconds
// later is 15:00 the same day.
const DateTime kThursdayNoon{2026, 3, 12, 12, 0, 0};
const DateTime kWednesdayNoon{2026, 3, 11, 12, 0, 0};

class NotificationTest : public ShellTest {
 protected:
  // The expected texts group digits as 30,000, so the culture is pinned here and the host's own
  // number format has no part in them.
  NotificationTest() { Culture::SetCurrent("en-US"); }
  ~NotificationTest() override { Culture::SetCurrent(""); }
  // The services object and the component on a lobby camera; Start runs and the answer arrives.
  LocalNotificationScript* Visit() {
    // A test may call Visit more than once. The services object is made only if none is alive,
    // while each call adds a new camera and component, as a return to the lobby would.
    if (!DataScript::instance) World::Get().Create("DataScript")->AddComponent<DataScript>();
    GameObject* camera = World::Get().Create("Main Camera");
    auto* script = camera->AddComponent<LocalNotificationScript>();
    // Two frames are needed: Start asks for permission in the first and the answer arrives with
    // the second. After one frame nothing is scheduled yet.
    harness.Frames(2);
    return script;
  }
  // The ids come in list order, so comparing them with a literal vector checks the order of
  // scheduling as well as the set.
  std::vector<std::string> PendingIds() const {
    std::vector<std::string> ids;
    for (const auto& n : notifications->pending) ids.push_back(n.id);
    return ids;
  }
  // Gives null for an id that is not pending, hence the ASSERT_NE before a use. The pointer leads
  // into the fake's own list, so look the reminder up again after anything schedules, cancels or
  // clears.
  const LocalNotification* Pending(const std::string& id) const {
    for (const auto& n : notifications->pending)
      if (n.id == id) return &n;
    return nullptr;
  }
  static double At(const DateTime& d) { return static_cast<double>(d.ToUnixSeconds()); }
};

TEST(NotificationTexts, DailyBodiesInEveryLanguage) {
  // This is a plain TEST without the fixture, so it has to set the culture itself and put it back
  // at the end.
  Culture::SetCurrent("en-US");
  // The position in the array is the language number, 0 Turkish to 7 Japanese. The first two texts
  // name no amount, the next three name $30,000 for level 3 and two games on a Thursday, and the
  // last three name the level too.
  const char* expected[] = {
      "🎁 Günlük bonusun geldi!",
      "🎁 Your daily bonus is here! Tap to collect!",
      "🎁 ¡Tu bono diario de $30,000 ya está aquí!",
      "🎁 O Bónus Diário de $30,000 Chegou!",
      "🎁 Votre Bonus Quotidien De $30,000 Est Arrivé!",
      "🎁 Ваш Ежедневный Бонус $30,000 3-го Уровня Уже Здесь!",
      "🎁 您的30,000美元每日3级奖励已经到位！",
      "🎁 レベル3で毎日30,000ドル受け取れます！",
  };
  for (int language = 0; language < 8; ++language)
    EXPECT_EQ(LocalNotificationScript::DailyContent(language, 3, 2, kThursdayNoon).body, expected[language]) << language;
  EXPECT_EQ(LocalNotificationScript::DailyContent(6, 3, 2, kThursdayNoon).title, "Corvelle！");
  EXPECT_EQ(LocalNotificationScript::DailyContent(2, 3, 2, kThursdayNoon).title, "¡Corvelle!");
  // A number outside 0 to 7 reads as English, index 1, for the daily and the spin text alike.
  for (int outside : {-1, 8, 99}) {
    EXPECT_EQ(LocalNotificationScript::DailyContent(outside, 3, 2, kThursdayNoon).body, expected[1]);
    EXPECT_EQ(LocalNotificationScript::SpinContent(outside).body, "🎁 Your spin bonus is ready!");
  }
  EXPECT_EQ(LocalNotificationScript::SpinContent(7).body, "🎁 あなたのスピンボーナスは準備ができています！");
  Culture::SetCurrent("");
}

TEST(NotificationTexts, DailyAmountDoublesOnWednesdaysAndNeverWraps) {
  // The same level and game count give 30000 on the Thursday and 60000 on the Wednesday.
  EXPECT_EQ(LocalNotificationScript::DailyAmount(3, 2, kThursdayNoon), 30000);
  EXPECT_EQ(LocalNotificationScript::DailyAmount(3, 2, kWednesdayNoon), 60000);
  // The result here would not fit a 32-bit int. It stops at 2147483647, the largest value, and
  // does not turn negative.
  EXPECT_EQ(LocalNotificationScript::DailyAmount(2000000000, 4, kWednesdayNoon), 2147483647);
}

TEST_F(NotificationTest, PermissionAtTheFirstVisitSchedulesTheDailyReminders) {
  harness.clock().SetDate(kThursdayNoon);
  // Level, language and game count must be in place before Visit, because the reminder texts are
  // built when the answer arrives. Level 3 and two games on a Thursday are the inputs behind the
  // $30,000 in the expected Russian text.
  SetInt("Level", 3);
  SetInt("Language", lang::Russian);
  DataScript::gameCount = 2;
  Visit();
  EXPECT_EQ(notifications->requestCount, 1);
  EXPECT_GE(notifications->removeDeliveredCount, 1);
  EXPECT_TRUE(LocalNotificationScript::notificationsAllowed);
  EXPECT_EQ(PendingIds(), (std::vector<std::string>{"day1", "day3", "day7"}));
  const DateTime now = DateTime::Now();
  // The delays are counted from the moment of scheduling: 24, 72 and 168 hours are 86400, 259200
  // and 604800 seconds.
  for (auto [id, hours] : {std::pair{"day1", 24}, {"day3", 72}, {"day7", 168}}) {
    const LocalNotification* n = Pending(id);
    ASSERT_NE(n, nullptr) << id;
    EXPECT_DOUBLE_EQ(n->dueAt, At(now.AddSeconds(hours * 3600))) << id;
    EXPECT_EQ(n->soundFile, "bing.wav");
    EXPECT_EQ(n->largeIcon, "ic_launcher");
    EXPECT_EQ(n->body, "🎁 Ваш Ежедневный Бонус $30,000 3-го Уровня Уже Здесь!");
  }
}

// A stored level beyond the cap and a language of another type are read as the lobby reads them: the
// reminder promises level 100's bonus, in English.
TEST_F(NotificationTest, TheDailyReminderReadsTheLevelAndLanguageAsTheLobbyDoes) {
  harness.clock().SetDate(kThursdayNoon);
  SetInt("Level", 2147483647);
  PlayerPrefs::SetString("Language", "ru");
  DataScript::gameCount = 1;
  Visit();
  const LocalNotification* n = Pending("day1");
  ASSERT_NE(n, nullptr);
  // The stored level 2147483647 is expected to come out as 100, and the last number before the
  // date is the game count of 1 set above.
  EXPECT_EQ(n->body, LocalNotificationScript::DailyContent(1, 100, 1, kThursdayNoon).body);
}

TEST_F(NotificationTest, PermissionAnswerDecidesWhetherAnythingIsScheduled) {
  // Provisional permission counts as a yes, and an undetermined answer as a no. In the last row
  // the permission is still recorded although no daily reminder results, which is why the two
  // results have separate columns.
  const struct { AuthorizationStatus answer; int disabled; bool allowed; size_t daily; } cases[] = {
      {AuthorizationStatus::Authorized, 0, true, 3},
      {AuthorizationStatus::Provisional, 0, true, 3},
      {AuthorizationStatus::Denied, 0, false, 0},
      {AuthorizationStatus::NotDetermined, 0, false, 0},
      {AuthorizationStatus::Authorized, 1, true, 0},   // reminders off: the answer schedules nothing
  };
  for (const auto& c : cases) {
    // The pending list and the class-wide flag outlive the world, so clearing the world alone is
    // not enough: a flag left true by an authorized case could make a denied one look allowed.
    World::Get().Clear();
    notifications->pending.clear();
    LocalNotificationScript::notificationsAllowed = false;
    notifications->answer = c.answer;
    SetInt("NotificationsDisabled", c.disabled);
    LocalNotificationScript* script = Visit();
    EXPECT_EQ(LocalNotificationScript::notificationsAllowed, c.allowed) << static_cast<int>(c.answer);
    EXPECT_EQ(notifications->pending.size(), c.daily) << static_cast<int>(c.answer);
    // The spin reminder ignores the reminders switch but needs the permission.
    notifications->pending.clear();
    script->ScheduleSpinBonusNotification(10800);
    EXPECT_EQ(PendingIds(), c.allowed ? std::vector<std::string>{"spin"} : std::vector<std::string>{});
  }
}

TEST_F(NotificationTest, OnlyTheFirstLobbyVisitOfALaunchAsksForPermission) {
  Visit();
  // With justLaunched cleared the second visit stands for a return to the lobby within the same
  // launch, and the request count must stay at 1.
  DataScript::justLaunched = false;
  Visit();
  EXPECT_EQ(notifications->requestCount, 1);
}

TEST_F(NotificationTest, ReschedulingReplacesTheDailyReminders) {
  LocalNotificationScript* script = Visit();
  // Visit has already scheduled once, so the record of cancelled ids is emptied to leave only what
  // the two calls below add.
  notifications->cancelled.clear();
  script->ScheduleNotification();
  script->ScheduleNotification();
  EXPECT_EQ(PendingIds(), (std::vector<std::string>{"day1", "day3", "day7"}));
  // Each call cancels the three ids again, which is why two calls give six cancellations but still
  // three pending reminders.
  EXPECT_EQ(notifications->cancelled, (std::vector<std::string>{"day1", "day3", "day7", "day1", "day3", "day7"}));
}

TEST_F(NotificationTest, SchedulingBeforeThePermissionAnswerDoesNothing) {
  // The objects are built by hand because Visit runs the second frame, and with it the answer
  // would already be in.
  World::Get().Create("DataScript")->AddComponent<DataScript>();
  GameObject* camera = World::Get().Create("Main Camera");
  auto* script = camera->AddComponent<LocalNotificationScript>();
  harness.Frame();   // Start asks; the answer comes with the next frame
  script->ScheduleNotification();
  script->ScheduleSpinBonusNotification(10800);
  EXPECT_FALSE(LocalNotificationScript::notificationsAllowed);
  EXPECT_TRUE(notifications->pending.empty());
}

TEST_F(NotificationTest, SpinReminderIsDueAfterItsDelayOrThirtySecondsWhileTesting) {
  harness.clock().SetDate(kThursdayNoon);
  LocalNotificationScript* script = Visit();
  const DateTime now = DateTime::Now();
  script->ScheduleSpinBonusNotification(10800);
  ASSERT_NE(Pending("spin"), nullptr);
  EXPECT_DOUBLE_EQ(Pending("spin")->dueAt, At(now.AddSeconds(10800)));
  EXPECT_EQ(now.AddSeconds(10800).hour, 15);

  // In the test mode the delay passed in is ignored and 30 seconds are used. Pending returns the
  // first match, so the three-hour reminder under the same id must have been replaced for the next
  // check to hold.
  DataScript::instance->notificationTesting = true;
  script->ScheduleSpinBonusNotification(10800);
  EXPECT_DOUBLE_EQ(Pending("spin")->dueAt, At(now.AddSeconds(30)));
  script->ScheduleNotification();   // the daily scheduling ends the test mode
  EXPECT_FALSE(DataScript::instance->notificationTesting);
}

}  // namespace
