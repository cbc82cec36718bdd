// The decor animators.
#include "table/decor_animators.h"

#include <cmath>

#include "engine/render/render.h"
#include "engine/scenes/scenes.h"
#include "shell/ease.h"
#include "shell/shell_keys.h"

// ---- ArrowDeath ----

void ArrowDeath::Awake() { spriteRenderer = GetComponent<engine::SpriteRenderer>(); }

// The targets lie beyond the alpha range on purpose. Easing slows near its target, so aiming at
// -0.2 lets alpha really pass below 0 and trigger the removal, and aiming at 1.2 brings it to full
// opacity without a long tail.
void ArrowDeath::Update() {
  if (!spriteRenderer) return;
  engine::Color c = spriteRenderer->color;
  c.a = die ? Eased(c.a, -0.2f, 4) : Eased(c.a, 1.2f, 3);
  spriteRenderer->color = c;
  if (die && c.a < 0) engine::Destroy(gameObject());
}

// ---- CardToss ----

void CardToss::Start() {
  myTransform = transform();
  myRenderer = GetComponent<engine::SpriteRenderer>();
  // At the table the component switches itself off before it moves or recolours anything, so the
  // card stays where the scene put it.
  if (engine::SceneManager::activeSceneName() == shell_names::TableScene) {
    SetEnabled(false);
    return;
  }
  if (myRenderer) myRenderer->material()->color.a = 1;
  myTransform->SetPosition({2.169134f, 3.245326f, 0});
  // Passing true keeps the world position just set, and from then on the card moves with the
  // camera.
  if (engine::Camera* cam = engine::Camera::main()) myTransform->SetParent(cam->transform(), true);
  engine::RandomGenerator& rng = engine::Random::Cosmetic();
  x = rng.Range(-0.46f, 0.54f);
  y = rng.Range(-0.5f, 0.5f);
  // The sign gives the direction of the spin. At 40 degrees a second the card turns about 28
  // degrees in its 0.7 s.
  rand = rng.Range(-50, 50);
}

// The glide has no end of its own: when the timer runs out the spin stops, but the position keeps
// easing to the target.
void CardToss::Update() {
  float dt = engine::Time::deltaTime;
  timer -= dt;
  engine::Vector3 p = Eased(myTransform->position(), {x, y, 0}, 5);
  p.z = 0;
  myTransform->SetPosition(p);
  if (timer > 0) {
    engine::Vector3 e = myTransform->eulerAngles();
    myTransform->SetEulerAngles({e.x, e.y, e.z + static_cast<float>(rand) * dt});
  }
  if (fadeOut && myRenderer) myRenderer->material()->color.a -= 0.5f * dt;
}

// Applies to fading cards: from alpha 1 at 0.5 a second, removal comes after about 2 s.
void CardToss::FixedUpdate() {
  if (myRenderer && myRenderer->material()->color.a < 0) engine::Destroy(gameObject());
}

// ---- PingPong ----

void PingPong::Awake() {
  myTransform = transform();
  spriteRenderer = GetComponent<engine::SpriteRenderer>();
}

float PingPong::Wave(double gameTime, float speed) {
  // The phase is taken in double, so the wave keeps its shape after days of play.
  double t = gameTime * speed;
  float r = static_cast<float>(t - std::floor(t / 0.6) * 0.6);
  return 0.3f - std::fabs(r - 0.3f);
}

// The wave value replaces the old coordinate and is not added to it, so the placed y or size is
// lost. "warning" swings y between -2.76 and -2.46; an unknown mode leaves the sprite still.
void PingPong::Update() {
  float p = Wave(engine::Time::time, ppSpeed);
  engine::Vector3 pos = myTransform->position();
  if (pingPongValue == "yAxis") {
    myTransform->SetPosition({pos.x, p, pos.z});
  } else if (pingPongValue == "size") {
    engine::Vector3 s = myTransform->localScale();
    myTransform->SetLocalScale({p, p, s.z});
  } else if (pingPongValue == "warning") {
    myTransform->SetPosition({pos.x, p - 2.76f, pos.z});
  }
}

// ---- Snowflake ----

void Snowflake::Start() {
  myTransform = transform();
  // Drawn once per flake, giving a steady 5 to 20 units a second.
  speedFactor = engine::Random::Cosmetic().Range(0.5f, 2.f);
}

void Snowflake::Update() { myTransform->Translate({0, 10 * speedFactor * engine::Time::deltaTime, 0}); }

// ---- TickCross ----

void TickCross::Start() {
  myTransform = transform();
  myRenderer = GetComponent<engine::SpriteRenderer>();
  scale = 0.5f;
  engine::StartCoroutine(this, StartRoutine());
}

engine::Routine TickCross::StartRoutine() {
  co_await engine::WaitForSeconds{0.2f};
  die = true;
}

// Growth goes on during the fade. The scale is about 1.1 when die is set at 0.2 s, and from alpha
// 1 the fade takes another 0.25 s, so the mark ends near 1.85.
void TickCross::Update() {
  scale += 3 * engine::Time::deltaTime;
  myTransform->SetLocalScale({scale, scale, 0.1f});
  if (die && myRenderer) myRenderer->material()->color.a -= 4 * engine::Time::deltaTime;
}

void TickCross::FixedUpdate() {
  if (myRenderer && myRenderer->material()->color.a < 0) engine::Destroy(gameObject());
}
