// The exponential approach the table's pieces move by: each frame a value covers the fraction
// clamp01(rate x frame time) of its way to the target.
#pragma once
#include "engine/core/core.h"
#include "engine/time/time.h"

inline float PieceEase(float value, float target, float rate) {
  return value + (target - value) * engine::Mathf::Clamp01(rate * engine::Time::deltaTime);
}
inline engine::Vector3 PieceEase(engine::Vector3 v, engine::Vector3 t, float rate) {
  float f = engine::Mathf::Clamp01(rate * engine::Time::deltaTime);
  return {v.x + (t.x - v.x) * f, v.y + (t.y - v.y) * f, v.z + (t.z - v.z) * f};
}
inline engine::Color PieceEase(engine::Color c, engine::Color t, float rate) {
  float f = engine::Mathf::Clamp01(rate * engine::Time::deltaTime);
  return {c.r + (t.r - c.r) * f, c.g + (t.g - c.g) * f, c.b + (t.b - c.b) * f, c.a + (t.a - c.a) * f};
}
