// The chip piece on every chip template.
#pragma once
#include "engine/scene/scene.h"

// One chip on a bet spot. Whoever takes it back sets `chipRetrieved`; the table clear sets `clear`.
class Chip : public engine::Behaviour {
 public:
  int chipValue = 0;                  // the denomination (set by the template)
  bool chipRetrieved = false;         // flying back to the player
  bool clear = false;                 // to be removed

  void Update() override;             // removes itself once taken back or cleared
};

// A plain chip template of a denomination, used until a chip set supplies its own.
engine::Template BuiltInChipTemplate(int value);
