// The chip piece on every chip template.
#pragma once
#include <string>

#include "engine/scene/scene.h"

// One chip on a bet spot. It spins briefly and settles on the circle selected when it was made; at the
// payout it flies to the player or, when nothing was paid, to the dealer's tray while fading. Whoever
// takes it back sets `chipRetrieved` (it falls off the screen); the table clear sets `clear`.
class Chip : public engine::Behaviour {
 public:
  int chipValue = 0;                  // the denomination (set by the template)
  bool chipRetrieved = false;         // flying back to the player
  bool clear = false;                 // to be removed
  float timer = 0.55f;                // s of spin left
  int rand = 0;                       // spin speed, degrees per second
  float x = 0, y = 0;                 // resting place on its bet circle
  float myChipX = 0, myChipY = 0;     // the player's collection point
  float dealerChipX = 0, dealerChipY = 0;   // the dealer's tray

  void Awake() override;              // its own material, so chips fade one by one
  void Start() override;              // spin, resting place and the two collection points
  void Update() override;             // spin, payout, take-back or settling; removes itself when done
};

// A plain chip template of a denomination, used until a chip set supplies its own.
engine::Template BuiltInChipTemplate(int value);
// A chip template of a denomination wearing the felt picture at `spritePath`.
engine::Template MakeChipTemplate(const std::string& name, int value, const std::string& spritePath);
