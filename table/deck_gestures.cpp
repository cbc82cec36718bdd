// Betting by gesture: a fast swipe along the chip rail bets all, a double tap repeats the last round's
// bet on the selected spot, holding the selected spot takes its chips back, and the phone itself bets
// all when thrown and takes every bet back when swung back. Positions are screen pixels, y up.
#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/render/render.h"
#include "engine/services/services.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "shell/data_script.h"
#include "shell/stored_settings.h"
#include "table/chip.h"
#include "table/deck.h"
#include "table/money.h"
#include "table/table_keys.h"

using engine::Input;
using engine::PlayerPrefs;
using engine::Touch;
using engine::TouchPhase;

namespace {

constexpr engine::Vector2 kNoPoint{-1000, -1000};

bool Moved(const Touch& t) { return std::fabs(t.deltaPosition.x) > 0.00001f || std::fabs(t.deltaPosition.y) > 0.00001f; }

// Pixels per second of this frame's movement; a time step of 0 gives 0.
float Speed(const Touch& t) {
  if (t.deltaTime <= 0) return 0;
  return std::sqrt(t.deltaPosition.x * t.deltaPosition.x + t.deltaPosition.y * t.deltaPosition.y) / t.deltaTime;
}

bool Lifted(const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }

void ReportIfSignedIn(const char* achievement) {
  engine::GameService& games = engine::Services::Games();
  if (games.IsSignedIn()) games.ReportProgress(achievement, 100.0, &DataScript::HandleAchievementProgressResponse);
}

}  // namespace

// ---- the swipe ----

void Deck::processSwipe() {
  const float H = static_cast<float>(screenHeight), W = static_cast<float>(screenWidth);
  const int fingers = Input::touchCount();

  // Dust and trail behind a fast finger, and the swipe to the left that closes the drawer.
  bool trailing = false;
  if (swipeWasActive && fingers >= 1 && !exitScreen) {
    Touch t = Input::GetTouch(0);
    if (Moved(t)) {
      trailing = true;
      float speed = Speed(t);
      bool onRail = chipOnView && cash != 0 && t.position.y < 0.1f * H;
      if (speed > 0.075f * H && !drawerOn && !onRail) {
        if (engine::Camera* cam = engine::Camera::main()) {
          engine::Vector3 at = cam->ScreenToWorldPoint({t.position.x, t.position.y, -5});
          if (dust) engine::Instantiate(dust, at);
          if (trail) engine::Instantiate(trail, at);
        }
      }
      if (drawerOn && speed > 3 * H && t.deltaPosition.x < 0) {
        bool panelOpen = bonusOn || settingsOn || guiDisabled;
        bonusOn = settingsOn = guiDisabled = false;
        fadeBlackTarget = 0;
        if (!panelOpen) drawerOn = false;
        swipeWasActive = false;
        swipeStart = swipeEnd = kNoPoint;
      }
      trailCount += 1;
      if (trailCount >= 16) ReportIfSignedIn(achievements::LeaveAMark);
    }
  }
  if (!trailing) trailCount = 0;

  // Release (no finger, or two or more): a fast swipe low along the rail bets all.
  if (fingers != 1) {
    if (!betAll && swipeWasActive && !betMade) {
      swipeDifferenceX = swipeEnd.x - swipeStart.x;
      bool longEnough = std::fabs(swipeDifferenceX) > 0.2f * W;
      bool low = swipeStart.y < 0.2f * H && swipeEnd.y < 0.2f * H;
      if (longEnough && low && cash >= 1 && chipOnView) {
        betAll = true;
        alphaSwipeBar = 1;
      } else {
        alphaSwipeBar = 0;
      }
    }
    swipeWasActive = false;
    swipeStart = swipeEnd = kNoPoint;
    return;
  }

  // One finger: a swipe starts at the first fast move and ends at the first slow one; frames in which
  // the finger rests change nothing.
  Touch t = Input::GetTouch(0);
  if (t.phase == TouchPhase::Began) touchTime = 0;
  touchTime += engine::Time::deltaTime;
  if (t.position.y > 0.2f * H) alphaSwipeBar = 0;
  if (!Moved(t)) return;
  bool active = Speed(t) > static_cast<float>(swipeThresh);
  if (!swipeWasActive) swipeStart = t.position;
  swipeWasActive = active;
  swipeEnd = t.position;
}

// ---- double tap and long press ----

void Deck::processDoubleTap() {
  const float H = static_cast<float>(screenHeight);
  const float dt = engine::Time::deltaTime;
  const int fingers = Input::touchCount();
  const Touch t = fingers >= 1 ? Input::GetTouch(0) : Touch{};

  // The window opens at a touch beginning; last frame's double tap counts as a press now.
  if (doubleTap) {
    buttonPressed = true;
    doubleTap = false;
  } else if (!buttonPressed && doubleTapTimer < 0 && fingers == 1 && t.phase == TouchPhase::Began) {
    doubleTapTimer = 0.5f;
    tapCount = 0;
  }

  // Holding the selected spot for more than 1.2 s takes its chips back.
  if (fingers == 1) {
    const int c = selectedBetCircle;
    engine::Vector3 spot = c == Tie ? chipScreenPositionTie
                         : c == Banker ? chipScreenPositionBanker
                         : c == PairPlayer ? chipScreenPositionPairPlayer
                         : c == PairBanker ? chipScreenPositionPairBanker
                                           : chipScreenPositionPlayer;
    // A square of side H/10 centred over the spot, between 0.15 H and 0.05 H above its point.
    const float side = static_cast<float>(screenHeight / 10);
    const float left = spot.x - 0.05f * H, top = (H - spot.y) - 0.15f * H;
    const float fx = t.position.x, fy = H - t.position.y;   // the finger in GUI pixels (y down)
    bool inside = fx >= left && fx < left + side && fy >= top && fy < top + side;
    if (SpotBet(c) >= 1 && chipPhase && chipOnTable >= 2 && inside) holdTime += dt;
    else holdTime = 0;
    if (holdTime > 1.2f) {
      auto& list = SpotChips(c);
      for (engine::Ref<Chip>& piece : list)
        if (Chip* chip = piece.get()) chip->chipRetrieved = true;
      // Only this spot's chips leave: the other spots keep theirs on the table.
      chipOnTable = std::max(0, chipOnTable - static_cast<int>(list.size()));
      list.clear();
      cash = money::Add(cash, SpotBet(c));
      SpotBetRef(c) = 0;
      PlayChipSound();
      PlayChipCollectSound();
      compensateSecs = 0.2f;
      holdTime = 0;
      if (!showRetrieveAll) {
        PlayerPrefs::SetInt(keys::SwingRetrieveShown, 1);
        showSwingRetrieve = false;
      }
      showRetrieveAll = false;
      PlayerPrefs::SetInt(keys::RetrieveAllShown, 1);
    }
  }

  // Two lifts within the window make a double tap; a pressed control closes the window.
  if (buttonPressed) {
    doubleTapTimer = -1;
  } else if (doubleTapTimer > 0 && fingers == 1 && Lifted(t)) {
    tapCount += 1;
    if (tapCount == 2) doubleTap = true;
  }

  // The repeat of the last round's bet on the selected spot.
  if (!doubleTap || guiDisabled || settingsOn || bonusOn || exitScreen || !chipPhase || betMade) return;
  const int c = selectedBetCircle;
  const int last = LastSpotBet(c);
  if (last < 1 || last > cash || SpotBet(c) != 0 || roundCount < 1 || rebetCooldown > 0 || justReset) return;
  if (showRebet && !showBetting && !showSelecting && !settings::ReadFlag(keys::RebetShown))
    PlayerPrefs::SetInt(keys::RebetShown, 1);
  compensateSecs = 0.2f;
  // The spot is empty, so the chips on the other spots stay counted.
  chipOnTable = std::max(0, chipOnTable - static_cast<int>(SpotChips(c).size()));
  PlayChipSound();
  PlayChipCollectSound();
  PlaceAmount(last);   // greedy chips from the rack to the spot, up to 44 on the table
}

// ---- the phone thrown or swung back ----

void Deck::MotionGestures() {
  const engine::Vector3 a = Input::acceleration(), p = lastFrameAcceleration;
  auto rise = [&](float d) { return a.y > p.y + d; };
  auto fall = [&](float d) { return a.y < p.y - d; };
  const bool betsOnTable = TotalBet() > 0;

  if (betMade) {
    if (fall(0.35f)) compensateSecs = 0.15f;
  } else {
    // Small jerks the wrong way hold off the gestures for a moment.
    if (rise(0.3f) && !betsOnTable) compensateSecs = 0.15f;
    if (fall(0.3f) && betsOnTable) compensateSecs = 0.15f;
    // Throw: bets all on an empty table.
    float g2 = a.x * a.x + a.y * a.y + a.z * a.z;
    if (fall(0.5f) && g2 > 1.5f && compensateSecs < 0 && cash >= 1 && chipOnView && !exitScreen && !guiDisabled &&
        !settingsOn && !bonusOn) {
      betAll = true;
      ReportIfSignedIn(achievements::ThrowTheChips);
      compensateSecs = 0.2f;
    }
    // Swing back: every bet returns to the player.
    if (betsOnTable && rise(0.5f) && compensateSecs < 0) {
      for (Chip* chip : engine::FindObjectsOfType<Chip>()) chip->chipRetrieved = true;
      for (int spot = Player; spot <= PairBanker; ++spot) SpotChips(spot).clear();
      PlayerPrefs::SetInt(keys::SwingRetrieveShown, 1);
      showSwingRetrieve = false;
      cash = money::Add(cash, TotalBet());
      bet = betTie = betBanker = betPairPlayer = betPairBanker = 0;
      PlayChipCollectSound();
      compensateSecs = 0.2f;
      chipOnTable = 0;
    }
  }
  compensateSecs -= engine::Time::deltaTime;   // the fixed step's length inside the fixed step
}
