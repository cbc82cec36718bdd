// The per-frame presentation tick: every fade, scale and slide the table GUI draws, the shown balance,
// the round's timers, the table-clear trigger, the touch gestures, the Back and Menu keys, the quick tap
// that hurries the dealing, and the outcome's glows and sounds once a round.
#include <cmath>

#include "engine/input/input.h"
#include "engine/render/render.h"
#include "engine/routine/routine.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "shell/ease.h"
#include "shell/stored_settings.h"
#include "table/bet_glow.h"
#include "table/deck.h"
#include "table/table_keys.h"

namespace {

using engine::Mathf::Clamp01;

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

// The shown balance and the rack's cash colour ease towards `target`.
void EaseCashColours(Deck& d, engine::Color target, float rate) {
  float dt = engine::Time::deltaTime;
  d.styleTopLabel->normal.textColor = Eased(d.styleTopLabel->normal.textColor, target, rate, dt);
  d.styleTop->normal.textColor = Eased(d.styleTopLabel->normal.textColor, target, rate, dt);
}

// The breathing wave, the bet and top-bar pops, the win glows over the circles, the circles themselves
// and the natural glows of the side carrying the larger bet.
void EaseSpotsAndGlows(Deck& d, float dt) {
  d.sinusWave = static_cast<float>(std::sin(2 * engine::Time::time));
  Ease(d.betScale, 1, 9, dt);
  Ease(d.topScale, 1, 4, dt);
  if (d.resetting && d.outcomeLabelOnScreen) Ease(d.alphaCircleWin, 1, 1.5f, dt);
  else Ease(d.alphaCircleWin, -0.1f, 3.5f, dt);
  d.doubleTapTimer -= dt;
  if (d.j != 0) Ease(d.alphaCircle, -0.1f, 2, dt);
  else Ease(d.alphaCircle, 1.1f, 4, dt);

  Ease(d.floatTotalP, (d.bet > d.betBanker && d.j >= 2 && d.realPlayerTotal >= 8 && !d.clear) ? static_cast<float>(d.realPlayerTotal) : 0, 3, dt);
  Ease(d.floatTotalB, (d.betBanker > d.bet && d.m >= 2 && d.realDealerTotal >= 8 && !d.clear) ? static_cast<float>(d.realDealerTotal) : 0, 3, dt);
  if (d.bet > d.betBanker) d.glowPlayer = Scaled(d.glowColor, Clamp01(d.floatTotalP / 9));
  if (d.betBanker > d.bet) d.glowBanker = Scaled(d.glowColor, Clamp01(d.floatTotalB / 9));
  d.rotGlowPlayer += 90 * dt;
  d.rotGlowBanker -= 90 * dt;
}

// The camera sinks while bankrupt and comes back up quickly.
void SinkCameraWhileBankrupt(Deck& d, float dt) {
  if (!d.camTransform) return;
  engine::Vector3 p = d.camTransform->position();
  Ease(p.y, d.bankrupt ? -11.0f : 0.0f, d.bankrupt ? 1.5f : 8.0f, dt);
  d.camTransform->SetPosition(p);
}

// The cards-left panel slides, and the count shown while reshuffling fills in two thirds of a second.
void EaseCardsLeft(Deck& d, float dt) {
  Ease(d.cardLeftOffset, d.cardLeftTimer > 0 ? 0.0f : 1.0f, 8, dt);
  const float cutCard = static_cast<float>(d.Cut());
  if (d.shufflingSecs > 0 && d.cardsLeftView < cutCard)
    d.cardsLeftView += 1.5f * dt * static_cast<float>(d.deckCount) * 52 * static_cast<float>(d.penetrationPercentage) / 100;
  if (d.shufflingSecs < 0) d.cardsLeftView = 0;
  if (d.cardsLeftView > cutCard) d.cardsLeftView = cutCard;
}

// The tip of the day on the first empty table, the dim layer and the swipe bar.
void EaseTipDimAndSwipeBar(Deck& d, float dt, float fixedStep) {
  if (d.TotalBet() == 0 && d.roundCount == 0 && d.roundTime < 2) d.alphaTip = 1;
  else Ease(d.alphaTip, 0, 2.5f, dt);
  Ease(d.alphaBlack, d.fadeBlackTarget, 5, fixedStep);
  if (d.swipeWasActive && d.chipOnView && d.cash >= 1) Ease(d.alphaSwipeBar, 0.35f, 15, dt);
  else Ease(d.alphaSwipeBar, -0.05f, 2, dt);
}

// The higher hand total pulses once four cards are out; the paid amount grows in after the outcome's
// wait; the video button turns while a video can be shown.
void EaseTotalsAndPrize(Deck& d, float dt) {
  if (d.j + d.m < 4) {
    Ease(d.playerTotalScale, 1, 8, dt);
    Ease(d.dealerTotalScale, 1, 8, dt);
  } else {
    float pulse = 1.03f + std::fabs(0.17f * d.sinusWave);
    Ease(d.playerTotalScale, d.realPlayerTotal > d.realDealerTotal ? pulse : 1, 8, dt);
    Ease(d.dealerTotalScale, d.realDealerTotal > d.realPlayerTotal ? pulse : 1, 8, dt);
  }
  if (d.showCooldown < 0 && d.resetting && !d.clear && !d.justReset) Ease(d.prizeScale, 1, 8, dt);
  else Ease(d.prizeScale, -0.01f, 10, dt);
  Ease(d.plusRot, d.videoAvailable ? 720.0f : 0.0f, 4, dt);
}

// The table clear starts when its countdown runs out, or at a press while the exit screen is closed.
void TableClearTrigger(Deck& d, float dt) {
  if (!d.flushableByTouch) return;
  d.flushCountdown -= dt;
  if (d.flushCountdown < 0 || (d.flushCountdown < 2.5f && !d.exitScreen && engine::Input::GetMouseButtonDown(0)))
    engine::StartCoroutine(&d, d.Flush());
}

// Touch gestures, the exit screen's page swipes and the Menu key.
void ReadTouchesAndMenuKey(Deck& d) {
  if (d.useTouchGestures) {
    d.processSwipe();
    d.processDoubleTap();
  }
  if (d.exitScreen && engine::Input::touchCount() > 0 && d.exitScreenSwipes) d.exitScreenSwipes(d);
  d.menuKeyPressed = engine::Input::GetKeyDown(engine::KeyCode::Menu);
}

// The settings card and the bonus panel slide; the help bubble fades, and an open panel closes it.
void EasePanelsAndHelp(Deck& d, float dt) {
  Ease(d.settingsLerp, d.settingsOn ? 0.0f : 1.0f, 7, dt);
  Ease(d.bonusLerp, d.bonusOn ? 0.0f : 1.0f, 7, dt);
  if (d.helpOn && d.helpOnScreen > 0 && !d.clear) Ease(d.alphaHelp, 1, 7.5f, dt);
  else Ease(d.alphaHelp, -0.1f, 8, dt);
  if (d.bonusOn || d.exitScreen || d.settingsOn || d.guiDisabled) {
    d.alphaHelp = 0;
    d.helpOnScreen = -1;
    if (settings::ReadFlag(keys::HelpDisabled)) d.helpOn = false;
  }
}

// The shown balance follows a fall at once; after the outcome's wait it counts up in gold, then snaps
// within 10. The bet amounts shrink a little from a million.
void EaseShownBalance(Deck& d, float dt) {
  if (d.cash < d.viewCash) d.viewCash = StepTowards(d.viewCash, d.cash, dt);
  Ease(d.betScale, d.bet < 1000000 ? 1.0f : 0.8f, 8, dt);
  if (d.showCooldown < 0) {
    Ease(d.viewPoints, d.points, 10, dt);
    if (d.cash > d.viewCash) {
      d.viewCash = StepTowards(d.viewCash, d.cash, dt);
      if (!d.chipPhase) EaseCashColours(d, {1, 0.8f, 0, 1}, 3.5f);
    } else {
      EaseCashColours(d, d.cashColor, 2);
    }
    int64_t gap = static_cast<int64_t>(d.cash) - d.viewCash;
    if (gap > -10 && gap < 10) d.viewCash = d.cash;
  } else {
    EaseCashColours(d, d.cashColor, 2);
  }
}

// The top bar, the rack, the hints, the deal button and the drawer with the hand history's alpha.
void EaseBarsRackAndDrawer(Deck& d, float dt) {
  Ease(d.alphaTop, 1.2f, 5, dt);
  if (d.chipPhase) Ease(d.chipScale, 1, 10, dt);
  if (d.betsOrBankruptPhase) Ease(d.alphaBetsOrBankrupt, 1.1f, 2, dt);
  if (d.pitchPhase) Ease(d.alphaPitch, 1.1f, 2.5f, dt);
  if (d.drawerOn) {
    Ease(d.drawerButtonRot, -180, 10, dt);
    Ease(d.alphaStrategy, 1.1f, 3, dt);
    Ease(d.drawerDamp, 0, 8, dt);
  } else {
    Ease(d.drawerButtonRot, 0, 10, dt);
    Ease(d.alphaStrategy, 0.3f, 3, dt);
    Ease(d.drawerDamp, 1.1f, 6, dt);
  }
  if (d.chipPhase && !d.resetting) Ease(d.alphaChip, 1.1f, 4, dt);
}

// The exit screen's motion, and the game slowing down behind it (back to full speed once it closes).
void ExitScreenAndGameSpeed(Deck& d, float dt, float fixedStep) {
  using engine::Time;
  if (d.exitScreen) {
    if (d.exitScreenTick) d.exitScreenTick(d, true);
    Ease(d.alphaStats, 1.1f, 1, fixedStep);
    d.colorWhiteGradient = {0, 0, 0, 0};
    Time::timeScale = Eased(Time::timeScale, 0.04f, 2.5f, fixedStep);
  } else {
    d.graphOffsetTarget = 0;
    d.upPressed = 0;
    if (d.exitScreenTick) d.exitScreenTick(d, false);
    d.alphaStats = 0;
    d.colorWhiteGradient = Eased(d.colorWhiteGradient, {0, 0, 0, 0}, 2, dt);
    Time::timeScale = 1;
  }
}

// The video button blinks while the bonus panel is open and a video can be shown; the level banner
// fades in while no bubble is up and no round is in play.
void BlinkVideoButtonAndLevelBanner(Deck& d, float dt) {
  if (d.bonusOn && d.internetAvailable && d.videoAvailable)
    d.plusColor = 3 - std::fabs(static_cast<float>(std::fmod(1.5 * engine::Time::time, 6.0)) - 3);
  else d.plusColor = 1;
  if (d.levelOnScreenSecs > 0 && d.helpOnScreen < 0 && !d.roundInPlay) Ease(d.alphaLevelUp, 1.1f, 3, dt);
  else Ease(d.alphaLevelUp, -0.1f, 7, dt);
}

// The round's timers; the dealing pause and the level banner stand still while a bubble is up.
void CountDownTimers(Deck& d, float dt) {
  d.shufflingSecs -= dt;
  d.resetTimer -= dt;
  d.roundTime += dt;
  d.helpOnScreen -= dt;
  if (d.helpOnScreen < 0) {
    d.dealCooldown -= dt;
    if (!d.roundInPlay) d.levelOnScreenSecs -= dt;
  }
  d.showCooldown -= dt;
  d.rebetCooldown -= dt;
}

}  // namespace

void Deck::Update() {
  const float dt = engine::Time::deltaTime;
  const float fixedStep = engine::Time::fixedDeltaTime;   // the eases that move by the same fraction each frame

  EaseSpotsAndGlows(*this, dt);
  SinkCameraWhileBankrupt(*this, dt);
  EaseCardsLeft(*this, dt);
  EaseTipDimAndSwipeBar(*this, dt, fixedStep);
  EaseTotalsAndPrize(*this, dt);
  TableClearTrigger(*this, dt);
  ReadTouchesAndMenuKey(*this);
  EasePanelsAndHelp(*this, dt);
  LevelStep();
  EaseShownBalance(*this, dt);
  EaseBarsRackAndDrawer(*this, dt);
  ExitScreenAndGameSpeed(*this, dt, fixedStep);
  BlinkVideoButtonAndLevelBanner(*this, dt);
  CountDownTimers(*this, dt);
  OutcomePresentation();
  BackKey();
  QuickTap();
  EndOfFrame();
}

void Deck::EndOfFrame() {
  buttonPressed = false;
  if (clear && !playedScoop) {
    PlaySound(soundScoop);
    playedScoop = true;
  }
  viewedChip = ViewedChipFor(cash);
  if (level == levelCap) points = static_cast<float>(level * 100);   // a full ring at the cap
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
  if (settings::ReadFlag(keys::HelpDisabled)) helpOn = false;
  if (!clear && !resetting) {
    if (dealCooldown > 0.1f) dealCooldown = 0.1f;
    if (showCooldown > 0.1f) showCooldown = 0.1f;
  }
  PlaySound(soundKnock);
}
