// The spinning play chip: drag, flick, free spin, ticks and the spin bonus every three hours.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "engine/input/input.h"
#include "engine/services/services.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "lobby/lobby_keys.h"
#include "lobby/main_menu_camera.h"
#include "shell/data_script.h"
#include "shell/ease.h"
#include "shell/local_notification_script.h"

using engine::Input;
using engine::Time;
using engine::TouchPhase;

namespace {

constexpr float kRestSpeed = 0.1f;        // below this the chip is at rest (one test everywhere)
constexpr float kTickDegrees = 25;        // a tick every 25 degrees of a spin
constexpr float kMaxTurn = 10;            // degrees per frame, either way
constexpr int kSpinBonusWaitSeconds = 10800;
constexpr int kUnitsPerTick = 10;
constexpr float kTapSlop = 0.01f;         // a tap moves no farther than this share of H from where it began
constexpr float kTapTurn = 1;             // and turns the chip by less than this many degrees in all

bool AtRest(float speed) { return std::fabs(speed) < kRestSpeed; }

// The speed after slowing by `by` towards rest: a speed that would enter or cross the rest band stops
// at 0, so the chip never stays turning at exactly the rest speed and never swings back past it.
float SlowedDown(float speed, float by) {
  const float next = speed > 0 ? speed - by : speed + by;
  return (speed > 0 ? next < kRestSpeed : next > -kRestSpeed) ? 0 : next;
}

bool FirstTouchIs(TouchPhase phase) { return Input::touchCount() > 0 && Input::GetTouch(0).phase == phase; }

}  // namespace

int MainMenuCamera::AngleDir(engine::Vector3 fwd, engine::Vector3 targetDir, engine::Vector3 up) {
  const float direction = engine::Vector3::Dot(engine::Vector3::Cross(fwd, targetDir), up);
  return direction > 0 ? 1 : (direction < 0 ? -1 : 0);
}

void MainMenuCamera::UpdateSpinFactor() {
  if (spinBonus > 0) Ease(spinBonusFactor, 1, 2);
}

void MainMenuCamera::FollowTap() {
  if (Input::touchCount() == 0) return;
  const engine::Touch t = Input::GetTouch(0);
  if (t.phase == TouchPhase::Began) {
    tapStart = t.position;
    tapTurn = 0;
    touchIsTap = true;
  } else if ((t.position - tapStart).magnitude() > kTapSlop * static_cast<float>(screenHeight)) {
    touchIsTap = false;
  }
}

void MainMenuCamera::GrabChip() {
  if (stage != kStageMain || !FirstTouchIs(TouchPhase::Began) || spinBonus != 0) return;
  const engine::Vector2 p = Input::GetTouch(0).position;
  const float H = static_cast<float>(screenHeight), Wc = static_cast<float>(screenWidth * 4 / 8);
  if (p.x >= Wc - 0.15f * H && p.x < Wc + 0.15f * H && p.y >= 0.4375f * H && p.y < 0.7375f * H) {
    dragActive = true;
    lastAngSpeed = 0;   // a grab stops a spinning chip at once
  }
}

namespace {
// The drag keeps its fastest turn as the speed the chip has when it is let go.
void KeepFastest(float turn, float& speed) {
  if ((turn > 2 && turn > speed) || (turn < -2 && turn < speed)) speed = turn;
}
}  // namespace

void MainMenuCamera::ReleaseChipOrCoast() {
  if (FirstTouchIs(TouchPhase::Ended) && spinBonus == 0 && dragActive) {
    dragActive = false;
    angDif = engine::Mathf::Clamp(angDif, -kMaxTurn, kMaxTurn);
    if (spinBonusAvailable) angDif *= engine::Random::Game().Range(0.75f, 1.5f);
    KeepFastest(angDif, lastAngSpeed);
    return;
  }
  // The about screen coasts on after a drag while no finger holds it.
  if (stage == kStageAbout && Input::touchCount() == 0) {
    Ease(lastScrollSpeed, 0, 5);
    scrollPosition.y += 2.5f * lastScrollSpeed;
  }
}

void MainMenuCamera::TurnChip() {
  const float dt = Time::deltaTime;
  const bool dragMove = FirstTouchIs(TouchPhase::Moved) && dragActive && mainMenu && !bonusTextOnScreen && spinBonus == 0;
  if (dragMove) {
    // The finger's turn about the chip's pivot since the last frame, with y measured from the top.
    const float H = static_cast<float>(screenHeight);
    const engine::Vector2 pivot{static_cast<float>(screenWidth * 4 / 8), 0.4f * H};
    const engine::Vector2 now = Input::GetTouch(0).position;
    const engine::Vector3 a{lastMousePos.x - pivot.x, H - lastMousePos.y - pivot.y, 0};
    const engine::Vector3 b{now.x - pivot.x, H - now.y - pivot.y, 0};
    const double lengths = std::sqrt(static_cast<double>(engine::Vector3::Dot(a, a)) * engine::Vector3::Dot(b, b));
    const float angle = lengths < 1e-15 ? 0
                                        : static_cast<float>(std::acos(std::clamp(engine::Vector3::Dot(a, b) / lengths, -1.0, 1.0))) *
                                              57.29578f;
    // A frame with no time step turns nothing (the speed over it would be undefined).
    angDif = dt > 0 ? AngleDir(a, b, {0, 0, 1}) * angle / 100 / dt : 0;
    angDif = engine::Mathf::Clamp(angDif, -kMaxTurn, kMaxTurn);
    KeepFastest(angDif, lastAngSpeed);
    chipRot += angDif;
    tapTurn += std::fabs(angDif);
    if (tapTurn >= kTapTurn) touchIsTap = false;   // a touch that turned the chip is a spin, never a press
  } else {
    angDif = 0;
    const bool held = dragActive && spinBonus == 0;
    if (AtRest(lastAngSpeed)) {
      chipRot += 10 * dt;   // a resting chip turns slowly
    } else if (held) {
      lastAngSpeed = SlowedDown(lastAngSpeed, 6 * dt);   // a finger resting on it brakes and holds it
    } else {
      lastAngSpeed = SlowedDown(lastAngSpeed, 3 * dt);
      chipRot += lastAngSpeed;
    }
  }

  const float s = lastAngSpeed;
  if (AtRest(s)) {
    alphaGlowValue = 0;
    spinCount = 0;
  } else {
    alphaGlowValue = std::fabs(s) / 10;
  }
  colorTriangle = engine::Color::Lerp(engine::Color::white(), glowColor, alphaGlowValue);

  if (std::fabs(chipRot - playSoundRot) > kTickDegrees && std::fabs(s) > kRestSpeed) {
    playSoundRot = chipRot;
    if (tickSound) tickSound->Play();
    // Ticks under the finger or during the flight count nothing.
    if (!dragActive && spinBonusAvailable && stage != kStageToTheTable) {
      spinBonus += kUnitsPerTick;
      spinBonusFactor = 1.25f;
    }
    if (++spinCount == 4 && engine::Services::Games().IsSignedIn())
      engine::Services::Games().ReportProgress(lobby_keys::Roulette, 100, DataScript::HandleAchievementProgressResponse);
  } else if (AtRest(s) && spinBonus >= 1 && spinBonusFactor < 1.2f) {
    EndSpinBonus();
  }
}

void MainMenuCamera::UpdateChipGlow() {
  Ease(alphaGlow, alphaGlowValue, 3);
}

void MainMenuCamera::EndSpinBonus() {
  // The new wait is written before the credit, which commits both: a killed program never pays one
  // spin twice.
  engine::PlayerPrefs::SetString(lobby_keys::SpinBonusTime, engine::DateTime::Now().Format(lobby_keys::SpinBonusTimePattern));
  GiveBonus(Bonus::Spin, spinBonus);
  spinBonus = 0;
  spinBonusFactor = 1;
  spinBonusAvailable = false;
  if (auto* reminders = GetComponent<LocalNotificationScript>()) reminders->ScheduleSpinBonusNotification(kSpinBonusWaitSeconds);
  engine::StartCoroutine(this, CheckSpinBonus());
}

namespace {
// Seconds from the last spin to now. A spin time later than now (the clock was set back past it) counts
// as now and is stored so, once, so the wait is never longer than three hours.
int64_t SecondsSinceSpin(engine::DateTime& last) {
  const engine::DateTime now = engine::DateTime::Now();
  if (last > now) {
    engine::LogWarning("lobby: stored SpinBonusTime \"" + last.Format(lobby_keys::SpinBonusTimePattern) +
                       "\" lies in the future; the wait starts now");
    last = now;
    engine::PlayerPrefs::SetString(lobby_keys::SpinBonusTime, now.Format(lobby_keys::SpinBonusTimePattern));
  }
  return now.ToUnixSeconds() - last.ToUnixSeconds();
}
}  // namespace

engine::Routine MainMenuCamera::CheckSpinBonus() {
  if (gameStartCount < 2) co_return;   // no spin bonus on the very first launch
  const std::string stored = engine::PlayerPrefs::GetString(lobby_keys::SpinBonusTime);
  engine::DateTime last;
  bool waiting = stored.size() >= 2;
  if (waiting && !engine::DateTime::TryParse(stored, lobby_keys::SpinBonusTimePattern, last)) {
    engine::LogWarning("lobby: stored SpinBonusTime \"" + stored + "\" is not a time; the spin bonus is due");
    waiting = false;
  }
  if (waiting) {
    int64_t since = SecondsSinceSpin(last);
    while (since < kSpinBonusWaitSeconds) {
      spinBonusAvailable = false;
      since = SecondsSinceSpin(last);
      const int64_t left = std::max<int64_t>(kSpinBonusWaitSeconds - since, 0);
      spinBonusCountdown = engine::Culture::FormatD2(static_cast<int>(left / 3600)) + ":" +
                           engine::Culture::FormatD2(static_cast<int>(left / 60 % 60)) + ":" +
                           engine::Culture::FormatD2(static_cast<int>(left % 60));
      co_await engine::WaitForSeconds{1};   // the test after the wait uses the time taken before it
    }
  }
  co_await engine::WaitUntil{[this] { return AtRest(lastAngSpeed); }};
  spinBonusAvailable = true;
}
