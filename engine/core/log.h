// Logging for the engine and the game: one line per message, with a module prefix ("store: ...").
#pragma once
#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Info, Warning, Error };

void Log(LogLevel level, const std::string& message);          // writes "[level] message" to stderr and the log file
void LogInfo(const std::string& message);                      // Log(Info, message)
void LogWarning(const std::string& message);                   // Log(Warning, message)
void LogError(const std::string& message);                     // Log(Error, message)
void LogOnce(LogLevel level, const std::string& message);      // logs a message only the first time it is seen
void SetLogFile(const std::string& path);                      // also appends every line to this file ("" = none)
void SetLogQuiet(bool quiet);                                  // true: nothing goes to stderr (tests)
using LogSink = std::function<void(LogLevel, const std::string&)>;
void SetLogSink(LogSink sink);                                 // extra observer of every line (tests, the debug overlay)

}  // namespace engine
