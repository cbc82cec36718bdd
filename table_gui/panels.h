// The drawer's panels: what the drawer, the settings card with its three faces, the hand history and
// the exit screen share, and the texts and addresses other code and tests refer to.
#pragma once
#include <string>

#include "engine/core/core.h"
#include "engine/gui/gui.h"
#include "shell/gui_helpers.h"
#include "shell/maker_links.h"
#include "table/deck_texts.h"

class Deck;

namespace table_gui {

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

// The table rules face's reset (with its second tap); its value cycles are those of shell/stored_settings.h.
void PressRulesReset(Deck& d);

// The privacy face: one consent on two switches, and the policy page.
void SetConsent(Deck& d, bool allowed);

// The exit screen's question: the chips the player keeps on leaving now.
int ChipsKeptOnLeaving(const Deck& d);
std::string SessionTimeText(double seconds);   // "m:ss"

// A drawer press's panel reset: the table's texts fade in again and a running level label is dropped.
void PanelReset(Deck& d);
void PressFeedback(Deck& d);                  // buttonSound and buttonPressed

// Texts the drawer shows (eight languages side by side).
namespace panel_texts {
extern const lang::Eight kNoConnection;
extern const lang::Eight kClipNotReady;
extern const lang::Eight kSettingsTitle;
extern const lang::Eight kSettingsNotice;
extern const lang::Eight kRulesTitle;
extern const lang::Eight kRulesNotice;
extern const lang::Eight kRulesPrompt;
extern const lang::Eight kPrivacyTitle;
extern const lang::Eight kPrivacyNotice;
extern const lang::Eight kPrivacyPolicy;
extern const lang::Eight kHistoryTitle;
extern const lang::Eight kExitQuestion;
}  // namespace panel_texts

void SetGuiColor(engine::Color c);                   // the GUI colour, alpha included

}  // namespace table_gui
