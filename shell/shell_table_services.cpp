// The table's services as the services object provides them.
#include "shell/shell_table_services.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "engine/services/services.h"
#include "shell/data_script.h"

using namespace engine;

// Forwards the table's requests to the game service and to DataScript, keeping no state of its
// own. Reports hand over DataScript's handlers, so their results arrive there and the table gets
// no return value. Games count and scale factor are read from static fields, while the video calls
// need a live DataScript::instance and test for it each time.
void ShellTableServices::SendAnalytics(const std::string& category, const std::string& action,
                                       const std::string& label, int64_t value) {
  // Event values are 32-bit; a larger sum is sent as the nearest 32-bit value rather than wrapped.
  int64_t clamped = std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
  DataScript::Analytics::SendEvent(category, action, label, static_cast<int32_t>(clamped));
}

bool ShellTableServices::IsSignedIn() { return Services::Games().IsSignedIn(); }

void ShellTableServices::ReportProgress(const std::string& achievement) {
  // 100.0 reports the achievement as complete in one step; partial progress cannot be expressed
  // through this call.
  Services::Games().ReportProgress(achievement, 100.0, &DataScript::HandleAchievementProgressResponse);
}

void ShellTableServices::ReportScore(const std::string& board, int64_t value) {
  Services::Games().ReportScore(board, value, &DataScript::HandleScoreResponse);
}

int ShellTableServices::GameCount() { return DataScript::gameCount; }

float ShellTableServices::ScaleFactor() { return DataScript::scaleFactor; }

bool ShellTableServices::IsRewardedVideoAvailable() {
  return DataScript::instance ? DataScript::instance->IsRewardedVideoAvailable() : false;
}

void ShellTableServices::ShowRewardedVideo() {
  // Without an instance the request is dropped silently.
  if (DataScript::instance) DataScript::instance->ShowRewardedVideo();
}

void InstallShellTableServices() { TableServices::Set(std::make_shared<ShellTableServices>()); }
