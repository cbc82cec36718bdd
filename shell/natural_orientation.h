// A component with one operation that does nothing (the device's natural orientation is never asked).
#pragma once
#include "engine/scene/scene.h"

class NaturalOrientation : public engine::Behaviour {
 public:
  void GetDeviceDefaultOrientation() {}   // does nothing
};
