// The settings card: its frame and slide, the choice of face, the blinking notice that a change takes
// effect later, and the settings face with its seven switches and the language of the next launch.
#include <array>
#include <cmath>
#include <string>

#include "engine/audio/audio.h"
#include "engine/gui/gui.h"
#include "engine/resources/resources.h"
#include "engine/services/services.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "shell/data_script.h"
#include "shell/stored_settings.h"
#include "table/deck.h"
#include "table/table_keys.h"
#include "table_gui/panels.h"

namespace table_gui {

using engine::GUI::Box;
using engine::GUI::Button;
using engine::GUI::Label;
using engine::PlayerPrefs;
using engine::Rect;

// The daily reminders a switched-off reminder setting cancels.
constexpr const char* kDailyReminders[] = {shell_names::Day1, shell_names::Day3, shell_names::Day7};

namespace panel_texts {
const lang::Eight kSettingsTitle = {
    "<color=#fdd017ff>AYARLAR</color>", "<color=#fdd017ff>SETTINGS</color>",
    "<color=#fdd017ff>CONFIGURACIONES</color>", "<color=#fdd017ff>CONFIGURAÇÕES</color>",
    "<color=#fdd017ff>OPTIONS</color>", "<color=#fdd017ff>НАЙСТРОЙКИ</color>",
    "<color=#fdd017ff>设置</color>", "<color=#fdd017ff>設定</color>",
};
const lang::Eight kSettingsNotice = {
    "Değişikliklerin işlenmesi için\noyunu yeniden başlatın.",
    "<b>Changes will take effect when\nyou restart the game.</b>",
    "<b>Por favor, reinicie el juego.</b>",
    "<b>Por favor, reinicie o jogo.</b>",
    "<b>S'il vous plaît redémarrer le jeu.</b>",
    "Пожалуйста, перезагрузите игру.",
    "请重新启动游戏。",
    "ゲームを再起動してください。",
};
}  // namespace panel_texts

namespace {

// Row labels: hand gestures, finger gestures, sound, level-up bonus, card totals, notifications,
// learning mode, language.
const std::array<lang::Eight, 8> kRows = {{
    {"Sallama", "Hand Gestures", "Gestos Manuales", "Gestos de Mão", "Mouvem. de Main", "Жесты Рукой", "手势",
     "ジェスチャーをハンドする"},
    {"Kaydırma", "Finger Gestures", "Gestos Táctiles", "Gestos de Toque", "Mouvem. de Doigts", "Жесты Касанием",
     "触摸手势", "ジェスチャーをタッチする"},
    {"Ses", "Sound", "Sonido", "Som", "Son", "Звук", "声音", "サウンド"},
    {"Seviye Bonusu", "Level Up Bonus", "Bono de Nivel", "Bónus de Nível", "Bonus De Niveau", "Бонус Уровне",
     "升级奖励", "レベルアップ・ボーナス"},
    {"Kart Toplamı", "Card Totals", "Totales de Cartas", "Totais de Cartas", "Total Des Cartes", "Общяя Сумма Карт",
     "纸牌总量", "カード合計"},
    {"Bildirimler", "Notifications", "Notificaciones", "Notificações", "Notifications", "Уведомления", "通知",
     "通知"},
    {"Corvelle Hocası", "Learning Mode", "Modo Aprendizaje", "Modo de Aprend.", "Mode Apprentis.",
     "Учитель Corvelle", "Corvelle教师", "Corvelleの教師"},
    {"Dil", "Language", "Idioma", "Idioma", "Langue", "Язык", "语言", "言語"},
}};

// Used as the GUI tint only while the switch boxes are drawn; DrawSettingsFace goes back to white
// before the flag and the ticks, which would otherwise be coloured too.
const engine::Color kSwitchColor{1, 0.6666667f, 0.039215688f, 1};

int R(float x) { return engine::Mathf::RoundToInt(x); }

// Rows 4 to 7 act on the stored key, so a key changed elsewhere is inverted from its stored value.
int FlipStored(const char* key) {
  // The new value is what comes back, so callers set their field from what was just stored: a
  // stored 1 is written as 0 and returned as 0.
  int now = settings::ReadFlag(key) ? 0 : 1;
  PlayerPrefs::SetInt(key, now);
  return now;
}

}  // namespace

// The listener's volume is itself the state. Any volume other than 0 counts as on and is muted,
// and switching on again gives full volume, not the earlier level. The key holds 2 for on and 1
// for off, unlike the 0/1 keys of FlipStored.
void ToggleSoundSwitch(Deck& d) {
  (void)d;
  if (engine::AudioListener::volume == 0) {
    engine::AudioListener::volume = 1;
    PlayerPrefs::SetInt(keys::Volume, 2);
  } else {
    engine::AudioListener::volume = 0;
    PlayerPrefs::SetInt(keys::Volume, 1);
  }
}

void ToggleNotificationsSwitch(Deck& d) {
  // The key stores "disabled" and the field "enabled", hence the comparison with 0: a stored 0
  // becomes 1 and notifications turns false. Switching back on schedules nothing here.
  d.notifications = FlipStored(keys::NotificationsDisabled) == 0;
  // Reminders switched off must not arrive any more: the ones already scheduled are cancelled.
  if (!d.notifications)
    for (const char* id : kDailyReminders) engine::Services::Notifications().Cancel(id);
}

void ToggleLearningModeSwitch(Deck& d) {
  // The branch follows the stored key, not helpOn, so a field out of step with the key is brought
  // back in line by the press.
  if (settings::ReadFlag(keys::HelpDisabled)) {
    PlayerPrefs::SetInt(keys::HelpDisabled, 0);
    d.helpOn = true;
    d.helpOnScreen = 7;
    Deck::PlaySound(d.soundPop);
  } else {
    PlayerPrefs::SetInt(keys::HelpDisabled, 1);
    d.helpOn = false;
    d.helpOnScreen = -1;
  }
}

// Stores a choice for later and leaves d.language alone, so the card keeps its present texts. The
// first press steps on from the language in use and raises the ChangeLanguage flag; later presses
// step on from the pending one.
void PressLanguageButton(Deck& d) {
  PressFeedback(d);
  // Starts the notice drawn by DrawChangesNotice; a further press sets the time back to the full
  // 3.
  d.changeTextTimer = 3;
  int next = 0;
  if (settings::ReadFlag(keys::ChangeLanguage)) {
    // A pending language that is none of the eight starts the cycle again at its first.
    const int pending = settings::ReadPendingLanguage();
    next = pending == settings::kNoLanguage ? settings::kLanguage.values.front() : settings::Next(settings::kLanguage, pending);
  } else {
    PlayerPrefs::SetInt(keys::ChangeLanguage, 1);
    next = settings::Next(settings::kLanguage, settings::Read(settings::kLanguage));
  }
  PlayerPrefs::SetInt(keys::LanguageNextTime, next);
  // Only the pending language's flag is held; a missing picture leaves the button bare.
  std::string flag = "Languages/" + std::to_string(next);
  // The style must take the new flag before the unload below, since replacing this reference is
  // what lets the previous picture count as unused.
  d.styleLanguage->normal.background = engine::Resources::Load<engine::Texture>(flag);
  engine::Resources::UnloadUnusedAssets();
}

void DrawChangesNotice(Deck& d, const char* text) {
  if (!(d.changeTextTimer > 0 && d.settingsOn)) return;
  const int Hi = d.screenHeight;
  d.styleEarnLabel->fontSize = (d.language == lang::Spanish || d.language == lang::French) ? Hi / 60 : Hi / 47;
  d.styleEarnLabel->alignment = engine::TextAnchor::MiddleCenter;
  // x runs from 0 to 1.4 every 0.7 s, and the alpha is 1 less its distance from 0.7. At 0 s it is
  // 0.3, at 0.35 s it is 1, and then it falls back to 0.3, so the text pulses without vanishing.
  float x = static_cast<float>(std::fmod(2 * engine::Time::time, 1.4));
  SetGuiAlpha(1 - std::fabs(x - 0.7f));
  Label(Rect(0, 0.0375f * static_cast<float>(Hi), static_cast<float>(d.screenWidth), 1), text, *d.styleEarnLabel);
  // The shared style gets a fixed size here, not the one it had on entry, and stays centred; code
  // that draws with it afterwards must set its own.
  d.styleEarnLabel->fontSize = Hi / 35;
  SetGuiAlpha(1);
}

void DrawSettingsCard(Deck& d) {
  if (d.settingsLerp >= 0.9f) return;
  const float W = static_cast<float>(d.screenWidth);
  // settingsLerp slides the card left by that share of the screen width. With W = 1000 the centre
  // is at 500 for 0, at 50 for 0.45 and would be at -400 for 0.9, where drawing and presses stop.
  float c = static_cast<float>(d.screenWidth / 2) - d.settingsLerp * W;
  float scale = 0.9f * DataScript::scaleFactor;
  // Scaling about the screen's centre also shortens the slide. ResetScale below must follow on
  // every path from here, or later layers would be drawn scaled.
  engine::GUIUtility::ScaleAroundPivot({scale, scale},
                                       {static_cast<float>(d.screenWidth / 2), static_cast<float>(d.screenHeight / 2)});
  if (d.rules && !d.privacy) DrawRulesFace(d, c);
  else if (!d.rules && d.privacy) DrawPrivacyFace(d, c);
  else if (!d.rules && !d.privacy) DrawSettingsFace(d, c);
  d.ResetScale();
}

// Draws and handles presses in one go, with c as the card's centre line. Offsets are shares of H,
// so the layout keeps its proportions at any screen width.
void DrawSettingsFace(Deck& d, float c) {
  const float H = static_cast<float>(d.screenHeight);
  engine::GUIStyle& label = *d.styleEarnLabel;
  const bool japanese = d.language == lang::Japanese;

  Box(Rect(c - 0.275f * H, 0.155f * H, 0.55f * H, 0.68f * H), "", *d.styleInstruction);
  Box(Rect(c - 0.23125f * H, 0.278125f * H, 0.09375f * H, 0.45f * H), "", *d.styleSettingsImages);

  label.fontStyle = engine::FontStyle::Bold;
  label.fontSize = R(0.05f * H);
  label.alignment = engine::TextAnchor::MiddleCenter;
  Label(Rect(c, 0.21875f * H, 1, 1), lang::Pick(panel_texts::kSettingsTitle, d.language), label);

  // These are text centres, while kSwitchY holds top edges. Row 0 is centred at 0.3 and its switch
  // at 0.2875 + 0.01875 = 0.30625.
  static constexpr float kRowY[8] = {0.3f, 0.3575f, 0.415f, 0.4725f, 0.53f, 0.5875f, 0.645f, 0.7025f};
  label.fontStyle = engine::FontStyle::Normal;
  label.alignment = engine::TextAnchor::MiddleLeft;
  for (int row = 0; row < 8; ++row) {
    bool small = japanese && (row == 0 || row == 1 || row == 3);
    const char* text = lang::Pick(kRows[row], d.language);
    // The room ends at c + 0.14625 H, just short of the switches at c + 0.15625 H. The starting
    // size is 30 at H = 1000, or 22 for the three small Japanese rows.
    label.fontSize = FitFontSize(label, text, 0.265f * H, R((small ? 0.022f : 0.03f) * H), false);
    Label(Rect(c - 0.11875f * H, kRowY[row] * H, 1, 1), text, label);
  }
  // The loop leaves the last row's fitted size in the shared style, so a fixed size is put back.
  label.fontSize = R(0.03f * H);

  if (Button(Rect(c - 0.0625f * H, 0.7625f * H, 0.125f * H, 0.125f * H), "", *d.styleWoodYes)) {
    PressFeedback(d);
    // Ends the notice in this same pass. DrawSettingsCard goes by settingsLerp instead, so the
    // card can still be drawn while it slides away.
    d.settingsOn = false;
    d.fadeBlackTarget = 0;
    d.drawerOn = false;
  }

  // The seven switches, then the ticks of those that are on.
  static constexpr float kSwitchY[7] = {0.2875f, 0.34375f, 0.4f, 0.45625f, 0.5125f, 0.56875f, 0.625f};
  // Shared by buttons and ticks, so each tick lands exactly on its box.
  auto at = [&](int i) { return Rect(c + 0.15625f * H, kSwitchY[i] * H, 0.0375f * H, 0.0375f * H); };
  SetGuiColor(kSwitchColor);
  for (int i = 0; i < 7; ++i) {
    if (!Button(at(i), "", *d.styleCheckBox)) continue;
    PressFeedback(d);
    // The index ties together kRows, kSwitchY, these cases and the array of ticks below;
    // reordering one means reordering them all.
    switch (i) {
      case 0:
        // The two gesture switches invert the field in memory and overwrite the key with 1 for on
        // or 2 for off, without reading it first.
        d.useHandGestures = !d.useHandGestures;
        PlayerPrefs::SetInt(keys::UseHandGestures, d.useHandGestures ? 1 : 2);
        break;
      case 1:
        d.useTouchGestures = !d.useTouchGestures;
        PlayerPrefs::SetInt(keys::UseTouchGestures, d.useTouchGestures ? 1 : 2);
        break;
      case 2: ToggleSoundSwitch(d); break;
      case 3: d.levelBonusDisabled = FlipStored(keys::LevelBonusDisabled) != 0; break;
      case 4: d.cardTotalDisabled = FlipStored(keys::CardTotalDisabled) != 0; break;
      case 5: ToggleNotificationsSwitch(d); break;
      case 6: ToggleLearningModeSwitch(d); break;
    }
  }
  SetGuiColor(engine::Color::white());
  if (Button(Rect(c + 0.15f * H, 0.67625f * H, 0.05f * H, 0.05f * H), "", *d.styleLanguage)) PressLanguageButton(d);

  // Read after the presses, so a switch shows its new state in the same pass. Sound is ticked only
  // at full volume, and the "disabled" fields are negated.
  const bool on[7] = {d.useHandGestures, d.useTouchGestures, engine::AudioListener::volume == 1, !d.levelBonusDisabled,
                      !d.cardTotalDisabled, d.notifications, d.helpOn};
  for (int i = 0; i < 7; ++i)
    if (on[i]) Box(at(i), "", *d.styleToggleTick1);

  DrawChangesNotice(d, lang::Pick(panel_texts::kSettingsNotice, d.language));
  // The notice often returns early, which would leave the rows' left alignment in the shared
  // style.
  label.alignment = engine::TextAnchor::MiddleCenter;
}

}  // namespace table_gui
