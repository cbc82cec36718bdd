// The exponential approach every eased value of the game moves by: each step a value covers the fraction
// clamp01(rate x step) of its way to its target. The step is the frame time, or the fixed-step length for
// the eases that move by the same fraction every frame whatever the frame time.
#pragma once
#include "engine/core/core.h"
#include "engine/time/time.h"

// value + (target - value) x clamp01(rate x step), in single precision as written.
inline float Eased(float value, float target, float rate, float step = engine::Time::deltaTime) {
  return value + (target - value) * engine::Mathf::Clamp01(rate * step);
}
inline engine::Vector3 Eased(engine::Vector3 v, engine::Vector3 t, float rate, float step = engine::Time::deltaTime) {
  return {Eased(v.x, t.x, rate, step), Eased(v.y, t.y, rate, step), Eased(v.z, t.z, rate, step)};
}
inline engine::Color Eased(engine::Color c, engine::Color t, float rate, float step = engine::Time::deltaTime) {
  return {Eased(c.r, t.r, rate, step), Eased(c.g, t.g, rate, step), Eased(c.b, t.b, rate, step), Eased(c.a, t.a, rate, step)};
}
// The same, in place.
inline void Ease(float& value, float target, float rate, float step = engine::Time::deltaTime) {
  value = Eased(value, target, rate, step);
}
