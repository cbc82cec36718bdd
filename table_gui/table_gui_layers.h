// The layers of the table's GUI pass, one concern per file, called by TableGuiPass in their fixed order,
// and the texts they show (eight languages side by side, 0 Turkish .. 7 Japanese).
#pragma once
#include <array>
#include <string>

#include "engine/core/core.h"
#include "shell/gui_helpers.h"
#include "shell/language.h"

class Deck;

namespace table_gui {

using lang::Eight;

// ---- table_gui.cpp: the pass's opening layers and shared helpers ----
void DrawDimLayer(Deck& d);            // a black box over the screen at alphaBlack
void DrawEdgeGlow(Deck& d);            // four gradient strips along the screen edges
float Blink(float base);               // base - 1 + 0.2 + a 0..0.8 triangle of period 1 s on the time since launch
float Hf(const Deck& d);               // H as a float
float Wf(const Deck& d);               // W as a float
float WidthFitScale(const Deck& d, float width);   // the scale at which a box this wide, centred, keeps W/40 from each edge

// ---- top_bar.cpp ----
void DrawTopBar(Deck& d);              // money sign, "+" and the cash button
void FitMoneySign(Deck& d);            // styleTop sets the sign below the "+" that overlaps its box, at a size that fits
bool CashButton(Deck& d, const engine::Rect& board);   // the shown balance on its board, set smaller where it would run past it
void DrawShoeAndCardsLeft(Deck& d);    // the shoe button and the sliding cards-left panel
void DrawWinGlows(Deck& d);            // green glows on the winning spots
int CardsLeftShown(const Deck& d);     // the number the cards view shows
extern const Eight kDecksWord;         // the word under the decks count (with its size tag's closing part)

// ---- chip_rack.cpp ----
void RunChipPhase(Deck& d);            // the chip phase's entry, the all-in placement and the rack
int RackSet(int cash, int room);       // which set of six denominations the rack offers (1..7)
const std::array<int, 6>& RackDenominations(int set);   // the six values of a set
std::string RackButtonText(const Deck& d, int value);  // the text printed on a rack button

// ---- hints.cpp ----
void DrawTipOfTheDay(Deck& d);         // the tip on the first empty table of a visit
void DrawBettingHints(Deck& d);        // one-time hints and the no-chips handling on the empty table
void DrawSwipeBar(Deck& d);            // the bar along the bottom edge that follows a swipe
void DrawHelpBubble(Deck& d);          // the learning-mode bubble
int TipIndex();                        // stored "TipOfTheDay" (settings::kTipOfTheDay)
extern const Eight kHintSelect, kHintTapChips, kHintDoubleTap, kHintBetAll;
extern const char kHintShoe[];         // English only

// ---- bet_circles.cpp ----
void DrawDealBlock(Deck& d);           // take-back hints and the Deal button (commits the round)
void DrawBetAmounts(Deck& d);          // the amount above every spot that holds chips
void DrawCircleButtons(Deck& d);       // the five circle buttons and the hold ring
engine::Vector3 SpotPoint(const Deck& d, int spot);   // a spot's screen point (y up)
extern const Eight kHintRetrieve, kHintRetrieveAll, kHintSwingRetrieve;

// ---- banners.cpp ----
void DrawCardTotals(Deck& d);          // the two hand totals with their turning glows
void DrawOutcomeBanner(Deck& d);       // the outcome text or the amount paid
void DrawLevelBanner(Deck& d);         // the level label near the top

}  // namespace table_gui
