// Speed of the GUI: a frame of 300 controls with rich text, with the text caches warm.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/gui/gui.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// 100 rows of a label, a button and a box: 300 controls, most with tags, some scaled or rotated.
class Panel : public Behaviour {
 public:
  Panel() {
    label.fontSize = 22;
    label.wordWrap = true;
    label.alignment = TextAnchor::MiddleLeft;
    label.name = "label";
    button = GUISkin::Default().button;
    button.fontSize = 20;
    for (int i = 0; i < 100; ++i) {
      texts.push_back("<size=28><b>Hand " + std::to_string(i) + "</b></size> <color=lime>+" + std::to_string(i * 1250) +
                      "</color> chips, a line long enough to wrap");
      captions.push_back("<color=#ffd24dff>Bet " + std::to_string(i % 7) + "</color>");
    }
  }
  void OnGUI() override {
    for (int i = 0; i < 100; ++i) {
      float y = 12.0f * i;
      if (i % 10 == 0) GUIUtility::ScaleAroundPivot({1.1f, 1.1f}, {360, y});
      if (i % 25 == 0) GUIUtility::RotateAroundPivot(15, {360, y});
      GUI::Label(Rect(10, y, 300, 40), texts[i], label);
      if (GUI::Button(Rect(320, y, 180, 40), captions[i], button)) ++presses;
      GUI::Box(Rect(520, y, 0, 0), "<size=18>" + std::to_string(i) + "</size>", label);
      GUI::matrix = Matrix4x4::identity();
    }
  }
  GUIStyle label, button;
  std::vector<std::string> texts, captions;
  int presses = 0;
};

struct Scene {
  Scene() {
    SetLogQuiet(true);
    World::Get().Clear();
    GUI::Reset();
    World::Get().Create("panel")->AddComponent<Panel>();
    World::Get().RunPendingStarts();
    list = World::Get().Behaviours();
    GUI::RunPasses(list, {});   // warms the layout and face caches
  }
  ~Scene() {
    World::Get().Clear();
    GUI::Reset();
  }
  std::vector<Behaviour*> list;
};

// A frame without input: one layout and one repaint pass.
void BM_GuiFrame300RichControls(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) {
    GUI::RunPasses(scene.list, {});
    benchmark::DoNotOptimize(GUI::LastDisplayList().items.size());
  }
  state.SetItemsProcessed(state.iterations() * 300);
}
BENCHMARK(BM_GuiFrame300RichControls)->Unit(benchmark::kMicrosecond);

// A frame with a tap (press and release): three rounds of passes.
void BM_GuiFrame300RichControlsWithTap(benchmark::State& state) {
  Scene scene;
  std::vector<InputEvent> tap = {{InputEvent::Type::MouseDown, {400, 600}, KeyCode::None, ""},
                                 {InputEvent::Type::MouseUp, {400, 600}, KeyCode::None, ""}};
  for (auto _ : state) {
    GUI::RunPasses(scene.list, tap);
    benchmark::DoNotOptimize(GUI::LastDisplayList().items.size());
  }
}
BENCHMARK(BM_GuiFrame300RichControlsWithTap)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
