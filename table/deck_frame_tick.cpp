// The per-frame presentation tick: every fade, scale and slide the table GUI draws, the shown balance,
// the round's timers, the table-clear trigger, the touch gestures, the Back and Menu keys, the quick tap
// that hurries the dealing, and the outcome's glows and sounds once a round.
#include <cmath>

#include "engine/input/input.h"
#include "engine/render/render.h"
#include "engine/routine/routine.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "table/bet_glow.h"
#include "table/deck.h"
#include "table/table_keys.h"

namespace {

using engine::Mathf::Clamp01;

// value += (target - value) x clamp01(rate x dt): the table's exponential approach.
void Ease(float& value, float target, float rate, float dt) { value += (target - value) * Clamp01(rate * dt); }

engine::Color EaseColor(engine::Color c, engine::Color target, float rate, float dt) {
  float f = Clamp01(rate * dt);
  return {c.r + (target.r - c.r) * f, c.g + (target.g - c.g) * f, c.b + (target.b - c.b) * f, c.a + (target.a - c.a) * f};
}

engine::Color Scaled(engine::Color c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }

// The shown balance moves towards the true one; the integer part is taken towards zero. A step that
// would round to no movement moves one chip instead, so the count never stalls short of the balance at
// high frame rates.
int StepTowards(int shown, int actual, float dt) {
  double next = static_cast<double>(shown) + Clamp01(8 * dt) * (static_cast<double>(actual) - shown);
  int stepped = static_cast<int>(std::trunc(next));
  if (stepped == shown && shown != actual) stepped += actual > shown ? 1 : -1;
  return stepped;
}

}  // namespace

void Deck::Update() {
  using engine::Time;
  float dt = Time::deltaTime;
  float fixedStep = Time::fixedDeltaTime;   // the per-frame eases move by the same fraction each frame

  // 1, 2.
  sinusWave = static_cast<float>(std::sin(2 * Time::time));
  Ease(betScale, 1, 9, dt);
  Ease(topScale, 1, 4, dt);
  // 3. Win glows over the circles.
  if (resetting && outcomeLabelOnScreen) Ease(alphaCircleWin, 1, 1.5f, dt);
  else Ease(alphaCircleWin, -0.1f, 3.5f, dt);
  // 4, 5.
  doubleTapTimer -= dt;
  if (j != 0) Ease(alphaCircle, -0.1f, 2, dt);
  else Ease(alphaCircle, 1.1f, 4, dt);

  // 6. Natural glows of the side carrying the larger bet.
  Ease(floatTotalP, (bet > betBanker && j >= 2 && realPlayerTotal >= 8 && !clear) ? static_cast<float>(realPlayerTotal) : 0, 3, dt);
  Ease(floatTotalB, (betBanker > bet && m >= 2 && realDealerTotal >= 8 && !clear) ? static_cast<float>(realDealerTotal) : 0, 3, dt);
  if (bet > betBanker) glowPlayer = Scaled(glowColor, Clamp01(floatTotalP / 9));
  if (betBanker > bet) glowBanker = Scaled(glowColor, Clamp01(floatTotalB / 9));
  rotGlowPlayer += 90 * dt;
  rotGlowBanker -= 90 * dt;

  // 7. The camera sinks while bankrupt.
  if (camTransform) {
    engine::Vector3 p = camTransform->position();
    Ease(p.y, bankrupt ? -11.0f : 0.0f, bankrupt ? 1.5f : 8.0f, dt);
    camTransform->SetPosition(p);
  }

  // 8. Cards-left indicator.
  Ease(cardLeftOffset, cardLeftTimer > 0 ? 0.0f : 1.0f, 8, dt);

  // 9. The count shown while reshuffling fills in two thirds of a second.
  int cutCard = Cut();
  if (shufflingSecs > 0 && cardsLeftView < static_cast<float>(cutCard))
    cardsLeftView += 1.5f * dt * static_cast<float>(deckCount) * 52 * static_cast<float>(penetrationPercentage) / 100;
  if (shufflingSecs < 0) cardsLeftView = 0;
  if (cardsLeftView > static_cast<float>(cutCard)) cardsLeftView = static_cast<float>(cutCard);

  // 10. Tip of the day on the first empty table.
  if (TotalBet() == 0 && roundCount == 0 && roundTime < 2) alphaTip = 1;
  else Ease(alphaTip, 0, 2.5f, dt);

  // 11, 12.
  Ease(alphaBlack, fadeBlackTarget, 5, fixedStep);
  if (swipeWasActive && chipOnView && cash >= 1) Ease(alphaSwipeBar, 0.35f, 15, dt);
  else Ease(alphaSwipeBar, -0.05f, 2, dt);

  // 13. Card totals: the higher hand pulses once four cards are out.
  if (j + m < 4) {
    Ease(playerTotalScale, 1, 8, dt);
    Ease(dealerTotalScale, 1, 8, dt);
  } else {
    float pulse = 1.03f + std::fabs(0.17f * sinusWave);
    Ease(playerTotalScale, realPlayerTotal > realDealerTotal ? pulse : 1, 8, dt);
    Ease(dealerTotalScale, realDealerTotal > realPlayerTotal ? pulse : 1, 8, dt);
  }

  // 14, 15.
  if (showCooldown < 0 && resetting && !clear && !justReset) Ease(prizeScale, 1, 8, dt);
  else Ease(prizeScale, -0.01f, 10, dt);
  Ease(plusRot, videoAvailable ? 720.0f : 0.0f, 4, dt);

  // 16. Table clear trigger: the countdown, or a press while the exit screen is closed.
  if (flushableByTouch) {
    flushCountdown -= dt;
    if (flushCountdown < 0 || (flushCountdown < 2.5f && !exitScreen && engine::Input::GetMouseButtonDown(0)))
      engine::StartCoroutine(this, Flush());
  }

  // 17, 18. Touch gestures; the exit screen's page swipes.
  if (useTouchGestures) {
    processSwipe();
    processDoubleTap();
  }
  if (exitScreen && engine::Input::touchCount() > 0 && exitScreenSwipes) exitScreenSwipes(*this);

  // 19, 20.
  menuKeyPressed = engine::Input::GetKeyDown(engine::KeyCode::Menu);
  Ease(settingsLerp, settingsOn ? 0.0f : 1.0f, 7, dt);
  Ease(bonusLerp, bonusOn ? 0.0f : 1.0f, 7, dt);

  // 21. The help bubble fades; an open panel closes it.
  if (helpOn && helpOnScreen > 0 && !clear) Ease(alphaHelp, 1, 7.5f, dt);
  else Ease(alphaHelp, -0.1f, 8, dt);
  if (bonusOn || exitScreen || settingsOn || guiDisabled) {
    alphaHelp = 0;
    helpOnScreen = -1;
    if (engine::PlayerPrefs::GetInt(keys::HelpDisabled) == 1) helpOn = false;
  }

  // 22.
  LevelStep();

  // 23, 24. The shown balance follows a fall at once.
  if (cash < viewCash) viewCash = StepTowards(viewCash, cash, dt);
  Ease(betScale, bet < 1000000 ? 1.0f : 0.8f, 8, dt);

  // 25. After the outcome's wait the balance counts up in gold, then snaps within 10.
  if (showCooldown < 0) {
    Ease(viewPoints, points, 10, dt);
    if (cash > viewCash) {
      viewCash = StepTowards(viewCash, cash, dt);
      if (!chipPhase) EaseCashColours({1, 0.8f, 0, 1}, 3.5f);
    } else {
      EaseCashColours(cashColor, 2);
    }
    int64_t gap = static_cast<int64_t>(cash) - viewCash;
    if (gap > -10 && gap < 10) viewCash = cash;
  } else {
    EaseCashColours(cashColor, 2);
  }

  // 26, 27, 28, 29.
  Ease(alphaTop, 1.2f, 5, dt);
  if (chipPhase) Ease(chipScale, 1, 10, dt);
  if (betsOrBankruptPhase) Ease(alphaBetsOrBankrupt, 1.1f, 2, dt);
  if (pitchPhase) Ease(alphaPitch, 1.1f, 2.5f, dt);
  if (drawerOn) {
    Ease(drawerButtonRot, -180, 10, dt);
    Ease(alphaStrategy, 1.1f, 3, dt);
    Ease(drawerDamp, 0, 8, dt);
  } else {
    Ease(drawerButtonRot, 0, 10, dt);
    Ease(alphaStrategy, 0.3f, 3, dt);
    Ease(drawerDamp, 1.1f, 6, dt);
  }
  if (chipPhase && !resetting) Ease(alphaChip, 1.1f, 4, dt);

  // 30. The exit screen and the game speed behind it.
  if (exitScreen) {
    if (exitScreenTick) exitScreenTick(*this, true);
    Ease(alphaStats, 1.1f, 1, fixedStep);
    colorWhiteGradient = {0, 0, 0, 0};
    float s = Time::timeScale;
    Time::timeScale = s + (0.04f - s) * Clamp01(2.5f * fixedStep);
  } else {
    graphOffsetTarget = 0;
    upPressed = 0;
    if (exitScreenTick) exitScreenTick(*this, false);
    alphaStats = 0;
    colorWhiteGradient = EaseColor(colorWhiteGradient, {0, 0, 0, 0}, 2, dt);
    Time::timeScale = 1;
  }

  // 31. The video button blinks while the bonus panel is open and a video can be shown.
  if (bonusOn && internetAvailable && videoAvailable) plusColor = 3 - std::fabs(static_cast<float>(std::fmod(1.5 * Time::time, 6.0)) - 3);
  else plusColor = 1;

  // 32. Level banner.
  if (levelOnScreenSecs > 0 && helpOnScreen < 0 && !roundInPlay) Ease(alphaLevelUp, 1.1f, 3, dt);
  else Ease(alphaLevelUp, -0.1f, 7, dt);

  // 33. Timers; the dealing pause and the level banner stand still while a bubble is up.
  shufflingSecs -= dt;
  resetTimer -= dt;
  roundTime += dt;
  helpOnScreen -= dt;
  if (helpOnScreen < 0) {
    dealCooldown -= dt;
    if (!roundInPlay) levelOnScreenSecs -= dt;
  }
  showCooldown -= dt;
  rebetCooldown -= dt;

  // 34 to 39.
  OutcomePresentation();
  BackKey();
  QuickTap();
  buttonPressed = false;
  if (clear && !playedScoop) {
    PlaySound(soundScoop);
    playedScoop = true;
  }
  viewedChip = ViewedChipFor(cash);

  // 40.
  if (level == levelCap) points = static_cast<float>(level * 100);
}

void Deck::EaseCashColours(engine::Color target, float rate) {
  float dt = engine::Time::deltaTime;
  styleTopLabel->normal.textColor = EaseColor(styleTopLabel->normal.textColor, target, rate, dt);
  styleTop->normal.textColor = EaseColor(styleTopLabel->normal.textColor, target, rate, dt);
}

void Deck::OutcomePresentation() {
  if (!resetting || showCooldown >= -0.05f || donePlayingSound) return;
  auto glowTo = [this](BetGlow* glow, int spot) {
    if (bigScript) bigScript->situation = 0;
    if (smallScript) smallScript->situation = 0;
    if (glow) glow->SetPosition(spot);
  };
  if (playerWon) glowTo(bigScript, Player);
  else if (playerPushed) glowTo(bigScript, Tie);
  else if (playerLost) glowTo(bigScript, Banker);
  if (playerPair) glowTo(smallScript, PairPlayer);
  if (bankerPair) glowTo(smallScript, PairBanker);
  if (prizeInt >= 1 && !IsPlaying(soundWin) && !IsPlaying(soundTallowin) && !IsPlaying(soundAllInWin)) {
    bool natural = (realPlayerTotal >= 8 && j == 2 && bet >= 1) || (realDealerTotal >= 8 && m == 2 && betBanker >= 1);
    PlaySound(allInBool ? soundAllInWin : natural ? soundTallowin : soundWin);
    topScale = 1.2f;
  }
  PlayChipCollectSound();
  donePlayingSound = true;
}

void Deck::BackKey() {
  float dt = engine::Time::deltaTime;
  bool back = engine::Input::GetKeyDown(engine::KeyCode::Escape);
  if (back && !exitScreen) PlaySound(buttonSound);
  // The hand history slides in while open and out whenever it is closed, whatever else is open.
  Ease(strategyDamp, guiDisabled ? 0.0f : 1.1f, 5, dt);
  if (!back) return;
  // One press closes one panel (and the drawer with it); with none open it opens the exit screen.
  if (guiDisabled) {
    guiDisabled = drawerOn = false;
    fadeBlackTarget = 0;
  } else if (settingsOn) {
    settingsOn = drawerOn = false;
    fadeBlackTarget = 0;
  } else if (bonusOn) {
    bonusOn = drawerOn = false;
    fadeBlackTarget = 0;
  } else if (rules) {
    settingsOn = drawerOn = rules = false;
    fadeBlackTarget = 0;
  } else {
    exitScreen = true;
    fadeBlackTarget = 0.5f;
    GetGraphReady();
    upPressed = 1;
  }
}

void Deck::QuickTap() {
  if (engine::Input::touchCount() != 1) return;
  engine::Touch touch = engine::Input::GetTouch(0);
  bool lifted = touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled;
  if (!lifted || drawerOn || buttonPressed || guiDisabled || exitScreen || touchTime >= 0.2f) return;
  if (dust)
    if (engine::Camera* cam = engine::Camera::main()) {
      engine::Vector3 pointer = engine::Input::mousePosition();
      engine::Instantiate(dust, cam->ScreenToWorldPoint({pointer.x, pointer.y, -5}));
    }
  helpOnScreen = -1;
  if (engine::PlayerPrefs::GetInt(keys::HelpDisabled) == 1) helpOn = false;
  if (!clear && !resetting) {
    if (dealCooldown > 0.1f) dealCooldown = 0.1f;
    if (showCooldown > 0.1f) showCooldown = 0.1f;
  }
  PlaySound(soundKnock);
}
