// The words and rings printed on the felt: thirteen sprites kept across scene loads, tinted once and
// dimmed behind the lobby (0.3) or shown at the table (0.92). The table's chips read the bet circles.
#pragma once
#include <string>

#include "engine/core/core.h"
#include "engine/scene/scene.h"

class TableLabels : public engine::Behaviour {
 public:
  static inline TableLabels* labelInstance = nullptr;   // the one labels object, set at its creation

  // The thirteen label objects, in their fixed order (set when the object is built).
  engine::GameObject *playerString = nullptr, *bankerString = nullptr, *tieString = nullptr,
                     *dealerCardPlace = nullptr, *playerCardPlace = nullptr, *betCirclePlayer = nullptr,
                     *betCircleBanker = nullptr, *betCircleTie = nullptr, *betCirclePairPlayer = nullptr,
                     *betCirclePairBanker = nullptr, *playerPairString = nullptr, *dealerPairString = nullptr,
                     *cardLine = nullptr;

  void Awake() override;                      // kept across loads, labelInstance, the creation tints
  void OnLevelWasLoaded(int level) override;  // renderers on; alpha 0.92 at the table, 0.3 in the lobby
  void OnDestroy() override;                  // forgets labelInstance when it is this one
  ~TableLabels() override;

  engine::GameObject* BetCircle(int spot) const;   // the circle object of a spot (BetCircle order), or null
  // The circles and words of a felt theme and language. A theme without a label set changes nothing; a
  // sheet of fewer than seven sprites leaves the words as they are (the circles still change).
  void SetPictures(int theme, int language);
  // The standing scales of the pair, tie and hand words, and the card places' scale.
  void SetScales(float cardPlaceScale);
};

float CardPlaceScale(int theme, int language);   // 1.1 for the rosette felt in a Latin-alphabet language, else 0.85

// The world centre of a bet spot's circle: the labels' circle object, or the table's layout point when
// no labels exist (a table built without its persistent objects).
engine::Vector3 BetCircleCentre(int spot);
engine::Vector3 BetSpotLayoutPoint(int spot);   // where the felt's circles lie, world units

// Builds the labels object with its thirteen children, pictured for the stored felt theme and language.
engine::GameObject* CreateTableLabels();
// The label sheet and bet-circle picture of a felt theme and language ("" when the theme has none).
std::string LabelSheetPath(int theme, int language);
std::string BetCirclePicturePath(int theme);
