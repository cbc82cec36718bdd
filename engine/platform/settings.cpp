// The settings file reader: "key = value" lines, comments, sections; garbage lines logged and skipped.
#include "engine/platform/settings.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <sstream>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr const char* kContentUrlKey = "content_url";
constexpr const char* kContentUrlEnv = "CORVELLE_CONTENT_URL";
constexpr std::size_t kMaxFileBytes = 1 << 20;   // a settings file is a few lines; more is not one

std::mutex settingsMutex;
std::map<std::string, std::string> values;

std::string Trim(const std::string& s) {
  const char* ws = " \t\r\n\v\f";
  std::size_t b = s.find_first_not_of(ws);
  if (b == std::string::npos) return "";
  std::size_t e = s.find_last_not_of(ws);
  return s.substr(b, e - b + 1);
}

std::string Lower(std::string s) {
  for (char& c : s) if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// Keys and section names: printable text (inner spaces allowed) without "=", "[" or "]".
bool IsKeyText(const std::string& key) {
  if (key.empty()) return false;
  for (unsigned char c : key)
    if (c < 0x20 || c == 0x7f || c == '=' || c == '[' || c == ']') return false;
  return true;
}

// A line or value as the log shows it: escaped and at most 80 bytes.
std::string Printable(const std::string& text) { return LogSafe(text, 80); }

// Parses the whole text into a fresh map; logs each line it cannot read.
std::map<std::string, std::string> Parse(const std::string& text, const std::string& origin) {
  std::map<std::string, std::string> parsed;
  std::istringstream in(text);
  std::string raw, section;
  int lineNumber = 0;
  while (std::getline(in, raw)) {
    ++lineNumber;
    if (lineNumber == 1 && raw.rfind("\xEF\xBB\xBF", 0) == 0) raw.erase(0, 3);  // UTF-8 byte order mark
    std::string line = Trim(raw);
    if (line.empty() || line[0] == '#' || line[0] == ';') continue;
    auto garbage = [&](const char* why = "") {
      LogOnce(LogLevel::Warning, "settings: " + origin + ":" + std::to_string(lineNumber) +
                                     ": ignored line \"" + Printable(line) + "\"" + why);
    };
    // A NUL would cut the value wherever it is handed on as a C string (an address, a file name).
    if (line.find('\0') != std::string::npos) { garbage(" (it holds a NUL byte)"); continue; }
    if (line[0] == '[') {
      std::string name = line.size() >= 2 && line.back() == ']' ? Trim(line.substr(1, line.size() - 2)) : "";
      if (!IsKeyText(name)) { garbage(); continue; }
      section = name;
      continue;
    }
    std::size_t eq = line.find('=');
    if (eq == std::string::npos) { garbage(); continue; }
    std::string key = Trim(line.substr(0, eq));
    std::string value = Trim(line.substr(eq + 1));
    if (!IsKeyText(key)) { garbage(); continue; }
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    parsed[section.empty() ? key : section + "." + key] = value;
  }
  return parsed;
}

// The stored value of a key with the environment override applied; false when neither holds one.
bool Lookup(const std::string& key, std::string& out) {
  if (key == kContentUrlKey) {
    const char* env = std::getenv(kContentUrlEnv);
    if (env && *env) { out = env; return true; }
  }
  std::lock_guard<std::mutex> lock(settingsMutex);
  auto it = values.find(key);
  if (it == values.end()) return false;
  out = it->second;
  return true;
}

}  // namespace

bool Settings::LoadText(const std::string& text, const std::string& origin) {
  auto parsed = Parse(text, origin);
  std::lock_guard<std::mutex> lock(settingsMutex);
  values = std::move(parsed);
  return true;
}

bool Settings::Load(const std::string& path) {
  namespace fs = std::filesystem;
  Clear();
  // Only a file that is absent is the quiet default; one that is there and cannot be read is reported.
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (status.type() == fs::file_type::not_found) {
    LogInfo("settings: no settings file at " + path + "; using defaults");
    return false;
  }
  if (ec) {
    LogWarning("settings: cannot read " + path + ": " + ec.message() + "; using defaults");
    return false;
  }
  if (status.type() != fs::file_type::regular) {
    LogWarning("settings: " + path + (status.type() == fs::file_type::directory ? " is a folder" : " is not a plain file") +
               ", not a settings file; using defaults");
    return false;
  }
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    LogWarning("settings: cannot read " + path + ": " + std::strerror(errno) + "; using defaults");
    return false;
  }
  std::string text(kMaxFileBytes + 1, '\0');
  errno = 0;
  text.resize(std::fread(text.data(), 1, text.size(), file));
  const int readError = std::ferror(file) ? (errno != 0 ? errno : EIO) : 0;
  std::fclose(file);
  if (readError != 0) {
    LogWarning("settings: cannot read " + path + ": " + std::strerror(readError) + "; using defaults");
    return false;
  }
  if (text.size() > kMaxFileBytes) {
    LogWarning("settings: " + path + " is larger than " + std::to_string(kMaxFileBytes) + " bytes; ignored");
    return false;
  }
  return LoadText(text, path);
}

std::string Settings::Get(const std::string& key, const std::string& defaultValue) {
  std::string value;
  return Lookup(key, value) ? value : defaultValue;
}

int Settings::GetInt(const std::string& key, int defaultValue) {
  std::string value;
  if (!Lookup(key, value)) return defaultValue;
  errno = 0;
  char* end = nullptr;
  long long n = std::strtoll(value.c_str(), &end, 10);
  if (value.empty() || *end != '\0' || errno == ERANGE || n < INT_MIN || n > INT_MAX) {
    LogOnce(LogLevel::Warning, "settings: \"" + key + "\" = \"" + Printable(value) + "\" is not a whole number; using " +
                                   std::to_string(defaultValue));
    return defaultValue;
  }
  return static_cast<int>(n);
}

bool Settings::GetBool(const std::string& key, bool defaultValue) {
  std::string value;
  if (!Lookup(key, value)) return defaultValue;
  std::string v = Lower(value);
  if (v == "true" || v == "yes" || v == "on" || v == "1") return true;
  if (v == "false" || v == "no" || v == "off" || v == "0") return false;
  LogOnce(LogLevel::Warning, "settings: \"" + key + "\" = \"" + Printable(value) + "\" is not true or false; using " +
                                 (defaultValue ? "true" : "false"));
  return defaultValue;
}

bool Settings::Has(const std::string& key) {
  std::string value;
  return Lookup(key, value);
}

void Settings::Set(const std::string& key, const std::string& value) {
  std::lock_guard<std::mutex> lock(settingsMutex);
  values[key] = value;
}

void Settings::Clear() {
  std::lock_guard<std::mutex> lock(settingsMutex);
  values.clear();
}

std::string Settings::FileName() { return "corvelle.ini"; }

}  // namespace engine
