// The table's GUI pass: the layers `Deck` draws in every GUI event, in their fixed order, and the
// panels of the drawer, the hand history and the exit screen that the pass calls.
#pragma once

class Deck;

namespace table_gui {

void InstallTableGui();               // gives Deck its GUI pass and the exit screen's motion (once per program)
void TableGuiPass(Deck& d);           // one pass: every layer in order

// Drawer, panels, hand history and exit screen (each draws and acts on its own presses).
void DrawRulesResetPrompt(Deck& d);   // the table rules' reset prompt while its timer runs with the panel open
void DrawExitScreen(Deck& d);         // the exit screen with the visit's statistics and graphs
void DrawDrawer(Deck& d);             // drawer button; the drawer, video bonus panel and settings card with rules/privacy
void DrawHandHistory(Deck& d);        // the last thirty hands
void ExitScreenTick(Deck& d, bool open);   // the exit screen's eases, once a frame
void ExitScreenSwipes(Deck& d);       // the exit screen's page swipes while a finger touches

}  // namespace table_gui
