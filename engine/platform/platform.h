// What the game asks of the device: its language, the player's display name, opening web addresses,
// store pages and the mail composer, the installed-app query, the store review prompt, the data folder.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

// How a Chinese device names its language: plain "zh", or with a simplified/traditional script or region.
enum class ChineseScript { Plain, Simplified, Traditional };

struct DeviceLanguageInfo {
  std::string code;                             // lower-case language code: "tr", "en", "zh", ... ("en" when unknown)
  ChineseScript script = ChineseScript::Plain;  // Simplified/Traditional only for Chinese with a script or region
  bool IsPlainChinese() const { return code == "zh" && script == ChineseScript::Plain; }
};

class Platform {
 public:
  static DeviceLanguageInfo DeviceLanguage();              // the override, else LANGUAGE, LC_ALL, LC_MESSAGES, LANG
  static void SetDeviceLanguage(const std::string& code);  // "--lang": "zh", "zh_CN", "zh-Hant", "pt_BR"; "" = the environment's
  static DeviceLanguageInfo ParseLanguage(const std::string& locale);  // one locale text to a language ("zh_TW.UTF-8")
  static int UiLanguageIndex(const DeviceLanguageInfo& device);  // 0 Turkish .. 7 Japanese; Chinese only when plain; else 1 English

  static std::string DisplayName();                       // setting "display_name", else the OS user name, else "Player"

  static bool OpenURL(const std::string& url);            // hands http(s), mailto, market or store links, or a file of the asset folder, to the system opener; false if refused
  static bool IsAllowedURL(const std::string& url);       // the check OpenURL applies (a file:// address only inside the asset folder, links resolved)
  static bool IsWebURL(const std::string& url);           // http or https with a host: what this desktop's browser opens
  static std::string FileURL(const std::string& path);    // "file://" + the absolute path, every byte but "/" and unreserved ones as %XX
  static std::string PercentEncode(const std::string& text);  // every byte but A-Z a-z 0-9 - . _ ~ as %XX
  using UrlOpener = std::function<bool(const std::string&)>;
  static void SetUrlOpenerForTests(UrlOpener opener);     // records URLs instead of spawning (nullptr = spawn again)
  static void SetOpenerProgram(const std::string& program); // the program OpenURL spawns ("" = "xdg-open")
  static std::vector<std::string> OpenerArguments(const std::string& url);  // the argv OpenURL spawns, no shell

  static bool IsAppInstalled(const std::string& packageId);  // exact match in setting "installed_apps" (split by whitespace or ';')

  static void RequestStoreReview();                       // asks for the store's review prompt (desktop: logged and counted)
  static int StoreReviewRequestCount();                   // review prompts asked since start (tests)

  static std::string DataDir();                           // "--data-dir", else $XDG_DATA_HOME/corvelle, else ~/.local/share/corvelle; created
  static void SetDataDir(const std::string& dir);         // "--data-dir" ("" = the default again)

  // Makes the data folder and takes an advisory lock on its "corvelle.lock" for the program's life, so a
  // second program on the folder is refused; a killed program's lock goes with its process. False with
  // the reason (the folder cannot be made or written, or another program holds it).
  static bool LockDataDir(const std::string& dir, std::string& error);
  static void UnlockDataDir();                            // lets the lock go (tests; the process end does it too)

  static void ResetForTests();                            // no overrides, no test opener, counters at 0
};

}  // namespace engine
