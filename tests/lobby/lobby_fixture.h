// The lobby under the harness: the shell's services faked at the engine's provider seams (shell_fixture.h),
// the lobby scene reached by a real launch through "Start" or loaded straight away, a recorder standing in
// for the table, and helpers that press what the lobby drew (found by text or style in the display list)
// and read stored keys and analytics events.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/gui/gui.h"
#include "engine/loop/loop.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/scenes/scenes.h"
#include "engine/services/services.h"
#include "engine/store/store.h"
#include "lobby/lobby_keys.h"
#include "lobby/lobby_scene.h"
#include "lobby/main_menu_camera.h"
#include "shell/data_script.h"
#include "shell/shell_scenes.h"
#include "table/table_felt.h"
#include "tests/shell/shell_fixture.h"

class LobbyTest : public ShellTest {
 protected:
  explicit LobbyTest(engine::Harness::Options options = {}) : ShellTest(options) {}

  MainMenuCamera* lobby = nullptr;

  // "Start", the real lobby as "MainMenu", and a recorder tagged "deck" as "Table"; the launch makes the
  // table's kept felt and labels with its own persistent objects.
  static void RegisterLobbyScenes() {
    RegisterTablePersistentObjects();
    engine::SceneManager::Register("Start", 0, BuildStartScene);
    engine::SceneManager::Register("MainMenu", 1, BuildLobbyScene);
    RegisterRecorderScene("Table", 2, {"deck"});
  }

  // A launch as on a phone: the start scene, the lobby loaded at the end of its first frame and started by
  // the next one.
  void Launch() {
    RegisterLobbyScenes();
    engine::SceneManager::LoadNow("Start");
    harness.Frames(2);
    lobby = engine::FindObjectOfType<MainMenuCamera>();
    ASSERT_NE(lobby, nullptr) << "the launch did not reach the lobby";
  }

  // The lobby loaded straight away (its scene makes the launch's persistent objects) and started.
  void LoadLobby() {
    RegisterLobbyScenes();
    engine::SceneManager::LoadNow("MainMenu");
    harness.Frame();
    lobby = engine::FindObjectOfType<MainMenuCamera>();
    ASSERT_NE(lobby, nullptr);
  }

  // Stored keys of a returning player for whom no start-up popup is due: a later launch, a round
  // played, consent answered, the fairness note dismissed, today's daily bonus taken, no rating offered.
  static void ReturningPlayer(int cash = 5000) {
    for (auto [key, value] : std::initializer_list<std::pair<const char*, int>>{
             {"GameStartCount", 4}, {"TotalRound", 40}, {"PlayedOnce", 1}, {"Level", 3}, {"HighestLevel", 3},
             {"GDPRAnswered", 1}, {"GDPRConsent", 1}, {"DontShowDisclaimer2", 1}, {"Language", 1},
             {"LanguageChosen", 1}, {"BonusDate", 14}, {"TipOfTheDay", 2}, {"Cash", cash}})
      engine::PlayerPrefs::SetInt(key, value);
  }

  // A returning player's lobby on its main screen, faded in (the gates above 0.8 open).
  void MainScreen() {
    ReturningPlayer();
    Launch();
    Settle();
  }

  // Frames until the screen fade has passed its gate.
  void Settle(float seconds = 1) { harness.Run(seconds); }

  // ---- what was drawn ----
  static const engine::DrawItem* Text(const std::string& text) { return engine::GUI::FindText(text); }
  static const engine::DrawItem* Style(const std::string& style) { return engine::GUI::FindByStyle(style); }
  static std::vector<const engine::DrawItem*> All(const std::string& style) { return engine::GUI::FindAllByStyle(style); }
  static bool Drawn(const std::string& text) { return Text(text) != nullptr; }
  static bool DrawnStyle(const std::string& style) { return Style(style) != nullptr; }
  // The item whose plain text is exactly this.
  static const engine::DrawItem* Exact(const std::string& text) {
    for (const engine::DrawItem& item : engine::GUI::LastDisplayList().items)
      if (item.plainText == text) return &item;
    return nullptr;
  }

  // ---- pressing ----
  // Taps the centre of a drawn control's screen rectangle, as a finger would.
  void Press(const engine::DrawItem* item) {
    ASSERT_NE(item, nullptr) << "nothing to press";
    engine::Vector2 c = item->screenRect.center();
    harness.Tap(c.x, c.y);
  }
  void PressStyle(const std::string& style, size_t nth = 0) {
    auto all = All(style);
    ASSERT_GT(all.size(), nth) << "no control drawn in " << style;
    Press(all[nth]);
  }
  void PressText(const std::string& text) {
    const engine::DrawItem* item = engine::GUI::FindButtonByText(text);
    ASSERT_NE(item, nullptr) << "no button showing " << text;
    Press(item);
  }

  // ---- stored keys and events ----
  static bool Has(const std::string& key) { return engine::PlayerPrefs::HasKey(key); }
  static int IntOf(const std::string& key) { return engine::PlayerPrefs::GetInt(key); }
  static std::string StringOf(const std::string& key) { return engine::PlayerPrefs::GetString(key); }
  // Analytics events sent under this name (the event's action).
  int EventCount(const std::string& action) const {
    int n = 0;
    for (const auto& e : analytics->events) n += e.name == action;
    return n;
  }
  // The button sound is sounding now (it lasts a few frames; let an earlier click end before asking).
  bool Clicking() const { return lobby && lobby->buttonSound && lobby->buttonSound->isPlaying(); }

  // ---- issue-specific helpers below, each engineer in their own block ----

  // ---- pictures ----
  // A picture the packed resources really hold at this path: not the empty stand-in a missing file leaves.
  static ::testing::AssertionResult LoadedPicture(const engine::TexturePtr& picture, const std::string& path) {
    if (!picture) return ::testing::AssertionFailure() << "no picture where \"" << path << "\" belongs";
    if (picture->name != path) return ::testing::AssertionFailure() << "\"" << picture->name << "\" in place of \"" << path << "\"";
    if (picture->empty()) return ::testing::AssertionFailure() << "\"" << path << "\" is missing";
    return ::testing::AssertionSuccess();
  }
  // A loaded picture whose shape is that of the box it fills (width over height), so it is not stretched.
  static ::testing::AssertionResult PictureOfShape(const engine::TexturePtr& picture, const std::string& path, float aspect) {
    ::testing::AssertionResult loaded = LoadedPicture(picture, path);
    if (!loaded) return loaded;
    const float shape = static_cast<float>(picture->width()) / static_cast<float>(picture->height());
    if (std::abs(shape - aspect) > 0.01f * aspect)
      return ::testing::AssertionFailure() << "\"" << path << "\" is " << picture->width() << "x" << picture->height()
                                           << ", drawn in a box of shape " << aspect;
    return ::testing::AssertionSuccess();
  }
};
