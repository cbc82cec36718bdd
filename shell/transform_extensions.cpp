// Transform helpers: read the vector, replace one component, write it back.
#include "shell/transform_extensions.h"

using engine::Transform;
using engine::Vector3;

void TransformExtensions::SetPositionX(Transform* t, float val) {
  Vector3 p = t->position();
  p.x = val;
  t->SetPosition(p);
}

void TransformExtensions::SetPositionY(Transform* t, float val) {
  Vector3 p = t->position();
  p.y = val;
  t->SetPosition(p);
}

void TransformExtensions::SetPositionZ(Transform* t, float val) {
  Vector3 p = t->position();
  p.z = val;
  t->SetPosition(p);
}

void TransformExtensions::SetLocalScaleX(Transform* t, float val) {
  Vector3 s = t->localScale();
  s.x = val;
  t->SetLocalScale(s);
}

void TransformExtensions::SetLocalScaleY(Transform* t, float val) {
  Vector3 s = t->localScale();
  s.y = val;
  t->SetLocalScale(s);
}

void TransformExtensions::SetEulerZ(Transform* t, float val) {
  // Without a parent the world rotation is the local one, whose Euler angles read back exactly as set;
  // under a parent they come from the rotation itself.
  Vector3 e = t->parent() ? t->eulerAngles() : t->localEulerAngles();
  e.z = val;
  t->SetEulerAngles(e);
}
