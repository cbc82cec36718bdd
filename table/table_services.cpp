// The default table services: straight onto the engine's providers and the store.
#include "table/table_services.h"

#include "engine/services/services.h"
#include "engine/store/store.h"
#include "table/table_keys.h"

namespace {
// Keeps one replaceable services object for the whole program, created as the default class on
// first use, so Get works before any Set. Callers reach it through Get, and the virtual calls land
// in the defaults here or in an installed subclass. The defaults cache nothing: each call asks the
// provider again.
std::shared_ptr<TableServices>& Current() {
  static std::shared_ptr<TableServices> current = std::make_shared<TableServices>();
  return current;
}
}  // namespace

void TableServices::SendAnalytics(const std::string& category, const std::string& action,
                                  const std::string& label, int64_t value) {
  // Chips and level come from the store at the moment of sending, so a change not yet written
  // there is missing from the event.
  engine::AnalyticsParams params{
      {"nickname", engine::Services::Games().DisplayName()},
      {"chips", static_cast<int64_t>(engine::PlayerPrefs::GetInt(keys::Cash))},
      {"level", static_cast<int64_t>(engine::PlayerPrefs::GetInt(keys::Level))},
      {"event_category", category},
      {"event_label", label},
      {"event_value", value},
  };
  engine::Services::Analytics().SendEvent(action, params);
}

bool TableServices::IsSignedIn() { return engine::Services::Games().IsSignedIn(); }

void TableServices::ReportProgress(const std::string& achievement) {
  engine::Services::Games().ReportProgress(achievement, 100.0, nullptr);
}

void TableServices::ReportScore(const std::string& board, int64_t value) {
  engine::Services::Games().ReportScore(board, value, nullptr);
}

int TableServices::GameCount() { return 1; }

float TableServices::ScaleFactor() { return 1.0f; }

bool TableServices::IsRewardedVideoAvailable() { return engine::Services::Ads().IsRewardedVideoAvailable(); }

void TableServices::ShowRewardedVideo() { engine::Services::Ads().ShowRewardedVideo(); }

TableServices& TableServices::Get() { return *Current(); }

// Null installs a fresh default, so Get can dereference without a check. The replaced object may
// be destroyed here, so don't keep a reference from Get across this call.
void TableServices::Set(std::shared_ptr<TableServices> services) {
  Current() = services ? std::move(services) : std::make_shared<TableServices>();
}
