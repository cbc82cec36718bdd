// The table under the harness with only the drawer's panels, the hand history and the exit screen in
// its GUI pass (in the pass's own order), and helpers to press what they draw.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gui/gui.h"
#include "engine/loop/loop.h"
#include "engine/services/services.h"
#include "shell/data_script.h"
#include "table_gui/panels.h"
#include "table_gui/table_gui.h"
#include "tests/engine/text_bounds.h"
#include "tests/table/table_fixture.h"

using namespace table_gui;   // the tests call the table GUI's layers and panels by their own names

class PanelsTest : public TableTest {
 protected:
  bool reachable = true;

  static void PanelsPass(Deck& d) {
    DrawRulesResetPrompt(d);
    if (d.exitScreen) {
      DrawExitScreen(d);
      return;
    }
    DrawDrawer(d);
    DrawHandHistory(d);
  }

  void SetUp() override {
    TableTest::SetUp();
    // The kept services object the drawer asks for videos, as the launch makes it.
    engine::World::Get().Create("DataScript")->AddComponent<DataScript>();
    engine::Application::SetReachabilityProvider([this] {
      return reachable ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                       : engine::NetworkReachability::NotReachable;
    });
    saved = {Deck::guiPass, Deck::exitScreenTick, Deck::exitScreenSwipes};
    Deck::guiPass = &PanelsPass;
    Deck::exitScreenTick = &ExitScreenTick;
    Deck::exitScreenSwipes = &ExitScreenSwipes;
  }

  void TearDown() override {
    Deck::guiPass = saved.pass;
    Deck::exitScreenTick = saved.tick;
    Deck::exitScreenSwipes = saved.swipes;
    engine::Application::SetReachabilityProvider(nullptr);
    TableTest::TearDown();
  }

  // Taps the centre of a drawn item.
  void TapItem(const engine::DrawItem* item) {
    ASSERT_NE(item, nullptr);
    engine::Vector2 c = item->screenRect.center();
    harness->Tap(c.x, c.y);
  }
  void TapStyle(const std::string& style, size_t nth = 0) {
    auto all = engine::GUI::FindAllByStyle(style);
    ASSERT_GT(all.size(), nth) << style;
    TapItem(all[nth]);
  }
  void TapText(const std::string& text) { TapItem(engine::GUI::FindButtonByText(text)); }

  // Opens the drawer through its button and lets it slide in.
  void OpenDrawer() {
    TapStyle("styleDrawer");
    ASSERT_TRUE(deck->drawerOn);
    Frames(1);
  }
  bool Drawn(const std::string& text) { return engine::GUI::FindText(text) != nullptr; }

 private:
  struct { void (*pass)(Deck&); void (*tick)(Deck&, bool); void (*swipes)(Deck&); } saved{};
};
