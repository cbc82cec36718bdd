// The analytics events the lobby sent, read back by their parts: category, label and value under the
// action's name, so a test can check the whole event and not only that one was sent.
#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "engine/services/services.h"

struct SentEvent {
  std::string category, label;
  int64_t value = 0;
  bool operator==(const SentEvent&) const = default;
};

using Sent = std::vector<SentEvent>;   // what a test expects, in order

inline std::ostream& operator<<(std::ostream& out, const SentEvent& e) {
  return out << "(\"" << e.category << "\", \"" << e.label << "\", " << e.value << ")";
}

// The events sent under this action, in the order they were sent.
inline std::vector<SentEvent> SentEvents(const engine::FakeAnalytics& analytics, const std::string& action) {
  std::vector<SentEvent> found;
  for (const auto& e : analytics.events) {
    if (e.name != action) continue;
    SentEvent sent;
    for (const auto& [key, value] : e.params) {
      if (key == "event_category" && std::holds_alternative<std::string>(value)) sent.category = std::get<std::string>(value);
      if (key == "event_label" && std::holds_alternative<std::string>(value)) sent.label = std::get<std::string>(value);
      if (key == "event_value" && std::holds_alternative<int64_t>(value)) sent.value = std::get<int64_t>(value);
    }
    found.push_back(sent);
  }
  return found;
}
