// The local providers' own screens, drawn above the game: the rewarded video with its countdown and
// skip button, and the game service's leaderboard and achievement lists with a close button. While one
// is open it takes every press, as the phone's own screens would.
#pragma once
#include "engine/core/core.h"
#include "engine/scene/scene.h"

namespace engine {

class ServiceOverlay : public Behaviour {
 public:
  static constexpr int kDepth = -1000000;       // above every game layer
  void OnGUI() override;
  static void Ensure();                         // creates the kept overlay object when a screen opens and none exists
  static const char* Text(int textId, int language);   // the overlay's texts (language 0..7, else English)
  static int DeviceLanguageIndex();             // the device language as the game picks it at first launch (0 Turkish .. 7 Japanese)

 private:
  Vector2 scroll_;
};

}  // namespace engine
