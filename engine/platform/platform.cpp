// Device language, display name, the system opener (spawned without a shell, given web, mail and store
// addresses and the pages of the game's own folder), installed apps, review prompts and the data folder.
#include "engine/platform/platform.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <thread>

#include "engine/core/log.h"
#include "engine/platform/settings.h"
#include "engine/resources/resources.h"

// Reads the device's language, names and folders from overrides, settings, the environment and the
// password database, and hands checked addresses to an external program. An address goes from
// OpenURL through IsAllowedURL, which leaves file addresses to IsOwnFileURL, and then to the test
// opener if one is set, or else to Spawn. Locale text from the override or the environment passes
// through ParseLanguage, whose result UiLanguageIndex turns into an index. The overrides share one
// mutex. The data folder's lock is separate state: it lasts as long as its descriptor stays open.
extern char** environ;

namespace engine {
namespace {

constexpr const char* kDefaultOpener = "xdg-open";
constexpr const char* kDefaultPlayerName = "Player";
constexpr std::size_t kMaxUrlLength = 8192;

// Guards the three override strings and testOpener below. It is not recursive, so code holding it
// must not call another method that takes it, such as OpenerArguments or DataDir.
std::mutex platformMutex;
std::string languageOverride;
std::string dataDirOverride;
std::string openerProgram;
Platform::UrlOpener testOpener;
std::atomic<int> reviewRequests{0};

// Changes ASCII letters only, whatever the C locale, so the bytes of UTF-8 text pass through
// untouched.
std::string Lower(std::string s) {
  for (char& c : s) if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// A variable set to "" counts as unset, so callers fall through to their next source. The pointer
// refers to the environment itself and is to be copied before anything changes it.
const char* Env(const char* name) {
  const char* v = std::getenv(name);
  return v && *v ? v : nullptr;
}

// Splits "zh_Hant_TW.UTF-8@mod" or "zh-Hans" into lower-case subtags: the language, then script or region.
std::vector<std::string> LocaleSubtags(const std::string& locale) {
  std::string s = locale.substr(0, locale.find_first_of(".@"));
  std::vector<std::string> subtags;
  std::string subtag;
  for (char c : s) {
    if (c == '_' || c == '-') { subtags.push_back(Lower(subtag)); subtag.clear(); }
    else subtag += c;
  }
  // The last subtag has no separator after it. This push also means the result has at least one
  // entry, even for "", which lets ParseLanguage read subtags[0] unchecked.
  subtags.push_back(Lower(subtag));
  return subtags;
}

// Expects text already lowered by LocaleSubtags; an upper-case letter makes it false.
bool IsLetters(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s) if (c < 'a' || c > 'z') return false;
  return true;
}

// The scheme of a URL in lower case ("" when it has none).
std::string SchemeOf(const std::string& url) {
  std::size_t colon = url.find(':');
  if (colon == std::string::npos || colon == 0) return "";
  for (std::size_t i = 0; i < colon; ++i) {
    char c = url[i];
    // Digits, "+", "-" and "." count only after the first character. A "/" before the colon ends
    // the search too, so "a/b:c" has no scheme.
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (i > 0 && ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'));
    if (!ok) return "";
  }
  return Lower(url.substr(0, colon));
}

// "%XX" escapes decoded; false for a broken escape or an escaped NUL.
bool PercentDecode(const std::string& text, std::string& out) {
  auto hex = [](char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  out.clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // Both digits must lie within the text, so a cut-off "%4" gives -1 and is refused. For "%2F"
    // the digits are 2 and 15, and 2 * 16 + 15 = 47 is "/".
    const int high = i + 2 < text.size() ? hex(text[i + 1]) : -1, low = i + 2 < text.size() ? hex(text[i + 2]) : -1;
    if (high < 0 || low < 0 || (high == 0 && low == 0)) return false;
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return true;
}

// A file address is opened only for a regular file inside the game's own asset folder: "file://" with no
// host (or "localhost"), a path with no "." or ".." part, no query or fragment, and the file, with every
// symbolic link on its way resolved, still inside the folder (itself resolved). A path from anywhere else,
// or one that leaves the folder by a link, is refused.
bool IsOwnFileURL(const std::string& url) {
  std::string path = url.substr(std::string("file:").size());
  if (path.rfind("///", 0) == 0) path.erase(0, 2);
  else if (Lower(path.substr(0, 12)) == "//localhost/") path.erase(0, 11);
  else return false;
  if (path.find_first_of("?#") != std::string::npos) return false;
  std::string decoded;
  // Decoding comes before the split into parts, so "%2e%2e" is seen as ".." and an escaped slash
  // separates parts like a plain one.
  if (!PercentDecode(path, decoded)) return false;
  for (std::size_t start = 1; start <= decoded.size();) {
    std::size_t end = decoded.find('/', start);
    if (end == std::string::npos) end = decoded.size();
    const std::string part = decoded.substr(start, end - start);
    if (part == "." || part == "..") return false;
    start = end + 1;
  }
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path folder = fs::canonical(Resources::root(), ec);
  if (ec) return false;
  // canonical needs the path to exist, so a missing file ends here with an error rather than
  // reaching the comparison.
  const fs::path file = fs::canonical(decoded, ec);
  if (ec || !fs::is_regular_file(file, ec)) return false;
  // Compares whole path components, not characters: with the folder /g/assets, the file
  // /g/assets2/x differs at the second name and is refused. The folder must be used up and the
  // file must have something left below it.
  auto [inFolder, inFile] = std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
  return inFolder == folder.end() && inFile != file.end();
}

bool Spawn(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  // The pointers refer to the strings in args, which outlive the spawn call. args needs at least
  // the program name, since argv[0] is what gets started.
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  // The program is looked up on PATH. The call returns its error number instead of setting errno,
  // hence strerror(rc). A true result from Spawn means the program started, not that it opened the
  // address.
  int rc = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
  if (rc != 0) {
    LogWarning(std::string("platform: could not start ") + args[0] + ": " + std::strerror(rc));
    return false;
  }
  // The opener returns quickly; reap it off the main thread so it leaves no zombie.
  std::thread([pid] {
    int status = 0;
    // A signal can interrupt the wait before the child has ended; giving up then would leave the
    // zombie.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
  }).detach();
  return true;
}

std::string OsUserName() {
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf gives -1 when the system states no limit, and 16384 bytes are used then.
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd pw{};
  passwd* result = nullptr;
  // A return of 0 with a null result means the user has no entry. The fields of pw point into
  // buffer, so the name is copied into the returned string before buffer goes.
  if (getpwuid_r(getuid(), &pw, buffer.data(), buffer.size(), &result) == 0 && result && result->pw_name &&
      *result->pw_name)
    return result->pw_name;
  if (const char* user = Env("USER")) return user;
  return "";
}

std::string HomeDir() {
  // The environment comes before the password database here, the reverse of OsUserName, so setting
  // HOME moves the default data folder.
  if (const char* home = Env("HOME")) return home;
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd pw{};
  passwd* result = nullptr;
  if (getpwuid_r(getuid(), &pw, buffer.data(), buffer.size(), &result) == 0 && result && result->pw_dir)
    return result->pw_dir;
  return "";
}

}  // namespace

DeviceLanguageInfo Platform::ParseLanguage(const std::string& locale) {
  DeviceLanguageInfo info{"en", ChineseScript::Plain};
  std::vector<std::string> subtags = LocaleSubtags(locale);
  const std::string& lang = subtags[0];
  // "C.UTF-8" arrives as "c" and "POSIX" as "posix"; these, empty text and anything but one to
  // three letters keep the "en" default.
  if (lang.empty() || lang == "c" || lang == "posix" || !IsLetters(lang) || lang.size() > 3) return info;
  info.code = lang;
  if (lang != "zh") return info;
  // The first subtag recognised decides, so "zh_Hans_HK" is Simplified by "hans" and its "hk" is
  // not looked at.
  for (std::size_t i = 1; i < subtags.size(); ++i) {
    const std::string& p = subtags[i];
    if (p == "hans" || p == "cn" || p == "sg" || p == "chs") { info.script = ChineseScript::Simplified; break; }
    if (p == "hant" || p == "tw" || p == "hk" || p == "mo" || p == "cht") { info.script = ChineseScript::Traditional; break; }
  }
  return info;
}

int Platform::UiLanguageIndex(const DeviceLanguageInfo& device) {
  // First match wins; Chinese counts only when reported without a script or region.
  static const struct {
    const char* code;
    int index;
  } table[] = {{"tr", 0}, {"es", 2}, {"pt", 3}, {"fr", 4}, {"ru", 5}, {"zh", 6}, {"ja", 7}};
  for (const auto& row : table) {
    if (device.code != row.code) continue;
    // "zh_TW" was parsed as Traditional, so it skips this row, matches no later one and ends at 1.
    if (row.index == 6 && !device.IsPlainChinese()) continue;
    return row.index;
  }
  return 1;
}

DeviceLanguageInfo Platform::DeviceLanguage() {
  {
    std::lock_guard<std::mutex> lock(platformMutex);
    if (!languageOverride.empty()) return ParseLanguage(languageOverride);
  }
  // LANGUAGE is a priority list ("zh_CN:en"); its first entry is the language the user reads.
  if (const char* list = Env("LANGUAGE")) {
    // For ":en" the first entry is empty, and the search goes on to the variables below rather
    // than to "en".
    std::string first = std::string(list).substr(0, std::string(list).find(':'));
    if (!first.empty()) return ParseLanguage(first);
  }
  // The first variable that is set decides even when it names no language: LC_ALL=C gives "en"
  // although LANG may say "fr_FR".
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* v = Env(name)) return ParseLanguage(v);
  return ParseLanguage("");
}

void Platform::SetDeviceLanguage(const std::string& code) {
  std::lock_guard<std::mutex> lock(platformMutex);
  languageOverride = code;
}

std::string Platform::DisplayName() {
  std::string name = Settings::Get("display_name");
  if (!name.empty()) return name;
  name = OsUserName();
  return name.empty() ? kDefaultPlayerName : name;
}

namespace {
// Spaces and controls never belong in an address, and none is longer than the opener's limit.
bool IsPlainAddress(const std::string& url) {
  if (url.empty() || url.size() > kMaxUrlLength) return false;
  // unsigned char keeps bytes from 0x80 up positive; as signed values they would compare below
  // 0x20 and UTF-8 addresses would be refused.
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return false;
  return true;
}
}  // namespace

bool Platform::IsWebURL(const std::string& url) {
  if (!IsPlainAddress(url)) return false;
  const std::string scheme = SchemeOf(url);
  if (scheme != "http" && scheme != "https") return false;
  // A web address needs a host: "https://host..."
  const std::string rest = url.substr(scheme.size() + 1);
  if (rest.rfind("//", 0) != 0) return false;
  std::size_t hostEnd = rest.find_first_of("/?#", 2);
  return hostEnd != 2 && rest.size() > 2;
}

bool Platform::IsAllowedURL(const std::string& url) {
  if (!IsPlainAddress(url)) return false;
  std::string scheme = SchemeOf(url);
  // Without a scheme this drops one character, which cannot throw because IsPlainAddress has
  // refused the empty address.
  std::string rest = url.substr(scheme.size() + 1);
  if (scheme == "http" || scheme == "https") return IsWebURL(url);
  if (scheme == "file") return IsOwnFileURL(url);
  if (scheme == "mailto") return true;
  if (scheme == "market" || scheme == "itms-apps" || scheme == "itms-appss") return rest.size() > 2;
  return false;
}

std::string Platform::FileURL(const std::string& path) {
  std::error_code ec;
  // Normalising removes the "." and ".." parts that IsOwnFileURL refuses. It works on the text
  // alone and resolves no symbolic links.
  std::string absolute = std::filesystem::absolute(path, ec).lexically_normal().string();
  if (ec) absolute = path;
  std::string url = "file://";
  for (char c : absolute) url += c == '/' ? std::string("/") : PercentEncode(std::string(1, c));
  return url;
}

std::string Platform::PercentEncode(const std::string& text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3);
  // unsigned char keeps c >> 4 within 0..15, the range of the digit table. The two bytes C3 A9 of
  // an accented e come out as "%C3%A9".
  for (unsigned char c : text) {
    bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                      c == '.' || c == '_' || c == '~';
    if (unreserved) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

void Platform::SetUrlOpenerForTests(UrlOpener opener) {
  std::lock_guard<std::mutex> lock(platformMutex);
  testOpener = std::move(opener);
}

void Platform::SetOpenerProgram(const std::string& program) {
  std::lock_guard<std::mutex> lock(platformMutex);
  openerProgram = program;
}

std::vector<std::string> Platform::OpenerArguments(const std::string& url) {
  std::lock_guard<std::mutex> lock(platformMutex);
  return {openerProgram.empty() ? kDefaultOpener : openerProgram, url};
}

bool Platform::OpenURL(const std::string& url) {
  if (!IsAllowedURL(url)) {
    const bool file = SchemeOf(url) == "file";
    LogWarning("platform: refused to open \"" + LogSafe(url, 120) + "\" (" +
               (file ? "not a file of the game's own folder" : "not a web, mail or store address") + ")");
    return false;
  }
  UrlOpener opener;
  {
    std::lock_guard<std::mutex> lock(platformMutex);
    // The opener is copied and the lock released before the call, so it may itself call Platform
    // methods that take the mutex.
    opener = testOpener;
  }
  if (opener) return opener(url);
  LogInfo("platform: opening " + url);
  return Spawn(OpenerArguments(url));
}

bool Platform::IsAppInstalled(const std::string& packageId) {
  if (packageId.empty()) return false;
  // The list is split on whitespace and ';' only, so an id holding a comma matches only verbatim.
  const std::string list = Settings::Get("installed_apps");
  std::size_t i = 0;
  while (i < list.size()) {
    std::size_t end = list.find_first_of(" \t\r\n;", i);
    if (end == std::string::npos) end = list.size();
    // Compares one whole entry, so "com.a" does not match "com.ab". Empty entries between
    // neighbouring separators are skipped by end > i.
    if (end > i && list.compare(i, end - i, packageId) == 0 && end - i == packageId.size()) return true;
    i = end + 1;
  }
  return false;
}

void Platform::RequestStoreReview() {
  ++reviewRequests;
  LogInfo("platform: store review prompt requested");
}

int Platform::StoreReviewRequestCount() { return reviewRequests.load(); }

std::string Platform::DataDir() {
  std::string dir;
  {
    std::lock_guard<std::mutex> lock(platformMutex);
    dir = dataDirOverride;
  }
  if (dir.empty()) {
    const char* xdg = Env("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') dir = std::string(xdg) + "/corvelle";   // relative values are invalid by XDG rules
    else {
      std::string home = HomeDir();
      // With no home folder known, the path becomes relative to the working directory.
      dir = (home.empty() ? std::string(".") : home) + "/.local/share/corvelle";
    }
  }
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) {
    std::filesystem::create_directories(dir, ec);
    // The path is returned even when it could not be made, so callers meet the failure when they
    // use it.
    if (ec) LogOnce(LogLevel::Error, "platform: could not create the data folder " + dir + ": " + ec.message());
  }
  return dir;
}

void Platform::SetDataDir(const std::string& dir) {
  std::lock_guard<std::mutex> lock(platformMutex);
  dataDirOverride = dir;
}

namespace {
int lockFd = -1;   // the data folder's lock file, open while the lock is held
}  // namespace

bool Platform::LockDataDir(const std::string& dir, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) {
    std::filesystem::create_directories(dir, ec);
    if (ec) {
      error = "cannot make the data folder " + dir + ": " + ec.message();
      return false;
    }
  }
  const std::string path = dir + "/corvelle.lock";
  // O_CLOEXEC keeps the descriptor out of the opener that Spawn starts; a child holding it would
  // keep the folder locked after the game has ended.
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot write in the data folder " + dir + ": " + std::strerror(errno);
    return false;
  }
  // LOCK_NB makes a held lock fail at once instead of waiting for the other program to end.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // close may change errno, so the reason is kept first.
    const int why = errno;
    ::close(fd);
    error = why == EWOULDBLOCK ? "the data folder " + dir + " is in use by another Corvelle program"
                               : "cannot lock the data folder " + dir + ": " + std::strerror(why);
    return false;
  }
  // The previous lock is let go only once the new one is held, so a failed call leaves the earlier
  // lock in place.
  UnlockDataDir();
  lockFd = fd;
  return true;
}

void Platform::UnlockDataDir() {
  // Closing the descriptor releases the flock; the lock file itself stays in the folder. With no
  // lock held this does nothing, so repeated calls are harmless.
  if (lockFd >= 0) ::close(lockFd);
  lockFd = -1;
}

// Leaves the folder lock and the Settings values as they are; a test that took the lock releases
// it with UnlockDataDir.
void Platform::ResetForTests() {
  std::lock_guard<std::mutex> lock(platformMutex);
  languageOverride.clear();
  dataDirOverride.clear();
  openerProgram.clear();
  testOpener = nullptr;
  reviewRequests = 0;
}

}  // namespace engine
