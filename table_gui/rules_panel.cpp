// The table rules face of the settings card: deck count, penetration and commission, each stepped
// through its cycle by a press, and a reset to 6 decks, 70 % and 5 % on a second tap within 3 s.
// Decks and penetration take effect at the next table start, the commission at the next settlement.
#include <array>
#include <cmath>
#include <string>

#include "engine/gui/gui.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "table/deck.h"
#include "table/table_keys.h"
#include "table_gui/panels.h"
#include "table_gui/table_gui.h"

using engine::GUI::Box;
using engine::GUI::Button;
using engine::GUI::Label;
using engine::PlayerPrefs;
using engine::Rect;

namespace panel_texts {
const texts::Eight kRulesTitle = {
    "<color=#fdd017ff>KURALLAR</color>", "<color=#fdd017ff>RULES</color>",  "<color=#fdd017ff>REGLAS</color>",
    "<color=#fdd017ff>REGRAS</color>",   "<color=#fdd017ff>RÈGLES</color>", "<color=#fdd017ff>Правила</color>",
    "<color=#fdd017ff>规则</color>",     "<color=#fdd017ff>ルール</color>",
};
const texts::Eight kRulesNotice = {
    "Değişiklikler bir dahaki oyuna işlenecek.",
    "<b>Changes will take effect next game.</b>",
    "<b>Los cambios tendrán efecto a\npartir del siguiente juego.</b>",
    "<b>As alterações entram em\nvigor no próximo jogo.</b>",
    "<b>Les changements prendrons effet\nlors de la prochaine partie.</b>",
    "Изменения вступят в силу со следующей игры.",
    "更改将会在下一次游戏中生效。",
    "変更は次のゲームから適用されます。",
};
const texts::Eight kRulesPrompt = {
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
const std::array<texts::Eight, 3> kLabels = {{
    {"Deste Sayısı", "Deck Count", "Número de Barajas", "Contagem de Baralhos", "Nombre De Paquets",
     "Количество Колод", "板面计数", "デッキ数"},
    {"Deste Kullanımı", "Deck Penetration", "Penetración de Barajas", "Utilização do Baralho",
     "Utilisation Du Paquet", "Карт до Перетасовки", "板面穿透", "デッキ・ペネトレーション"},
    {"Komisyon", "Commission", "Comisión", "Comissão", "Comission", "Комиссия", "手续费", "コミッション"},
}};

int R(float x) { return engine::Mathf::RoundToInt(x); }

// Steps a stored rule through its cycle; a value outside the cycle is left as it is.
void StepStored(const char* key, int (*next)(int)) {
  int stored = PlayerPrefs::GetInt(key);
  int stepped = next(stored);
  if (stepped != stored) PlayerPrefs::SetInt(key, stepped);
}

void CloseRules(Deck& d) {
  PressFeedback(d);
  d.settingsOn = false;
  d.fadeBlackTarget = 0;
  d.drawerOn = false;
  d.rules = false;
}

}  // namespace

int NextDeckCount(int stored) {
  switch (stored) {
    case 1: return 2;
    case 2: return 4;
    case 4: return 6;
    case 6: return 8;
    case 8: return 1;
    default: return stored;
  }
}

int NextPenetration(int stored) { return stored == 100 ? 20 : stored + 10; }

int NextCommission(int stored) {
  switch (stored) {
    case 0: return 275;
    case 275: return 300;
    case 300: return 400;
    case 400: return 500;
    case 500: return 0;
    default: return stored;
  }
}

void PressRulesReset(Deck& d) {
  if (d.resetTimer < 0) {
    d.tapOnceMoreToReset = d.resetTimer = 3;
    return;
  }
  PlayerPrefs::SetInt(keys::DeckCount, 6);
  PlayerPrefs::SetInt(keys::PenetrationPercentage, 70);
  PlayerPrefs::SetInt(keys::Commission, 500);
  d.tapOnceMoreToReset = d.resetTimer = -1;
}

void DrawRulesFace(Deck& d, float c) {
  const float H = static_cast<float>(d.screenHeight);
  const int Hi = d.screenHeight;
  const int lang = d.language;
  engine::GUIStyle& label = *d.styleEarnLabel;

  DrawChangesNotice(d, texts::Pick(panel_texts::kRulesNotice, lang));
  Box(Rect(c - 0.275f * H, 0.27f * H, 0.55f * H, 0.4f * H), "", *d.styleInstruction);
  label.fontSize = R(0.04f * H);
  label.alignment = engine::TextAnchor::MiddleLeft;

  label.fontStyle = engine::FontStyle::Bold;
  label.fontSize = R(0.05f * H);
  label.alignment = engine::TextAnchor::MiddleCenter;
  Label(Rect(c, 0.325f * H, 1, 1), texts::Pick(panel_texts::kRulesTitle, lang), label);
  SetGuiColor(engine::Color::white());
  label.fontStyle = engine::FontStyle::Normal;

  label.alignment = engine::TextAnchor::MiddleRight;
  label.fontSize = R((lang >= 2 && lang <= 5 ? 0.025f : lang == 7 ? 0.022f : 0.03f) * H);
  static constexpr float kLabelY[3] = {0.4175f, 0.4675f, 0.5175f};
  for (int i = 0; i < 3; ++i) Label(Rect(c + 0.03125f * H, kLabelY[i] * H, 1, 1), texts::Pick(kLabels[i], lang), label);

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
  const int valueFont = R((lang == 2 ? 0.025f : 0.03f) * H);
  auto value = [&](float y, const std::string& text, int font) {
    label.fontSize = font;
    return Button(Rect(c + 0.053125f * H, y * H, 0.1875f * H, 0.0375f * H), text, label);
  };
  auto stepped = [&](const char* key, int (*next)(int)) {
    PressFeedback(d);
    StepStored(key, next);
    d.changeTextTimer = 3;
  };
  if (value(0.39875f, std::to_string(PlayerPrefs::GetInt(keys::DeckCount)) + " ~", valueFont))
    stepped(keys::DeckCount, NextDeckCount);
  if (value(0.44875f, std::to_string(PlayerPrefs::GetInt(keys::PenetrationPercentage)) + "% ~", valueFont))
    stepped(keys::PenetrationPercentage, NextPenetration);
  int commissionFont = lang == 7 ? R(0.022f * H) : lang == 2 ? R(0.019f * H) : valueFont;
  if (value(0.49875f, d.commissionString, commissionFont)) stepped(keys::Commission, NextCommission);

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
  float x = std::fmod(4 * engine::Time::time, 1.4f);
  SetGuiAlpha(1 - std::fabs(x - 0.7f));
  static constexpr int kDivisor[8] = {40, 30, 50, 50, 52, 52, 35, 52};
  bool known = d.language >= 0 && d.language < 8;
  int lang = known ? d.language : 1;
  float k = lang == 1 ? 0.23f : 0.235f;
  d.styleEarnLabel->fontSize = Hi / kDivisor[lang];
  d.styleEarnLabel->alignment = engine::TextAnchor::MiddleCenter;
  Label(Rect(0, k * static_cast<float>(Hi), static_cast<float>(d.screenWidth), 1),
        texts::Pick(panel_texts::kRulesPrompt, lang), *d.styleEarnLabel);
  SetGuiAlpha(1);
}
