// The table scene with its GUI pass installed, and helpers that find and press what the pass drew.
#pragma once
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/gui/gui.h"
#include "table_gui/table_gui.h"
#include "table_gui/table_gui_layers.h"
#include "tests/engine/text_bounds.h"
#include "tests/table/table_fixture.h"

using namespace table_gui;   // the tests call the table GUI's layers and panels by their own names

class TableGuiTest : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    InstallTableGui();
  }

  // Starts the table and lets its first betting phase settle in (rack grown, hints' timers past 3.5 s).
  void StartBetting(float seconds = 4) {
    StartTable();
    Frames(seconds);
  }

  static const engine::DrawItem* Style(const std::string& name) { return engine::GUI::FindByStyle(name); }
  static std::vector<const engine::DrawItem*> All(const std::string& name) { return engine::GUI::FindAllByStyle(name); }
  static const engine::DrawItem* Text(const std::string& text) { return engine::GUI::FindText(text); }

  static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  }

  // Presses the centre of an item as a finger would.
  void Press(const engine::DrawItem* item) {
    ASSERT_NE(item, nullptr);
    engine::Rect r = item->screenRect;
    harness->Tap(r.x + r.width / 2, r.y + r.height / 2);
    harness->Frame();   // the row of chips re-centres one frame after the cash changed
  }
  void PressStyle(const std::string& name) { Press(Style(name)); }
  void PressRack(int value) { PressStyle("style" + std::to_string(value)); }

  // The denominations the rack shows now, left to right.
  std::vector<int> Rack() {
    std::vector<int> shown;
    for (auto& item : engine::GUI::LastDisplayList().items)
      if (item.kind == engine::DrawItem::Kind::Button && item.styleName.rfind("style", 0) == 0) {
        std::string rest = item.styleName.substr(5);
        if (!rest.empty() && rest.find_first_not_of("0123456789") == std::string::npos) shown.push_back(std::stoi(rest));
      }
    return shown;
  }

  // The Deal button's label, which lies over the button.
  static const engine::DrawItem* Exact(const std::string& text) {
    for (auto& item : engine::GUI::LastDisplayList().items)
      if (item.plainText == text) return &item;
    return nullptr;
  }
  void PressDeal() { Press(Exact(deck->pitchLabel)); }
  // One of the five buttons over the bet circles (in spot order).
  void PressCircle(int spot) {
    auto circles = All("styleRetrieveBet");
    // The shoe button shares the style; the circle buttons are the last five.
    ASSERT_GE(circles.size(), 5u);
    Press(circles[circles.size() - 5 + spot]);
  }
};
