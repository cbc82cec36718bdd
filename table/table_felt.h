// The table felt: one sprite kept across scene loads, tagged "tallowin3", showing the stored felt theme;
// dimmed to 0.25 behind the lobby and opaque at the table.
#pragma once
#include <string>

#include "engine/scene/scene.h"

class Table : public engine::Behaviour {
 public:
  void Awake() override;                      // kept across loads; white at alpha 0.25
  void Start() override;                      // the felt picture of the stored "Theme"
  void OnLevelWasLoaded(int level) override;  // 0.25 in the lobby, opaque elsewhere
};

std::string FeltSpritePath(int theme);        // the felt picture of a felt theme 0..4, "" otherwise
engine::GameObject* CreateTableFelt();        // the felt object with its sprite and own material

// Adds the felt and the labels to the persistent objects the app shell makes once per launch.
void RegisterTablePersistentObjects();
// Makes the felt and the labels when a scene is built without them (a launch straight into the table).
void EnsureTablePersistentObjects();
