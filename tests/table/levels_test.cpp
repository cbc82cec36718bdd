// Levels and bonuses at the table: level changes with their stored keys and banners, the level bonus once
// per new highest level, the restart bonus after a bankruptcy, the video bonus through the ads service,
// today's day key and the availability poll.
#include "engine/culture/culture.h"
#include "engine/loop/loop.h"
#include "engine/net/net.h"
#include "engine/services/services.h"
#include "shell/ad_service_script.h"
#include "shell/data_script.h"
#include "table/level_ring.h"
#include "tests/table/table_fixture.h"

namespace {

class LevelsTest : public TableTest {
 protected:
  void TearDown() override {
    engine::Culture::SetCurrent("");
    engine::Application::SetReachabilityProvider(nullptr);
    engine::Services::SetAds(nullptr);
    engine::Services::SetAnalytics(nullptr);
    DataScript::ResetClassFields();
    TableTest::TearDown();
  }
  // The level step as the frame tick runs it, once the outcome's wait is over.
  void Step() {
    deck->showCooldown = -1;
    deck->LevelStep();
  }
  static std::string TodayKey() { return "14/03/2026"; }   // the harness's start date
};

TEST_F(LevelsTest, LevelStepMovesOneLevelAndStoresIt) {
  struct Case {
    const char* name;
    int level, highest;
    float points;
    bool bonusOff;
    int expectLevel, expectPoints;
    const char* label;   // nullptr: no banner
    float secs;
    int expectHighest, expectCashGain;
  } cases[] = {
      {"level 1 loses no level", 1, 1, -5, false, 1, 0, nullptr, -1, 1, 0},
      {"a level lost puts the player at the top of the one below", 3, 3, -5, false, 2, 195,
       "You Are Down To Level 2", 4, 3, 0},
      {"exactly 100 x level does not rise", 2, 5, 200, false, 2, 200, nullptr, -1, 5, 0},
      {"one point more rises", 2, 5, 201, false, 3, 1, "You Are Now Level 3!", 4, 5, 0},
      {"the cap holds", 100, 100, 20000, false, 100, 20000, nullptr, -1, 100, 0},
      {"a new highest level pays the bonus and shows only it", 2, 2, 201, false, 3, 1,
       "Level 3 <b>Bonus:</b> <color=#fdd017ff>$3,000</color>", 4, 3, 3000},
      {"with the bonus off the level-up shows 8 s and pays nothing", 2, 2, 201, true, 3, 1, "You Are Now Level 3!", 8,
       2, 0},
  };
  StartTable();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Store(keys::HighestLevel, c.highest);
    deck->level = c.level;
    deck->points = c.points;
    deck->levelBonusDisabled = c.bonusOff;
    deck->levelOnScreenSecs = -1;
    deck->levelOnScreenLabel.clear();
    int cash = deck->cash;
    Step();
    EXPECT_EQ(deck->level, c.expectLevel);
    EXPECT_EQ(deck->points, static_cast<float>(c.expectPoints));
    EXPECT_EQ(deck->levelOnScreenLabel, c.label ? c.label : "");
    EXPECT_EQ(deck->levelOnScreenSecs, c.secs);
    EXPECT_EQ(Stored(keys::HighestLevel), c.expectHighest);
    EXPECT_EQ(deck->cash - cash, c.expectCashGain);
    EXPECT_EQ(Stored(keys::Cash), deck->cash) << "a quit right after the bonus keeps it";
    if (c.label) {
      EXPECT_EQ(Stored(keys::Level), c.expectLevel);
      EXPECT_EQ(Stored(keys::Points), c.expectPoints);
    }
    Step();   // at most one change a frame, and the bonus is paid once
    EXPECT_EQ(deck->cash - cash, c.expectCashGain);
  }
}

TEST_F(LevelsTest, LevelUpTurnsTheLevelRing) {
  Store(keys::HighestLevel, 9);
  StartTable();
  engine::GameObject* ring = engine::FindWithTag("LevelBar");
  LifeBar* bar = ring ? ring->GetComponent<LifeBar>() : nullptr;
  if (!bar) GTEST_SKIP() << "this theme has no level ring";
  bar->viewPoints = 80;
  int angle = bar->targetAngle;
  deck->level = 2;
  deck->points = 250;
  Step();
  EXPECT_EQ(bar->targetAngle, angle + 360);
  EXPECT_EQ(bar->viewPoints, 0);
  EXPECT_EQ(deck->viewPoints, 0);
}

TEST_F(LevelsTest, NothingMovesWhileTheOutcomeIsStillShowing) {
  StartTable();
  deck->level = 3;
  deck->points = -5;
  deck->showCooldown = 0.5f;
  deck->LevelStep();
  EXPECT_EQ(deck->level, 3);
  deck->points = 400;
  deck->LevelStep();
  EXPECT_EQ(deck->level, 3);
}

TEST_F(LevelsTest, ALostRoundThroughTheLoopLowersTheLevel) {
  Store(keys::Level, 3);
  Store(keys::HighestLevel, 3);
  Store(keys::Points, 2);
  StartTable();
  PlayRound({"3", "2", "4", "4"}, Deck::Banker, 100);   // Player 7 stands, Banker 6 stands: the Banker bet loses
  // The round cost 5 points: level 3 with -3 becomes level 2 with 197.
  EXPECT_EQ(deck->level, 2);
  EXPECT_EQ(Stored(keys::Level), 2);
  EXPECT_EQ(Stored(keys::Points), 197);
  EXPECT_EQ(deck->levelOnScreenLabel, "You Are Down To Level 2");
}

TEST_F(LevelsTest, ABonusSwitchedOnLaterIsPaidOnceUnderTheNextBanner) {
  Store(keys::HighestLevel, 3);
  Store(keys::Level, 5);
  StartTable();
  deck->levelBonusDisabled = false;
  int cash = deck->cash;
  deck->OnVideoFinished(true);   // a video-bonus banner: 5 x 10 x 1 x 500
  EXPECT_EQ(deck->cash - cash, 25000);
  Step();
  EXPECT_EQ(deck->cash - cash, 25000 + 5000);
  EXPECT_EQ(Stored(keys::HighestLevel), 5);
  EXPECT_EQ(deck->levelOnScreenLabel, "Level 5 <b>Bonus:</b> <color=#fdd017ff>$5,000</color>");
  Step();
  EXPECT_EQ(deck->cash - cash, 30000);
}

TEST_F(LevelsTest, BannerTextsInEveryLanguage) {
  Store(keys::HighestLevel, 9);
  StartTable();
  const char* ups[8] = {"3. Seviyeye Atladın!", "You Are Now Level 3!", "¡Ahora Eres Nivel 3!",
                        "Está Agora No Nível 3!", "Vous Êtes Maintenant Niveau 3!", "Сейчас У Вас Уровень 3!",
                        "您现在是第3级", "現在、あなたはレベル3です"};
  const char* downs[8] = {"2. Seviyeye Geriledin", "You Are Down To Level 2", "Has Bajado a Nivel 2",
                          "Está Abaixo Do Nível 2", "Vous Redescendez Au Niveau 2", "Ваш Уровень Снижен До 2-го",
                          "您下降到第2级", "レベル2へダウンします"};
  for (int language = 0; language < 8; ++language) {
    SCOPED_TRACE(language);
    deck->language = language;
    deck->level = 2;
    deck->points = 201;
    Step();
    EXPECT_EQ(deck->levelOnScreenLabel, ups[language]);
    deck->points = -5;
    Step();
    EXPECT_EQ(deck->levelOnScreenLabel, downs[language]);
  }
}

TEST_F(LevelsTest, RestartBonusAfterBankruptcyScalesWithLevelAndGames) {
  struct Case { int level, gameCount, expectCash; const char* label; } cases[] = {
      {2, 1, 2000, "Level 2 Bonus: <color=#fdd017ff>$2,000</color>"},
      {4, 3, 12000, "Level 4 Bonus: <color=#fdd017ff>$12.0K</color>"},
      {3, 0, 3000, "Level 3 Bonus: <color=#fdd017ff>$3,000</color>"},    // no games count: taken as 1
      {0, 1, 1000, "Level 1 Bonus: <color=#fdd017ff>$1,000</color>"},   // a damaged level reads as level 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level * 10 + c.gameCount);
    Store(keys::Cash, 0);
    Store(keys::Level, c.level);
    Store(keys::Points, 50);   // the lost round's 5 points cost no level here
    Store(keys::HighestLevel, 100);
    engine::PlayerPrefs::DeleteKey(TodayKey());
    DataScript::gameCount = c.gameCount;
    StartTable();
    deck->bankrupt = true;   // what the table overlay finds: no chips in hand or on the table
    harness->Frame();
    EXPECT_EQ(deck->cash, c.expectCash);
    EXPECT_EQ(Stored(keys::Cash), c.expectCash);
    EXPECT_EQ(Stored(TodayKey()), c.expectCash);
    EXPECT_FALSE(deck->bankrupt);
    if (c.label) { EXPECT_EQ(deck->levelOnScreenLabel, c.label); }
    EXPECT_FLOAT_EQ(deck->levelOnScreenSecs, 4 - kStep);
    EXPECT_EQ(deck->roundCount, 1) << "the restart counts as a lost round";
    EXPECT_EQ(deck->earnings[6], 0);
    // The clear follows without its half-second wait and the banner is not hidden by it.
    Frames(1.3f);
    EXPECT_FALSE(deck->resetting);
    if (c.label) { EXPECT_EQ(deck->levelOnScreenLabel, c.label); }
    EXPECT_FALSE(deck->bankruptSoundPlayed);
  }
}

TEST_F(LevelsTest, LevelOneNeverPaysEvenBeforeTheLobbyWroteTheHighestLevel) {
  Store(keys::Cash, 0);
  engine::PlayerPrefs::DeleteKey(keys::HighestLevel);
  Store(keys::Points, 50);
  StartTable();   // straight into the table: "Level" is 1, "HighestLevel" absent
  deck->bankrupt = true;
  Frames(0.5f);   // the restart banner shows; the level bonus check runs under it
  EXPECT_EQ(deck->cash, 1000);
  EXPECT_EQ(deck->levelOnScreenLabel, "Level 1 Bonus: <color=#fdd017ff>$1,000</color>");
}

TEST_F(LevelsTest, RestartTextInEveryLanguage) {
  // The words before the amount, and the amount's sign: Turkish writes the lira sign after it, the others "$" before.
  const char* heads[8] = {"2. Seviye Bonus: <color=#fdd017ff>", "Level 2 Bonus: <color=#fdd017ff>$",
                          "Bono de Nivel 2: <color=#fdd017ff>$", "Bónus do Nível 2: <color=#fdd017ff>$",
                          "Bonus Niveau 2: <color=#fdd017ff>$", "Бонус Уровня 2: <color=#fdd017ff>$",
                          "升级奖励： <color=#fdd017ff>$", "ボーナス： <color=#fdd017ff>$"};
  Store(keys::Level, 2);
  Store(keys::Points, 50);
  Store(keys::HighestLevel, 100);
  StartTable();
  for (int language = 0; language < 8; ++language) {
    deck->language = language;
    deck->Restart();
    std::string amount = deck->FormatNumber(2000);   // the money text of the language and the device's culture
    EXPECT_EQ(deck->levelOnScreenLabel, heads[language] + amount + (language == lang::Turkish ? "₺</color>" : "</color>"));
  }
}

TEST_F(LevelsTest, VideoBonusThroughTheAdsService) {
  auto ads = std::make_shared<engine::FakeAds>();
  engine::Services::SetAds(ads);
  auto analytics = std::make_shared<engine::FakeAnalytics>();
  engine::Services::SetAnalytics(analytics);
  engine::Application::SetReachabilityProvider([] { return engine::NetworkReachability::NotReachable; });
  DataScript::gameCount = 2;
  Store(keys::Level, 4);
  Store(keys::HighestLevel, 100);
  Store(keys::TotalTime, 90065);   // 1 day 01:01:05: hours within the day
  Store(keys::TotalWatchCount, 6);
  StartTable();
  engine::World::Get().Create("DataScript")->AddComponent<DataScript>();
  engine::World::Get().Create("AdServiceScript")->AddComponent<AdServiceScript>();
  harness->Frame();
  ASSERT_TRUE(DataScript::instance);
  int cash = deck->cash;
  deck->bankrupt = deck->bankruptSoundPlayed = true;   // a bankruptcy already answered

  // A video closed early credits nothing.
  ads->finishOnShow = false;
  DataScript::instance->ShowRewardedVideo();
  ads->Finish(false);
  harness->Frame();
  EXPECT_EQ(deck->cash, cash);

  ads->finishOnShow = true;
  DataScript::instance->ShowRewardedVideo();
  harness->Frames(2);
  EXPECT_EQ(deck->cash - cash, 40000) << "4 x 10 x 2 x 500";
  EXPECT_EQ(Stored(keys::Cash), deck->cash);
  EXPECT_EQ(Stored(keys::TotalWatchCount), 7);
  EXPECT_FALSE(deck->bankrupt);
  EXPECT_EQ(deck->levelOnScreenLabel, "Video <b>Bonus:</b> <color=#fdd017ff>$" + deck->FormatNumber(40000) + "</color>");
  EXPECT_NE(deck->levelOnScreenLabel.find("40"), std::string::npos);
  // The services object now carries the table's analytics.
  int watched = 0;
  for (auto& e : analytics->events) {
    if (e.name != "Ad Watched / Game Time: 7 / 01:01:05") continue;
    ++watched;
    auto param = [&](const std::string& key) {
      for (auto& [k, v] : e.params)
        if (k == key) return v;
      return engine::AnalyticsValue{};
    };
    EXPECT_EQ(param("event_category"), engine::AnalyticsValue{std::string("Monetization Event")});
    EXPECT_EQ(param("event_label"), engine::AnalyticsValue{std::string("Ad View : HeyZap")});
    EXPECT_EQ(param("event_value"), engine::AnalyticsValue{int64_t{1}});
  }
  EXPECT_EQ(watched, 1);
  EXPECT_NEAR(deck->counter, 19.5f, 0.1f) << "the next poll comes half a second later";
}

TEST_F(LevelsTest, DayKeyKeepsSlashesUnderEveryCulture) {
  engine::Culture::SetCurrent("de-DE");
  StartTable();
  Bet(Deck::Player, 150);
  ASSERT_TRUE(deck->CommitRound());
  EXPECT_EQ(Stored(TodayKey()), -150);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("14.03.2026"));
  deck->OnVideoFinished(true);   // 1 x 10 x 1 x 500 more today
  EXPECT_EQ(Stored(TodayKey()), -150 + 5000);
}

TEST_F(LevelsTest, GraphOfAllZeroEarningsIsFlat) {
  StartTable();
  deck->earnings.fill(0);
  deck->moneyArray.fill(0);
  deck->GetGraphReady();
  for (float v : deck->line) EXPECT_EQ(v, 0);
  EXPECT_EQ(deck->lineMoney[6], 1) << "the current cash is the newest point";
}

TEST_F(LevelsTest, AvailabilityPollNeedsTheNetworkOnceThenAsksTheAdsEveryTime) {
  services->ads->available = true;
  engine::World::Get().Create("DataScript")->AddComponent<DataScript>();
  bool reachable = false;
  engine::Application::SetReachabilityProvider([&] {
    return reachable ? engine::NetworkReachability::ReachableViaLocalAreaNetwork : engine::NetworkReachability::NotReachable;
  });
  StartTable();
  Frames(41);   // two polls without a network
  EXPECT_FALSE(deck->internetAvailable);
  EXPECT_FALSE(deck->videoAvailable);
  reachable = true;
  Frames(20);
  EXPECT_TRUE(deck->internetAvailable);
  EXPECT_TRUE(deck->videoAvailable);
  reachable = false;
  deck->videoAvailable = false;
  Frames(20);
  EXPECT_TRUE(deck->videoAvailable) << "once seen, the network is taken as there for the visit";
}

}  // namespace
