// Helpers that change one component of a transform's world position, local scale or world rotation.
#pragma once
#include "engine/scene/scene.h"

class TransformExtensions {
 public:
  static void SetPositionX(engine::Transform* t, float val);    // x of the world position
  static void SetPositionY(engine::Transform* t, float val);    // y of the world position
  static void SetPositionZ(engine::Transform* t, float val);    // z of the world position
  static void SetLocalScaleX(engine::Transform* t, float val);  // x of the local scale
  static void SetLocalScaleY(engine::Transform* t, float val);  // y of the local scale
  static void SetEulerZ(engine::Transform* t, float val);       // z of the world rotation in degrees (x, y kept)
};
