// Levels, bonuses, gestures and the learning-mode coach of Deck, in their least form until those
// pieces fill them: each body does the least that keeps a round playable.
#include "engine/store/store.h"
#include "table/deck.h"
#include "table/table_keys.h"

void Deck::LevelStep() {}
void Deck::BonusMenu() {}
void Deck::Restart() {}
// Only the availability poll is re-armed (0.5 s of game time).
void Deck::OnVideoFinished(bool adWasShown) { counter = 19.5f; }
void Deck::processSwipe() {}
void Deck::processDoubleTap() {}
void Deck::MotionGestures() {}
void Deck::AnalyzeSituation() {
  if (engine::PlayerPrefs::GetInt(keys::HelpDisabled) == 1) helpOn = false;
}
