// The bet glows' colours and moves, and the level ring's fill, turns and button.
#include "engine/render/render.h"
#include "table/bet_glow.h"
#include "table/level_ring.h"
#include "table/table_labels.h"
#include "tests/table/table_fixture.h"

// Presses bet spots and the level button, or sets level and points directly, then checks the glow
// and ring objects after letting frames run. Glow state lives in two objects shared by the five
// spots, one for the main row and one for the pairs, while the ring copies its level and points
// from the table each frame. A changed table value therefore needs at least one frame before the
// ring shows it.
class GlowRingTest : public TableTest {
 protected:
  LifeBar* Ring() {
    engine::GameObject* o = engine::FindWithTag("LevelBar");
    return o ? o->GetComponent<LifeBar>() : nullptr;
  }
  static engine::Color ColorOf(BetGlow* g) { return g->GetComponent<engine::SpriteRenderer>()->color; }
};

TEST_F(GlowRingTest, SelectingASpotLightsOnlyItsGlow) {
  struct Case { int spot; float bigX, smallX; engine::Color big, small; } cases[] = {
      {1, 0, 0, {1, 1, 1, 1}, {0, 0, 0, 0}},
      {2, 1.5f, 0, {1, 1, 0, 1}, {0, 0, 0, 0}},
      {0, -1.5f, 0, {1, 0.1f, 0.1f, 1}, {0, 0, 0, 0}},
      {3, -1.5f, -2, {0, 0, 0, 0}, {1, 0.1f, 0.1f, 1}},   // the main glow stays hidden where it was
      {4, -1.5f, 2, {0, 0, 0, 0}, {1, 1, 0, 1}},
  };
  StartTable();
  // One table serves all the cases, so their order counts: spots 3 and 4 expect the main glow at
  // -1.5 because spot 0 left it there.
  for (const Case& c : cases) {
    deck->PressBetCircle(c.spot);
    EXPECT_EQ(ColorOf(deck->bigScript).a, 0) << "hidden at once";
    // Read before any frame runs, while the pop is still at its full 1.3 times; two seconds later
    // it has eased back to the default size.
    EXPECT_FLOAT_EQ(deck->bigScript->transform()->localScale().x, deck->bigScript->defaultScale.x * 1.3f) << c.spot;
    Frames(2);
    EXPECT_FLOAT_EQ(deck->bigScript->transform()->position().x, c.bigX) << c.spot;
    EXPECT_FLOAT_EQ(deck->smallScript->transform()->position().x, c.smallX) << c.spot;
    for (auto [glow, want] : {std::pair{deck->bigScript, c.big}, std::pair{deck->smallScript, c.small}}) {
      engine::Color got = ColorOf(glow);
      EXPECT_NEAR(got.r, want.r, 0.01f) << c.spot;
      EXPECT_NEAR(got.g, want.g, 0.01f) << c.spot;
      EXPECT_NEAR(got.a, want.a, 0.01f) << c.spot;
    }
    EXPECT_NEAR(deck->bigScript->transform()->localScale().x, deck->bigScript->defaultScale.x, 0.01f) << "the pop eased back";
  }
  // Each glow sits on its row's printed circles.
  EXPECT_FLOAT_EQ(deck->bigScript->transform()->position().y, BetCircleCentre(0).y);
  EXPECT_FLOAT_EQ(deck->smallScript->transform()->position().y, BetCircleCentre(3).y);
}

TEST_F(GlowRingTest, RingFillFollowsThePoints) {
  StartTable();
  LifeBar* ring = Ring();
  ASSERT_NE(ring, nullptr);
  // The cutoff is 1 - 0.98 x points / (100 x level): level 1 with 50 points gives 0.51, and level
  // 3 with 300 gives 0.02. Level 2 with 400 would give -0.96 and is held at 0, and level 0 gives 0
  // rather than dividing by zero.
  struct Case { int level, points; float cutoff; } cases[] = {
      {1, 0, 1}, {1, 50, 0.51f}, {1, 100, 0.02f}, {3, 300, 0.02f}, {0, 40, 0}, {2, 400, 0},
  };
  for (const Case& c : cases) {
    ring->level = c.level;
    ring->viewPoints = c.points;
    EXPECT_NEAR(ring->Cutoff(), c.cutoff, 1e-5) << c.level << " " << c.points;
  }
  // Through the frame loop: the shown points move toward the table's and reach the material.
  deck->level = 2;
  deck->points = deck->viewPoints = 100;
  Frames(3);
  EXPECT_EQ(ring->level, 2);
  EXPECT_GE(ring->viewPoints, 95);
  auto* r = ring->GetComponent<engine::SpriteRenderer>();
  EXPECT_EQ(r->material()->renderQueue, 4000);
  // Compared with the ring's own Cutoff, not a fixed number, because the shown points may still be
  // a little short of 100.
  EXPECT_FLOAT_EQ(r->material()->GetFloat("_Cutoff"), ring->Cutoff());
}

TEST_F(GlowRingTest, RingSitsInTheTopRightCornerAndShrinksToItsSize) {
  StartTable();
  LifeBar* ring = Ring();
  ASSERT_NE(ring, nullptr);
  engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(ring->transform()->position());
  // Both margins are 4% of the screen height, 51.2 pixels, so the ring's centre is at x = 668.8
  // and y = 1228.8 counted from the bottom.
  EXPECT_NEAR(s.x, 720 - 0.04f * 1280, 0.5f);
  EXPECT_NEAR(s.y, 0.96f * 1280, 0.5f);
  EXPECT_FLOAT_EQ(ring->transform()->position().z, -3);
  Frames(5);
  EXPECT_NEAR(ring->transform()->localScale().x, 0.3f, 0.01f);
}

TEST_F(GlowRingTest, TwoQuickPressesOfTheLevelButtonTurnTheRingTwice) {
  StartTable();
  LifeBar* ring = Ring();
  Frames(1);
  // Tap counts y in the opposite direction to screenPos, so y is flipped over the 1280 pixel
  // height.
  for (int i = 0; i < 2; ++i) harness->Tap(ring->screenPos.x, 1280 - ring->screenPos.y);
  // The second press adds its 360 to the target while the first turn is still running. The ring
  // itself turns the negative way, so it ends at -720.
  EXPECT_EQ(ring->targetAngle, 720) << "two quick presses, two full turns";
  Frames(4);
  EXPECT_NEAR(ring->currentAngle, -720, 1);
}

TEST_F(GlowRingTest, FromLevelHundredTheNumberShrinks) {
  StartTable();
  LifeBar* ring = Ring();
  deck->level = 99;
  harness->Frame();
  // 1280 x 0.021 = 26.88 rounds to 27. At level 100 the smaller factor gives 20.48, so 20, which
  // leaves room for a third digit.
  EXPECT_EQ(ring->levelStyle->fontSize, engine::Mathf::RoundToInt(1280 * 0.021f));
  deck->level = 100;
  harness->Frame();
  EXPECT_EQ(ring->levelStyle->fontSize, engine::Mathf::RoundToInt(1280 * 0.016f));
}
