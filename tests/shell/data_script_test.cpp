// The services object: scale factor, sign-in at start and its reports, analytics, installed apps, and
// the table's services routed through it.
#include "shell/data_script.h"

#include <algorithm>

#include "tests/shell/shell_fixture.h"

using namespace engine;

namespace {

class DataScriptTest : public ShellTest {
 protected:
  // A services object alone, in a lobby-like scene; its Start runs in the next frame.
  DataScript* Create() {
    // The object is made by the scene's loader, so it is there as soon as LoadNow returns. Tests
    // that depend on its Start must run a frame themselves.
    SceneManager::Register("MainMenu", 1, [] { World::Get().Create("DataScript")->AddComponent<DataScript>(); });
    SceneManager::LoadNow("MainMenu");
    return DataScript::instance.get();
  }
  std::vector<std::string> ReportedAchievements() const {
    // Keeps the order of the reports, so the expected lists check the order as well as the names.
    std::vector<std::string> names;
    for (const auto& r : games->reports) names.push_back(r.name);
    return names;
  }
  void SignInReport(AuthStatus status, const std::string& error = "") {
    games->ReportStatus(status, error);
    // The frame lets everything that follows from the report happen before the test looks at the
    // result.
    harness.Frame();
  }
};

TEST(DataScriptScale, ScaleFactorFollowsTheScreenShape) {
  // The expected figures fit width / height * 1.78 with a cap of 0.9: 1080 / 2400 is 0.45, which
  // gives 0.801, while 1080 / 1920 is 0.5625 and goes over the cap.
  EXPECT_FLOAT_EQ(DataScript::ComputeScaleFactor(1080, 1920), 0.9f);   // 1.00125, capped
  EXPECT_FLOAT_EQ(DataScript::ComputeScaleFactor(1080, 2400), 0.801f);
  EXPECT_FLOAT_EQ(DataScript::ComputeScaleFactor(1920, 1080), 0.9f);
}

class DataScriptTallScreen : public ShellTest {
 protected:
  // The screen size goes in through the constructor, because the harness must have it before the
  // object is created.
  DataScriptTallScreen() : ShellTest(Harness::Options{1080, 2400}) {}
};

TEST_F(DataScriptTallScreen, CreationSetsTheClassWideState) {
  World::Get().Create("DataScript")->AddComponent<DataScript>();
  ASSERT_TRUE(DataScript::instance);
  // No frame has run, so the factor is set at creation and is ready before any Start.
  EXPECT_FLOAT_EQ(DataScript::scaleFactor, 0.801f);
}

TEST_F(DataScriptTest, SignInAtStartNeedsAnEarlierSignInAndTheNetwork) {
  struct Case { bool once; NetworkReachability net; int signIns; const char* intent; };
  const Case cases[] = {
      {false, NetworkReachability::ReachableViaLocalAreaNetwork, 0, ""},
      {true, NetworkReachability::NotReachable, 0, ""},
      {true, NetworkReachability::ReachableViaCarrierDataNetwork, 1, "Login"},
  };
  for (const Case& c : cases) {
    World::Get().Clear();
    SceneManager::Reset();
    // The intent is class-wide and survives the cleared world; left alone, an old "Login" could
    // pass for a new one. The preferences and the network are likewise set before Create, since
    // the sign-in is decided when the object starts.
    DataScript::gameServicesIntent.clear();
    games->signInCount = 0;
    PlayerPrefs::DeleteAll();
    if (c.once) SetInt("OnceAuthenticated", 1);
    Net::SetReachabilityForTests(c.net);
    Create();
    harness.Frame();
    EXPECT_EQ(games->signInCount, c.signIns) << c.once;
    EXPECT_EQ(DataScript::gameServicesIntent, c.intent) << c.once;
  }
}

TEST_F(DataScriptTest, SuccessfulSignInReportsTheAchievementsThatFollowFromStoredValues) {
  // The cash limits are exclusive: 1000 earns nothing and 1001 the first award. A higher sum
  // reports the lower awards too, and the three that do not depend on cash come first.
  struct Case { int twitter, facebook, watched, cash; std::vector<std::string> expected; };
  const Case cases[] = {
      {0, 0, 0, 1000, {}},
      {0, 0, 0, 1001, {"1000_dollars"}},
      {0, 0, 0, 10001, {"1000_dollars", "10000_dollars"}},
      {0, 0, 0, 100001, {"1000_dollars", "10000_dollars", "100000_dollars"}},
      {1, 1, 1, 0, {"follow", "like", "backer"}},
      {1, 0, 1, 5000, {"follow", "backer", "1000_dollars"}},
  };
  Create();
  for (const Case& c : cases) {
    // One object serves all rows and keeps no record of what it has reported: "1000_dollars" is
    // sent again at every sign-in that qualifies, so the old reports have to go.
    games->reports.clear();
    SetInt("TwitterFollow", c.twitter);
    SetInt("FacebookLike", c.facebook);
    SetInt("WatchedAd", c.watched);
    SetInt("Cash", c.cash);
    SignInReport(AuthStatus::Authenticated);
    EXPECT_EQ(ReportedAchievements(), c.expected) << "cash " << c.cash;
    for (const auto& r : games->reports) EXPECT_DOUBLE_EQ(r.percent, 100.0);
  }
}

TEST_F(DataScriptTest, FailedOrUnfinishedSignInChangesNothing) {
  Create();
  // Cash and intent are chosen so that a successful sign-in would both report an award and show a
  // board. That makes the empty lists below meaningful.
  SetInt("Cash", 5000);
  DataScript::gameServicesIntent = "Leaderboard";
  // An error text makes the sign-in a failure even though the status says authenticated.
  SignInReport(AuthStatus::Authenticated, "network down");
  SignInReport(AuthStatus::Unauthenticated);
  SignInReport(AuthStatus::Authenticating);
  EXPECT_TRUE(games->reports.empty());
  EXPECT_TRUE(games->shown.empty());
  EXPECT_EQ(DataScript::gameServicesIntent, "Leaderboard");
}

TEST_F(DataScriptTest, SignInShowsTheBoardThePlayerAskedFor) {
  const struct { const char* intent; std::vector<std::pair<std::string, bool>> shown; } cases[] = {
      {"Leaderboard", {{"", true}}},
      {"Achievement", {{"#achievements", true}}},
      {"Login", {}},
      {"", {}},
  };
  Create();
  for (const auto& c : cases) {
    games->shown.clear();
    DataScript::gameServicesIntent = c.intent;
    SignInReport(AuthStatus::Authenticated);
    EXPECT_EQ(games->shown, c.shown) << c.intent;
    // Because the intent stays, a later sign-in in the same run shows the same board again.
    EXPECT_EQ(DataScript::gameServicesIntent, c.intent);   // not cleared after use
  }
}

TEST_F(DataScriptTest, NoReportReachesAServicesObjectThatIsGone) {
  Create();
  World::Get().Destroy(DataScript::instance->gameObject());
  harness.Frame();
  // The fake service outlives the object, so a listener left behind would be called by the next
  // report; with this much cash it would have an award to send.
  SetInt("Cash", 5000);
  SignInReport(AuthStatus::Authenticated);
  EXPECT_TRUE(games->reports.empty());
}

TEST_F(DataScriptTest, AnalyticsEventCarriesItsParametersInOrder) {
  games->displayName = "Ana";
  SetInt("Cash", 250);
  SetInt("Level", 3);
  // Works without a services object, since none is created in this test. The second argument
  // becomes the event's name and the first its category.
  DataScript::Analytics::SendEvent("Table Event", "Deal", "", 5);
  ASSERT_EQ(analytics->events.size(), 1u);
  const auto& e = analytics->events[0];
  EXPECT_EQ(e.name, "Deal");
  AnalyticsParams expected{{"nickname", std::string("Ana")}, {"chips", int64_t{250}}, {"level", int64_t{3}},
                           {"event_category", std::string("Table Event")}, {"event_label", std::string("")},
                           {"event_value", int64_t{5}}};
  EXPECT_EQ(e.params, expected);
}

TEST_F(DataScriptTest, EventValuesBeyondThirtyTwoBitsAreHeldAtTheLimits) {
  Create();
  // 2 to the 40th cut to 32 bits would be 0, so a wrapped value cannot be mistaken for the limit.
  for (auto [sent, expected] : {std::pair{int64_t{1} << 40, int64_t{2147483647}}, {-(int64_t{1} << 40), int64_t{-2147483648LL}}}) {
    analytics->events.clear();
    DataScript::Analytics::SendEvent("Cash", "Current Cash Amount", "Cash", sent);
    ASSERT_EQ(analytics->events.size(), 1u);
    // The value is the last parameter, in the order fixed by the test above.
    EXPECT_EQ(analytics->events[0].params.back().second, AnalyticsValue{expected}) << "clamped, not wrapped";
  }
  ads->available = false;
  EXPECT_FALSE(DataScript::instance->IsRewardedVideoAvailable());
  ads->available = true;
  EXPECT_TRUE(DataScript::instance->IsRewardedVideoAvailable());
}

TEST_F(DataScriptTest, AppInstalledAnswersFromTheDevice) {
  // The comma belongs to the second identifier, so the list must be split at the semicolon and not
  // at commas.
  Settings::Set("installed_apps", "com.halvorn.tallowin;com.brimble,calm.puzzle");
  EXPECT_TRUE(DataScript::AppInstalled("com.halvorn.tallowin"));
  EXPECT_TRUE(DataScript::AppInstalled("com.brimble,calm.puzzle"));
  EXPECT_FALSE(DataScript::AppInstalled("com.quenbygames.wrenfield"));
  EXPECT_FALSE(DataScript::AppInstalled(""));
}

TEST(DataScriptAlpha, SetAlphaReplacesOnlyTheAlpha) {
  // 1.2 is kept as it is and not cut to 1; the colour parts pass through unchanged.
  EXPECT_EQ(DataScript::SetAlpha(Color(0.2f, 0.4f, 0.6f, 0.8f), 1.2f), Color(0.2f, 0.4f, 0.6f, 1.2f));
}

}  // namespace
