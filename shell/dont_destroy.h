// Keep-one: the first object carrying this component lives through every scene load; while it exists,
// every later object carrying it is destroyed right after its creation.
#pragma once
#include "engine/scene/scene.h"

class DontDestroy : public engine::Behaviour {
 public:
  static inline engine::Ref<DontDestroy> instance;   // the kept one (null when none exists)
  void Awake() override;
};
