// Theming and effects operations of Deck, in their least form until the table's pieces fill them:
// the stored felt, the install factor and the plain 52 cards; a natural's sparkle removed at once.
#include "engine/store/store.h"
#include "table/card.h"
#include "table/deck.h"
#include "table/table_keys.h"
#include "table/table_services.h"

void Deck::SetTheme() {
  theme = engine::PlayerPrefs::GetInt(keys::Theme);
  int games = TableServices::Get().GameCount();
  installFactor = games >= 2 ? games : 1;
  FillShoe(BuiltInCardTemplates());
}

void Deck::KillNaturalSpark(engine::GameObject* spark) { engine::Destroy(spark); }
