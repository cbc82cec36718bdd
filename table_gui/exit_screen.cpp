// The exit screen: the visit's statistics in ten boxes, two seven-round graphs (net result and chips in
// hand) on two pages, and the quit question with the chips the player keeps. Yes stores them and goes
// back to the lobby; No returns to the table. Also the screen's eases and page input, once a frame.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/culture/culture.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "shell/data_script.h"
#include "shell/ease.h"
#include "shell/gui_helpers.h"
#include "shell/stored_settings.h"
#include "table/deck.h"
#include "table/deck_texts.h"
#include "table/money.h"
#include "table/money_text.h"
#include "table_gui/panels.h"
#include "table_gui/table_gui.h"
#include "table_gui/table_gui_layers.h"

namespace table_gui {

using engine::GUI::Box;
using engine::GUI::Button;
using engine::GUI::Label;
using engine::Mathf::Clamp01;
using engine::Rect;

namespace panel_texts {
const lang::Eight kExitQuestion = {
    "<b>Çıkıyor</b> musun?<size=",
    "Sure You Want to <b>Quit?</b><size=",
    "¿Estás seguro que quieres <b>abandonar?</b><size=",
    "Certeza Que Quer <b>Sair?</b><size=",
    "Êtes-vous sûr de vouloir <b>quitter?</b><size=",
    "Уверены, что хотите выйти?<size=",
    "确定要退出吗？<size=",
    "終了してもよろしいですか？<size=",
};
}  // namespace panel_texts

namespace {

const lang::Eight kTitle = {"İstatistikler", "STATISTICS", "Estadísticas", "Estatísticas", "Statistiques",
                             "Статистика", "统计", "統計"};
const lang::Eight kRoundWord = {"El", "Round", "Ronda", "Redondo", "Tour", "Круг.", "圆", "ラウンド"};
const lang::Eight kMoneyLabel = {">Güncel Kasa: $", ">Cash: $", ">Dinero: $", ">Dinheiro: $", ">Solde: $",
                                  ">Деньги: $", ">现金： $", ">キャッシュ： $"};
// The ten box labels, in value order, "|" between them.
const lang::Eight kBoxLabels = {
    "Süre|Bugünkü Kazanç|El|Seviye|Para Farkı|Ortalama Bahsin|Kazanma/Kaybetme|Galibiyet Oranın|Doğal El Oranın|"
    "Kazanma Serisi",
    "Session Time|Earnings Today|Rounds|Level|Cash Difference|Average Bet|Win/Lose|Win Ratio|Natural Ratio|"
    "Current Win Streak",
    "Tiempo de la Sesión|Ganancias (Hoy)|Rondas|Nivel|Diferencia de Din.|Apuesta Promedio|Ganados/Perdidos|"
    "Prop. de Victorias|Natural/Rondas|Racha",
    "Tempo da Sessão|Lucro (Hoje)|Rondas|Nível|Diferença de Dinheiro|Aposta Média|Ganhar/Perder|Taxa de Vitórias|"
    "Natural/Rodada|Sequência de Vitór.",
    "Temps Session|Revenu (Au.'hui)|Manches|Niveau|Différence de Solde|Mise Moyenne|Gagné/Perdu|Ratio Victoire|"
    "Naturel/Manches|Série de Victoires",
    "Время Сессии|Приб. (сегодня)|Сдачи|Уровень|Денежная Разница|Средняя Ставка|Победа/Проигрыш|Коэф. Побед|"
    "Коэф. Автом. Побед|Теку. Побед. Серия",
    "会话时间|盈利（今天）|轮|等级|现金差异|平均投注|赢/输|赢率|正常的牌/轮|连胜",
    "セッション時間|収益（今日）|ラウンド|レベル|差益|平均ベット|勝/負|勝率|ナチュラル/ラウンド|連勝",
};

int R(float x) { return engine::Mathf::RoundToInt(x); }
int R(double x) { return engine::Mathf::RoundToInt(x); }

std::vector<std::string> Split(const std::string& text, char by) {
  std::vector<std::string> parts(1);
  for (char ch : text) {
    if (ch == by) parts.emplace_back();
    else parts.back() += ch;
  }
  return parts;
}

std::string Dec(float x) { return engine::Culture::FloatToString(x); }

// The quit question's sizes per language at the style's font size fs: s1 and s2 written into the size
// tags, and the box's offset.
struct Question {
  std::string s1, s2;
  float y0;
};

Question QuestionSizes(int language, int fs, int Hi) {
  const float H = static_cast<float>(Hi), f = static_cast<float>(fs);
  const float sixEighths = static_cast<float>(6 * Hi / 8);
  switch (language) {
    case lang::Spanish: return {std::to_string(fs), Dec(f * 1.5f), 0.76f * H};
    case lang::Portuguese: return {std::to_string(fs / 2), Dec(f / 1.3f), sixEighths};
    case lang::French: return {Dec(f / 1.75f), std::to_string(fs), 0.755f * H};
    case lang::Russian: return {Dec(f / 1.8f), Dec(f / 1.3f), 0.75125f * H};
    case lang::Chinese: return {Dec(f / 2.7f), Dec(f / 1.3f), sixEighths};
    case lang::Japanese: return {std::to_string(fs / 2), Dec(f / 1.3f), sixEighths};
    default: return {std::to_string(fs / 3), Dec(f / 1.3f), sixEighths};   // Turkish, English
  }
}

int QuestionLanguage(const Deck& d) { return lang::TextLanguage(d.language); }

// The question's font by language (Turkish and English keep the style's own).
int QuestionFont(const Deck& d) {
  static constexpr int kFontDivisor[8] = {0, 0, 38, 25, 32, 28, 25, 30};
  const int divisor = kFontDivisor[QuestionLanguage(d)];
  return divisor != 0 ? d.screenHeight / divisor : d.styleInsuranceBox->fontSize;
}

std::string QuestionText(const Deck& d, int fs) {
  const Question q = QuestionSizes(QuestionLanguage(d), fs, d.screenHeight);
  return std::string(lang::Pick(panel_texts::kExitQuestion, d.language)) + q.s1 + ">\n\n</size><size=" + q.s2 +
         lang::Pick(kMoneyLabel, d.language) + engine::Culture::FormatN0(ChipsKeptOnLeaving(d)) + "</size>";
}

// The quit question, box and text. On a narrow, tall screen the language's font would wrap the question
// and spill the chips kept out of the box, so the whole text is set at the largest size that keeps the
// question on one line and the text inside the box; the style keeps the language's font afterwards.
void DrawQuitQuestion(Deck& d, float b) {
  const float H = static_cast<float>(d.screenHeight), W = static_cast<float>(d.screenWidth);
  engine::GUIStyle& box = *d.styleInsuranceBox;
  const int font = QuestionFont(d);
  engine::GUIStyle probe = box;
  probe.wordWrap = false;
  int fs = LargestFitting(font, W, [&](int s) {
    probe.fontSize = s;
    return probe.CalcSize(engine::GUIContent(QuestionText(d, s))).x;
  });
  fs = LargestFitting(fs, 0.1125f * H, [&](int s) {
    probe.fontSize = s;
    return probe.CalcSize(engine::GUIContent(QuestionText(d, s))).y;
  });
  box.fontSize = fs;
  Box(Rect(0, b + QuestionSizes(QuestionLanguage(d), font, d.screenHeight).y0, W, 0.1125f * H), QuestionText(d, fs), box);
  box.fontSize = QuestionLanguage(d) <= 1 ? font : d.screenHeight / 25;
}

// The ten values of the visit, in box order.
std::array<std::string, 10> TenValues(const Deck& d) {
  const std::string S = money::MoneyUnit(d.language);
  auto money = [&](int64_t v) { return S + money::FormatNumber(v, d.language); };
  int64_t rounds = d.rounds > 0 ? d.rounds : 0;   // at least 1 by design; 0 gives ratios of 0
  auto per = [&](int64_t v) -> int64_t { return rounds > 0 ? v / rounds : 0; };
  int today = settings::ReadWhole(engine::DayKey(engine::DateTime::Now()));
  return {
      SessionTimeText(engine::Time::timeSinceLevelLoad),
      money(today),
      std::to_string(d.roundCount),
      std::to_string(d.level),
      money(static_cast<int64_t>(d.cash) - d.initialCash),
      money(per(d.bets)),
      std::to_string(d.winCount) + "/" + std::to_string(d.loseCount),
      "%" + std::to_string(per(static_cast<int64_t>(d.winCount) * 100)),
      "%" + std::to_string(per(static_cast<int64_t>(d.naturals) * 100)),
      std::to_string(d.winStreak),
  };
}

void DrawTopBarCopy(Deck& d) {
  const int Hi = d.screenHeight;
  const float H = static_cast<float>(Hi), half = static_cast<float>(d.screenWidth / 2);
  const int E = d.viewCash >= 10000001 ? 2 : 0;
  SetGuiAlpha(1);
  // A copy only: none of its parts acts when pressed.
  FitMoneySign(d);
  Button(Rect(half - (21.8f + E) * H / 152, 0.006f * H, static_cast<float>(Hi / 20), 1.2f * H / 19), d.moneyUnit,
         *d.styleTop);
  if (d.videoAvailable) SetGuiColor({0, 1, 0, 1});
  Box(Rect(half - static_cast<float>((Hi * (19 + E)) / 152), 0.006f * H, static_cast<float>(Hi / 40),
           static_cast<float>(Hi / 40)),
      "", *d.plusStyle);
  SetGuiColor(engine::Color::white());
  CashButton(d, Rect(half - (14.8f + E) * H / 152, 0.01f * H, (16.5f + E) * H / 76, 1.2f * H / 19));
}

void DrawTitleAndCaption(Deck& d) {
  const float H = static_cast<float>(d.screenHeight), half = static_cast<float>(d.screenWidth / 2);
  engine::GUIStyle& earn = *d.styleEarnLabel;
  if (d.language == lang::English) {
    SetGuiAlpha(d.alphaStats / 3);
    Box(Rect(half - 0.14f * H, 0.0875f * H, 0.28f * H, 0.00125f * H), "", *d.styleWhite);
    SetGuiAlpha(d.alphaStats);
    // Letter-spaced STATISTICS.
    std::string spaced, gap = "<size=" + std::to_string(earn.fontSize / 2) + "> </size>";
    for (const char* p = "STATISTICS"; *p; ++p) spaced += (spaced.empty() ? "" : gap) + std::string(1, *p);
    Label(Rect(half - 0.15625f * H, 0.025f * H, 0.3125f * H, 0.065f * H), spaced, earn);
  } else if (d.language == lang::Turkish) {
    Label(Rect(half - 0.13125f * H, 0.025f * H, 0.2625f * H, 0.065f * H), kTitle[lang::Turkish], earn);
  } else {
    Label(Rect(half - 0.11875f * H, 0.025f * H, 0.2375f * H, 0.065f * H), lang::Pick(kTitle, d.language), earn);
  }
  earn.fontSize = R(0.025f * H);
  const lang::Eight& caption = d.graphOffset < 0.5f ? texts::kEarningsCaption : texts::kCashCaption;
  Label(Rect(half - 0.2525f * H, 0.135f * H, 0.505f * H, 0), lang::Pick(caption, d.language), earn);
}

// How far apart the two graph pages lie: a screen width, or, where the graph's frame (sized in units of H)
// is wider than that on a tall, narrow screen, far enough that the page beside lies wholly off the screen
// once the panel's scale has drawn it in, instead of showing its bars inside the frame.
float PageDistance(const Deck& d) {
  const float H = static_cast<float>(d.screenHeight), W = static_cast<float>(d.screenWidth);
  const float half = static_cast<float>(d.screenWidth / 2);
  return std::max(W, (W - half) / DataScript::scaleFactor + 0.2525f * H);
}

void DrawGraphs(Deck& d) {
  const float H = static_cast<float>(d.screenHeight), page = PageDistance(d);
  const float half = static_cast<float>(d.screenWidth / 2);
  engine::GUIStyle& earn = *d.styleEarnLabel;
  // The amounts and bars grow with the fade, held at its full value (the fade itself overshoots).
  const float a = d.alphaStats < 1 ? d.alphaStats : 1.0f;

  Box(Rect(half - 0.2525f * H, 0.11f * H, 0.505f * H, 0.31f * H), "", *d.styleStatsBox);
  SetGuiAlpha(d.alphaStats / 2);
  Box(Rect(half - 0.02f * H, 0.4f * H, 0.01f * H, 0.01f * H), "", *d.whiteDot);
  Box(Rect(half + 0.01f * H, 0.4f * H, 0.01f * H, 0.01f * H), "", *d.whiteDot);
  SetGuiAlpha(d.alphaStats);
  Box(Rect(half - 0.02f * H + 0.03f * H * d.graphOffset, 0.4f * H, 0.01f * H, 0.01f * H), "", *d.whiteDot);

  earn.fontSize = R(0.015f * H);
  int T = R(0.002f * H);
  if (T < 1) T = 1;
  if (d.alphaStats > 0.975f) T = 1;
  const std::string word = lang::Pick(kRoundWord, d.language);
  const std::string& unit = d.moneyUnit;
  auto point = [](float x, float y) { return Rect(x, y, 0, 0); };
  auto roundLabel = [&](int n) { return word + "\n" + std::to_string(n); };

  // Earnings page.
  float c = half - d.graphOffset * page;
  for (int i = 0; i < 7; ++i) {
    float x = c + 0.07f * H * static_cast<float>(i - 3);
    int n = i + d.roundCount - 6;
    int64_t e = d.earnings[i];
    float l = d.line[i];
    if (e > 0) {
      float k = Clamp01(l);
      SetGuiColor({1 - k, 1, 1 - k, 1});
      Label(point(x, 0.26f * H - 0.08f * H * l * a), "+" + unit + money::FormatNumber(R(static_cast<double>(a) * e), d.language), earn);
    } else if (e < 0) {
      float k = Clamp01(-l);
      SetGuiColor({1, 1 - k, 1 - k, 1});
      Label(point(x, 0.30f * H - 0.08f * H * l * a), "-" + unit + money::FormatNumber(R(static_cast<double>(a) * -e), d.language), earn);
    } else {
      Label(point(x, 0.26f * H), unit + money::FormatNumber(0, d.language), earn);
    }
    if (n > 0) Label(point(x, e < 0 ? 0.25f * H : 0.31f * H), roundLabel(n), earn);
    Box(Rect(x - 0.0125f * H, 0.28f * H, 0.025f * H, -0.08f * H * l * a), "", *d.styleWhite);
  }
  SetGuiColor({1, 1, 1, 0.5f});
  Box(Rect(c - 0.2525f * H, 0.28f * H, 0.505f * H, static_cast<float>(T)), "", *d.styleWhite);
  SetGuiColor(engine::Color::white());

  // Cash page, a page distance to the right.
  c = 0.5f * static_cast<float>(d.screenWidth) + page - d.graphOffset * page;
  for (int i = 0; i < 7; ++i) {
    float x = c + 0.07f * H * static_cast<float>(i - 3);
    int n = i + d.roundCount - 6;
    float l = d.lineMoney[i];
    float k = Clamp01(l);
    SetGuiColor({1 - k, k, 0, 1});
    if (n > 0) {
      Box(Rect(x - 0.0125f * H, 0.35f * H, 0.025f * H, -0.13f * H * l * a), "", *d.styleWhite);
      Label(point(x, 0.33f * H - 0.13f * H * l * a),
            unit + money::FormatNumber(R(static_cast<double>(a) * d.moneyArray[i]), d.language), earn);
    }
    SetGuiColor(engine::Color::white());
    if (n > 0) Label(point(x, 0.375f * H), roundLabel(n), earn);
  }
  SetGuiColor({1, 1, 1, 0.5f});
  Box(Rect(c - 0.2525f * H, 0.35f * H, 0.505f * H, static_cast<float>(T)), "", *d.styleWhite);
  SetGuiColor(engine::Color::white());
}

void DrawTenBoxes(Deck& d, const std::array<std::string, 10>& values) {
  const float H = static_cast<float>(d.screenHeight), half = static_cast<float>(d.screenWidth / 2);
  SetGuiColor(engine::Color::white());
  engine::GUIStyle& box = *d.styleStatsBox;
  box.fontSize = R(0.016f * H);
  std::vector<std::string> labels = Split(lang::Pick(kBoxLabels, d.language), '|');
  labels.resize(10);
  const bool plain = !lang::WritesBold(d.language);
  const std::string gap = "<size=" + std::to_string(box.fontSize / 6) + ">\n\n</size><color=lime>";
  for (int i = 0; i < 10; ++i) {
    // A single word longer than the box is set smaller instead of being broken in two.
    engine::GUIStyle bold = box;
    if (!plain) bold.fontStyle = engine::FontStyle::Bold;
    int fitted = FitFontSize(bold, labels[i], 0.16f * H - static_cast<float>(box.padding.horizontal()) - 4, box.fontSize, true);
    std::string label = plain ? labels[i] : "<b>" + labels[i] + "</b>";
    if (fitted < box.fontSize) label = "<size=" + std::to_string(fitted) + ">" + label + "</size>";
    Box(Rect(half - 0.08f * H + 0.17f * H * static_cast<float>((i % 3) - 1), 0.43f * H + 0.073f * H * static_cast<float>(i / 3),
             0.16f * H, 0.07f * H),
        label + gap + values[i] + "</color>", box);
  }
}

void DrawButtons(Deck& d) {
  const float H = static_cast<float>(d.screenHeight), W = static_cast<float>(d.screenWidth);
  if (Button(Rect(0.02f * H, 0.89f * H, 0.09f * H, 0.09f * H), "", *d.styleColorYes)) {
    d.LeaveTable();
    return;
  }
  if (Button(Rect(W - 0.11f * H, 0.89f * H, 0.09f * H, 0.09f * H), "", *d.styleColorNo)) {
    d.alphaBetsOrBankrupt = d.alphaPitch = d.alphaChip = d.alphaStats = d.alphaTop = 0;
    d.alphaStrategy = 0.3f;
    d.alphaLevelUp = 0.01f;
    PressFeedback(d);
    d.fadeBlackTarget = 0;
    d.exitScreen = false;
  }
}

}  // namespace

int ChipsKeptOnLeaving(const Deck& d) {
  // A committed round's stakes are already out of cash and are lost on leaving.
  return d.betMade ? d.cash : money::Add(d.cash, d.TotalBet());
}

std::string SessionTimeText(double seconds) {
  double t = seconds > 0 ? seconds : 0;
  int64_t minutes = static_cast<int64_t>(std::floor(t / 60));
  int64_t secs = static_cast<int64_t>(std::floor(t)) - 60 * minutes;
  return std::to_string(minutes) + ":" + (secs < 10 ? "0" : "") + std::to_string(secs);
}

void ExitScreenTick(Deck& d, bool open) {
  if (open) {
    float step = engine::Time::fixedDeltaTime;   // the same pace while the game slows behind the screen
    Ease(d.graphOffset, d.graphOffsetTarget, 2, step);
    Ease(d.blackOffset, static_cast<float>(-d.upPressed), 2, step);
  } else {
    d.blackOffset = 0.5f;
    d.graphOffset = 0;
  }
}

void ExitScreenSwipes(Deck& d) {
  if (engine::Input::touchCount() < 1) return;
  const engine::Touch t = engine::Input::GetTouch(0);
  const float W = static_cast<float>(d.screenWidth), H = static_cast<float>(d.screenHeight);
  const float x = t.position.x, y = t.position.y;
  const bool band = y > 0.25f * H && y < 0.85f * H;
  if (t.phase == engine::TouchPhase::Began) {
    if (x > 0.85f * W && band) d.intent = 1;
    else if (x < 0.15f * W && band) d.intent = -1;
    d.scrollDone = false;
  }
  if (t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled) {
    if (t.phase == engine::TouchPhase::Ended) {
      if (d.intent == 1 && x > 0.85f * W) d.graphOffsetTarget = 0;
      if (d.intent == -1 && x < 0.15f * W) d.graphOffsetTarget = 1;
    }
    d.intent = 0;
  }
  if (t.phase == engine::TouchPhase::Moved && !d.scrollDone) {
    float v = t.deltaTime > 0 ? t.deltaPosition.x / t.deltaTime : 0;   // no speed over a zero time step
    if (v > 1.5f * H) {
      d.graphOffsetTarget = 0;
      d.scrollDone = true;
    } else if (v < -1.5f * H) {
      d.graphOffsetTarget = 1;
      d.scrollDone = true;
    }
  }
}

void DrawExitScreen(Deck& d) {
  const int Hi = d.screenHeight;
  const float H = static_cast<float>(Hi), W = static_cast<float>(d.screenWidth);
  const float half = static_cast<float>(d.screenWidth / 2);

  // The dark veil, then the panel scale.
  SetGuiAlpha(d.alphaStats * 0.3f);
  Box(Rect(0, 0, W, H), "", *d.styleBlack);
  float scale = DataScript::scaleFactor;
  engine::GUIUtility::ScaleAroundPivot({scale, scale}, {half, static_cast<float>(Hi / 2)});

  // While the screen slides in, the top bar stays in view.
  if (d.blackOffset >= 0) DrawTopBarCopy(d);

  // The fonts of the screen, the earlier ones kept to be put back at the end.
  d.styleButton->fontSize = Hi / 25;
  engine::GUIStyle& earn = *d.styleEarnLabel;
  const int keptFont = earn.fontSize;
  earn.fontSize = Hi / 23;
  earn.alignment = engine::TextAnchor::MiddleCenter;
  earn.fontStyle = engine::FontStyle::Normal;
  const std::array<std::string, 10> values = TenValues(d);

  // The title and the page caption once the screen is in.
  SetGuiAlpha(d.alphaStats);
  const bool shown = d.blackOffset < 0;
  if (shown) DrawTitleAndCaption(d);
  const float b = shown ? 0 : d.blackOffset * H;

  // The quit question with the chips kept.
  DrawQuitQuestion(d, b);

  // A thin rule under the quit question.
  SetGuiAlpha(d.alphaStats / 3);
  Box(Rect(half - 0.225f * H, b + 0.8125f * H, 0.45f * H, 0.00125f * H), "", *d.styleWhite);
  SetGuiAlpha(d.alphaStats);

  // The graphs and the ten statistics boxes once the screen is in, the label font put back, the buttons.
  if (shown) {
    DrawGraphs(d);
    DrawTenBoxes(d, values);
  }
  earn.fontSize = keptFont;
  DrawButtons(d);
  d.ResetScale();
}

}  // namespace table_gui
