// Software renderer speed: a table-like scene of 200 sprites (a full-screen felt, rotated cards, chips)
// under a 300-control GUI (nine-sliced buttons and labels) at 720 x 1280.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "engine/backend/software_renderer.h"
#include "engine/gui/gui.h"
#include "engine/render/render.h"
#include "engine/scene/scene.h"
#include "engine/testing/harness.h"

using namespace engine;

namespace {

// Builds a world of sprites and a recorded GUI display list once, then times only the painting
// into a 720 x 1280 texture. The scene's constructor draws its pictures pixel by pixel, scatters
// the sprites, runs one frame and one GUI pass, and keeps the resulting list. One benchmark paints
// with that list under a chosen filter and thread count, the other paints the world without it.
TexturePtr Picture(int w, int h, uint32_t rgba, bool roundCorners) {
  auto t = std::make_shared<Texture>(w, h);
  int r = roundCorners ? std::min(w, h) / 4 : 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Distance past the corner circle's centre on each axis, 0 in between. With w = 100 and r =
      // 25, x = 0 and x = 99 both give 25 and x = 50 gives 0. With r = 0 both stay 0, so every
      // pixel counts as inside.
      int dx = std::max({r - x, x - (w - 1 - r), 0}), dy = std::max({r - y, y - (h - 1 - r), 0});
      bool inside = dx * dx + dy * dy <= r * r;
      // A pattern of 0 to 31 taken off bits 8 to 15. The colours passed here hold at least 0x20 in
      // that byte, so the subtraction never borrows from the next one.
      uint32_t shade = uint32_t((x * 7 + y * 3) & 31);
      t->SetPixel(x, y, inside ? (rgba - (shade << 8)) : 0);
    }
  return t;
}

struct GuiPass : Behaviour {
  std::function<void()> draw;
  void OnGUI() override { draw(); }
};

class Scene {
 public:
  Scene() : h_(Harness::Options{720, 1280}) {
    GameObject* cam = World::Get().Create("camera");
    cam->tag = "MainCamera";
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->orthographicSize = 6.4f;
    auto felt = MakeSprite(Picture(512, 910, 0x1E6B30FFu, false));
    auto card = MakeSprite(Picture(100, 140, 0xF4F1E8FFu, true));
    auto chip = MakeSprite(Picture(60, 60, 0xC02020FFu, true));
    AddSprite(felt, {0, 0, 0}, 0, {1.41f, 1.41f, 1});
    // The fixed seed gives each run the same layout, which keeps figures comparable.
    RandomGenerator rng(7);
    for (int i = 0; i < 199; ++i) {
      bool isCard = i < 60;
      Vector3 p{rng.Range(-3.2f, 3.2f), rng.Range(-6.0f, 6.0f), 0};
      SpriteRenderer* r = AddSprite(isCard ? card : chip, p, i % 40, {1, 1, 1});
      r->transform()->SetEulerAngles({0, 0, isCard ? rng.Range(-10.0f, 10.0f) : 0.0f});
      if (i % 5 == 0) r->color.a = 0.7f;
    }
    button_.normal.background = Picture(48, 48, 0xE0E0E0FFu, true);
    button_.border = RectOffset(12, 12, 12, 12);
    button_.fontSize = 22;
    button_.alignment = TextAnchor::MiddleCenter;
    label_.fontSize = 20;
    label_.normal.textColor = Color::white();
    auto* pass = World::Get().Create("gui")->AddComponent<GuiPass>();
    // Must be set before the first frame below: OnGUI calls draw unchecked, and an empty
    // std::function throws.
    pass->draw = [this] {
      for (int i = 0; i < 150; ++i) {
        // Five columns of 144 fill the width of 720; 30 rows of 42 reach down to 1260.
        float x = float(i % 5) * 144, y = float(i / 5) * 42;
        GUI::Button({x + 2, y + 2, 140, 38}, "Bet " + std::to_string(i), button_);
        GUI::Label({x + 4, y + 20, 140, 24}, std::to_string(i * 1000), label_);
      }
    };
    h_.Frame();
    GUI::RunPasses({pass}, {});
    // Kept in the scene, so the timed loop repaints one fixed list without running the GUI again.
    gui_ = GUI::LastDisplayList();
  }
  const DisplayList& gui() const { return gui_; }
 private:
  SpriteRenderer* AddSprite(const SpritePtr& s, Vector3 p, int order, Vector3 scale) {
    GameObject* o = World::Get().Create("s");
    o->transform()->SetPosition(p);
    o->transform()->SetLocalScale(scale);
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = s;
    r->sortingOrder = order;
    return r;
  }
  Harness h_;
  GUIStyle button_, label_;
  DisplayList gui_;
};

void BM_RenderFrame(benchmark::State& state) {
  Scene scene;
  SoftwareRenderer renderer;
  renderer.filter = state.range(0) ? TextureFilter::Bilinear : TextureFilter::Nearest;
  renderer.SetThreads(int(state.range(1)));
  Texture target(720, 1280);
  for (auto _ : state) {
    renderer.Render(scene.gui(), target);
    benchmark::DoNotOptimize(target.pixels());
  }
  state.counters["controls"] = double(scene.gui().items.size());
}
// Arguments: bilinear (1) or nearest (0) sampling; threads (0: the machine's choice, 1: the calling thread only).
BENCHMARK(BM_RenderFrame)->Args({1, 0})->Args({0, 0})->Args({1, 1})->Args({0, 1})->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RenderSceneOnly(benchmark::State& state) {
  Scene scene;
  SoftwareRenderer renderer;
  Texture target(720, 1280);
  for (auto _ : state) {
    renderer.RenderScene(target);
    benchmark::DoNotOptimize(target.pixels());
  }
}
BENCHMARK(BM_RenderSceneOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
