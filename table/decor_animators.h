// Small decor animators that scene data places: a fading arrow, a tossed card (lobby only), a bouncing
// sprite, a rising snowflake and a tick or cross mark.
#pragma once
#include <string>

#include "engine/routine/routine.h"
#include "engine/scene/scene.h"

namespace engine { class SpriteRenderer; }

// Fades in and stays; once `die` is set it fades out and goes.
class ArrowDeath : public engine::Behaviour {
 public:
  bool die = false;                   // scene data, or set later
  engine::SpriteRenderer* spriteRenderer = nullptr;
  void Awake() override;
  void Update() override;
};

// A card thrown from the shoe's place toward the view's centre, spinning for 0.7 s (never at the table).
class CardToss : public engine::Behaviour {
 public:
  engine::Transform* myTransform = nullptr;
  float x = 0, y = 0;                 // target point
  float timer = 0.7f;                 // s of spin left
  int rand = 0;                       // spin speed, degrees per second
  bool fadeOut = false;               // scene data: fades out by 0.5 a second
  engine::SpriteRenderer* myRenderer = nullptr;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
};

// Bounces on a triangle wave of height 0.3 by its mode: "yAxis", "size" or "warning".
class PingPong : public engine::Behaviour {
 public:
  float ppSpeed = 0.5f;
  std::string pingPongValue = "yAxis";
  engine::Transform* myTransform = nullptr;
  engine::SpriteRenderer* spriteRenderer = nullptr;
  void Awake() override;
  void Update() override;
  static float Wave(double gameTime, float speed);   // the triangle wave value p in [0, 0.3]
};

// Rises at its own speed and is never removed by itself.
class Snowflake : public engine::Behaviour {
 public:
  engine::Transform* myTransform = nullptr;
  float speedFactor = 1;
  void Start() override;
  void Update() override;
};

// Grows from half size; after 0.2 s it fades out fast and goes.
class TickCross : public engine::Behaviour {
 public:
  engine::SpriteRenderer* myRenderer = nullptr;
  float scale = 0.5f;
  bool die = false;
  engine::Transform* myTransform = nullptr;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  engine::Routine StartRoutine();
};
