// The fade overlay.
#include "shell/fade_black.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/gui/gui.h"
#include "engine/loop/loop.h"
#include "engine/time/time.h"
#include "shell/ease.h"

using namespace engine;

namespace {
const TexturePtr& WhitePixel() {
  static const TexturePtr pixel = [] {
    auto t = std::make_shared<Texture>(1, 1);
    t->SetPixel(0, 0, 0xFFFFFFFFu);
    t->name = "fade overlay";
    return t;
  }();
  return pixel;
}
}  // namespace

void FadeBlack::Awake() {
  DontDestroyOnLoad(gameObject());
  myGuiTexture = GetComponent<SpriteRenderer>();
  if (!myGuiTexture) {
    LogError("shell: the fade overlay has no sprite renderer; it stays clear");
    return;
  }
  myGuiTexture->color.a = 1;
}

void FadeBlack::OnLevelWasLoaded(int level) {
  if (level == kTableScene && myGuiTexture) myGuiTexture->color.a = kTableAlpha;
}

void FadeBlack::Update() {
  if (!myGuiTexture || Time::timeScale == 0) return;
  // The step uses the fixed-step length, not the frame time: the same fraction every frame. A quarter of
  // fadeSpeed times the step is exactly fadeSpeed times the step, quartered.
  myGuiTexture->color = Eased(myGuiTexture->color, Color(0, 0, 0, 0), 0.25f * fadeSpeed, Time::fixedDeltaTime);
}

void FadeBlack::OnGUI() {
  GUI::depth = kGuiDepth;
  if (!myGuiTexture || myGuiTexture->color.a <= 0) return;
  GUI::color = myGuiTexture->color;
  GUI::DrawTexture(Rect(0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)), WhitePixel());
}
