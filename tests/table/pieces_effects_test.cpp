// The effects and decor animators: how long each lives and how it moves.
#include "engine/render/render.h"
#include "engine/resources/resources.h"
#include "engine/routine/routine.h"
#include "table/decor_animators.h"
#include "table/effects.h"
#include "table/table_templates.h"
#include "tests/table/table_fixture.h"

// Creates single effects in a bare scene and steps frames to measure how long each lives and how
// it moves or fades. The scene is loaded under the table's name but holds just a camera, so no
// deal or bet disturbs the timing. Templates are registered before a test asks for one by path,
// and lifetimes are counted from the moment Lifetime is called, not from when the effect was made.
class EffectsTest : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    RegisterTableTemplates();
    engine::SceneManager::Register("Table", 2, [] {
      engine::GameObject* cam = engine::World::Get().Create("cam");
      cam->tag = "MainCamera";
      cam->transform()->SetPosition({0, 0, -10});
      cam->AddComponent<engine::Camera>()->orthographicSize = 6.4f;
    });
    engine::SceneManager::LoadNow("Table");
  }
  // Frames until the object goes; the seconds it lived (capped at `limit`).
  float Lifetime(engine::GameObject* o, float limit) {
    // The Ref goes false when the object is destroyed, which ends the loop without touching freed
    // memory. Time grows in whole steps, so the result is at most about one step too long, and a
    // result at `limit` means the object was still alive.
    engine::Ref<engine::GameObject> ref = o;
    float t = 0;
    while (ref && t < limit) {
      harness->Frame();
      t += kStep;
    }
    return t;
  }
};

TEST_F(EffectsTest, ReshuffleMarkGrowsTurnsAndGoesAfterThreeSeconds) {
  engine::GameObject* o = engine::Instantiate(engine::Resources::LoadTemplate("Effects/refresh"));
  Refresh* mark = o->GetComponent<Refresh>();
  Frames(1);
  EXPECT_NEAR(o->transform()->localScale().x, 0.95f, 0.02f);
  EXPECT_GE(mark->spriteRenderer->color.a, 0.7f);
  EXPECT_LT(mark->spriteRenderer->color.a, 0.75f);
  float z = o->transform()->localEulerAngles().z;
  // A full turn wraps round to zero, so the angle may read just above 0 or just below 360.
  EXPECT_TRUE(z < 10 || z > 350) << "about one turn: " << z;
  // One second has already passed, so two more make the full three.
  EXPECT_NEAR(Lifetime(o, 5), 2, 0.1f);
}

TEST_F(EffectsTest, SparkleLifetimeFollowsItsParticle) {
  struct Case { int particle, x; bool special; float lives; } cases[] = {
      {0, 1, false, 6.1f}, {0, 2, false, 1.6f}, {1, 1, false, 1.5f}, {7, 1, false, 8}, {0, 1, true, 8}};
  for (const Case& c : cases) {
    engine::GameObject* o = engine::Instantiate(engine::Resources::LoadTemplate("Effects/spark"));
    auto* s = o->GetComponent<SparkleDeath>();
    // The fields are set before any frame runs, so the first update already works with this case's
    // values. Rows that expect 8 match the limit passed to Lifetime: those sparkles are still
    // there when the measuring stops.
    s->particle = c.particle;
    s->x = c.x;
    s->special = c.special;
    EXPECT_NEAR(Lifetime(o, 8), c.lives, 0.05f) << c.particle << " " << c.x;
  }
}

TEST_F(EffectsTest, TrailAndTickFadeOut) {
  engine::GameObject* trail = engine::Instantiate(engine::Resources::LoadTemplate("Effects/trail"));
  float t = Lifetime(trail, 5);
  EXPECT_GT(t, 3.3f);
  EXPECT_LT(t, 3.45f);
  engine::GameObject* tick = engine::World::Get().Create("tick");
  // The renderer is added before TickCross, so it is in place when the fade needs it.
  tick->AddComponent<engine::SpriteRenderer>();
  tick->AddComponent<TickCross>();
  EXPECT_NEAR(Lifetime(tick, 2), 0.45f, 0.06f);
}

TEST_F(EffectsTest, PingPongIsATriangleWave) {
  // The last case is a week of play: the wave keeps its shape.
  struct Case { double time; float p; } cases[] = {{0, 0}, {0.6f, 0.3f}, {1.2f, 0}, {0.3f, 0.15f}, {1.8f, 0.3f},
                                                  {600000.3, 0.15f}};
  // At 0.5 per second the wave climbs to 0.3 in 0.6 s and is back at 0 after 1.2 s. 600000 s is
  // exactly 500000 such periods, so 600000.3 must give the same 0.15 as 0.3. The time is a double
  // because a float near 600000 moves in steps of 0.0625 and would lose the phase.
  for (const Case& c : cases) EXPECT_NEAR(PingPong::Wave(c.time, 0.5f), c.p, 1e-5) << c.time;
}

TEST_F(EffectsTest, ATossedCardAtTheTableStaysPut) {
  engine::GameObject* o = engine::World::Get().Create("toss");
  o->transform()->SetPosition({1, 1, 0});
  o->AddComponent<engine::SpriteRenderer>();
  auto* toss = o->AddComponent<CardToss>();
  toss->fadeOut = true;
  Frames(1);
  // Even with fadeOut set the component switches itself off, and the object keeps the position it
  // was given.
  EXPECT_FALSE(toss->enabled());
  EXPECT_FLOAT_EQ(o->transform()->position().x, 1);
}

TEST_F(EffectsTest, ArrowFadesOutOnceToldToDie) {
  engine::GameObject* o = engine::World::Get().Create("arrow");
  // Starting from zero alpha shows that the arrow brings itself to full strength before it is told
  // to die.
  o->AddComponent<engine::SpriteRenderer>()->color.a = 0;
  auto* arrow = o->AddComponent<ArrowDeath>();
  Frames(2);
  EXPECT_GT(o->GetComponent<engine::SpriteRenderer>()->color.a, 0.99f);
  arrow->die = true;
  EXPECT_LT(Lifetime(o, 3), 1.5f);
}
