// The level ring in the table's top-right corner: its fill shows the points toward the next level, it
// turns once at every level-up, and its round button shows the level (a press only turns it once more).
#pragma once
#include <memory>
#include <string>

#include "engine/core/core.h"
#include "engine/gui/gui.h"
#include "engine/scene/scene.h"

class LifeBar : public engine::Behaviour {
 public:
  std::shared_ptr<engine::GUIStyle> levelStyle = std::make_shared<engine::GUIStyle>();   // the level button
  int level = 1;                      // level shown (Deck.level each fixed step)
  int deckViewPoints = 0;             // points the fill moves toward (Deck.viewPoints, truncated)
  int viewPoints = 0;                 // points the fill shows (Deck sets 0 at a level-up)
  bool exitScreen = false;            // the exit screen is open
  bool bankrupt = false;              // no chips left: the button is invisible
  engine::Vector2 screenPos;          // centre of the button, screen pixels (y up)
  float factor = 0;                   // pop of the button, eases toward 1
  int targetAngle = 0;                // degrees asked for, 360 per turn
  float currentAngle = 0;             // the ring's rotation about z

  void Awake() override;              // own material in queue 4000, corner position, first size
  void FixedUpdate() override;        // copies the table's level state
  void Update() override;             // size, fill, pop and turn
  void OnGUI() override;              // the level button
  void RotateOnce();                  // one more full turn with a pop of the button
  float Cutoff() const;               // the fill's alpha cut-off for the shown points
};

// The level ring template of a felt theme ("LevelBar" or "LevelBarBlack", "" when it has none).
std::string LevelRingTemplatePath(int theme);
// A level ring template: the ring picture, its faint track and the button picture.
engine::Template MakeLevelRingTemplate(const std::string& name, const std::string& ringPicture,
                                       const std::string& buttonPicture);
