// The local analytics provider: one JSON object a line in the data folder.
#include "engine/services/analytics.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/time/time.h"

namespace engine {

std::string LocalAnalytics::FilePath() const { return Platform::DataDir() + "/analytics.jsonl"; }

std::string LocalAnalytics::EventLine(const std::string& time, const std::string& name, const AnalyticsParams& params) {
  nlohmann::ordered_json line;
  line["time"] = time;
  line["event"] = name;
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
  std::string line = EventLine(DateTime::Now().Format("yyyy-MM-ddTHH:mm:ss"), name, params) + "\n";
  std::string path = FilePath();
  if (!RotateFileAtCap(path, fileCap)) LogOnce(LogLevel::Warning, "analytics: cannot rotate " + path);
  std::FILE* file = std::fopen(path.c_str(), "ab");
  bool ok = file && std::fwrite(line.data(), 1, line.size(), file) == line.size();
  int err = errno;
  if (file && std::fclose(file) != 0) ok = false;
  if (!ok) LogOnce(LogLevel::Warning, "analytics: cannot write " + path + ": " + std::strerror(err ? err : EIO));
}

}  // namespace engine
