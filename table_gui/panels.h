// The drawer's panels: what the drawer, the settings card with its three faces, the hand history and
// the exit screen share, and the texts and addresses other code and tests refer to.
#pragma once
#include <string>

#include "engine/core/core.h"
#include "engine/gui/gui.h"
#include "table/deck_texts.h"

class Deck;

// The settings card: its frame and slide, the face `rules`/`privacy` select (drawn inside the drawer).
void DrawSettingsCard(Deck& d);
void DrawSettingsFace(Deck& d, float c);   // c: the card's centre line
void DrawRulesFace(Deck& d, float c);
void DrawPrivacyFace(Deck& d, float c);
void DrawChangesNotice(Deck& d, const char* text);   // the blinking "changes take effect later" notice

// The settings face's switches and the language button, as a press acts on them.
void ToggleSoundSwitch(Deck& d);
void ToggleNotificationsSwitch(Deck& d);      // off also cancels the scheduled daily reminders
void ToggleLearningModeSwitch(Deck& d);
void PressLanguageButton(Deck& d);            // proposes the next language for the next launch

// The table rules face's value cycles and the reset (with its second tap).
int NextDeckCount(int stored);                // 1 2 4 6 8 1; any other value stays
int NextPenetration(int stored);              // +10; 100 becomes 20
int NextCommission(int stored);               // 0 275 300 400 500 0; any other non-zero value stays
void PressRulesReset(Deck& d);

// The privacy face: one consent on two switches, and the policy page.
void SetConsent(Deck& d, bool allowed);
std::string PrivacyPolicyUrl();               // setting "privacy_url", else the maker's page

// The exit screen's question: the chips the player keeps on leaving now.
int ChipsKeptOnLeaving(const Deck& d);
std::string SessionTimeText(float seconds);   // "m:ss"

// A drawer press's panel reset: the table's texts fade in again and a running level label is dropped.
void PanelReset(Deck& d);
void PressFeedback(Deck& d);                  // buttonSound and buttonPressed

// Texts the drawer shows (eight languages side by side).
namespace panel_texts {
extern const texts::Eight kNoConnection;
extern const texts::Eight kClipNotReady;
extern const texts::Eight kSettingsTitle;
extern const texts::Eight kSettingsNotice;
extern const texts::Eight kRulesTitle;
extern const texts::Eight kRulesNotice;
extern const texts::Eight kRulesPrompt;
extern const texts::Eight kPrivacyTitle;
extern const texts::Eight kPrivacyNotice;
extern const texts::Eight kPrivacyPolicy;
extern const texts::Eight kHistoryTitle;
extern const texts::Eight kExitQuestion;
}  // namespace panel_texts

// The font size at which `text` (its longest word when `byWord`) fits `room` pixels in `style`, at most `size`.
int FitFontSize(const engine::GUIStyle& style, const std::string& text, float room, int size, bool byWord);

// GUI colour helpers.
engine::Color WithAlpha(engine::Color c, float a);   // c with its alpha replaced
void SetGuiAlpha(float a);                           // the GUI colour keeps its colour, takes alpha a
void SetGuiColor(engine::Color c);
