// The card piece on every card template, the rank and suit read from a template, and the built-in
// 52-card set the shoe uses when no card design supplies one.
#pragma once
#include <string>
#include <vector>

#include "engine/render/render.h"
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

  void Awake() override;              // remembers the deal position and jumps to the shoe
  void Start() override;              // every card opaque again; leaves the shoe tilted
  void Update() override;             // slides to its place and fans, or slides back fading
  void FixedUpdate() override;        // removes itself once the shared alpha is below 0
  float SharedAlpha() const;          // the alpha of the material all cards share
 private:
  void SetSharedAlpha(float a);
};

inline constexpr engine::Vector3 kShoePosition{2.426675f, 3.262117f, 0};   // where cards leave the shoe
// One card template: tag, suit, the card picture and the material every card of its design shares.
engine::Template MakeCardTemplate(const std::string& name, const std::string& tag, int face,
                                  const std::string& spritePath, engine::MaterialPtr shared);

// The rank tag and suit of the card a template builds.
struct CardInfo {
  std::string tag;                    // "ace", "2" .. "10", "jack", "queen", "king"
  int face = 0;
};

const CardInfo& CardInfoOf(const engine::Template& t);           // read once per template, then cached
const std::vector<engine::Template>& BuiltInCardTemplates();     // 52 templates: suits 0..3, ranks ace..king
extern const char* const kCardRanks[13];                          // the thirteen rank tags, ace first
