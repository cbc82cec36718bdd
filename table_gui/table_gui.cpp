// The table's GUI pass (being built): installs itself into Deck.
#include "table_gui/table_gui.h"

#include "table/deck.h"

void InstallTableGui() {
  Deck::guiPass = [](Deck& d) { TableGuiPass(d); };
  Deck::exitScreenTick = [](Deck& d, bool open) { ExitScreenTick(d, open); };
  Deck::exitScreenSwipes = [](Deck& d) { ExitScreenSwipes(d); };
}

void TableGuiPass(Deck& d) {}
