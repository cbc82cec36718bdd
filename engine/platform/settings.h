// The optional settings file "corvelle.ini" of the data folder: content server, installed package ids,
// display name and the behaviour of the local service providers.
#pragma once
#include <string>

namespace engine {

// Lines "key = value"; "#" or ";" starts a comment line; "[section]" makes later keys "section.key".
// A line that is none of these, or that holds a NUL byte, is logged and skipped. The environment variable CORVELLE_CONTENT_URL,
// when set, replaces "content_url".
class Settings {
 public:
  static bool Load(const std::string& path);        // replaces the settings by the file's; false (and none) if it is absent or cannot be read (logged: a folder, an unreadable file)
  static bool LoadText(const std::string& text, const std::string& origin = "settings text");  // same, from text
  static std::string Get(const std::string& key, const std::string& defaultValue = "");  // the value, else the default
  static int GetInt(const std::string& key, int defaultValue = 0);        // a whole number, else (logged) the default
  static bool GetBool(const std::string& key, bool defaultValue = false); // true/false, yes/no, on/off, 1/0, else the default
  static bool Has(const std::string& key);           // the key is set (environment override included)
  static void Set(const std::string& key, const std::string& value);  // sets one value (tests, command line)
  static void Clear();                               // no settings
  static std::string FileName();                     // "corvelle.ini"
};

}  // namespace engine
