// Analytics: named events with ordered string or whole-number parameters. The local provider appends
// one JSON object a line to analytics.jsonl in the data folder.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

using AnalyticsValue = std::variant<std::string, int64_t>;
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;   // kept in this order

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  virtual void SendEvent(const std::string& name, const AnalyticsParams& params) = 0;   // fire and forget
};

// Lines look like {"time":"2026-01-15T12:00:00","client":"1234567890.1768478400","event":"Deal",
// "params":{"nickname":"Ana","chips":100}}. A write failure logs once and the game goes on. The file is
// rotated at kFileCap (one older file kept).
class LocalAnalytics : public AnalyticsService {
 public:
  static constexpr uint64_t kFileCap = 8u << 20;        // bytes of analytics.jsonl before it is rotated
  // The stored client id of this install, as a phone's analytics service keeps it; the game shows it as
  // the player's support id.
  static constexpr char kClientIdKey[] = "GoogleUniversalAnalytics_clientID";
  uint64_t fileCap = kFileCap;                          // the cap in use (tests lower it)
  void SendEvent(const std::string& name, const AnalyticsParams& params) override;
  std::string FilePath() const;                         // <data folder>/analytics.jsonl
  static constexpr std::size_t kClientIdDigits = 10;     // at most, in each of the id's two numbers
  // The install's client id: the stored one when it is two dot-joined numbers, else a new
  // "<random number>.<seconds since 1970>" stored now.
  static std::string ClientId();
  static bool IsClientId(std::string_view id);           // 1 to 10 digits, a dot, 1 to 10 digits
  static std::string EventLine(const std::string& time, const std::string& client, const std::string& name,
                               const AnalyticsParams& params);   // one line, no "\n"
};

}  // namespace engine
