// The glow under the selected bet circle.
#pragma once
#include "engine/scene/scene.h"

// Lights a bet spot while the player bets: `type` 0 serves spots 0 to 2, 1 the two pair spots.
// This holds the state the table sets; the sprite and its fades belong to the glow piece.
class BetGlow : public engine::Behaviour {
 public:
  int type = 0;                       // 0 main glow, 1 pair glow
  int situation = 0;                  // 1 shown while betting, 0 hidden
  int betCircle = 0;                  // the spot whose colour it takes

  void SetPosition(int selectedBetCircle) {   // moves a shown glow to the spot
    if (situation == 1) betCircle = selectedBetCircle;
  }
};
