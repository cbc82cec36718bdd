// The ads facade and its bootstrap: consent before initialisation, the reward routed to the loaded
// scene, banners hidden, pauses forwarded.
#include "shell/ad_service_script.h"

#include "tests/shell/shell_fixture.h"

using namespace engine;

namespace {

// Fake ads that also record the order of the bootstrap's calls.
class OrderedAds : public FakeAds {
 public:
  // Both overrides write to this one list, which is what lets a test see consent and
  // initialisation in their order.
  std::vector<std::string> calls;
  void SetConsent(bool c) override {
    // The base call keeps the fake's own fields, such as consent and appKey, up to date for the
    // tests that read those.
    FakeAds::SetConsent(c);
    calls.push_back(c ? "consent:true" : "consent:false");
  }
  void Init(const std::string& key) override {
    FakeAds::Init(key);
    calls.push_back("init:" + key);
  }
};

class AdsTest : public ShellTest {
 protected:
  AdsTest() {
    // ordered is declared further down but has its initialiser there, so it already exists when
    // this body runs. It has to be in place before Boot creates the objects that use the service.
    Services::SetAds(ordered);
    RegisterRecorderScene("MainMenu", 1, {"MainCamera", "deck"});
    RegisterRecorderScene("Table", 2, {"MainCamera", "deck"});
    RegisterRecorderScene("Elsewhere", 3, {"MainCamera", "deck"});
    // Shares index 2 with Table but has no deck, so a reward here finds nobody to receive it.
    RegisterRecorderScene("EmptyTable", 2, {"MainCamera"});
  }
  // The services object and the bootstrap, kept across loads, started by one frame.
  void Boot() {
    World::Get().Create("DataScript")->AddComponent<DataScript>();
    World::Get().Create("AdServiceScript")->AddComponent<AdServiceScript>();
    harness.Frame();
  }
  static std::vector<std::string> Received(const std::string& tag) {
    // A missing object and one that received nothing both give an empty list.
    MessageRecorder* r = Recorder(tag);
    return r ? r->received : std::vector<std::string>{};
  }
  std::shared_ptr<OrderedAds> ordered = std::make_shared<OrderedAds>();
};

TEST_F(AdsTest, ConsentIsOptInAndSetBeforeInitialisation) {
  // (answered, consent): a player who never answered is not taken as consenting.
  const struct { int answered, consent; bool expected; } cases[] = {
      {0, 0, false}, {1, 0, false}, {1, 1, true}, {0, 1, true},
  };
  for (const auto& c : cases) {
    World::Get().Clear();
    // The fake outlives the cleared world, so calls of the row before would stay in the list. The
    // whole list is compared, which allows one consent call followed by one initialisation and
    // nothing more.
    ordered->calls.clear();
    SetInt("GDPRAnswered", c.answered);
    SetInt("GDPRConsent", c.consent);
    Boot();
    EXPECT_EQ(ordered->calls, (std::vector<std::string>{c.expected ? "consent:true" : "consent:false", "init:"}))
        << c.answered << "," << c.consent;
  }
}

TEST_F(AdsTest, AppKeyComesFromTheSettings) {
  Settings::Set("ads_app_key", "abc123");
  Boot();
  EXPECT_EQ(ordered->appKey, "abc123");
}

TEST_F(AdsTest, ConsentChangedLaterReachesTheServiceOnlyWhenPushed) {
  Boot();
  SetInt("GDPRConsent", 1);
  // Several frames pass to show that the stored value is not picked up by itself; only
  // SetGDPRConsent hands it on.
  harness.Frames(3);
  EXPECT_FALSE(ordered->consent);
  DataScript::instance->SetGDPRConsent();
  EXPECT_TRUE(ordered->consent);
}

TEST_F(AdsTest, RewardReachesTheReceiverOfTheLoadedScene) {
  // Elsewhere has both receivers and still neither hears of the reward: the loaded scene decides,
  // not the objects found in it.
  const struct { const char* scene; std::vector<std::string> camera, deck; } cases[] = {
      {"MainMenu", {"OnVideoFinished"}, {}},
      {"Table", {}, {"OnVideoFinished"}},
      {"Elsewhere", {}, {}},
      {"EmptyTable", {}, {}},
  };
  // Booted once, because the services object must carry on through all the loads that follow.
  Boot();
  for (const auto& c : cases) {
    SceneManager::LoadNow(c.scene);
    DataScript::instance->ShowRewardedVideo();   // the fake reports the reward at once
    harness.Frame();
    EXPECT_EQ(Received("MainCamera"), c.camera) << c.scene;
    EXPECT_EQ(Received("deck"), c.deck) << c.scene;
  }
  // Loading the scene again gives fresh recorders, so the single message counted below can only
  // come from the FINISHED result.
  SceneManager::LoadNow("MainMenu");
  DataScript::instance->RewardedVideoResult("CLOSED");
  EXPECT_TRUE(Received("MainCamera").empty());
  DataScript::instance->RewardedVideoResult("FINISHED");
  ASSERT_EQ(Recorder("MainCamera")->args.size(), 1u);
  EXPECT_EQ(Recorder("MainCamera")->args[0], MessageArg{true});
}

TEST_F(AdsTest, NoRewardForAVideoClosedEarly) {
  Boot();
  SceneManager::LoadNow("MainMenu");
  // Holds the fake's report back until Finish is called, so the video can end without a reward.
  // The show count at the end proves that it was shown at all.
  ordered->finishOnShow = false;
  DataScript::instance->ShowRewardedVideo();
  ordered->Finish(false);
  harness.Frame();
  EXPECT_TRUE(Received("MainCamera").empty());
  EXPECT_EQ(ordered->showCount, 1);
}

TEST_F(AdsTest, BannersAreHiddenAndPausesForwarded) {
  Boot();
  // Stands for a banner that arrives after the start; one frame later it must have been hidden
  // exactly once.
  ordered->LoadBanner();
  harness.Frame();
  EXPECT_EQ(ordered->hideBannerCount, 1);
  Application::Pause(true);
  EXPECT_TRUE(ordered->paused);
  Application::Pause(false);
  EXPECT_FALSE(ordered->paused);
}

}  // namespace
