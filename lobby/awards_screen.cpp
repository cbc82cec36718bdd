// The awards screen: the game service's leaderboards and achievements (signing the player in first
// when needed), two ways into the statistics and the balance sliding in at the bottom.
#include <string>

#include "engine/culture/culture.h"
#include "engine/gui/gui.h"
#include "engine/loop/loop.h"
#include "engine/services/services.h"
#include "lobby/main_menu_camera.h"
#include "shell/asset_script.h"
#include "shell/data_script.h"
#include "shell/gui_helpers.h"
#include "shell/language.h"
#include "shell/shell_keys.h"

using engine::GUI::Box;
using engine::GUI::Button;
using engine::GUI::Label;
using engine::Rect;

namespace {

const lang::Eight kHeader = {"Ödüller", "Awards", "Premios", "Prêmios", "Prix", "Награды", "奖项", "受賞"};
const lang::Eight kStatisticsButton = {"İstatistikler", "Statistics", "Estadisticas", "Estatísticas", "Statistiques",
                                       "Статистика", "统计", "統計"};

}  // namespace

void MainMenuCamera::PressGameServiceButton(bool leaderboards) {
  if (!Reachable()) {
    noConnectionTimer = 3;
    return;
  }
  engine::GameService& games = engine::Services::Games();
  if (games.IsSignedIn()) {
    Click();
    if (leaderboards) games.ShowLeaderboard("", true);
    else games.ShowAchievements();
    return;
  }
  // The services object opens the screen asked for once the sign-in succeeds; a failure shows nothing.
  DataScript::gameServicesIntent = leaderboards ? shell_names::IntentLeaderboard : shell_names::IntentAchievement;
  games.SignIn();
}

void MainMenuCamera::DrawAwards() {
  const int Hi = screenHeight;
  const float H = static_cast<float>(Hi), W = static_cast<float>(screenWidth), half = W / 2;
  const float mid = static_cast<float>(4 * screenWidth / 8);
  engine::GUI::color = engine::Color::white();
  SetGuiAlpha(alpha);

  // The balance rises from below the bottom edge as moneyOffset goes from 0 to 1.
  engine::GUIStyle& header = *earnChipHeader;
  header.fontSize = Hi / 30;
  header.alignment = engine::TextAnchor::UpperCenter;
  header.padding.top = Hi / 150;
  const std::string balance = "<size=" + std::to_string(Hi / 45) + ">" + moneyUnit + " </size>" +
                              engine::Culture::FormatN0(currentCash);
  Label(Rect(static_cast<float>(screenWidth / 2) - 0.125f * H, (8.63f - moneyOffset) * H / 8, 0.25f * H, 0.06f * H), balance,
        header);
  header.alignment = engine::TextAnchor::MiddleCenter;
  header.padding.top = 0;
  header.fontSize = Hi / 30;

  engine::GUIStyle& label = *earnChipLabel;
  if (alphaNotification > 0.05f && noConnectionOnScreen) {
    SetGuiAlpha(alphaNotification);
    styleNotification->fontSize = engine::Mathf::RoundToInt(0.022f * H);
    const float y = (language == lang::English ? 6.8f : 6.7f) * H / 8;
    Label(Rect(0.05f * W, y, 0.9f * W, 0.05f * H), lang::Pick(kNoConnectionLower, language), *styleNotification);
    label.alignment = engine::TextAnchor::MiddleLeft;
    label.fontSize = Hi / 27;
    SetGuiAlpha(alpha);
  }

  SetGuiAlpha(headerAlpha);
  Label(Rect(half - 0.21f * H, 1.43f * H / 8, 0.42f * H, 0.06f * H), lang::Pick(kHeader, language), header);

  const float scale = DataScript::scaleFactor;
  engine::GUIUtility::ScaleAroundPivot({scale, scale}, {half, H / 2});
  SetGuiAlpha(alpha);
  // No button of this screen waits for the fade.
  const float picture = 1.5f * H / 8;
  if (Button(Rect(mid - 1.6f * H / 8, 5.2f * H / 8, picture, picture), "", *styleHighscore)) PressGameServiceButton(true);
  if (Button(Rect(mid + 0.1f * H / 8, 5.2f * H / 8, picture, picture), "", *styleAchievement)) PressGameServiceButton(false);

  engine::GUI::color = engine::Color::white();
  SetGuiAlpha(alpha);
  header.fontSize = Hi / 30;
  label.alignment = engine::TextAnchor::MiddleCenter;
  // The statistics word keeps whatever size the label style was last given (its standing H / 27), set
  // smaller where it would not keep to one line of its box.
  const bool english = language == lang::English;
  const Rect words = english ? Rect(half - 0.09f * H, 2.23f * H / 8, 0.18f * H, 0.06f * H)
                             : Rect(half - 0.11f * H, 2.23f * H / 8, 0.22f * H, 0.06f * H);
  const int standing = label.fontSize;
  const char* statistics = lang::Pick(kStatisticsButton, language);
  label.fontSize = FitWidth(label, statistics, words.width, standing);
  bool toStatistics = Button(words, statistics, label);
  label.fontSize = standing;
  const std::string serviceName = AssetScript::instance ? AssetScript::instance->gameServicesName.thisPlatform : "";
  // The name is centred in its box; a long one is set smaller so that it stays clear of the icon.
  label.fontSize = FitFontSize(label, serviceName, 0.23f * H, standing, false);
  Label(Rect(half - 0.11f * H, 4.61f * H / 8, 0.3f * H, 0.06f * H), serviceName, label);
  label.fontSize = standing;
  label.alignment = engine::TextAnchor::MiddleLeft;
  Box(Rect(half - 0.14f * H, 4.62f * H / 8, 0.06f * H, 0.06f * H), "", *styleGPGS);
  toStatistics = Button(Rect(mid - 0.75f * H / 8, 2.8f * H / 8, picture, picture), "", *statsButton) || toStatistics;
  ResetScale();

  if (toStatistics) {
    Click();
    ChangeStage(kStageStatistics);
    GetGraphReady();
  }
  if (Button(Rect(W - 0.09f * H, 0.91f * H, 0.08f * H, 0.08f * H), "", *backButton)) {
    ResetNotifications();
    Click();
    ChangeStage(kStageMain);
  }
}
