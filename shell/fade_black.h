// The persistent full-screen fade overlay: opaque at launch, 30 % when the table loads, and fading
// towards clear once a frame while the game runs. Its colour lives on the sprite renderer of its object;
// the overlay is drawn over the scene, beneath the other GUIs.
#pragma once
#include "engine/render/render.h"
#include "engine/scene/scene.h"

class FadeBlack : public engine::Behaviour {
 public:
  float fadeSpeed = 0.01f;                       // rate of the fade (scene data sets its own)
  engine::SpriteRenderer* myGuiTexture = nullptr;   // the overlay's colour holder, taken at creation

  static constexpr int kTableScene = 2;
  static constexpr float kTableAlpha = 0.3f;
  static constexpr int kGuiDepth = 1000;         // below every other GUI (lower depths draw on top)

  void Awake() override;                         // kept across loads; opaque
  void OnLevelWasLoaded(int level) override;     // the table: alpha 0.3
  void Update() override;                        // one step towards transparent black
  void OnGUI() override;                         // the overlay over the whole screen
};
