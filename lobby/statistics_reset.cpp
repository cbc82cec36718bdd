// The statistics reset: three options the player ticks (statistics, level and points, cash); YES puts
// the ticked groups of stored settings back to their starting values, NO leaves them. Both return to the
// statistics screen.
#include <string>

#include "engine/gui/gui.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "lobby/lobby_keys.h"
#include "lobby/main_menu_camera.h"
#include "shell/data_script.h"
#include "shell/gui_helpers.h"
#include "shell/language.h"
#include "shell/stored_settings.h"
#include "table/money_text.h"
#include "table/table_keys.h"

using engine::GUI::Box;
using engine::GUI::Button;
using engine::PlayerPrefs;
using engine::Rect;

namespace {

const lang::Eight kQuestion = {
    "Hangi verilerini en başa döndürmek istersin?",
    "What would you like to revert back to initial values?",
    "¿Qué te gustaría revertir a su valor inicial?",
    "O que gostaria de voltar a colocar como valores iniciais?",
    "Quelles valeurs voulez-vous réinitialiser?",
    "Что бы вы хотели вернуть к начальным стоимостям?",
    "您想要把什么恢复到初始值？",
    "何を初期値へ戻したいですか？",
};
const lang::Eight kStatistics = {"İstatistikler", "Statistics", "Estadísticas", "Estatísticas", "Statistiques",
                                 "Статистика", "统计", "統計"};
const lang::Eight kLevelAndPoints = {"Seviye ve Puan", "Level and Points", "Nivel y Puntos", "Nível e Pontos",
                                     "Niveau et Points", "Уровни и Очки", "等级和积分", "レベル＆ポイント"};
const lang::Eight kCash = {"Para", "Cash", "Dinero", "Dinheiro", "Solde", "Наличные", "现金", "キャッシュ"};

constexpr int kStartingCash = 100;
constexpr int kHandRecords = 31;   // "Hand" and "CashDif" 0 to 30
constexpr int kGraphDays = 7;      // today and the six days before it

// The round statistics a reset writes, with the value it writes.
struct Reset {
  const char* key;
  int value;
};
const Reset kStatisticsReset[] = {
    {keys::TotalBet, 0},       {keys::HighestCash, 0},    {keys::TotalRound, 1},     {keys::LongestStreak, 0},
    {keys::TotalWin, 0},       {keys::TotalNatural, 0},   {keys::TotalLoss, 0},      {keys::PlayerHandWins, 0},
    {keys::BankerHandWins, 0}, {keys::TotalPush, 0},      {keys::TieHands, 0},       {keys::PlayerNaturals, 0},
    {keys::BankerNaturals, 0}, {keys::PlayerPairs, 0},    {keys::BankerPairs, 0},
};

void DeleteIfPresent(const std::string& key) {
  if (PlayerPrefs::HasKey(key)) PlayerPrefs::DeleteKey(key);
}

}  // namespace

void MainMenuCamera::ResetStatistics() {
  if (resetStats) {
    PlayerPrefs::SetInt(keys::TotalTime, 0);
    timeText = PlayTimeText(0);
    for (int i = kHandRecords - 1; i >= 0; --i) {
      DeleteIfPresent(keys::Hand + std::to_string(i));
      DeleteIfPresent(keys::CashDif + std::to_string(i));
    }
    for (const Reset& r : kStatisticsReset) PlayerPrefs::SetInt(r.key, r.value);
    settings::StoreTableRuleDefaults();
  }
  if (resetCash) {
    // The graph's week is written flat; older day keys are left alone.
    const engine::DateTime today = engine::DateTime::Now();
    for (int d = 0; d < kGraphDays; ++d) PlayerPrefs::SetInt(engine::DayKey(today.AddDays(-d)), 0);
    DataScript::Analytics::SendEvent(events::MonetizationEvent, lobby_keys::ResetCash, lobby_keys::ResetLabel, 1);
  }
  const int cash = resetCash ? kStartingCash : money::StoredCash();
  if (resetLevel) {
    currentLevel = 1;
    PlayerPrefs::SetInt(keys::Level, 1);
    PlayerPrefs::SetInt(keys::HighestLevel, 1);
    PlayerPrefs::SetInt(keys::Points, 0);
  }
  resetStats = resetLevel = resetCash = false;
  ChangeStage(kStageStatistics);
  // The whole reset is committed with the balance, and the report raises "HighestCash" to it: after a
  // statistics reset the best balance is the balance.
  StoreCash(cash);
  GetGraphReady();
}

// The question keeps off its box's frame with the bonus messages' inner margin, set smaller where its
// lines would not fit the box.
void MainMenuCamera::DrawResetQuestion(const Rect& at) {
  engine::GUIStyle& box = *styleInsuranceBox;
  const engine::RectOffset standingPadding = box.padding;
  const int standingSize = box.fontSize;
  const char* question = lang::Pick(kQuestion, language);
  box.padding = MessagePadding();
  box.fontSize = FitHeight(box, question, at.width, at.height, standingSize);
  Box(at, question, box);
  box.fontSize = standingSize;
  box.padding = standingPadding;
}

void MainMenuCamera::DrawStatisticsReset() {
  const float H = static_cast<float>(screenHeight), W = static_cast<float>(screenWidth);
  const float scale = DataScript::scaleFactor * 0.95f;
  engine::GUIUtility::ScaleAroundPivot({scale, scale}, {W / 2, H / 2});
  engine::GUI::color = engine::Color::white();
  SetGuiAlpha(alpha);

  engine::GUIStyle& box = *styleInsuranceBox;
  box.alignment = engine::TextAnchor::MiddleCenter;
  DrawResetQuestion(Rect(0.1f * W, 2.5f * H / 8, 0.8f * W, 1.2f * H / 8));

  struct Option {
    const lang::Eight& text;
    bool MainMenuCamera::*ticked;
    float textY, boxY;
  };
  const Option options[] = {
      {kStatistics, &MainMenuCamera::resetStats, static_cast<float>(4 * screenHeight / 8), 4.13f * H / 8},
      {kLevelAndPoints, &MainMenuCamera::resetLevel, 4.6f * H / 8, 4.73f * H / 8},
      {kCash, &MainMenuCamera::resetCash, 5.2f * H / 8, 5.33f * H / 8},
  };
  // Each text ends where its box begins; with no width it takes no presses, the boxes do.
  box.alignment = engine::TextAnchor::MiddleRight;
  for (const Option& o : options)
    if (Button(Rect(0.48f * W + 0.09f * H, o.textY, 0, 0.6f * H / 8), lang::Pick(o.text, language), box)) {
      this->*o.ticked = !(this->*o.ticked);
      Click();
    }
  const float side = 0.4f * H / 8, boxX = 0.515f * W + 0.09f * H;
  engine::GUI::color = {1, 0, 0, 1};
  SetGuiAlpha(alpha);
  for (const Option& o : options)
    if (Button(Rect(boxX, o.boxY, side, side), "", *styleCheckBox)) {
      this->*o.ticked = !(this->*o.ticked);
      Click();
    }
  engine::GUI::color = engine::Color::white();
  SetGuiAlpha(alpha);
  for (const Option& o : options)
    if (this->*o.ticked) Box(Rect(boxX, o.boxY, side, side), "", *styleCheck);

  box.alignment = engine::TextAnchor::MiddleCenter;
  const float button = 0.8f * H / 8, y = 6.9f * H / 8;
  // Neither answer waits for the fade.
  const bool yes = Button(Rect(0.3f * H / 8, y, button, button), "", *styleYes);
  const bool no = Button(Rect(W - 1.1f * H / 8, y, button, button), "", *styleNo);
  if (yes) {
    Click();
    ResetStatistics();
  } else if (no) {
    Click();
    resetStats = resetLevel = resetCash = false;
    ChangeStage(kStageStatistics);
    GetGraphReady();
  }
  ResetScale();
}
