// The service providers: events through the main-thread queue and in order, the local video overlay,
// sign-in by setting, reports kept in the store's file, notifications across a reopen, analytics lines.
#include "engine/services/services.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/gui/gui.h"
#include "engine/loop/loop.h"
#include "engine/platform/platform.h"
#include "engine/platform/settings.h"
#include "engine/store/store.h"
#include "engine/services/service_overlay.h"
#include "engine/testing/harness.h"
#include "engine/time/time.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Runs the local and fake providers on time, settings and storage that the test controls. Provider
// answers travel through the main-thread queue, so the usual path is to call a provider, drain the
// queue and then look at what the handlers recorded. Two times move separately: Play advances the
// unscaled time that the video counts by, while clock->Advance moves the wall clock that
// notifications are due by. Registry, settings, store and log sink are process-wide, so SetUp and
// TearDown both put them back. Tests that need a file open the store themselves, because the
// fixture starts in memory.
class ServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetLogQuiet(true);
    SetLogSink([this](LogLevel, const std::string& line) { logs.push_back(line); });
    // Runs reports left in the queue by earlier code before the state they might touch is reset.
    DrainMainThreadQueue();
    Settings::Clear();
    Services::ResetForTests();
    PlayerPrefs::UseMemory();
    // Dates expected in the tests are worked out from this noon.
    clock = std::make_shared<ManualClock>(DateTime{2026, 1, 15, 12, 0, 0});
    SetClock(clock);
    Time::Reset();
    static int run = 0;   // a fresh folder per run, so messages that name it are new
    dir = fs::temp_directory_path() / ("corvelle_services_" + std::to_string(getpid()) + "_" + std::to_string(++run) +
                                       "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    // Empties the queue while the fixture is still in place, so no report waits for the next test.
    DrainMainThreadQueue();
    PlayerPrefs::UseMemory();
    Services::ResetForTests();
    Settings::Clear();
    Platform::SetDataDir("");
    SetClock(nullptr);
    // The sink writes to logs through this and must go before the fixture does.
    SetLogSink(nullptr);
    fs::remove_all(dir);
  }
  // Finds part of a line among those logged since SetUp or the last logs.clear().
  bool Logged(const std::string& part) const {
    for (auto& l : logs)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  // LogOnce remembers a message for the whole run: a repeated test in the same process sees no new line.
  static bool FirstRunOf(const std::string& what) {
    static std::set<std::string> seen;
    // insert reports true in second when the text is new, so a given text gets true once per
    // process.
    return seen.insert(what).second;
  }
  std::string StorePath() const { return (dir / "prefs.sqlite3").string(); }
  // The frames' unscaled time moves on, as the frame loop moves it; the wall clock stays.
  static void Play(double seconds) { Time::realtimeSinceStartup += seconds; }
  // Runs a check on the memory store, then on a fresh store file (the providers' SQL path).
  template <class F>
  void OnBothStores(F check) {
    // The check runs twice, so it has to create its providers and counters inside itself; anything
    // captured from outside carries over from the memory pass to the file pass.
    for (bool file : {false, true}) {
      SCOPED_TRACE(file ? "store file" : "memory store");
      // Removed before the open, so that rows from an earlier file cannot reach the check.
      fs::remove(StorePath());
      if (file) ASSERT_TRUE(PlayerPrefs::Open(StorePath()));
      else PlayerPrefs::UseMemory();
      check();
      // Lets go of the store file before it is removed or the test ends.
      PlayerPrefs::UseMemory();
    }
  }

  // SetClock gets this same object, so advancing it here changes what the providers read as now.
  std::shared_ptr<ManualClock> clock;
  fs::path dir;
  std::vector<std::string> logs;
};

// ---- rewarded videos

TEST_F(ServicesTest, LocalVideoCountsDownThenRewardsOnTheMainThread) {
  LocalAds ads;
  std::vector<std::string> events;
  ads.OnRewardedVideoFinished([&](const AdPlacement&) { events.push_back("rewarded"); });
  ads.OnRewardedVideoClosed([&](bool rewarded) { events.push_back(rewarded ? "closed:rewarded" : "closed"); });
  EXPECT_FALSE(ads.IsRewardedVideoAvailable()) << "no video before Init";
  ads.SetConsent(false);
  // The missing key is logged under the setting's name, yet the local video still becomes
  // available.
  ads.Init("");
  EXPECT_TRUE(ads.consentSetBeforeInit());
  EXPECT_TRUE(Logged("ads_app_key"));
  ASSERT_TRUE(ads.IsRewardedVideoAvailable());

  ads.ShowRewardedVideo();
  VideoOverlay o = ads.VideoOverlayState();
  EXPECT_TRUE(o.active);
  EXPECT_FLOAT_EQ(o.secondsLeft, 5);
  EXPECT_FALSE(o.skipVisible);
  EXPECT_FALSE(ads.IsRewardedVideoAvailable()) << "one video at a time";

  // The countdown in numbers: 5 - 2 leaves 3, the 60 paused seconds count for nothing, 2.5 more
  // leave 0.5, and the last 0.5 ends the video. The skip button needs 3 seconds, so the press at 2
  // is ignored.
  Play(2);
  ads.Skip();   // the skip button is not there yet
  ads.Tick();
  EXPECT_TRUE(ads.VideoOverlayState().active);
  ads.Pause(true);
  Play(60);   // the app in the background: the countdown waits
  ads.Tick();
  ads.Pause(false);
  EXPECT_FLOAT_EQ(ads.VideoOverlayState().secondsLeft, 3);
  Play(2.5);
  ads.Tick();
  EXPECT_TRUE(events.empty()) << "nothing before the queue is drained";
  // Draining here shows that nothing was queued yet; an empty list alone could also mean a report
  // still waiting.
  DrainMainThreadQueue();
  EXPECT_TRUE(events.empty());
  Play(0.5);
  ads.Tick();
  EXPECT_FALSE(ads.VideoOverlayState().active);
  EXPECT_TRUE(events.empty());
  // The Tick that ended the video closed the overlay but only queued its reports; this drain
  // delivers them, the reward before the close.
  DrainMainThreadQueue();
  EXPECT_EQ(events, (std::vector<std::string>{"rewarded", "closed:rewarded"}));
  EXPECT_TRUE(ads.IsRewardedVideoAvailable());
}

TEST_F(ServicesTest, LocalVideoSkipCountsAsFinishedOnlyOnceTheButtonShowsAndCloseGivesNoReward) {
  LocalAds ads;
  int rewards = 0;
  std::vector<bool> closes;
  ads.OnRewardedVideoFinished([&](const AdPlacement&) { ++rewards; });
  ads.OnRewardedVideoClosed([&](bool r) { closes.push_back(r); });
  ads.SetConsent(true);
  ads.Init("key-from-settings");
  ads.ShowRewardedVideo();
  Play(3);
  // No Tick has run since the video began: the overlay state works out the elapsed time when
  // asked. Exactly 3 seconds is enough for the button.
  EXPECT_TRUE(ads.VideoOverlayState().skipVisible);
  ads.Skip();
  ads.Skip();   // a second press on a closed overlay does nothing
  DrainMainThreadQueue();
  EXPECT_EQ(rewards, 1);

  ads.ShowRewardedVideo();
  Play(1);
  ads.Close();
  // Goes well past the 5 second length, so a video that had survived Close would pay its reward in
  // this Tick.
  Play(10);
  ads.Tick();
  DrainMainThreadQueue();
  EXPECT_EQ(rewards, 1) << "a video closed early earns nothing";
  // The skipped video closes with true and the one closed early with false; the second Skip added
  // no entry.
  EXPECT_EQ(closes, (std::vector<bool>{true, false}));
}

TEST_F(ServicesTest, VideoAvailabilityFollowsTheSetting) {
  // The second line is no setting and is passed over without losing the first.
  Settings::LoadText("ads_available = false\nthis is not a setting line\n");
  LocalAds ads;
  ads.Init("");
  EXPECT_FALSE(ads.IsRewardedVideoAvailable());
  ads.ShowRewardedVideo();
  EXPECT_FALSE(ads.VideoOverlayState().active);
  // Takes effect without another Init, because the setting is read when availability is asked.
  Settings::Set("ads_available", "true");
  EXPECT_TRUE(ads.IsRewardedVideoAvailable());
}

// ---- events

TEST_F(ServicesTest, EventsOfAllProvidersArriveInRaiseOrderAndOnlyToCurrentSubscribers) {
  FakeAds ads;
  LocalGameService games;
  LocalNotifications notes;
  std::vector<std::string> order;
  ads.OnBannerLoaded([&] { order.push_back("banner"); });
  // Still subscribed when LoadBanner raises the event, but removed before the drain, so it must
  // not be called.
  int gone = ads.OnBannerLoaded([&] { order.push_back("unsubscribed handler"); });
  games.OnAuthStatusChanged([&](AuthStatus s, const std::string&) {
    order.push_back(s == AuthStatus::Authenticated ? "signed in" : "not signed in");
  });
  ads.LoadBanner();
  games.SignIn();
  notes.RequestAuthorization({}, [&](AuthorizationStatus) { order.push_back("permission"); });
  ads.ShowRewardedVideo();
  // Subscribed after the video was shown and still called: handlers are looked up when the event
  // is delivered, not when it is raised.
  ads.OnRewardedVideoFinished([&](const AdPlacement&) { order.push_back("reward"); });
  ads.Unsubscribe(gone);
  EXPECT_TRUE(order.empty());
  EXPECT_FALSE(games.IsSignedIn()) << "the state changes with its report, not before";
  DrainMainThreadQueue();
  // One queue serves the three providers, so the order of the calls survives across them.
  EXPECT_EQ(order, (std::vector<std::string>{"banner", "signed in", "permission", "reward"}));
  EXPECT_TRUE(games.IsSignedIn());
}

TEST_F(ServicesTest, AReportForAProviderThatIsGoneIsDropped) {
  std::vector<AuthStatus> seen;
  {
    auto games = std::make_shared<LocalGameService>();
    games->OnAuthStatusChanged([&](AuthStatus s, const std::string&) { seen.push_back(s); });
    // The provider dies at the end of this block with its report still queued. The list of answers
    // lives outside the block, so a wrongly delivered report would show up in it.
    games->SignIn();
  }
  DrainMainThreadQueue();
  EXPECT_TRUE(seen.empty());
}

// ---- online game service

TEST_F(ServicesTest, SignInAnswersAsTheSettingSays) {
  struct Case { const char* setting; AuthStatus status; bool error; bool signedIn; };
  // The first case leaves the setting unset, as the loop skips Set for it. The last one is an
  // unknown word and signs in as "ok" does.
  for (const Case& c : std::vector<Case>{{"", AuthStatus::Authenticated, false, true},
                                         {"ok", AuthStatus::Authenticated, false, true},
                                         {"fail", AuthStatus::Unauthenticated, false, false},
                                         {"error", AuthStatus::Unauthenticated, true, false},
                                         {"maybe?", AuthStatus::Authenticated, false, true}}) {
    Settings::Clear();
    if (*c.setting) Settings::Set("game_service_signin", c.setting);
    LocalGameService games;
    std::vector<std::pair<AuthStatus, std::string>> reports;
    games.OnAuthStatusChanged([&](AuthStatus s, const std::string& e) { reports.emplace_back(s, e); });
    games.SignIn();
    games.SignIn();   // overlapping requests: each gets its answer
    DrainMainThreadQueue();
    ASSERT_EQ(reports.size(), 2u) << c.setting;
    EXPECT_EQ(reports[0].first, c.status) << c.setting;
    // "fail" and "error" both end signed out; an error text comes with "error" alone.
    EXPECT_EQ(!reports[0].second.empty(), c.error) << c.setting;
    EXPECT_EQ(games.IsSignedIn(), c.signedIn) << c.setting;
  }
  if (FirstRunOf("unknown sign-in")) {
    EXPECT_TRUE(Logged("maybe?")) << "an unknown value is logged";
  }
}

TEST_F(ServicesTest, ReportsNeedASignInAndKeepTheBestValues) {
  // A section name becomes a prefix, as in "leaderboard.chips". The settings turn the game's names
  // into service ids; "natural" and "level" have no entry and are stored under their own names.
  Settings::LoadText("[achievement]\nwin = CgkIwin\n[leaderboard]\nchips = CgkIchips\n");
  OnBothStores([&] {
    LocalGameService games;
    std::vector<std::pair<bool, std::string>> answers;
    auto record = [&](bool ok, const std::string& e) { answers.emplace_back(ok, e); };
    // Signed out: the callback still comes, with false and a reason, and nothing is stored.
    games.ReportProgress("win", 100, record);
    DrainMainThreadQueue();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].first);
    EXPECT_NE(answers[0].second, "");
    EXPECT_TRUE(games.Achievements().empty());

    games.SignIn();
    DrainMainThreadQueue();
    // The answers are checked by index below, so the refused report is removed first.
    answers.clear();
    games.ReportProgress("win", 100, record);
    games.ReportProgress("win", 40, record);             // progress never goes down
    games.ReportProgress("natural", 250, record);        // clamped to 100
    games.ReportProgress("root", std::nan(""), record);  // refused
    // Larger than 32 bits can hold, so a narrower type anywhere on the way to the store and back
    // would change it.
    games.ReportScore("chips", 5000000000LL, record);
    games.ReportScore("chips", 10, record);              // the board keeps its best
    games.ReportScore("level", 7, nullptr);               // no callback is fine
    DrainMainThreadQueue();
    // Seven reports, one without a callback, give six answers. Index 3 is the NaN progress, which
    // is refused and so leaves no "root" achievement in the list.
    ASSERT_EQ(answers.size(), 6u);
    EXPECT_EQ(answers[3].first, false);
    auto achievements = games.Achievements();
    ASSERT_EQ(achievements.size(), 2u);
    EXPECT_EQ(achievements[0].id, "CgkIwin");
    EXPECT_DOUBLE_EQ(achievements[0].percent, 100);
    EXPECT_EQ(achievements[1].id, "natural");
    EXPECT_DOUBLE_EQ(achievements[1].percent, 100);
    auto scores = games.Scores();
    ASSERT_EQ(scores.size(), 2u);
    EXPECT_EQ(scores[0].leaderboard, "CgkIchips");
    EXPECT_EQ(scores[0].score, 5000000000LL);
    EXPECT_EQ(scores[1].leaderboard, "level");
  });
}

TEST_F(ServicesTest, AchievementsAndScoresLiveInTheStoreFileBesideThePrefs) {
  ASSERT_TRUE(PlayerPrefs::Open(StorePath()));
  PlayerPrefs::SetInt("Cash", 1001);
  // Pasted into a statement as text, this would close the quotes and drop the prefs table. The
  // Cash value read back later shows that the table is still there.
  const std::string hostile = "x'); DROP TABLE prefs; --";
  {
    LocalGameService games;
    games.SignIn();
    DrainMainThreadQueue();
    // No drain follows these reports and they are still found after the reopen: the value is
    // stored during the call, and the queue carries only the answer.
    games.ReportProgress(hostile, 100, nullptr);
    games.ReportProgress("1000_dollars", 100, nullptr);
    games.ReportScore("chips", 1001, nullptr);
  }
  // Closing and opening again makes the values come from the file and not from memory.
  PlayerPrefs::Close();
  ASSERT_TRUE(PlayerPrefs::Open(StorePath()));
  EXPECT_EQ(PlayerPrefs::GetInt("Cash"), 1001);
  // Reading the stored lists needs no sign-in, unlike reporting.
  LocalGameService reopened;
  auto achievements = reopened.Achievements();
  ASSERT_EQ(achievements.size(), 2u);
  // Reported second but listed first: the list is ordered by id, and "1" sorts before "x".
  EXPECT_EQ(achievements[0].id, "1000_dollars");
  EXPECT_EQ(achievements[1].id, hostile) << "a name is data, never SQL";
  ASSERT_EQ(reopened.Scores().size(), 1u);
  PlayerPrefs::Close();

  // Any SQLite client sees the tables.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(StorePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* s = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT score FROM game_scores WHERE leaderboard = 'chips'", -1, &s, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int64(s, 0), 1001);
  // The statement goes before the connection, as sqlite3_close refuses to close while a statement
  // is open.
  sqlite3_finalize(s);
  sqlite3_close(db);

  // A fresh file at the same place (a damaged store moved aside) gets the tables again.
  fs::remove(StorePath());
  ASSERT_TRUE(PlayerPrefs::Open(StorePath()));
  LocalGameService fresh;
  fresh.SignIn();
  DrainMainThreadQueue();
  bool stored = false;
  // Starts false and turns true only through the callback, so a lost answer fails the test just as
  // a failed write does.
  fresh.ReportScore("chips", 5, [&](bool ok, const std::string&) { stored = ok; });
  DrainMainThreadQueue();
  EXPECT_TRUE(stored);
  EXPECT_EQ(fresh.Scores().size(), 1u);
}

TEST_F(ServicesTest, ServiceScreensListWhatIsStoredAndNeedASignIn) {
  // The same key that a [leaderboard] section with a chips line would give; the screen shows the
  // mapped id.
  Settings::Set("leaderboard.chips", "board-chips");
  Settings::Set("display_name", "Ana");
  LocalGameService games;
  games.ShowAchievements();
  EXPECT_EQ(games.OverlayState().kind, GameServiceOverlay::Kind::None) << "signed out: no screen";
  games.SignIn();
  DrainMainThreadQueue();
  games.ReportScore("chips", 1500, nullptr);
  games.ReportScore("level", 12, nullptr);
  games.ReportProgress("win", 100, nullptr);
  games.ReportProgress("50_wins", 37.5, nullptr);

  games.ShowLeaderboard("chips", true);
  GameServiceOverlay o = games.OverlayState();
  EXPECT_EQ(o.kind, GameServiceOverlay::Kind::Leaderboard);
  EXPECT_EQ(o.board, "board-chips");
  // Two boards have scores by now, but naming one limits the screen to its row.
  ASSERT_EQ(o.rows.size(), 1u);
  EXPECT_EQ(o.rows[0].value, "1500");
  games.ShowLeaderboard("", true);
  EXPECT_EQ(games.OverlayState().rows.size(), 2u);
  games.ShowAchievements();
  o = games.OverlayState();
  ASSERT_EQ(o.rows.size(), 2u);
  EXPECT_EQ(o.rows[0].label, "50_wins");
  // The fraction is cut, not rounded: 37.5 reads 37%, where rounding would give 38%.
  EXPECT_EQ(o.rows[0].value, "37%");
  EXPECT_EQ(o.rows[1].value, "100%");
  games.CloseOverlay();
  EXPECT_EQ(games.OverlayState().kind, GameServiceOverlay::Kind::None);
  EXPECT_EQ(games.DisplayName(), "Ana");
}

// ---- local notifications

TEST_F(ServicesTest, PermissionAnswerFollowsTheSetting) {
  struct Case { const char* setting; AuthorizationStatus status; };
  // Words are matched whole: "DENIED!!" is not "denied", so it gets the same answer as an unset
  // setting.
  for (const Case& c : std::vector<Case>{{"", AuthorizationStatus::Authorized},
                                         {"provisional", AuthorizationStatus::Provisional},
                                         {"denied", AuthorizationStatus::Denied},
                                         {"notDetermined", AuthorizationStatus::NotDetermined},
                                         {"DENIED!!", AuthorizationStatus::Authorized}}) {
    Settings::Clear();
    if (*c.setting) Settings::Set("notifications_permission", c.setting);
    LocalNotifications notes;
    std::vector<AuthorizationStatus> answers;
    notes.RequestAuthorization({}, [&](AuthorizationStatus s) { answers.push_back(s); });
    EXPECT_TRUE(answers.empty());
    DrainMainThreadQueue();
    ASSERT_EQ(answers.size(), 1u) << c.setting;
    EXPECT_EQ(answers[0], c.status) << c.setting;
  }
}

TEST_F(ServicesTest, ScheduleReplacesTheSameIdAndDueOnesAreShownOnceASecondAtMost) {
  OnBothStores([&] {
    // The check runs once per store and moves the clock by hours, so each pass needs its own clock
    // starting at noon.
    clock = std::make_shared<ManualClock>(DateTime{2026, 1, 15, 12, 0, 0});
    SetClock(clock);
    LocalNotifications notes;
    std::vector<std::string> shown;
    // Collects what would be shown, so the test can compare ids and texts.
    notes.SetPresenter([&](const LocalNotification& n) { shown.push_back(n.id + ":" + n.body); });
    double now = static_cast<double>(DateTime::Now().ToUnixSeconds());
    notes.Schedule("spin", "Corvelle!", "first", "bing.wav", "ic_launcher", 30);
    // Same id as the line above: it replaces both the text and the due time, so nothing is shown
    // after 30 seconds.
    notes.Schedule("spin", "Corvelle!", "second", "bing.wav", "ic_launcher", 10800);
    notes.Schedule("day1", "Corvelle!", "daily", "bing.wav", "ic_launcher", 24 * 3600);
    notes.Schedule("gone", "t", "b", "bing.wav", "ic_launcher", 5);
    notes.Cancel("gone");
    auto pending = notes.Scheduled();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].id, "spin");
    EXPECT_EQ(pending[0].body, "second");
    // 12:00 plus 10800 seconds is 15:00, counted from the replacing call.
    EXPECT_EQ(DateTime::FromUnixSeconds(static_cast<int64_t>(pending[0].dueAt)), (DateTime{2026, 1, 15, 15, 0, 0}));
    EXPECT_DOUBLE_EQ(pending[1].dueAt, now + 86400);
    EXPECT_EQ(pending[1].soundFile, "bing.wav");
    EXPECT_EQ(pending[1].largeIcon, "ic_launcher");

    notes.Tick();
    EXPECT_TRUE(shown.empty());
    // Three hours later "spin" is exactly due, while "day1" has 21 hours left.
    clock->Advance(10800);
    notes.Tick();
    EXPECT_EQ(shown, (std::vector<std::string>{"spin:second"}));
    notes.Schedule("now", "t", "due at once", "bing.wav", "ic_launcher", 0);
    clock->Advance(0.5);
    notes.Tick();   // within the second: not looked at
    EXPECT_EQ(shown.size(), 1u);
    // Together with the half second before, a full second has passed since the last look, so this
    // Tick checks again.
    clock->Advance(0.5);
    notes.Tick();
    EXPECT_EQ(shown.back(), "now:due at once");
    // "spin" and "now" were delivered; "day1" is the one still pending.
    EXPECT_EQ(notes.Delivered().size(), 2u);
    EXPECT_EQ(notes.Scheduled().size(), 1u);
    notes.RemoveDelivered();
    EXPECT_TRUE(notes.Delivered().empty());
    EXPECT_EQ(notes.Scheduled().size(), 1u) << "removing delivered ones keeps the pending";
  });
}

TEST_F(ServicesTest, TheScheduleSurvivesAReopenOfTheStore) {
  ASSERT_TRUE(PlayerPrefs::Open(StorePath()));
  // Emoji, accents and both kinds of quotes have to come back byte for byte from the store.
  const std::string body = "🎁 ¡Tu bono diario de $30,000 ya está aquí! 'quoted' \"too\"";
  {
    LocalNotifications notes;
    notes.Schedule("day1", "¡Corvelle!", body, "bing.wav", "ic_launcher", 24 * 3600);
    notes.Schedule("day3", "¡Corvelle!", body, "bing.wav", "ic_launcher", 72 * 3600);
    // Replaces the row above, which makes the gap between the two notifications 73 - 24 = 49
    // hours.
    notes.Schedule("day3", "¡Corvelle!", body, "bing.wav", "ic_launcher", 73 * 3600);
  }
  PlayerPrefs::Close();
  ASSERT_TRUE(PlayerPrefs::Open(StorePath()));
  LocalNotifications restarted;
  auto pending = restarted.Scheduled();
  ASSERT_EQ(pending.size(), 2u);
  EXPECT_EQ(pending[0].id, "day1");
  EXPECT_EQ(pending[0].title, "¡Corvelle!");
  EXPECT_EQ(pending[0].body, body);
  EXPECT_EQ(pending[1].id, "day3");
  EXPECT_DOUBLE_EQ(pending[1].dueAt - pending[0].dueAt, 49 * 3600);

  // Due while the game was closed: shown at the first look after the start.
  std::vector<std::string> shown;
  restarted.SetPresenter([&](const LocalNotification& n) { shown.push_back(n.id); });
  // 100 hours is past both due times, 24 and 73, so a single Tick shows both, the earlier one
  // first.
  clock->Advance(100 * 3600);
  restarted.Tick();
  EXPECT_EQ(shown, (std::vector<std::string>{"day1", "day3"}));
  PlayerPrefs::Close();
}

TEST_F(ServicesTest, DueNotificationGoesToNotifySendAsPlainArgumentsWithoutAShell) {
  // A stand-in notify-send on PATH that writes the arguments it was given, one a line.
  fs::path bin = dir / "bin";
  fs::create_directories(bin);
  fs::path out = dir / "args.txt";
  {
    std::ofstream script(bin / "notify-send");
    // Each argument gets a line of its own, so an argument split at a space would show as extra
    // lines. The rename puts the finished file in place in one step, and the waiting loop cannot
    // read half of it.
    script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << out.string() << ".tmp'\n"
           << "mv '" << out.string() << ".tmp' '" << out.string() << "'\n";   // the file appears complete
  }
  fs::permissions(bin / "notify-send", fs::perms::owner_all);
  std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", (bin.string() + ":" + oldPath).c_str(), 1);
  // This file appears only if a shell runs the commands hidden in the title or the body.
  fs::path trap = dir / "trap";
  // Starts with a dash on purpose: without the "--" before it, the program could take it for an
  // option.
  const std::string title = "-v $(touch " + trap.string() + ")";
  const std::string body = "; touch " + trap.string() + " && echo 'x' \"y\"";

  LocalNotifications notes;
  notes.Schedule("day1", title, body, "bing.wav", "ic_launcher", 0);
  notes.CheckDue();
  setenv("PATH", oldPath.c_str(), 1);
  // The program runs on its own after CheckDue, so the test polls for its output: 500 waits of 10
  // ms, about 5 seconds at most.
  for (int i = 0; i < 500 && !fs::exists(out); ++i) usleep(10000);
  std::ifstream in(out);
  std::vector<std::string> args;
  for (std::string line; std::getline(in, line);) args.push_back(line);
  EXPECT_EQ(args, (std::vector<std::string>{"--app-name=Corvelle", "--", title, body}));
  EXPECT_FALSE(fs::exists(trap)) << "the texts reached no shell";
  EXPECT_EQ(notes.Delivered().size(), 1u);
}

// ---- analytics

TEST_F(ServicesTest, AnalyticsAppendsOneOrderedJsonObjectALine) {
  Platform::SetDataDir(dir.string());
  LocalAnalytics analytics;
  // The keys are not in alphabetical order, so a writer that sorts them would be noticed. The
  // event value is the lowest 32-bit integer and has to stay a number.
  AnalyticsParams params = {{"nickname", std::string("Ana \"the\" dealer")},
                            {"chips", int64_t{1500}},
                            {"level", int64_t{3}},
                            {"event_category", std::string("Table Event")},
                            {"event_label", std::string("")},
                            {"event_value", int64_t{-2147483648LL}}};
  analytics.SendEvent("Deal", params);
  // 0xC3 opens a two-byte UTF-8 character, but a space follows. The event must still be written as
  // a line that parses.
  params[0].second = std::string("bad \xC3 utf8");
  analytics.SendEvent("Bet Placed", params);

  std::ifstream in(dir / "analytics.jsonl");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 2u);
  const std::vector<std::string> names = {"nickname", "chips", "level", "event_category", "event_label", "event_value"};
  for (const std::string& line : lines) {
    // ordered_json keeps the keys as they stand in the file, where plain json would sort them and
    // hide a wrong order. With exceptions turned off, bad text gives a discarded value that the
    // next check catches.
    auto j = nlohmann::ordered_json::parse(line, nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << line;
    EXPECT_EQ(j["time"], "2026-01-15T12:00:00");
    std::vector<std::string> keys;
    for (auto& [k, v] : j["params"].items()) keys.push_back(k);
    EXPECT_EQ(keys, names) << line;
    EXPECT_TRUE(j["params"]["chips"].is_number_integer());
    EXPECT_EQ(j["params"]["event_value"], -2147483648LL);
  }
  EXPECT_EQ(nlohmann::json::parse(lines[0])["event"], "Deal");
  EXPECT_EQ(nlohmann::json::parse(lines[0])["params"]["nickname"], "Ana \"the\" dealer");
}

// The install's client id (shown to the player as the support id) is made once, stored, and carried by every
// line; an id already stored is kept as it is.
TEST_F(ServicesTest, AnalyticsCarriesOneStoredClientId) {
  Platform::SetDataDir(dir.string());
  // Removes any stored id, so the first event has to make one.
  PlayerPrefs::DeleteAll();
  LocalAnalytics analytics;
  analytics.SendEvent("Deal", {});
  analytics.SendEvent("Deal", {});
  const std::string id = PlayerPrefs::GetString(LocalAnalytics::kClientIdKey);
  // Nine or ten digits without a leading zero, a dot, then exactly ten digits.
  EXPECT_TRUE(std::regex_match(id, std::regex("[1-9][0-9]{8,9}\\.[0-9]{10}"))) << id;
  std::ifstream in(dir / "analytics.jsonl");
  int lines = 0;
  // The count goes up in the loop header, after the line's id was compared, so a missing line
  // fails the total below.
  for (std::string line; std::getline(in, line); ++lines) EXPECT_EQ(nlohmann::json::parse(line)["client"], id);
  EXPECT_EQ(lines, 2);
  PlayerPrefs::SetString(LocalAnalytics::kClientIdKey, "55.66");
  EXPECT_EQ(LocalAnalytics::ClientId(), "55.66");
  PlayerPrefs::DeleteAll();
}

// A stored id that is not two dot-joined numbers of at most ten digits (a long one, one with control bytes,
// one of another type) would cover the about screen: it is made anew and stored, with one log line.
TEST_F(ServicesTest, AClientIdOfAnotherFormIsMadeAnewOnce) {
  // The edges of the accepted form: short numbers, ten digits on both sides of the dot, and zeros.
  const std::string kept[] = {"55.66", "1234567890.1798419851", "0.0"};
  for (const std::string& id : kept) {
    PlayerPrefs::SetString(LocalAnalytics::kClientIdKey, id);
    EXPECT_EQ(LocalAnalytics::ClientId(), id);
  }
  EXPECT_FALSE(Logged("analytics:"));
  // Each case stores its value by its own function, because the last two use SetInt and SetFloat
  // and not SetString.
  const struct { const char* name; std::function<void()> store; } bad[] = {
      {"a word", [] { PlayerPrefs::SetString(LocalAnalytics::kClientIdKey, "support-42"); }},
      {"three numbers", [] { PlayerPrefs::SetString(LocalAnalytics::kClientIdKey, "1.2.3"); }},
      {"eleven digits", [] { PlayerPrefs::SetString(LocalAnalytics::kClientIdKey, "12345678901.5"); }},
      {"no first number", [] { PlayerPrefs::SetString(LocalAnalytics::kClientIdKey, ".5"); }},
      {"a control byte", [] { PlayerPrefs::SetString(LocalAnalytics::kClientIdKey, std::string("55.6\n6")); }},
      {"a trailing line feed", [] { PlayerPrefs::SetString(LocalAnalytics::kClientIdKey, "55.66\n"); }},
      {"long", [] { PlayerPrefs::SetString(LocalAnalytics::kClientIdKey, std::string(400, '7') + ".1"); }},
      {"empty", [] { PlayerPrefs::SetString(LocalAnalytics::kClientIdKey, ""); }},
      {"an int", [] { PlayerPrefs::SetInt(LocalAnalytics::kClientIdKey, 55); }},
      {"a float", [] { PlayerPrefs::SetFloat(LocalAnalytics::kClientIdKey, 55.66f); }},
  };
  for (const auto& b : bad) {
    SCOPED_TRACE(b.name);
    // Starts the count afresh, so one line is expected per bad value and not for the whole table.
    logs.clear();
    b.store();
    const std::string made = LocalAnalytics::ClientId();
    EXPECT_TRUE(std::regex_match(made, std::regex("[1-9][0-9]{8,9}\\.[0-9]{10}"))) << made;
    // The new id has replaced the bad value, also where that value was an int or a float.
    EXPECT_EQ(PlayerPrefs::GetString(LocalAnalytics::kClientIdKey), made);
    EXPECT_EQ(LocalAnalytics::ClientId(), made) << "made once";
    // Counted after the second ClientId call, so a line repeated on every call would fail here.
    EXPECT_EQ(std::count_if(logs.begin(), logs.end(), [](const std::string& l) { return l.rfind("analytics:", 0) == 0; }), 1);
  }
  logs.clear();
  PlayerPrefs::DeleteKey(LocalAnalytics::kClientIdKey);
  LocalAnalytics::ClientId();
  EXPECT_FALSE(Logged("analytics:")) << "a first id is made without a word";
}

// Months of events cannot fill the disk: the file is rotated at its cap, keeping one older file of whole lines.
TEST_F(ServicesTest, AnalyticsFileIsRotatedAtItsCap) {
  Platform::SetDataDir(dir.string());
  LocalAnalytics analytics;
  // A line with its time and client id takes more than 50 bytes, so 40 lines make over 2000 and
  // pass this cap several times. That is what gives the missing ".2" file its meaning: later
  // rotations replace the ".1" file.
  analytics.fileCap = 500;
  for (int i = 0; i < 40; ++i) analytics.SendEvent("Deal", {{"round", int64_t{i}}});
  EXPECT_TRUE(fs::exists(dir / "analytics.jsonl.1"));
  EXPECT_FALSE(fs::exists(dir / "analytics.jsonl.2"));
  std::string last;
  // Older file first, so that last ends up holding the newest line of the two.
  for (const char* name : {"analytics.jsonl.1", "analytics.jsonl"}) {
    // The 100 bytes on top leave room for a line that crosses the cap.
    EXPECT_LT(fs::file_size(dir / name), 500u + 100u) << name;
    std::ifstream in(dir / name);
    // The line is copied to last after the body and before the next read, so the failed read at
    // the end of the file does not wipe it.
    for (std::string line; std::getline(in, line); last = line)
      EXPECT_FALSE(nlohmann::json::parse(line, nullptr, false).is_discarded()) << name << ": " << line;
  }
  EXPECT_EQ(nlohmann::json::parse(last)["params"]["round"], 39);
}

TEST_F(ServicesTest, AnalyticsWriteFailureLogsOnceAndGoesOn) {
  Platform::SetDataDir(dir.string());
  // A folder cannot be opened for writing even by root, whereas a read-only file could be.
  fs::create_directories(dir / "analytics.jsonl");   // a folder where the file should be
  LocalAnalytics analytics;
  analytics.SendEvent("Deal", {{"chips", int64_t{1}}});
  analytics.SendEvent("Deal", {{"chips", int64_t{2}}});
  int lines = 0;
  // The comparison adds 1 for a matching line and 0 otherwise; two failed writes must give a total
  // of 1.
  for (auto& l : logs) lines += l.find("analytics: cannot write") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

// ---- the providers' own screens

// A full-screen game button below the overlay: it must never see a press while a screen is open.
class GameButton : public Behaviour {
 public:
  int presses = 0;
  void OnGUI() override {
    // The size is read from Screen on each pass, so the button covers the whole screen whatever
    // the harness has set.
    if (GUI::Button({0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)}, "game")) ++presses;
  }
};

TEST_F(ServicesTest, OverlayShowsTheVideoAndTheServiceScreensAndTakesTheirPresses) {
  Harness h;
  GUI::Install();
  // The captions searched for below are the French ones.
  Platform::SetDeviceLanguage("fr");
  auto* game = World::Get().Create("table")->AddComponent<GameButton>();
  auto ads = std::make_shared<LocalAds>();
  auto games = std::make_shared<LocalGameService>();
  Services::SetAds(ads);
  Services::SetGames(games);
  int rewards = 0;
  ads->OnRewardedVideoFinished([&](const AdPlacement&) { ++rewards; });
  // Ticks the providers before each frame, in steps of 0.1 seconds. The steps are summed as floats
  // and may end one frame early or late, so the checks keep away from exact limits.
  auto frames = [&](float seconds) {
    for (float t = 0; t < seconds; t += 0.1f) {
      Services::Tick();
      h.Frame(0.1f);
    }
  };
  ads->SetConsent(true);
  ads->Init("");
  ads->ShowRewardedVideo();
  frames(0.3f);
  EXPECT_NE(GUI::FindText("Vidéo récompensée"), nullptr);
  EXPECT_EQ(GUI::FindButtonByText("Passer"), nullptr) << "no skip button before 3 s";
  // The game button lies under this point, so a press that passed through the video would be
  // counted.
  h.Tap(360, 640);
  EXPECT_EQ(game->presses, 0);
  // With the 0.3 seconds before, the video is past the 3 second mark of the skip button and short
  // of its end at 5.
  frames(3);
  const DrawItem* skip = GUI::FindButtonByText("Passer");
  ASSERT_NE(skip, nullptr);
  h.Tap(skip->screenRect.x + skip->screenRect.width / 2, skip->screenRect.y + skip->screenRect.height / 2);
  // No direct drain here: the reward reaches its handler through the harness's own frames.
  h.Frame();
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(game->presses, 0) << "the skip press stays with the overlay";
  EXPECT_EQ(GUI::FindText("Vidéo récompensée"), nullptr);

  games->SignIn();
  // The sign-in takes effect when its report is delivered, and both the progress report and the
  // screen below need it.
  frames(0.2f);
  games->ReportProgress("win", 100, nullptr);
  games->ShowAchievements();
  frames(0.2f);
  EXPECT_NE(GUI::FindText("Succès"), nullptr);
  EXPECT_NE(GUI::FindText("win"), nullptr);
  const DrawItem* close = GUI::FindButtonByText("Fermer");
  ASSERT_NE(close, nullptr);
  h.Tap(close->screenRect.x + close->screenRect.width / 2, close->screenRect.y + close->screenRect.height / 2);
  EXPECT_EQ(games->OverlayState().kind, GameServiceOverlay::Kind::None);
  EXPECT_EQ(game->presses, 0);
  // The same point as the first tap, now with nothing above the game button.
  h.Tap(360, 640);
  EXPECT_EQ(game->presses, 1) << "with the screens closed the game takes presses again";
  // The device language is process-wide and TearDown leaves it alone, so the test sets it back
  // itself.
  Platform::SetDeviceLanguage("");
}

TEST_F(ServicesTest, OverlayTextsExistInEveryLanguage) {
  for (int text = 0; text < 7; ++text) {
    std::set<std::string> seen;
    for (int lang = 0; lang < 8; ++lang) {
      std::string t = ServiceOverlay::Text(text, lang);
      EXPECT_FALSE(t.empty()) << text << "/" << lang;
      seen.insert(t);
    }
    // Seven different texts out of eight languages: one pair may share a spelling, but a text
    // copied further is caught.
    EXPECT_GE(seen.size(), 7u) << "text " << text << " is copied between languages";
  }
  // Language 42 is out of range and falls back to index 1.
  EXPECT_STREQ(ServiceOverlay::Text(1, 42), ServiceOverlay::Text(1, 1)) << "an unknown language reads English";
}

// ---- registry and fakes

TEST_F(ServicesTest, RegistryServesLocalProvidersUntilSwapped) {
  // The cast gives null for another type, so this checks which provider stands behind the
  // interface.
  EXPECT_NE(dynamic_cast<LocalAds*>(&Services::Ads()), nullptr);
  EXPECT_NE(dynamic_cast<LocalGameService*>(&Services::Games()), nullptr);
  EXPECT_NE(dynamic_cast<LocalNotifications*>(&Services::Notifications()), nullptr);
  EXPECT_NE(dynamic_cast<LocalAnalytics*>(&Services::Analytics()), nullptr);
  // The test keeps its own pointer to the fake, to script the answer before the call and to ask
  // for its state afterwards.
  auto fake = std::make_shared<FakeGameService>();
  fake->signInStatus = AuthStatus::Unauthenticated;
  fake->signInError = "scripted";
  Services::SetGames(fake);
  std::string error;
  // Subscribes through the registry, so the scripted error arrives only if the registry really
  // hands out the fake.
  Services::Games().OnAuthStatusChanged([&](AuthStatus, const std::string& e) { error = e; });
  Services::Games().SignIn();
  DrainMainThreadQueue();
  EXPECT_EQ(error, "scripted");
  EXPECT_FALSE(fake->IsSignedIn());
  // Null does not leave the slot empty: the next access gets a local provider again.
  Services::SetGames(nullptr);
  EXPECT_NE(dynamic_cast<LocalGameService*>(&Services::Games()), nullptr);
}

}  // namespace
}  // namespace engine
