// The local analytics provider: one JSON object a line in the data folder.
#include "engine/services/analytics.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/store/store.h"
#include "engine/time/time.h"

namespace engine {

std::string LocalAnalytics::FilePath() const { return Platform::DataDir() + "/analytics.jsonl"; }

// Splits at the first dot, so in "1.2.3" the second part is "2.3" and fails the digit test. "12."
// fails too, because an empty part is refused.
bool LocalAnalytics::IsClientId(std::string_view id) {
  const std::size_t dot = id.find('.');
  auto number = [](std::string_view digits) {
    return !digits.empty() && digits.size() <= kClientIdDigits &&
           std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  return dot != std::string_view::npos && number(id.substr(0, dot)) && number(id.substr(dot + 1));
}

// Runs for each event sent, so an unusable stored id is repaired on first use. A missing id is
// created without a warning.
std::string LocalAnalytics::ClientId() {
  std::string id = PlayerPrefs::GetString(kClientIdKey);
  if (IsClientId(id)) return id;
  // A stored id of another form (too long, control bytes, another type) would cover the about screen and
  // mislead support: it is replaced, once, with a line saying so.
  if (PlayerPrefs::HasKey(kClientIdKey) || PlayerPrefs::TypeOf(kClientIdKey) == StoredType::Unreadable)
    LogWarning("analytics: the stored client id is not two dot-joined numbers; making a new one");
  std::random_device device;
  // Both bounds fit kClientIdDigits (9 and 10 digits), and present-day seconds have 10, so a new
  // id passes IsClientId on the next call.
  std::uniform_int_distribution<int64_t> pick(100000000, 2147483647);
  const int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(
                              std::chrono::system_clock::now().time_since_epoch()).count();
  id = std::to_string(pick(device)) + "." + std::to_string(seconds);
  PlayerPrefs::SetString(kClientIdKey, id);
  return id;
}

std::string LocalAnalytics::EventLine(const std::string& time, const std::string& client, const std::string& name,
                                      const AnalyticsParams& params) {
  // The ordered type keeps keys as inserted, where plain json would sort them. A repeated
  // parameter name keeps its first position and takes the later value.
  nlohmann::ordered_json line;
  line["time"] = time;
  line["client"] = client;
  line["event"] = name;
  // Made an object explicitly so that an event without parameters writes {} and not null.
  nlohmann::ordered_json values = nlohmann::ordered_json::object();
  for (const auto& [key, value] : params) {
    if (const auto* s = std::get_if<std::string>(&value)) values[key] = *s;
    else values[key] = std::get<int64_t>(value);
  }
  line["params"] = std::move(values);
  // Broken UTF-8 in a value is replaced, never thrown.
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void LocalAnalytics::SendEvent(const std::string& name, const AnalyticsParams& params) {
  // The line break joins the record before the single write. Breaks inside values are escaped by
  // the JSON dump, so each event stays on one line.
  std::string line = EventLine(DateTime::Now().Format("yyyy-MM-ddTHH:mm:ss"), ClientId(), name, params) + "\n";
  std::string path = FilePath();
  // Done before opening, so the new line goes to the fresh file. If rotation fails, the event is
  // still appended to the old one.
  if (!RotateFileAtCap(path, fileCap)) LogOnce(LogLevel::Warning, "analytics: cannot rotate " + path);
  std::FILE* file = std::fopen(path.c_str(), "ab");
  bool ok = file && std::fwrite(line.data(), 1, line.size(), file) == line.size();
  // Taken before fclose, which may overwrite errno.
  int err = errno;
  // Buffered bytes may reach the disk only at close, so a full disk can first show here, after
  // fwrite reported success.
  if (file && std::fclose(file) != 0) ok = false;
  if (!ok) LogOnce(LogLevel::Warning, "analytics: cannot write " + path + ": " + std::strerror(err ? err : EIO));
}

}  // namespace engine
