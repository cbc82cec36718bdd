// Logging for the engine and the game: one line per message, with a module prefix ("store: ...").
#pragma once
#include <cstdint>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

void Log(LogLevel level, const std::string& message);          // writes "[level] message" (through LogSafe) to stderr and the log file
void LogInfo(const std::string& message);                      // Log(Info, message)
void LogWarning(const std::string& message);                   // Log(Warning, message)
void LogError(const std::string& message);                     // Log(Error, message)
void LogOnce(LogLevel level, const std::string& message);      // logs a message only the first time it is seen
inline constexpr uint64_t kLogFileCap = 2u << 20;              // bytes of corvelle.log before it is rotated
void SetLogFile(const std::string& path, uint64_t capBytes = kLogFileCap);  // also appends every line to this file ("" = none), rotated at the cap
void SetLogQuiet(bool quiet);                                  // true: nothing goes to stderr (tests)
using LogSink = std::function<void(LogLevel, const std::string&)>;
void SetLogSink(LogSink sink);                                 // extra observer of every line (tests, the debug overlay)

// A text from outside (a setting, an address, a stored value) made fit for one line: each control byte and
// each byte that is not part of valid UTF-8 is written as "\xNN", and a text longer than maxBytes ends in
// "..." after at most maxBytes of its bytes (never half a character). Every log line passes through it, so
// no value can split, cut or garble a line of the log.
std::string LogSafe(std::string_view text, std::size_t maxBytes = std::string_view::npos);

// A file that grows for ever (the log, the analytics) is renamed to "<path>.1", replacing the older one,
// once it holds `capBytes` or more, so it keeps at most about twice the cap on disk. False when it was
// due but could not be renamed.
bool RotateFileAtCap(const std::string& path, uint64_t capBytes);

}  // namespace engine
