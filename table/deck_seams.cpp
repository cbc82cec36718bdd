// Operations of Deck whose full form belongs to the table's other pieces: the theming, the levels and
// bonuses, the gestures and the learning-mode coach. Until those land, each body here does the least
// that keeps a round playable; the piece that owns an operation replaces its body here.
#include "engine/store/store.h"
#include "table/card.h"
#include "table/deck.h"
#include "table/table_keys.h"
#include "table/table_services.h"

// Felt, card design and chip set. Here: the stored felt, the install factor and the plain 52 cards.
void Deck::SetTheme() {
  theme = engine::PlayerPrefs::GetInt(keys::Theme);
  int games = TableServices::Get().GameCount();
  installFactor = games >= 2 ? games : 1;
  FillShoe(BuiltInCardTemplates());
}

// Level changes and the level bonus, once a frame. Here: none.
void Deck::LevelStep() {}

// The restart bonus after a bankruptcy. Here: none.
void Deck::BonusMenu() {}
void Deck::Restart() {}

// A rewarded video finished. Here: only the availability poll is re-armed (0.5 s of game time).
void Deck::OnVideoFinished(bool adWasShown) { counter = 19.5f; }

// Touch and motion gestures. Here: none.
void Deck::processSwipe() {}
void Deck::processDoubleTap() {}
void Deck::MotionGestures() {}

// The learning-mode coach's bubbles. Here: it only notices the mode switched off.
void Deck::AnalyzeSituation() {
  if (engine::PlayerPrefs::GetInt(keys::HelpDisabled) == 1) helpOn = false;
}

// A natural's sparkle leaves. Here: removed at once.
void Deck::KillNaturalSpark(engine::GameObject* spark) { engine::Destroy(spark); }
