// Log lines to stderr, an optional file and an optional observer.
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace engine {
namespace {
std::mutex logMutex;
std::FILE* logFile = nullptr;
bool quiet = false;
LogSink sink;
std::set<std::string> seenOnce;

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}
}  // namespace

void Log(LogLevel level, const std::string& message) {
  LogSink observer;
  {
    std::lock_guard<std::mutex> lock(logMutex);
    if (!quiet) std::fprintf(stderr, "[%s] %s\n", LevelName(level), message.c_str());
    if (logFile) {
      std::fprintf(logFile, "[%s] %s\n", LevelName(level), message.c_str());
      std::fflush(logFile);
    }
    observer = sink;
  }
  if (observer) observer(level, message);
}

void LogInfo(const std::string& message) { Log(LogLevel::Info, message); }
void LogWarning(const std::string& message) { Log(LogLevel::Warning, message); }
void LogError(const std::string& message) { Log(LogLevel::Error, message); }

void LogOnce(LogLevel level, const std::string& message) {
  {
    std::lock_guard<std::mutex> lock(logMutex);
    if (!seenOnce.insert(message).second) return;
  }
  Log(level, message);
}

void SetLogFile(const std::string& path) {
  std::lock_guard<std::mutex> lock(logMutex);
  if (logFile) std::fclose(logFile);
  logFile = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
}

void SetLogQuiet(bool q) {
  std::lock_guard<std::mutex> lock(logMutex);
  quiet = q;
}

void SetLogSink(LogSink s) {
  std::lock_guard<std::mutex> lock(logMutex);
  sink = std::move(s);
}

}  // namespace engine
