// Log lines to stderr, an optional file and an optional observer.
#include "engine/core/log.h"

#include <cstdio>
#include <filesystem>
#include <mutex>
#include <set>
#include <system_error>

namespace engine {
namespace {
std::mutex logMutex;
std::FILE* logFile = nullptr;
std::string logPath;
uint64_t logCap = kLogFileCap;
uint64_t logBytes = 0;         // the log file's size, so far as this program knows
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
      // Rotated before a line that would take it past the cap, so the newest line is always in the file.
      const std::string line = std::string("[") + LevelName(level) + "] " + message + "\n";
      if (logBytes > 0 && logBytes + line.size() > logCap) {
        std::fclose(logFile);
        RotateFileAtCap(logPath, 0);
        logFile = std::fopen(logPath.c_str(), "a");
        logBytes = 0;
      }
      if (logFile && std::fputs(line.c_str(), logFile) >= 0) logBytes += line.size();
      if (logFile) std::fflush(logFile);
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

void SetLogFile(const std::string& path, uint64_t capBytes) {
  std::lock_guard<std::mutex> lock(logMutex);
  if (logFile) std::fclose(logFile);
  logFile = nullptr;
  logPath = path;
  logCap = capBytes > 0 ? capBytes : kLogFileCap;
  logBytes = 0;
  if (path.empty()) return;
  RotateFileAtCap(path, logCap);
  logFile = std::fopen(path.c_str(), "a");
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (!ec) logBytes = size;
}

bool RotateFileAtCap(const std::string& path, uint64_t capBytes) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec || size < capBytes) return true;
  std::filesystem::rename(path, path + ".1", ec);   // replaces the older file
  return !ec;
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
