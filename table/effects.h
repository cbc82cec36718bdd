// The effects the table makes from its templates, each removing itself: the reshuffle mark, the sparkle
// and dust bursts, and the swipe trail.
#pragma once
#include "engine/routine/routine.h"
#include "engine/scene/scene.h"

namespace engine { class SpriteRenderer; }

// The reshuffle mark: grows and fades in for 2 s while turning once a second, then shrinks away in 1 s.
class Refresh : public engine::Behaviour {
 public:
  engine::Transform* myTransform = nullptr;
  bool kill = false;                  // shrinking and fading out
  engine::SpriteRenderer* spriteRenderer = nullptr;

  void Start() override;              // from nothing, invisible; starts its routine
  void Update() override;
  engine::Routine StartRoutine();     // 2 s, then kill; 1 s later the object goes
};

// A particle burst with two emitters. At the table it ends after its time (by `particle`) unless
// `special`; in the lobby it follows a screen point until both emitters are gone.
class SparkleDeath : public engine::Behaviour {
 public:
  bool mainMenu = false;              // lobby mode
  int particle = 0;                   // 0: 6 s, 1: 1.4 s, 2: 1.5 s, other: no timed end
  int x = 1;                          // 2 turns particle into 2
  engine::GameObject *pe1 = nullptr, *pe2 = nullptr;   // the two emitter objects (template)
  engine::Transform* myTransform = nullptr;
  bool special = false;               // kept until the table's clear
  bool dust = false;                  // a touch's dust (never lobby mode)

  void Start() override;
  void Update() override;             // lobby mode: follows the screen point
  void FixedUpdate() override;        // lobby mode: goes once both emitters are gone
  engine::Routine StartRoutine();
  void Kill();                        // destroys the effect's object
 private:
  void PlaceAtScreenPoint();
};

// The swipe trail: fades by 0.3 a second and goes once its alpha is below 0.
class Trail : public engine::Behaviour {
 public:
  engine::SpriteRenderer* myRenderer = nullptr;
  void Start() override;
  void Update() override;
};

// Effect templates by path: "Effects/refresh", "Effects/spark" (tagged "NaturalSpark"), "Effects/dust",
// "Effects/trail". Registered with the resources by RegisterTableTemplates.
engine::Template MakeRefreshTemplate();
engine::Template MakeSparkleTemplate(const char* picture, int particle, bool dust, const char* tag);
engine::Template MakeTrailTemplate();
