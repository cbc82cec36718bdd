// The lobby's touches and per-frame animation values: pages, carousels, scrolling, rains, light.
#include <cmath>

#include "engine/input/input.h"
#include "engine/render/render.h"
#include "engine/time/time.h"
#include "lobby/main_menu_camera.h"
#include "lobby/theme_carousel.h"
#include "shell/ease.h"

using engine::Input;
using engine::Mathf::Clamp01;
using engine::Time;
using engine::TouchPhase;

namespace {

bool HasTouch() { return Input::touchCount() > 0; }
engine::Touch FirstTouch() { return Input::GetTouch(0); }

// The touch's horizontal and vertical speed in pixels per second; a touch whose own time step is 0 has none.
engine::Vector2 SpeedOf(const engine::Touch& t) {
  if (t.deltaTime <= 0) return {0, 0};
  return {t.deltaPosition.x / t.deltaTime, t.deltaPosition.y / t.deltaTime};
}

// The edge bands of a tap that turns a page or a carousel item: 1 right, -1 left, 0 neither.
int EdgeAt(engine::Vector2 p, float W, float H) {
  if (p.y <= 0.25f * H || p.y >= 0.85f * H) return 0;
  if (p.x < 0.1f * W) return -1;
  if (p.x > 0.9f * W) return 1;
  return 0;
}

bool InSwipeBand(engine::Vector2 p, float H) { return p.y > 0.1f * H && p.y < 0.7f * H; }

}  // namespace

void MainMenuCamera::UpdateFreeRunningValues() {
  rot += 10 * Time::deltaTime;
  snowPosY += 0.1f * screenHeight * Time::deltaTime;
  sinWave = std::sin(0.25f * rot);
}

void MainMenuCamera::UpdateChipRainClocks() {
  // A rain's clock runs only while its own popup is the one on top: behind an earlier popup of the chain
  // its chips wait unseen at the top and its sunburst stays dark.
  const Popup onTop = PopupOnTop();
  if (onTop != Popup::EarnedBonus) {
    chipSound.fill(false);
    bonusOnScreenTime = 0.5f;
  } else {
    bonusOnScreenTime += 1.5f * Time::deltaTime;
  }
  if (onTop != Popup::DailyBonus) {
    chipSoundBonus.fill(false);
    dailyBonusOnScreenTime = 0.5f;
  } else {
    dailyBonusOnScreenTime += 1.5f * Time::deltaTime;
  }
}

void MainMenuCamera::ClampHowToStep() { howToStepTarget = engine::Mathf::Clamp(howToStepTarget, 0, 6); }

void MainMenuCamera::DragAboutScreen() {
  if (stage != kStageAbout || !HasTouch() || FirstTouch().phase != TouchPhase::Moved) return;
  const float moved = FirstTouch().deltaPosition.y;
  scrollPosition.y += 3 * moved;
  lastScrollSpeed = moved;
}

void MainMenuCamera::EaseAmbientLight() {
  engine::Color& light = engine::RenderSettings::ambientLight;
  light = Eased(light, engine::Color(0, 0, 0, 1), 10);
}

void MainMenuCamera::UpdateMoneyOffset() {
  if (stage == kStageAwards || stage == kStageBonuses) Ease(moneyOffset, 1, 6);
  else moneyOffset = 0;
}

void MainMenuCamera::EaseGraphOffset() {
  if (stage == kStageStatistics) Ease(graphOffset, static_cast<float>(graphOffsetTarget), 9);
}

void MainMenuCamera::UpdateArrowPulse() {
  if (stage == kStageStatistics || stage == kStageFelts || stage == kStageDecks || stage == kStageChips)
    Ease(alphaArrow, 1 - std::fabs(std::fmod(Time::time, 2.0f) - 1), 5);
  else
    alphaArrow = 0;
}

void MainMenuCamera::SwipeStatisticsPages() {
  if (stage != kStageStatistics || !HasTouch()) return;
  const engine::Touch t = FirstTouch();
  if (t.phase == TouchPhase::Began) scrollDone = false;
  if (t.phase != TouchPhase::Moved || scrollDone) return;
  // A swipe to the right shows page 0, a swipe to the left page 1.
  const float v = SpeedOf(t).x, H = static_cast<float>(screenHeight);
  if (v > 1.5f * H || v < -1.5f * H) {
    graphOffsetTarget = v > 0 ? 0 : 1;
    scrollDone = true;
    alphaArrow = 0;
  }
}

namespace {

// The edge tap of a touch on the how-to pages or a carousel: returns the step it completes (-1, 0 or 1).
int EdgeTap(const engine::Touch& t, int& intent, float W, float H) {
  if (t.phase == TouchPhase::Began) intent = EdgeAt(t.position, W, H);
  if (t.phase != TouchPhase::Ended) return 0;
  // A tap counts only when it ends in the band it began in.
  const int step = intent != 0 && EdgeAt(t.position, W, H) == intent ? intent : 0;
  intent = 0;
  return step;
}

}  // namespace

void MainMenuCamera::TouchHowToPages() {
  if (stage != kStageHowToPlay) return;
  const float W = static_cast<float>(screenWidth), H = static_cast<float>(screenHeight);
  if (!HasTouch()) {
    intent = 0;
  } else {
    const engine::Touch t = FirstTouch();
    howToStepTarget += EdgeTap(t, intent, W, H);
    if (t.phase == TouchPhase::Began) scrollDone = false;
    if (t.phase == TouchPhase::Moved && !scrollDone && InSwipeBand(t.position, H)) {
      const engine::Vector2 v = SpeedOf(t);
      if (v.x > 1.25f * H) {
        scrollDone = true;
        // On the fifth page only a level swipe goes back; a slanted one is used up without a page change.
        if (howToStepTarget != 4 || (v.y > -0.5f * H && v.y < 0.5f * H)) --howToStepTarget;
      } else if (v.x < -1.25f * H) {
        scrollDone = true;
        ++howToStepTarget;
      }
    }
  }
  howToStepTarget = engine::Mathf::Clamp(howToStepTarget, 0, 6);
  Ease(howToStep, static_cast<float>(howToStepTarget), 10);
  if (HasTouch()) lastMousePos = FirstTouch().position;
}

void MainMenuCamera::TouchCarousel() {
  const ThemeCarousel* carousel = CarouselOfStage(stage);
  if (!carousel) return;
  const float W = static_cast<float>(screenWidth), H = static_cast<float>(screenHeight);
  if (!HasTouch()) {
    intent = 0;
  } else {
    const engine::Touch t = FirstTouch();
    if (const int step = EdgeTap(t, intent, W, H)) {
      themeLerpTarget += step;
      alphaArrow = 0;
    }
    if (t.phase == TouchPhase::Began) scrollDone = false;
    // A swipe to the right brings the previous item.
    if (t.phase == TouchPhase::Moved && !scrollDone && InSwipeBand(t.position, H)) {
      const float v = SpeedOf(t).x;
      if (v > 1.25f * H || v < -1.25f * H) {
        themeLerpTarget += v > 0 ? -1 : 1;
        scrollDone = true;
        alphaArrow = 0;
      }
    }
  }
  const float low = static_cast<float>(carousel->first), high = static_cast<float>(carousel->last());
  themeLerpTarget = engine::Mathf::Clamp(themeLerpTarget, low, high);
  Ease(themeLerp, themeLerpTarget, 6);
  themeLerp = engine::Mathf::Clamp(themeLerp, low, high);
  const std::span<float> highlights = carousel->Fades(*this);
  for (size_t i = 0; i < highlights.size(); ++i) {
    float& highlight = highlights[i];
    if (static_cast<float>(carousel->first + static_cast<int>(i)) == themeLerpTarget) Ease(highlight, 1, 4);
    else highlight = 0.3f;
  }
}

void MainMenuCamera::TouchBurst() {
  if (!HasTouch()) return;
  const engine::Touch t = FirstTouch();
  if (!noCircles && t.phase == TouchPhase::Began && circle)
    if (engine::Camera* cam = engine::Camera::main())
      if (auto* burst = circle->GetComponent<engine::ParticleEmitter>())
        burst->Play(cam->ScreenToWorldPoint({t.position.x, t.position.y, -5}));
  lastMousePos = t.position;
}
