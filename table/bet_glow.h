// The glow under the selected bet circle.
#pragma once
#include <string>

#include "engine/core/core.h"
#include "engine/scene/scene.h"

// Lights a bet spot while the player bets: `type` 0 serves spots 0 to 2, 1 the two pair spots. It takes
// the spot's colour (red Player side, white Tie, yellow Banker side), pops when moved and fades when hidden.
class BetGlow : public engine::Behaviour {
 public:
  int type = 0;                       // 0 main glow, 1 pair glow
  int situation = 0;                  // 1 shown while betting, 0 hidden
  int betCircle = 0;                  // the spot whose colour it takes
  engine::Vector3 defaultScale{1, 1, 1};   // resting size (the local scale at creation)

  void Awake() override;              // starts invisible; takes its resting size
  void Start() override;              // height of its row, the picture of the felt theme
  void Update() override;             // eases size and colour
  void SetPosition(int selectedBetCircle);   // hides at once and moves to the spot (pops when shown)
  engine::Color TargetColor() const;  // the colour it eases toward now
};

std::string BetGlowPicturePath(int theme);   // the glow picture of a felt theme, "" when it has none
