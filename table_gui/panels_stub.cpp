// Least forms of the drawer's panels, the hand history and the exit screen until they are built.
#include "table/deck.h"
#include "table_gui/table_gui.h"

void DrawRulesResetPrompt(Deck&) {}
void DrawExitScreen(Deck&) {}
void DrawDrawer(Deck&) {}
void DrawHandHistory(Deck&) {}
void ExitScreenTick(Deck&, bool) {}
void ExitScreenSwipes(Deck&) {}
