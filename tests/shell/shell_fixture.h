// A harness with the shell's services faked at the engine's providers, the class-wide state back at
// launch values, and small scenes to send messages to.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/gui/gui.h"
#include "engine/loop/loop.h"
#include "engine/net/net.h"
#include "engine/platform/platform.h"
#include "engine/platform/settings.h"
#include "engine/scene/scene.h"
#include "engine/scenes/scenes.h"
#include "engine/services/services.h"
#include "engine/store/store.h"
#include "engine/testing/harness.h"
#include "shell/data_script.h"
#include "shell/language.h"
#include "shell/dont_destroy.h"
#include "shell/gui_text_debug.h"
#include "shell/local_notification_script.h"
#include "shell/stored_settings.h"

// Records the messages its object receives.
class MessageRecorder : public engine::Behaviour {
 public:
  // The two vectors grow together: args[i] is the argument that came with received[i].
  std::vector<std::string> received;      // method names, in order
  std::vector<engine::MessageArg> args;
  void Awake() override {
    // Only the messages named here are recorded. A test that waits for another one has to add its
    // name, or the recorder stays silent about it.
    for (const char* m : {"CheckGames", "OnVideoFinished"})
      OnMessage(m, [this, m](const engine::MessageArg& a) {
        received.push_back(m);
        args.push_back(a);
      });
  }
};

class ShellTest : public ::testing::Test {
 protected:
  // The fakes are created by their member initialisers before this body runs, so they can be
  // handed to the services here. A derived fixture can pass its own harness options.
  explicit ShellTest(engine::Harness::Options options = {}) : harness(options) {
    // Removes the variable for the whole process, so the environment of the test machine has no
    // say in the content address.
    unsetenv("CORVELLE_CONTENT_URL");
    engine::Settings::Clear();
    engine::Platform::ResetForTests();
    engine::Platform::SetDeviceLanguage("en");
    // The services and the test hold the same fake, so a test can set its answer beforehand and
    // read its counters afterwards.
    engine::Services::SetGames(games);
    engine::Services::SetAds(ads);
    engine::Services::SetNotifications(notifications);
    engine::Services::SetAnalytics(analytics);
    engine::Net::Install();
    // Tests start offline. One that needs downloads must switch reachability on itself, as the
    // remote download fixture does.
    engine::Net::SetReachabilityForTests(engine::NetworkReachability::NotReachable);
    engine::GUI::Install();
    engine::GUI::Reset();
    // Class-wide fields outlive the world. They are reset here as well as in the destructor, since
    // a test without this fixture may have run just before.
    DataScript::ResetClassFields();
    settings::ForgetLoggedValues();
    LocalNotificationScript::notificationsAllowed = false;
    GuiTextDebug::windowText.clear();
    // With an instance left from an earlier test, the first keep-one object of the next would
    // count as a later copy and be destroyed.
    DontDestroy::instance = nullptr;
  }
  ~ShellTest() override {
    engine::Net::SetReachabilityForTests(std::nullopt);
    engine::Services::ResetForTests();
    engine::Settings::Clear();
    engine::Platform::ResetForTests();
    DataScript::ResetClassFields();
  }

  // A scene of this name and index holding one recorder object per tag.
  static void RegisterRecorderScene(const std::string& name, int index, std::vector<std::string> tags) {
    // The tags are captured by copy because the builder runs at each load of the scene, long after
    // the argument is gone.
    engine::SceneManager::Register(name, index, [tags] {
      for (const std::string& tag : tags) {
        engine::GameObject* o = engine::World::Get().Create(tag + " recorder");
        o->tag = tag;
        o->AddComponent<MessageRecorder>();
      }
    });
  }
  // Looked up afresh at every call, since a scene load replaces the recorders. Gives null when no
  // object has the tag or it carries no recorder.
  static MessageRecorder* Recorder(const std::string& tag) {
    engine::GameObject* o = engine::World::Get().FindWithTag(tag);
    return o ? o->GetComponent<MessageRecorder>() : nullptr;
  }
  // A key that was never stored reads as 0, so use HasKey where a stored 0 has to be told from a
  // missing key.
  static int Int(const char* key) { return engine::PlayerPrefs::GetInt(key); }
  static void SetInt(const char* key, int v) { engine::PlayerPrefs::SetInt(key, v); }

  engine::Harness harness;
  std::shared_ptr<engine::FakeGameService> games = std::make_shared<engine::FakeGameService>();
  std::shared_ptr<engine::FakeAds> ads = std::make_shared<engine::FakeAds>();
  std::shared_ptr<engine::FakeNotifications> notifications = std::make_shared<engine::FakeNotifications>();
  std::shared_ptr<engine::FakeAnalytics> analytics = std::make_shared<engine::FakeAnalytics>();
};
