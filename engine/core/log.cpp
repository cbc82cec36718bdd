// Log lines to stderr, an optional file and an optional observer.
#include "engine/core/log.h"

#include <algorithm>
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

// The length of the valid UTF-8 character at the start of `s`, or 0 when its first byte starts none.
std::size_t Utf8Length(std::string_view s) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;   // the range of the second byte (narrower after some leads)
  if (lead >= 0xC2 && lead <= 0xDF) length = 2;
  else if (lead >= 0xE0 && lead <= 0xEF) length = 3, low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
  else if (lead >= 0xF0 && lead <= 0xF4) length = 4, low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
  else return 0;
  if (s.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i)
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  return length;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}
}  // namespace

std::string LogSafe(std::string_view text, std::size_t maxBytes) {
  static const char* hex = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const std::size_t length = Utf8Length(text.substr(i));
    if (i + std::max<std::size_t>(length, 1) > maxBytes) return out + "...";   // never half a character
    if (length == 0 || c < 0x20 || c == 0x7f) {
      out += "\\x";
      out += hex[c >> 4];
      out += hex[c & 15];
      ++i;
    } else {
      out.append(text.substr(i, length));
      i += length;
    }
  }
  return out;
}

void Log(LogLevel level, const std::string& raw) {
  const std::string message = LogSafe(raw);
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
