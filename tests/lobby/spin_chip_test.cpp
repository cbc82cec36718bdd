// The play chip: grabbing, flicking, slowing to rest, ticks, and the spin bonus every three hours.
#include <cmath>

#include "tests/lobby/bonus_fixture.h"

namespace {

class SpinChipTest : public BonusTest {
 protected:
  void SetUp() override {
    SetInt(shell_keys::BonusDate, engine::DateTime::Now().day);   // no daily bonus in the way
  }
  void Load() {
    LoadLobby();
    lobby->mainMenu = true;   // the main screen has been drawn
    lobby->stage = MainMenuCamera::kStageMain;
  }
  // Screen points in GUI coordinates (y down) around the chip's turning pivot.
  engine::Vector2 AroundPivot(float degrees, float radius) const {
    const float H = static_cast<float>(lobby->screenHeight);
    const float a = degrees * engine::Mathf::PI / 180;
    return {static_cast<float>(lobby->screenWidth * 4 / 8) + radius * H * std::cos(a), 0.4f * H + radius * H * std::sin(a)};
  }
  // A finger that grabs the chip, turns it clockwise by `step` degrees a frame for `frames` frames and
  // lets go (or is cancelled) where it is.
  void Flick(float step, int frames, bool cancel = false) {
    float angle = -30;
    engine::Vector2 p = AroundPivot(angle, 0.1f);
    harness.TouchDown(0, p.x, p.y);
    harness.Frame();
    for (int i = 0; i < frames; ++i) {
      angle += step;
      p = AroundPivot(angle, 0.1f);
      harness.TouchMove(0, p.x, p.y);
      harness.Frame();
    }
    engine::Input::FeedPointerUp(0, {p.x, p.y}, cancel);
    harness.Frame();
  }
  // Frames until the chip rests, at most `seconds` long.
  void RunUntilRest(float seconds = 30) {
    for (int i = 0; i < seconds * 60 && lobby->lastAngSpeed != 0; ++i) harness.Frame();
  }
  bool SpinReminderScheduled() const {
    for (const auto& n : notifications->pending)
      if (n.id == "spin") return true;
    return false;
  }
};

TEST_F(SpinChipTest, AFlickWhileTheBonusIsOfferedCountsTicksAndCreditsThemWhenTheChipRests) {
  SetInt(shell_keys::Level, 2);
  Load();
  harness.Frame();
  ASSERT_TRUE(lobby->spinBonusAvailable);   // a returning player who never took one
  Flick(6, 8);
  EXPECT_GT(lobby->lastAngSpeed, 2);
  EXPECT_FALSE(lobby->dragActive);
  harness.Run(1);
  EXPECT_GT(lobby->spinBonus, 0);
  const int cash = Int(shell_keys::Cash);
  RunUntilRest();
  harness.Run(0.5f);
  EXPECT_EQ(lobby->spinBonus, 0);
  EXPECT_TRUE(lobby->earnedBonus);
  EXPECT_GT(lobby->earnedBonusAmount, 0);
  EXPECT_EQ(lobby->earnedBonusAmount % (10 * 2 * 10), 0) << "10 units a tick x level 2 x factor 10";
  EXPECT_EQ(Int(shell_keys::Cash), cash + lobby->earnedBonusAmount);
  EXPECT_EQ(engine::PlayerPrefs::GetString(lobby_keys::SpinBonusTime),
            engine::DateTime::Now().Format("yyyy-MM-dd HH:mm:ss"));
  EXPECT_TRUE(SpinReminderScheduled());
  EXPECT_FALSE(lobby->spinBonusAvailable);
  EXPECT_EQ(lobby->spinBonusCountdown, "03:00:00");
}

TEST_F(SpinChipTest, ACountingSpinAtOrJustAboveTheRestSpeedStopsAndIsCredited) {
  struct Case {
    float speed, frameSeconds;
  };
  const Case cases[] = {
      {0.1f, 1.0f / 60},   // exactly the rest speed: it must not keep turning forever
      {-0.1f, 1.0f / 60},
      {0.1f + 3.0f / 60, 1.0f / 60},
      {0.15f, 0.1f},       // a long frame would swing it past rest to the other side
      {-0.15f, 0.1f},
  };
  Load();
  for (const Case& c : cases) {
    SCOPED_TRACE("speed " + std::to_string(c.speed) + ", frame " + std::to_string(c.frameSeconds));
    lobby->earnedBonus = false;
    lobby->spinBonusAvailable = true;
    lobby->spinBonus = 30;
    lobby->spinBonusFactor = 1.1f;
    lobby->lastAngSpeed = c.speed;
    lobby->playSoundRot = lobby->chipRot;
    for (int i = 0; i < 10 && lobby->spinBonus != 0; ++i) harness.Frame(c.frameSeconds);
    EXPECT_EQ(lobby->lastAngSpeed, 0);
    EXPECT_EQ(lobby->spinBonus, 0);
    EXPECT_TRUE(lobby->earnedBonus);
    EXPECT_EQ(lobby->earnedBonusAmount, 30 * 1 * 10 * 1);
  }
}

TEST_F(SpinChipTest, AFrameWithNoTimeStepTurnsNothingAndLeavesNoNaN) {
  Load();
  const engine::Vector2 a = AroundPivot(0, 0.1f), b = AroundPivot(20, 0.1f);
  harness.TouchDown(0, a.x, a.y);
  harness.Frame();
  ASSERT_TRUE(lobby->dragActive);
  const float before = lobby->chipRot;
  harness.TouchMove(0, b.x, b.y);
  harness.Frame(0);
  EXPECT_EQ(lobby->angDif, 0);
  EXPECT_EQ(lobby->chipRot, before);
  harness.TouchUp(0, b.x, b.y);
  harness.Frame(0);
  EXPECT_TRUE(std::isfinite(lobby->lastAngSpeed));
  EXPECT_EQ(lobby->lastAngSpeed, 0);
}

TEST_F(SpinChipTest, ACancelledTouchLetsGoOfTheChipLikeALiftedFinger) {
  Load();
  Flick(6, 8, /*cancel=*/true);
  EXPECT_FALSE(lobby->dragActive);
  EXPECT_GT(lobby->lastAngSpeed, 2);
}

TEST_F(SpinChipTest, AGrabStopsASpinningChipAndARestingFingerHoldsItsAngle) {
  Load();
  lobby->lastAngSpeed = 8;
  harness.Frame();
  const engine::Vector2 p = AroundPivot(0, 0.1f);
  harness.TouchDown(0, p.x, p.y);
  harness.Frame();
  EXPECT_EQ(lobby->lastAngSpeed, 0);
  lobby->lastAngSpeed = 5;   // still turning under the finger
  const float held = lobby->chipRot;
  harness.Run(0.5f);
  EXPECT_EQ(lobby->chipRot, held);
  EXPECT_NEAR(lobby->lastAngSpeed, 5 - 6 * 0.5f, 0.05f);
}

TEST_F(SpinChipTest, TicksDuringTheFlightCountNothingAndTheFourthOfASpinReportsRoulette) {
  games->signedIn = true;
  Load();
  harness.Frame();
  ASSERT_TRUE(lobby->spinBonusAvailable);
  lobby->stage = MainMenuCamera::kStageToTheTable;
  lobby->lastAngSpeed = 9;
  harness.Run(1.5f);
  EXPECT_GE(lobby->spinCount, 4);
  EXPECT_EQ(lobby->spinBonus, 0);
  bool roulette = false;
  for (const auto& r : games->reports) roulette = roulette || r.name == "roulette";
  EXPECT_TRUE(roulette);
}

TEST_F(SpinChipTest, TheCountdownRunsFromTheStoredTimeAndTheBonusIsOfferedOnceItEnds) {
  struct Case {
    const char* stored;
    bool waiting;
    const char* countdown;
  };
  const Case cases[] = {
      {"2026-03-14 11:58:20", true, "02:58:20"},   // 100 s after a spin (the clock reads 12:00:00 and a frame)
      {"2026-03-14 08:59:59", false, ""},          // more than three hours ago
      {"not a time", false, ""},                   // unreadable: counts as absent
      {"", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    engine::PlayerPrefs::SetString(lobby_keys::SpinBonusTime, c.stored);
    harness.clock().SetDate({2026, 3, 14, 12, 0, 0});
    Load();
    harness.Frame();
    EXPECT_EQ(lobby->spinBonusAvailable, !c.waiting);
    if (c.waiting) { EXPECT_EQ(lobby->spinBonusCountdown, c.countdown); }
    EXPECT_EQ(engine::PlayerPrefs::GetString(lobby_keys::SpinBonusTime), c.stored) << "nothing stored is lost";
  }
}

TEST_F(SpinChipTest, TheWaitEndsAfterThreeHoursOnlyOnceTheChipHasStopped) {
  engine::PlayerPrefs::SetString(lobby_keys::SpinBonusTime, engine::DateTime::Now().Format("yyyy-MM-dd HH:mm:ss"));
  Load();
  harness.Run(2);
  EXPECT_FALSE(lobby->spinBonusAvailable);
  harness.clock().Advance(10800);
  lobby->lastAngSpeed = 9;
  harness.Run(1.5f);
  EXPECT_EQ(lobby->spinBonusCountdown, "00:00:00");
  EXPECT_FALSE(lobby->spinBonusAvailable) << "still turning";
  RunUntilRest();
  harness.Frames(2);
  EXPECT_TRUE(lobby->spinBonusAvailable);
}

TEST_F(SpinChipTest, NoSpinBonusOnTheVeryFirstLaunch) {
  SetInt(shell_keys::GameStartCount, 1);
  Load();
  harness.Run(1);
  EXPECT_FALSE(lobby->spinBonusAvailable);
  EXPECT_EQ(lobby->spinBonusCountdown, "");
}

TEST_F(SpinChipTest, AStoredSpinTimeInTheFutureCountsAsNowSoTheWaitIsNeverLongerThanThreeHours) {
  // The clock was set back past the last spin: 27 hours would be left, shown as "02:59:51".
  for (const char* stored : {"2026-03-15 11:59:51", "2027-01-01 00:00:00"}) {
    SCOPED_TRACE(stored);
    engine::PlayerPrefs::SetString(lobby_keys::SpinBonusTime, stored);
    harness.clock().SetDate({2026, 3, 14, 12, 0, 0});
    Load();
    harness.Frame();
    EXPECT_FALSE(lobby->spinBonusAvailable);
    EXPECT_EQ(lobby->spinBonusCountdown, "03:00:00");
    EXPECT_EQ(engine::PlayerPrefs::GetString(lobby_keys::SpinBonusTime), "2026-03-14 12:00:00")
        << "the wait starts now, also at the next lobby start";
    harness.clock().Advance(10800);
    harness.Run(2.5f);
    EXPECT_TRUE(lobby->spinBonusAvailable) << "three hours later the bonus is offered";
  }
}

// ---- spinning the chip is not pressing it ----

TEST_F(SpinChipTest, OnlyATapPressesTheChipADragThatEndsOverItSpins) {
  struct Case {
    const char* name;
    float turn;     // degrees the finger turns about the chip's pivot, in four steps
    float slide;    // pixels it slides straight out from the pivot, in four steps
    bool plays;
  };
  const Case cases[] = {
      {"a still tap", 0, 0, true},
      {"a tap that wobbles a pixel", 0, 1, true},
      {"a tap that wobbles a pixel across", 0.5f, 0, true},
      {"a clockwise drag", 24, 0, false},
      {"a counter-clockwise drag", -24, 0, false},
      {"a short drag of a few degrees", 4, 0, false},
      {"a slide that turns nothing", 0, 40, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Load();
    harness.Run(1);   // faded in: the chip's button is live
    lobby->lastAngSpeed = 0;
    const float start = -30;
    engine::Vector2 p = AroundPivot(start, 0.1f);
    harness.TouchDown(0, p.x, p.y);
    harness.Frame();
    for (int i = 1; i <= 4; ++i) {
      const float out = c.slide * static_cast<float>(i) / 4 / static_cast<float>(lobby->screenHeight);
      p = AroundPivot(start + c.turn * static_cast<float>(i) / 4, 0.1f + out);
      harness.TouchMove(0, p.x, p.y);
      harness.Frame();
    }
    harness.TouchUp(0, p.x, p.y);
    harness.Frame();
    EXPECT_EQ(lobby->stage == MainMenuCamera::kStageToTheTable, c.plays);
  }
}

TEST_F(SpinChipTest, ASpinTicksEveryTwentyFiveDegreesEitherWay) {
  Load();
  for (const float speed : {9.0f, -9.0f}) {
    SCOPED_TRACE(speed);
    lobby->spinBonusAvailable = false;
    lobby->lastAngSpeed = speed;
    lobby->playSoundRot = lobby->chipRot;
    lobby->spinCount = 0;
    const float from = lobby->chipRot;
    harness.Run(1);
    ASSERT_GT(std::fabs(lobby->lastAngSpeed), 1) << "still spinning";
    const float turned = std::fabs(lobby->chipRot - from);
    EXPECT_GT(turned, 300);
    // One tick each time the chip has turned more than 25 degrees since the last, whichever way it turns.
    EXPECT_LE(lobby->spinCount, static_cast<int>(turned / 25));
    EXPECT_GE(lobby->spinCount, static_cast<int>(turned / (25 + std::fabs(speed))));
  }
}

TEST(SpinChipAngleDir, TellsTheTurnOfOneDirectionToAnother) {
  EXPECT_EQ(MainMenuCamera::AngleDir({1, 0, 0}, {0, 1, 0}, {0, 0, 1}), 1);
  EXPECT_EQ(MainMenuCamera::AngleDir({0, 1, 0}, {1, 0, 0}, {0, 0, 1}), -1);
  EXPECT_EQ(MainMenuCamera::AngleDir({1, 0, 0}, {2, 0, 0}, {0, 0, 1}), 0);
}

}  // namespace
