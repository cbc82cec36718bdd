// The table's services routed through the services object: analytics by DataScript::Analytics, reports
// with its completion handlers, and its games count, scale factor and video availability.
#pragma once
#include <cstdint>
#include <string>

#include "table/table_services.h"

class ShellTableServices : public TableServices {
 public:
  void SendAnalytics(const std::string& category, const std::string& action, const std::string& label,
                     int64_t value) override;                    // DataScript::Analytics::SendEvent (value clamped to 32 bits)
  bool IsSignedIn() override;                                    // the game service's signed-in state
  void ReportProgress(const std::string& achievement) override;  // 100 %, DataScript's handler
  void ReportScore(const std::string& board, int64_t value) override;   // DataScript's handler
  int GameCount() override;                                      // DataScript::gameCount
  float ScaleFactor() override;                                  // DataScript::scaleFactor
  bool IsRewardedVideoAvailable() override;                      // through DataScript::instance (false without it)
  void ShowRewardedVideo() override;                             // DataScript::instance->ShowRewardedVideo (nothing without it)
};

void InstallShellTableServices();                                // TableServices::Set(a ShellTableServices)
