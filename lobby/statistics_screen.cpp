// The statistics screen: two graph pages of the last seven days (each day's net winnings, then the
// balance at each day's end) above a grid of lifetime statistics, with the way to the statistics reset
// and back to the awards.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/culture/culture.h"
#include "engine/gui/gui.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "lobby/main_menu_camera.h"
#include "shell/data_script.h"
#include "shell/gui_helpers.h"
#include "shell/language.h"
#include "shell/stored_settings.h"
#include "table/deck_texts.h"
#include "table/money.h"
#include "table/money_text.h"
#include "table/table_keys.h"

using engine::GUI::Box;
using engine::GUI::Button;
using engine::GUI::Label;
using engine::Mathf::Clamp01;
using engine::PlayerPrefs;
using engine::Rect;

namespace {

const lang::Eight kHeader = {"İstatistikler", "Statistics", "Estadisticas", "Estatísticas", "Statistiques",
                             "Статистика", "统计", "統計"};
// The grid's labels in row order, "|" between them. English and Turkish have 18 rows; the other
// languages leave out the three hand-win rows.
const lang::Eight kGridLabels = {
    "Toplam Süre|Seviye|Toplam Bahis|En Yüksek Paran|Ortalama Bahsin|Kazanan Bahis/El|Doğal El Oranı|Kazanan Bahis|"
    "Kaybeden Bahis|İade Bahis|En İyi Seri|Oyuncu Galibiyeti|Kasa Galibiyet|Beraberlik|Oyuncu Doğalları|"
    "Kasa Doğalları|Oyuncu Çiftleri|Kasa Çiftleri",
    "Total Time|Level|Total Bet|Highest Cash|Average Bet|Bets Won / Round|Natural Ratio|Bets Won|Bets Lost|"
    "Bets Pushed|Best Win Streak|Player Hand Wins|Banker Hand Wins|Tie Hands|Player Naturals|Banker Naturals|"
    "Player Pairs|Banker Pairs",
    "Tiempo Total|Nivel|Apuesta Total|Máximo Dinero|Apuesta Promedio|Ganadas / Ronda|Prop. de Naturales|"
    "Apuestas Ganadas|Apuestas Perdidas|Apuestas Nulas|Mejor Racha|Naturales Jugador|Naturales Banca|"
    "Pares Jugador|Pares Banca",
    "Tempo Total|Nível|Aposta Total|Dinheiro Máximo|Aposta Média|Ganhas / Rodada|Taxa de Naturais|Apostas Ganhas|"
    "Apostas Perdidas|Apostas Nulas|Melhor Sequência|Naturais Jogador|Naturais Banca|Pares Jogador|Pares Banca",
    "Temps Total|Niveau|Mise Totale|Solde Maximum|Mise Moyenne|Gagnées / Manche|Ratio Naturels|Mises Gagnées|"
    "Mises Perdues|Mises Rendues|Meilleure Série|Naturels Joueur|Naturels Banque|Paires Joueur|Paires Banque",
    "Общее Время|Уровень|Всего Ставок|Макс. Наличные|Средняя Ставка|Выигрыши / Раунд|Доля Натуральных|"
    "Ставок Выиграно|Ставок Проиграно|Ставок Возвращено|Лучшая Серия|Натур. Игрока|Натур. Банкира|"
    "Пары Игрока|Пары Банкира",
    "总时间|等级|总投注|最高现金|平均投注|每轮赢注|天牌比率|赢的投注|输的投注|和局退注|最佳连胜|闲家天牌|庄家天牌|"
    "闲家对子|庄家对子",
    "合計時間|レベル|合計ベット|最高キャッシュ|平均ベット|勝ちベット/ラウンド|ナチュラル率|勝ちベット|負けベット|"
    "引き分けベット|最高連勝|プレイヤーナチュラル|バンカーナチュラル|プレイヤーペア|バンカーペア",
};
// The reset button's label exists in English and Turkish only.
const char* ResetLabel(int language) {
  return language == lang::English ? "Reset" : language == lang::Turkish ? "Sıfırla" : nullptr;
}

int R(float x) { return engine::Mathf::RoundToInt(x); }

std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts(1);
  for (char ch : text) {
    if (ch == '|') parts.emplace_back();
    else parts.back() += ch;
  }
  return parts;
}

int Stored(const char* key) { return settings::ReadCount(key); }   // the statistics are counts: never below 0

// A share of the rounds played; no rounds (or a count below 1) gives 0.
int64_t PerRound(int64_t amount) {
  const int64_t rounds = Stored(keys::TotalRound);
  return rounds > 0 ? amount / rounds : 0;
}

Rect At(float x, float y) { return Rect(x, y, 0, 0); }

}  // namespace

void MainMenuCamera::DrawStatistics() {
  const int Hi = screenHeight;
  const float H = static_cast<float>(Hi), W = static_cast<float>(screenWidth), half = W / 2;
  const float scale = DataScript::scaleFactor;
  engine::GUIUtility::ScaleAroundPivot({scale, scale}, {half, H / 2});
  engine::GUI::color = engine::Color::white();
  SetGuiAlpha(alpha);

  engine::GUIStyle& label = *earnChipLabel;
  label.fontSize = R(0.015f * H);
  label.alignment = engine::TextAnchor::MiddleCenter;
  const float t = static_cast<float>(std::max(1, R(0.002f * H)));

  Box(Rect(half - 0.2525f * H, 0.25f * H, 0.505f * H, 0.308f * H), "", *styleStatsBox);
  SetGuiAlpha(alpha / 2);
  Box(Rect(half - 0.02f * H, 0.538f * H, 0.01f * H, 0.01f * H), "", *whiteDot);
  Box(Rect(half + 0.01f * H, 0.538f * H, 0.01f * H, 0.01f * H), "", *whiteDot);
  SetGuiAlpha(alpha);
  Box(Rect(half - 0.02f * H + 0.03f * H * graphOffset, 0.538f * H, 0.01f * H, 0.01f * H), "", *whiteDot);

  // The bars and amounts grow with the fade and stop exactly at full size.
  if (alpha > 0.975f) alpha = 1;
  const engine::DateTime today = engine::DateTime::Now();
  auto date = [&](int daysAgo) { return engine::Culture::FormatDate(today.AddDays(-daysAgo), "MM/dd"); };
  auto amount = [&](int64_t v) { return money::FormatNumber(v, language); };

  if (graphOffset < 0.99f) {
    // Daily net winnings: today at the right, six days ago at the left.
    for (int i = 0; i < 7; ++i) {
      const int v = settings::ReadWhole(engine::DayKey(today.AddDays(-i)));
      const float c = half - 0.07f * H * static_cast<float>(i - 3) - graphOffset * W;
      const float lift = 0.08f * H * line[i] * alpha;
      const float s = Clamp01(v > 0 ? line[i] : -line[i]);
      engine::GUI::color = v > 0 ? engine::Color{1 - s, 1, 1 - s, 1} : engine::Color{1, 1 - s, 1 - s, 1};
      Box(Rect(c - 0.0125f * H, 0.42f * H, 0.025f * H, -lift), "", *styleWhite);
      const int64_t a = money::Faded(alpha, money::Magnitude(v));
      const std::string text = v > 0 ? "+" + moneyUnit + amount(a) : v < 0 ? "-" + moneyUnit + amount(a) : moneyUnit + amount(0);
      Label(At(c, (v >= 0 ? 0.40f : 0.44f) * H - lift), text, label);
      engine::GUI::color = engine::Color::white();
      SetGuiAlpha(alpha);
      Label(At(c, (v < 0 ? 0.40f : 0.44f) * H), date(i), label);
    }
    SetGuiAlpha(alpha / 2);
    Box(Rect(half - 0.2225f * H - graphOffset * W, 0.42f * H, 0.445f * H, t), "", *styleWhite);
  }
  if (graphOffset > 0.01f) {
    // The balance at each day's end: today at the right; a day ending below 1 shows its date only.
    for (int k = 6; k >= 0; --k) {
      const float c = 1.5f * W + 0.07f * H * static_cast<float>(k - 3) - graphOffset * W;
      const float s = Clamp01(lineMoney[k]);
      engine::GUI::color = {1 - s, s, 0, 1};
      if (lineMoney[k] > 0) {
        const float lift = 0.11f * H * lineMoney[k] * alpha;
        Box(Rect(c - 0.0125f * H, 0.45f * H, 0.025f * H, -lift), "", *styleWhite);
        Label(At(c, 0.43f * H - lift),
              moneyUnit + amount(money::Faded(alpha, weekMoney[k])), label);
      }
      engine::GUI::color = engine::Color::white();
      SetGuiAlpha(alpha);
      Label(At(c, 0.47f * H), date(6 - k), label);
    }
    SetGuiAlpha(alpha / 2);
    Box(Rect(1.5f * W - 0.2225f * H - graphOffset * W, 0.45f * H, 0.445f * H, t), "", *styleWhite);
  }

  SetGuiAlpha(alpha);
  label.fontSize = R(0.025f * H);
  Label(Rect(half - 0.2525f * H, 0.275f * H, 0.505f * H, 0), lang::Pick(graphOffset < 0.5f ? texts::kEarningsCaption : texts::kCashCaption, language),
        label);
  SetGuiAlpha(headerAlpha);
  Label(Rect(half - 0.21f * H, 1.43f / 8 * H, 0.42f * H, 0.06f * H), lang::Pick(kHeader, language), *earnChipHeader);
  SetGuiAlpha(alpha);
  DrawStatisticsGrid();
  ResetScale();

  label.alignment = engine::TextAnchor::MiddleLeft;
  if (const char* reset = ResetLabel(language)) Label(At(0.105f * H, 0.95f * H), reset, label);
  label.fontSize = Hi / 27;
  if (Button(Rect(0.01f * H, 0.91f * H, 0.08f * H, 0.08f * H), "", *styleRestart) && PassesFadeGate(alpha)) {
    ChangeStage(kStageStatisticsReset);
    Click();
  }
  if (Button(Rect(W - 0.09f * H, 0.91f * H, 0.08f * H, 0.08f * H), "", *backButton) && PassesFadeGate(alpha)) {
    Click();
    howToStepTarget = 0;
    themeLerpTarget = 0;
    graphOffsetTarget = 0;
    ChangeStage(kStageAwards);
  }
}

void MainMenuCamera::DrawStatisticsGrid() {
  const float H = static_cast<float>(screenHeight), half = static_cast<float>(screenWidth) / 2;
  const bool allRows = language == lang::English || language == lang::Turkish || !lang::IsLanguage(language);
  const std::string S = moneyUnit;
  // Turkish writes money in full; the other languages shorten it.
  auto money = [&](int64_t v) {
    return language == lang::Turkish ? S + engine::Culture::FormatN0(v) : S + money::FormatNumber(v, language);
  };
  auto plain = [](const char* key) { return std::to_string(Stored(key)); };
  std::vector<std::string> values = {
      timeText,
      std::to_string(settings::ReadLevel(keys::Level)),
      money(Stored(keys::TotalBet)),
      money(Stored(keys::HighestCash)),
      money(PerRound(Stored(keys::TotalBet))),
      "%" + std::to_string(PerRound(int64_t{Stored(keys::TotalWin)} * 100)),
      "%" + std::to_string(PerRound(int64_t{Stored(keys::TotalNatural)} * 100)),
      plain(keys::TotalWin),
      plain(keys::TotalLoss),
      plain(keys::TotalPush),
      plain(keys::LongestStreak),
      plain(keys::PlayerHandWins),
      plain(keys::BankerHandWins),
      plain(keys::TieHands),
      plain(keys::PlayerNaturals),
      plain(keys::BankerNaturals),
      plain(keys::PlayerPairs),
      plain(keys::BankerPairs),
  };
  if (!allRows) values.erase(values.begin() + 11, values.begin() + 14);
  std::vector<std::string> labels = Split(lang::Pick(kGridLabels, language));
  labels.resize(values.size());

  engine::GUIStyle& box = *styleStatsBox;
  const bool bold = lang::WritesBold(language);
  const float width = 0.16f * H, height = 0.05f * H;
  // Each cell's label above its value, at a font size `size`, written once for each size tried. A label
  // longer than its cell is set smaller rather than run into the next cell (cells do not wrap).
  std::vector<std::string> cells(values.size());
  int cellsSize = -1;   // the size `cells` are written at; -1 before the first
  auto writeCells = [&](int size) {
    if (size == cellsSize) return;
    engine::GUIStyle labelStyle = box;
    labelStyle.fontSize = size;
    if (bold) labelStyle.fontStyle = engine::FontStyle::Bold;
    const float room = width - static_cast<float>(box.padding.horizontal()) - 0.03f * H;   // clear of the frame
    const std::string gap = "<size=" + std::to_string(size / 6) + ">\n\n</size><color=lime>";
    for (size_t n = 0; n < values.size(); ++n) {
      const int fitted = FitFontSize(labelStyle, labels[n], room, size, false);
      std::string text = bold ? "<b>" + labels[n] + "</b>" : labels[n];
      if (fitted < size) text = "<size=" + std::to_string(fitted) + ">" + text + "</size>";
      cells[n] = text + gap + values[n] + "</color>";
    }
    cellsSize = size;
  };
  // Every cell's two lines keep off its frame: on small screens the whole-pixel line heights outgrow the
  // cell, and all cells are then set a size smaller alike.
  const float frame = 0.004f * H;
  box.fontSize = LargestFitting(R(0.016f * H), height - 2 * frame, [&](int size) {
    writeCells(size);
    engine::GUIStyle probe = box;
    probe.fontSize = size;
    float tallest = 0;
    for (const std::string& cell : cells) tallest = std::max(tallest, probe.CalcHeight(engine::GUIContent(cell), width));
    return tallest;
  });
  writeCells(box.fontSize);
  for (size_t n = 0; n < cells.size(); ++n) {
    const int col = static_cast<int>(n % 3) - 1, row = static_cast<int>(n / 3);
    Box(Rect(half - 0.08f * H + 0.17f * H * static_cast<float>(col), 0.565f * H + 0.0565f * H * static_cast<float>(row), width,
             height),
        cells[n], box);
  }
}
