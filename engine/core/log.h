// Logging for the engine and the game: one line per message, with a module prefix ("store: ...").
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Info, Warning, Error };

void Log(LogLevel level, const std::string& message);          // writes "[level] message" to stderr and the log file
void LogInfo(const std::string& message);                      // Log(Info, message)
void LogWarning(const std::string& message);                   // Log(Warning, message)
void LogError(const std::string& message);                     // Log(Error, message)
void LogOnce(LogLevel level, const std::string& message);      // logs a message only the first time it is seen
inline constexpr uint64_t kLogFileCap = 2u << 20;              // bytes of corvelle.log before it is rotated
void SetLogFile(const std::string& path, uint64_t capBytes = kLogFileCap);  // also appends every line to this file ("" = none), rotated at the cap
void SetLogQuiet(bool quiet);                                  // true: nothing goes to stderr (tests)
using LogSink = std::function<void(LogLevel, const std::string&)>;
void SetLogSink(LogSink sink);                                 // extra observer of every line (tests, the debug overlay)

// A file that grows for ever (the log, the analytics) is renamed to "<path>.1", replacing the older one,
// once it holds `capBytes` or more, so it keeps at most about twice the cap on disk. False when it was
// due but could not be renamed.
bool RotateFileAtCap(const std::string& path, uint64_t capBytes);

}  // namespace engine
