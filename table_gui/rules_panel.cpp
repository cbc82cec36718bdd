// The table rules face of the settings card: deck count, penetration and commission, each stepped
// through its cycle by a press, and a reset to 6 decks, 70 % and 5 % on a second tap within 3 s.
// Decks and penetration take effect at the next table start, the commission at the next settlement.
#include <array>
#include <cmath>
#include <string>

#include "engine/gui/gui.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "shell/gui_helpers.h"
#include "shell/stored_settings.h"
#include "table/deck.h"
#include "table/table_keys.h"
#include "table_gui/panels.h"
#include "table_gui/table_gui.h"

namespace table_gui {

using engine::GUI::Box;
using engine::GUI::Button;
using engine::GUI::Label;
using engine::PlayerPrefs;
using engine::Rect;

namespace panel_texts {
const lang::Eight kRulesTitle = {
    "<color=#fdd017ff>KURALLAR</color>", "<color=#fdd017ff>RULES</color>",  "<color=#fdd017ff>REGLAS</color>",
    "<color=#fdd017ff>REGRAS</color>",   "<color=#fdd017ff>RÈGLES</color>", "<color=#fdd017ff>Правила</color>",
    "<color=#fdd017ff>规则</color>",     "<color=#fdd017ff>ルール</color>",
};
const lang::Eight kRulesNotice = {
    "Değişiklikler bir dahaki oyuna işlenecek.",
    "<b>Changes will take effect next game.</b>",
    "<b>Los cambios tendrán efecto a\npartir del siguiente juego.</b>",
    "<b>As alterações entram em\nvigor no próximo jogo.</b>",
    "<b>Les changements prendrons effet\nlors de la prochaine partie.</b>",
    "Изменения вступят в силу со следующей игры.",
    "更改将会在下一次游戏中生效。",
    "変更は次のゲームから適用されます。",
};
const lang::Eight kRulesPrompt = {
    "Sıfırlamak için <b>tekrar dokun.</b>",
    "<b>Tap again</b> to reset.",
    "Pulsa una vez más para restablecer.",
    "Toque mais uma vez para reiniciar.",
    "Tappez encore une fois pour réinitialiser.",
    "Кликните один раз для сброса.",
    "再次点击复位",
    "もう一度タップするとリセットします",
};
}  // namespace panel_texts

namespace {

// Labels of the three values: decks, penetration, commission.
const std::array<lang::Eight, 3> kLabels = {{
    {"Deste Sayısı", "Deck Count", "Número de Barajas", "Contagem de Baralhos", "Nombre De Paquets",
     "Количество Колод", "板面计数", "デッキ数"},
    {"Deste Kullanımı", "Deck Penetration", "Penetración de Barajas", "Utilização do Baralho",
     "Utilisation Du Paquet", "Карт до Перетасовки", "板面穿透", "デッキ・ペネトレーション"},
    {"Komisyon", "Commission", "Comisión", "Comissão", "Comission", "Комиссия", "手续费", "コミッション"},
}};

int R(float x) { return engine::Mathf::RoundToInt(x); }

// Steps a stored rule through its cycle; a value outside the cycle is left as it is.
void StepStored(const settings::BoundedSetting& rule) {
  int stored = settings::ReadWhole(rule.key);
  int stepped = settings::Next(rule, stored);
  if (stepped != stored) PlayerPrefs::SetInt(rule.key, stepped);
}

void CloseRules(Deck& d) {
  PressFeedback(d);
  d.settingsOn = false;
  d.fadeBlackTarget = 0;
  d.drawerOn = false;
  d.rules = false;
}

}  // namespace

void PressRulesReset(Deck& d) {
  if (d.resetTimer < 0) {
    d.tapOnceMoreToReset = d.resetTimer = 3;
    return;
  }
  settings::StoreTableRuleDefaults();
  d.tapOnceMoreToReset = d.resetTimer = -1;
}

void DrawRulesFace(Deck& d, float c) {
  const float H = static_cast<float>(d.screenHeight);
  const int Hi = d.screenHeight;
  const int lang = d.language;
  engine::GUIStyle& label = *d.styleEarnLabel;

  DrawChangesNotice(d, lang::Pick(panel_texts::kRulesNotice, lang));
  Box(Rect(c - 0.275f * H, 0.27f * H, 0.55f * H, 0.4f * H), "", *d.styleInstruction);
  label.fontSize = R(0.04f * H);
  label.alignment = engine::TextAnchor::MiddleLeft;

  label.fontStyle = engine::FontStyle::Bold;
  label.fontSize = R(0.05f * H);
  label.alignment = engine::TextAnchor::MiddleCenter;
  Label(Rect(c, 0.325f * H, 1, 1), lang::Pick(panel_texts::kRulesTitle, lang), label);
  SetGuiColor(engine::Color::white());
  label.fontStyle = engine::FontStyle::Normal;

  label.alignment = engine::TextAnchor::MiddleRight;
  label.fontSize = R((lang >= lang::Spanish && lang <= lang::Russian ? 0.025f : lang == lang::Japanese ? 0.022f : 0.03f) * H);
  static constexpr float kLabelY[3] = {0.4175f, 0.4675f, 0.5175f};
  for (int i = 0; i < 3; ++i) Label(Rect(c + 0.03125f * H, kLabelY[i] * H, 1, 1), lang::Pick(kLabels[i], lang), label);

  label.fontSize = Hi / 35;
  if (Button(Rect(c + 0.215f * H, 0.255f * H, 0.06f * H, 0.06f * H), "", *d.styleWoodNo)) CloseRules(d);
  if (Button(Rect(c - 0.175f * H, 0.5875f * H, 0.125f * H, 0.125f * H), "", *d.styleWoodYes)) CloseRules(d);
  if (Button(Rect(c + 0.05f * H, 0.5875f * H, 0.125f * H, 0.125f * H), "", *d.styleRestart)) {
    PressFeedback(d);
    PressRulesReset(d);
  }

  // The three values, in green; a press steps the stored value and blinks the notice.
  label.alignment = engine::TextAnchor::MiddleLeft;
  SetGuiColor({0, 1, 0, 1});
  const int valueFont = R((lang == lang::Spanish ? 0.025f : 0.03f) * H);
  auto value = [&](float y, const std::string& text, int font) {
    label.fontSize = font;
    return Button(Rect(c + 0.053125f * H, y * H, 0.1875f * H, 0.0375f * H), text, label);
  };
  auto stepped = [&](const settings::BoundedSetting& rule) {
    PressFeedback(d);
    StepStored(rule);
    d.changeTextTimer = 3;
  };
  if (value(0.39875f, std::to_string(settings::ReadWhole(keys::DeckCount)) + " ~", valueFont))
    stepped(settings::kDeckCount);
  if (value(0.44875f, std::to_string(settings::ReadWhole(keys::PenetrationPercentage)) + "% ~", valueFont))
    stepped(settings::kPenetrationPercentage);
  int commissionFont = lang == lang::Japanese ? R(0.022f * H) : lang == lang::Spanish ? R(0.019f * H) : valueFont;
  if (value(0.49875f, d.commissionString, commissionFont)) stepped(settings::kCommission);

  SetGuiColor(engine::Color::white());
  label.fontSize = R(0.04f * H);
  label.alignment = engine::TextAnchor::MiddleCenter;
}

void DrawRulesResetPrompt(Deck& d) {
  if (!(d.tapOnceMoreToReset > 0 && d.rules && d.settingsOn)) return;
  const int Hi = d.screenHeight;
  // Neither the video message nor the changes notice shows while the prompt is up.
  d.adNotAvailableTimer = -1;
  d.changeTextTimer = -1;
  float x = static_cast<float>(std::fmod(4 * engine::Time::time, 1.4));
  SetGuiAlpha(1 - std::fabs(x - 0.7f));
  static constexpr int kDivisor[8] = {40, 30, 50, 50, 52, 52, 35, 52};
  const int lang = lang::TextLanguage(d.language);
  float k = lang == lang::English ? 0.23f : 0.235f;
  // The prompt runs across the middle of the screen; on a narrow screen it is set small enough to stay
  // clear of the open drawer's column of buttons (which ends at 0.085 H) and as far from the right edge.
  const float room = static_cast<float>(d.screenWidth) - 2 * 0.095f * static_cast<float>(Hi);
  const char* prompt = lang::Pick(panel_texts::kRulesPrompt, lang);
  d.styleEarnLabel->alignment = engine::TextAnchor::MiddleCenter;
  d.styleEarnLabel->fontSize = FitWidth(*d.styleEarnLabel, prompt, room, Hi / kDivisor[lang]);
  Label(Rect(0, k * static_cast<float>(Hi), static_cast<float>(d.screenWidth), 1), prompt, *d.styleEarnLabel);
  SetGuiAlpha(1);
}

}  // namespace table_gui
