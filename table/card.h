// The card piece on every card template, the rank and suit read from a template, and the built-in
// 52-card set the shoe uses when no card design supplies one.
#pragma once
#include <string>
#include <vector>

#include "engine/scene/scene.h"

// One dealt card on the felt. The table sets its hand and place; the piece moves and removes itself.
class Card : public engine::Behaviour {
 public:
  int face = 0;                       // the suit, 0 to 3 (set by the template)
  std::string owner = "Player";       // "Player" or "Dealer"
  int cardOrder = 0;                  // position in its hand, 0 first
  float currentCardOrder = 0;         // cards in the hand minus one
  float offset = 0;                   // horizontal shift of the resting place
  engine::Vector3 originalPos;        // where the deal created it
  engine::Quaternion originalRot;     // extra tilt from the template
  bool clear = false;                 // leaving the table
  float clearTimer = 1;               // fade value while leaving

  void Awake() override;              // remembers the deal position
  void Update() override;             // while leaving: fades for half a second, then removes itself
};

// The rank tag and suit of the card a template builds.
struct CardInfo {
  std::string tag;                    // "ace", "2" .. "10", "jack", "queen", "king"
  int face = 0;
};

const CardInfo& CardInfoOf(const engine::Template& t);           // read once per template, then cached
const std::vector<engine::Template>& BuiltInCardTemplates();     // 52 templates: suits 0..3, ranks ace..king
extern const char* const kCardRanks[13];                          // the thirteen rank tags, ace first
