// The device layer: language from the locale, installed apps, opening addresses without a shell,
// percent-encoding, the data folder, and the settings file.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/platform/settings.h"
#include "engine/resources/resources.h"
#include "tests/engine/scoped_env.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Gives each test its own temporary folder, cleared settings and a record of the log lines, so a
// test can check what was logged as well as what was returned.
class PlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform::ResetForTests();
    Settings::Clear();
    // The sink holds a pointer to this fixture, so TearDown takes it off before anything else; a
    // later log line would otherwise write into a destroyed object.
    SetLogSink([this](LogLevel, const std::string& line) { logs.push_back(line); });
    // mkdtemp replaces the six X's in place, so it needs a writable string rather than a literal.
    std::string templ = (fs::temp_directory_path() / "corvelle-platform-XXXXXX").string();
    dir = mkdtemp(templ.data());
  }
  void TearDown() override {
    SetLogSink(nullptr);
    Platform::ResetForTests();
    Settings::Clear();
    std::error_code ec;
    // The error code form keeps a failed removal from throwing out of TearDown. Symbolic links are
    // removed as links, not followed, so a test may link to places outside the folder.
    fs::remove_all(dir, ec);
  }
  // Counts the lines that begin with the text. rfind with position 0 can match only at the very
  // start, and each comparison adds 0 or 1.
  int LogsStartingWith(const std::string& start) const {
    int n = 0;
    for (const std::string& line : logs) n += line.rfind(start, 0) == 0;
    return n;
  }
  std::vector<std::string> logs;
  std::string dir;
};

// Turns the script into a word, so a failed comparison prints "simplified" rather than a bare
// number. The final return is for a value outside the enum.
const char* ScriptName(ChineseScript s) {
  switch (s) {
    case ChineseScript::Plain: return "plain";
    case ChineseScript::Simplified: return "simplified";
    case ChineseScript::Traditional: return "traditional";
  }
  return "?";
}

TEST_F(PlatformTest, LocaleTextsMapToLanguages) {
  // The rows cover both separators, "_" and "-", an encoding after ".", a modifier after "@" and
  // upper case. For Chinese, the region or script tag decides the script, and a bare "zh" stays
  // Plain. "C", "POSIX", empty text and text that is no locale give "en".
  struct Case { const char* locale; const char* code; ChineseScript script; };
  const std::vector<Case> cases = {
      {"zh", "zh", ChineseScript::Plain},
      {"zh.UTF-8", "zh", ChineseScript::Plain},
      {"zh_CN.UTF-8", "zh", ChineseScript::Simplified},
      {"zh-Hans", "zh", ChineseScript::Simplified},
      {"zh_SG", "zh", ChineseScript::Simplified},
      {"zh_TW", "zh", ChineseScript::Traditional},
      {"zh-Hant-HK", "zh", ChineseScript::Traditional},
      {"zh_HK.Big5", "zh", ChineseScript::Traditional},
      {"tr_TR.UTF-8", "tr", ChineseScript::Plain},
      {"pt_BR", "pt", ChineseScript::Plain},
      {"FR_fr@euro", "fr", ChineseScript::Plain},
      {"ja_JP.eucJP", "ja", ChineseScript::Plain},
      {"ru", "ru", ChineseScript::Plain},
      {"C", "en", ChineseScript::Plain},
      {"POSIX", "en", ChineseScript::Plain},
      {"C.UTF-8", "en", ChineseScript::Plain},
      {"", "en", ChineseScript::Plain},
      {"!!", "en", ChineseScript::Plain},
  };
  for (const Case& c : cases) {
    DeviceLanguageInfo info = Platform::ParseLanguage(c.locale);
    EXPECT_EQ(info.code, c.code) << c.locale;
    EXPECT_STREQ(ScriptName(info.script), ScriptName(c.script)) << c.locale;
  }
  // Plain Chinese means the language is Chinese and nothing names a script, so "zh_CN" fails on
  // the script and "en" on the language.
  EXPECT_TRUE(Platform::ParseLanguage("zh").IsPlainChinese());
  EXPECT_FALSE(Platform::ParseLanguage("zh_CN").IsPlainChinese());
  EXPECT_FALSE(Platform::ParseLanguage("en").IsPlainChinese());
}

TEST_F(PlatformTest, DeviceLanguageTakesTheOverrideThenTheEnvironmentInOrder) {
  {
    // The four variables name different languages, so the answer shows which one was read.
    // LANGUAGE may hold a list, of which the first entry, "zh_TW", counts here.
    ScopedEnv env({{"LANGUAGE", "zh_TW:en"}, {"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", "ru_RU"}, {"LANG", "tr_TR"}});
    EXPECT_EQ(Platform::DeviceLanguage().script, ChineseScript::Traditional);
    // "zh" has no region and so gives Plain, which tells the override apart from the Traditional
    // of the environment.
    Platform::SetDeviceLanguage("zh");
    EXPECT_TRUE(Platform::DeviceLanguage().IsPlainChinese());
    // An empty override is not parsed as a locale, for ParseLanguage("") would give "en".
    Platform::SetDeviceLanguage("");
    EXPECT_EQ(Platform::DeviceLanguage().code, "zh");
  }
  struct Case { const char* language; const char* lcAll; const char* lcMessages; const char* lang; const char* code; };
  // Each row drops the variable that decided the row before, so the order LC_ALL, LC_MESSAGES,
  // LANG and finally the "en" default is walked step by step. The empty LANGUAGE in the second row
  // is passed over.
  const std::vector<Case> cases = {
      {nullptr, "fr_FR.UTF-8", "ru_RU", "tr_TR", "fr"},
      {"", nullptr, "ru_RU", "tr_TR", "ru"},
      {nullptr, nullptr, nullptr, "tr_TR.UTF-8", "tr"},
      {nullptr, nullptr, nullptr, nullptr, "en"},
  };
  for (const Case& c : cases) {
    ScopedEnv env({{"LANGUAGE", c.language}, {"LC_ALL", c.lcAll}, {"LC_MESSAGES", c.lcMessages}, {"LANG", c.lang}});
    EXPECT_EQ(Platform::DeviceLanguage().code, c.code);
  }
}

TEST_F(PlatformTest, InstalledAppsMatchWholeIdsOnly) {
  // Semicolons, spaces and tabs separate the ids, but a comma does not, because it may be part of
  // one. This text therefore holds three ids, and the doubled semicolon at the end must not make
  // the empty id count as installed.
  Settings::Set("installed_apps", "com.halvorn.tallowin; com.brimble,calm.puzzle\tcom.other.app;;");
  const std::vector<std::pair<const char*, bool>> cases = {
      {"com.halvorn.tallowin", true},
      {"com.brimble,calm.puzzle", true},   // the id with a comma, verbatim
      {"com.other.app", true},
      {"com.brimble", false},
      {"calm.puzzle", false},
      {"com.halvorn", false},
      {"com.halvorn.tallowin.pro", false},
      {"COM.HALVORN.TALLOWIN", false},
      {"com.quenbygames.wrenfield", false},
      {"", false},
  };
  // The refused ids include a part of a listed one, a longer one, and one differing only in case,
  // so neither prefix matching nor ignoring case would pass.
  for (auto [id, installed] : cases) EXPECT_EQ(Platform::IsAppInstalled(id), installed) << id;

  // With a space in place of the comma the text is two ids, and neither equals the one with the
  // comma.
  Settings::Set("installed_apps", "com.brimble calm.puzzle");
  EXPECT_FALSE(Platform::IsAppInstalled("com.brimble,calm.puzzle"));
  Settings::Clear();
  EXPECT_FALSE(Platform::IsAppInstalled("com.halvorn.tallowin"));
}

TEST_F(PlatformTest, OpenUrlPassesOnlyWebMailAndStoreAddresses) {
  std::vector<std::string> opened;
  Platform::SetUrlOpenerForTests([&](const std::string& url) { opened.push_back(url); return true; });
  const std::vector<std::string> allowed = {
      "https://example.com/a?b=c#d",
      "http://x.y",
      "HTTPS://EXAMPLE.COM",
      "mailto:support@example.com?subject=Corvelle%21%20-%20SupportID%3A%20abc",
      "market://details?id=com.halvorn.tallowin",
      "itms-apps://itunes.apple.com/app/id1",
  };
  // Refused for different reasons: no scheme or one not on the list, no host, white space inside,
  // a leading dash that a program would take for an option, shell text, and a length of 9008
  // characters.
  const std::vector<std::string> refused = {
      "", "example.com", "javascript:alert(1)", "file:///etc/passwd", "https://", "https:///path",
      "http:example.com", "https://a b", "https://a\nb", "https://a\tb", "-h", "--help", "; rm -rf ~",
      "$(touch x)", "ftp://host/file", "intent://scan/#Intent;end", "https://" + std::string(9000, 'a'),
  };
  for (const std::string& url : allowed) EXPECT_TRUE(Platform::OpenURL(url)) << url;
  for (const std::string& url : refused) EXPECT_FALSE(Platform::OpenURL(url)) << url;
  // Compares the order and spelling too: allowed addresses arrive once and unchanged, even the
  // upper-case one, and no refused address reached the opener.
  EXPECT_EQ(opened, allowed);
  EXPECT_EQ(LogsStartingWith("platform: refused"), static_cast<int>(refused.size()));
  // One refused address contains a line break, which must not split its log entry in two.
  for (const std::string& line : logs) EXPECT_EQ(line.find('\n'), std::string::npos) << line;
}

TEST_F(PlatformTest, OpenUrlOpensOnlyFilesOfTheGamesOwnFolder) {
  // The asset folder holds two pages, one with a space in its name, and links: one to a folder inside,
  // one to a file outside, one to the folder above. Beside it lie a file and a folder whose name begins
  // with the asset folder's.
  const std::string assets = dir + "/assets";
  fs::create_directories(assets + "/pages");
  fs::create_directories(dir + "/assets-other");
  for (const std::string& file : {assets + "/pages/privacy.en.html", assets + "/pages/my page.html",
                                  dir + "/outside.html", dir + "/assets-other/page.html"})
    std::ofstream(file) << "<p>page</p>";
  // This link stays inside the folder while the two below lead out of it, so links cannot be
  // judged by their presence, only by where they end.
  fs::create_directory_symlink(assets + "/pages", assets + "/shortcut");
  fs::create_symlink(dir + "/outside.html", assets + "/escape.html");
  fs::create_directory_symlink(dir, assets + "/up");
  // From here on this folder is the one whose files may be opened, so it has to be set before any
  // OpenURL call below.
  Resources::SetRoot(assets);
  const std::string page = assets + "/pages/privacy.en.html";

  std::vector<std::string> opened;
  Platform::SetUrlOpenerForTests([&](const std::string& url) { opened.push_back(url); return true; });
  const std::vector<std::string> allowed = {
      Platform::FileURL(page),
      "file://localhost" + page,
      Platform::FileURL(assets + "/pages/my page.html"),
      Platform::FileURL(assets + "/shortcut/privacy.en.html"),   // a link that stays inside
  };
  // Beyond the paths that leave the folder, the list has forms a careless comparison would let
  // through: escaped dots, an escaped NUL that would cut the path right after an allowed page, an
  // unfinished escape, and a query or fragment, which web addresses may have but file addresses
  // may not.
  const std::vector<std::string> refused = {
      "file://" + assets + "/pages/../../outside.html",            // ".." out of the folder
      "file://" + assets + "/pages/../pages/privacy.en.html",      // ".." at all
      "file://" + assets + "/pages/%2e%2e/%2E%2E/outside.html",    // ".." escaped
      "file://" + assets + "/./pages/privacy.en.html",
      Platform::FileURL(assets + "/escape.html"),                  // a link to a file outside
      Platform::FileURL(assets + "/up/outside.html"),              // a link to the folder above
      Platform::FileURL(dir + "/outside.html"),                    // an absolute path elsewhere
      Platform::FileURL(dir + "/assets-other/page.html"),          // a sibling that shares the prefix
      "file:///etc/passwd",
      Platform::FileURL(assets + "/pages"),                        // a folder, not a file
      Platform::FileURL(assets + "/pages/missing.html"),
      "file://otherhost" + page,
      Platform::FileURL(page) + "?x=1",
      Platform::FileURL(page) + "#top",
      "file:" + page,
      Platform::FileURL(page) + "%00.html",
      "file://" + assets + "/pages/privacy.en.html%",
      "javascript:alert(1)", "data:text/html,<p>page</p>", "ftp://host/privacy.en.html", "about:blank",
  };
  for (const std::string& url : allowed) EXPECT_TRUE(Platform::OpenURL(url)) << url;
  for (const std::string& url : refused) EXPECT_FALSE(Platform::OpenURL(url)) << url;
  EXPECT_EQ(opened, allowed);
  EXPECT_EQ(LogsStartingWith("platform: refused"), static_cast<int>(refused.size()));
  // The space is escaped but the slashes stay, so the result is still a path.
  EXPECT_EQ(Platform::FileURL(assets + "/pages/my page.html"), "file://" + assets + "/pages/my%20page.html");
  // The root is process-wide and the fixture does not restore it, so the test puts it back itself.
  Resources::SetRoot("");
}

TEST_F(PlatformTest, OpenUrlSpawnsTheOpenerWithTheAddressAsOneArgument) {
  // The address stays a single list element, with its ";" and "?" untouched, because the list is
  // passed to the program without a shell parsing it.
  EXPECT_EQ(Platform::OpenerArguments("https://a.b/?x=1;y"),
            (std::vector<std::string>{"xdg-open", "https://a.b/?x=1;y"}));

  // A stand-in opener that writes down the arguments it got. A shell would have split or run them.
  const std::string out = dir + "/args.txt";
  const std::string opener = dir + "/opener";
  {
    // The inner block closes the file before it is run; Linux refuses to execute a file that is
    // still open for writing.
    std::ofstream script(opener);
    // Prints the number of arguments and the first one on separate lines. The text goes to a .tmp
    // file that is then renamed, so the loop below cannot find args.txt half written.
    script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << out << ".tmp' && mv '" << out << ".tmp' '" << out << "'\n";
  }
  fs::permissions(opener, fs::perms::owner_all);
  Platform::SetOpenerProgram(opener);
  // Holds separators, substitutions, a pipe and both kinds of quotes, but no line break, so the
  // script's second output line carries it whole.
  const std::string url = "https://example.com/?a=1;touch${IFS}pwned&b=$(id)|cat`id`'\"";
  ASSERT_TRUE(Platform::OpenURL(url));
  // The opener runs on its own and may finish after OpenURL returns, so its file is awaited for up
  // to 500 times 10 ms, which is 5 s.
  for (int i = 0; i < 500 && !fs::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::ifstream in(out);
  std::string count, arg;
  std::getline(in, count);
  std::getline(in, arg);
  EXPECT_EQ(count, "1");
  EXPECT_EQ(arg, url);

  // A program that cannot be started has to show as false and as one log line, not as a silent
  // success.
  Platform::SetOpenerProgram(dir + "/no-such-opener");
  EXPECT_FALSE(Platform::OpenURL("https://example.com"));
  EXPECT_EQ(LogsStartingWith("platform: could not start"), 1);
}

TEST_F(PlatformTest, PercentEncodeKeepsOnlyUnreservedBytes) {
  // Encoding works on bytes, not characters: "ü" is two bytes in UTF-8 and becomes two escapes,
  // "中" becomes three. Hex digits are upper case, and "%" itself turns into "%25". The NUL case
  // needs its explicit length to survive as a string.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Corvelle! - SupportID: ", "Corvelle%21%20-%20SupportID%3A%20"},
      {"a-b_c.d~e09AZ", "a-b_c.d~e09AZ"},
      {"&=?/#%+", "%26%3D%3F%2F%23%25%2B"},
      {"ü中", "%C3%BC%E4%B8%AD"},
      {std::string("\0\n", 2), "%00%0A"},
      {"", ""},
  };
  for (auto& [text, encoded] : cases) EXPECT_EQ(Platform::PercentEncode(text), encoded) << text;
}

TEST_F(PlatformTest, ReviewPromptsAreCounted) {
  // The count starts at zero because SetUp resets the platform state.
  EXPECT_EQ(Platform::StoreReviewRequestCount(), 0);
  Platform::RequestStoreReview();
  Platform::RequestStoreReview();
  EXPECT_EQ(Platform::StoreReviewRequestCount(), 2);
  EXPECT_EQ(LogsStartingWith("platform: "), 2);
}

TEST_F(PlatformTest, DataDirIsChosenAndCreated) {
  {
    // Both variables are set, so the result shows that XDG_DATA_HOME goes before HOME.
    ScopedEnv env({{"XDG_DATA_HOME", (dir + "/xdg").c_str()}, {"HOME", (dir + "/home").c_str()}});
    EXPECT_EQ(Platform::DataDir(), dir + "/xdg/corvelle");
    EXPECT_TRUE(fs::is_directory(dir + "/xdg/corvelle"));
  }
  {
    // A relative XDG_DATA_HOME is not valid and is passed over.
    ScopedEnv env({{"XDG_DATA_HOME", "relative/path"}, {"HOME", (dir + "/home").c_str()}});
    EXPECT_EQ(Platform::DataDir(), dir + "/home/.local/share/corvelle");
    EXPECT_TRUE(fs::is_directory(dir + "/home/.local/share/corvelle"));
  }
  // A folder given outright is used as it stands, with no "corvelle" added, and its missing parent
  // is created too.
  Platform::SetDataDir(dir + "/given/deeper");
  EXPECT_EQ(Platform::DataDir(), dir + "/given/deeper");
  EXPECT_TRUE(fs::is_directory(dir + "/given/deeper"));
}

// One program per data folder: a second lock on a held folder is refused and names it; a lock left by a
// killed program does not block; a folder that cannot be made is refused with the reason.
TEST_F(PlatformTest, TheDataFolderLockAdmitsOneProgram) {
  const std::string data = dir + "/data";
  std::string error;
  ASSERT_TRUE(Platform::LockDataDir(data, error)) << error;
  EXPECT_TRUE(fs::exists(data + "/corvelle.lock"));
  // Another program's attempt, as an open file of its own: refused while the lock is held.
  // Its exit code: 0 it got the lock, 1 refused naming the folder in use, 2 refused for another reason.
  pid_t other = fork();
  // The child leaves through _exit in both branches, so it does not run the fixture's TearDown,
  // which would delete the folder under the parent, nor carry on with the remaining tests.
  if (other == 0) {
    std::string e;
    if (Platform::LockDataDir(data, e)) _exit(0);
    _exit(e.find("the data folder " + data + " is in use") != std::string::npos ? 1 : 2);
  }
  int status = 0;
  ASSERT_EQ(waitpid(other, &status, 0), other);
  // Checks for a normal exit first, since the exit code has no meaning if the child died from a
  // signal.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "a second program got the folder or no reason";
  Platform::UnlockDataDir();

  // A program killed while it holds the lock leaves the file, not the lock.
  pid_t killed = fork();
  if (killed == 0) {
    std::string e;
    // SIGKILL cannot be caught, so the child has no chance to release anything itself. The exit
    // below is reached only when the lock was refused, and WIFSIGNALED tells the two apart.
    if (Platform::LockDataDir(data, e)) raise(SIGKILL);
    _exit(1);
  }
  ASSERT_EQ(waitpid(killed, &status, 0), killed);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the helper did not get the lock";
  // The lock file still exists from before, so success here shows that its mere presence is not
  // taken for a held lock.
  EXPECT_TRUE(Platform::LockDataDir(data, error)) << error;
  Platform::UnlockDataDir();

  // A plain file stands where a parent folder would be needed, so creating the folder fails for
  // any user, root included.
  std::ofstream(dir + "/plain-file") << "not a folder";
  EXPECT_FALSE(Platform::LockDataDir(dir + "/plain-file/data", error));
  EXPECT_NE(error.find(dir + "/plain-file/data"), std::string::npos) << error;
}

TEST_F(PlatformTest, DisplayNameComesFromTheSettingsThenTheSystem) {
  // Without the setting the name depends on the machine, so the test asks only that there is one.
  EXPECT_FALSE(Platform::DisplayName().empty());
  Settings::Set("display_name", "Ayşe");
  EXPECT_EQ(Platform::DisplayName(), "Ayşe");
}

TEST_F(PlatformTest, SettingsFileReadsKeysSectionsAndSkipsGarbage) {
  const std::string text =
      "\xEF\xBB\xBF# a comment\r\n"
      "; another comment\n"
      "content_url = https://content.example.com\r\n"
      "display_name=  Ayşe Yılmaz  \n"
      "quoted = \"  padded  \"\n"
      "equation = a = b\n"
      "empty =\n"
      "just some words\n"
      "= no key\n"
      "[ads]\n"
      "available = false\n"
      "[broken\n"
      "\x01\x02\x03\n"
      "[game service]\n"
      "signin = fail\n";
  const std::string path = dir + "/corvelle.ini";
  std::ofstream(path, std::ios::binary) << text;
  // Takes the variable out of the way, since it would override the content_url read from the file.
  ScopedEnv env({{"CORVELLE_CONTENT_URL", nullptr}});
  ASSERT_TRUE(Settings::Load(path));
  EXPECT_EQ(Settings::Get("content_url"), "https://content.example.com");
  EXPECT_EQ(Settings::Get("display_name"), "Ayşe Yılmaz");
  // Quotes protect the inner spaces, whereas the unquoted name above lost those around it.
  EXPECT_EQ(Settings::Get("quoted"), "  padded  ");
  // The line is split at its first "=", so later ones belong to the value.
  EXPECT_EQ(Settings::Get("equation"), "a = b");
  EXPECT_TRUE(Settings::Has("empty"));
  // A key with an empty value is present, so the fallback "x" is not used.
  EXPECT_EQ(Settings::Get("empty", "x"), "");
  // A section name goes in front of its keys with a dot. The bare "available" below is therefore a
  // different key, and it is absent.
  EXPECT_FALSE(Settings::GetBool("ads.available", true));
  EXPECT_EQ(Settings::Get("game service.signin"), "fail");
  EXPECT_EQ(Settings::Get("available", "none"), "none");
  EXPECT_EQ(LogsStartingWith("settings: " + path + ":8: "), 1);
  EXPECT_EQ(LogsStartingWith("settings: " + path + ":9: "), 1);
  EXPECT_EQ(LogsStartingWith("settings: " + path + ":12: "), 1);
  EXPECT_EQ(LogsStartingWith("settings: " + path + ":13: "), 1);
  // Together with the four checks above this shows that nothing else was logged, neither for the
  // comments nor for the empty value.
  EXPECT_EQ(LogsStartingWith("settings: "), 4);

  // The environment replaces the content server.
  ScopedEnv override({{"CORVELLE_CONTENT_URL", "http://127.0.0.1:8080"}});
  // The file was loaded before the variable was set, so the environment must be consulted when the
  // value is read, not just at loading.
  EXPECT_EQ(Settings::Get("content_url"), "http://127.0.0.1:8080");

  // A missing file leaves no settings behind.
  EXPECT_FALSE(Settings::Load(dir + "/missing.ini"));
  EXPECT_FALSE(Settings::Has("display_name"));
}

// A line holding a NUL is refused whole: the value would be cut wherever it is handed on as a C string.
TEST_F(PlatformTest, ASettingHoldingANulIsRefused) {
  const std::string path = dir + "/corvelle.ini";
  // The lengths 45 and 8 count the NUL and the final line break; without them the literals would
  // end at the NUL and the test would write harmless lines.
  std::ofstream(path, std::ios::binary) << std::string("content_url = http://a.example\0.evil.example\n", 45)
                                        << "display_name = Ayşe\n" << std::string("x\0y = 1\n", 8);
  ASSERT_TRUE(Settings::Load(path));
  EXPECT_FALSE(Settings::Has("content_url"));
  EXPECT_FALSE(Settings::Has("x"));
  EXPECT_EQ(Settings::Get("display_name"), "Ayşe");
  // The log shows the NUL as the four characters \x00, so the entry stays readable and does not
  // end there.
  EXPECT_EQ(LogsStartingWith("settings: " + path + ":1: ignored line \"content_url = http://a.example\\x00.evil"), 1);
  EXPECT_EQ(LogsStartingWith("settings: " + path + ":3: ignored line \"x\\x00y = 1\" (it holds a NUL byte)"), 1);
}

// Only an absent settings file is the quiet default; a folder in its place or a file that cannot be read
// is named in the log with the reason, and the defaults serve.
TEST_F(PlatformTest, ASettingsFileThatCannotBeReadIsReportedAsSuch) {
  const std::string loop = dir + "/loop.ini";
  // A link to itself cannot be resolved, which gives an open error that does not depend on
  // permissions.
  fs::create_symlink(loop, loop);   // opening it fails whoever runs the test (root included)
  fs::create_directory(dir + "/folder.ini");
  const std::string locked = dir + "/locked.ini";
  std::ofstream(locked) << "display_name = x\n";
  fs::permissions(locked, fs::perms::none);
  // The cases fail at different points: the file is absent, is a folder, or cannot be opened,
  // while /proc/self/mem opens but fails on the first read because nothing is mapped at address 0.
  // The whole message is compared, including the system's reason.
  struct Case { std::string path; std::string logged; } cases[] = {
      {dir + "/missing.ini", "settings: no settings file at " + dir + "/missing.ini; using defaults"},
      {dir + "/folder.ini", "settings: " + dir + "/folder.ini is a folder, not a settings file; using defaults"},
      {loop, "settings: cannot read " + loop + ": Too many levels of symbolic links; using defaults"},
      {"/proc/self/mem", "settings: cannot read /proc/self/mem: Input/output error; using defaults"},
      {locked, "settings: cannot read " + locked + ": Permission denied; using defaults"},
  };
  for (const Case& c : cases) {
    if (c.path == locked && geteuid() == 0) continue;   // root reads it all the same
    SCOPED_TRACE(c.path);
    logs.clear();
    // Planted before every load to show that a failed one clears the old settings instead of
    // keeping them.
    Settings::Set("display_name", "before");
    EXPECT_FALSE(Settings::Load(c.path));
    EXPECT_FALSE(Settings::Has("display_name")) << "no settings are left from before";
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0], c.logged);
  }
  fs::permissions(locked, fs::perms::owner_all);
}

TEST_F(PlatformTest, SettingsNumbersAndSwitchesFallBackWhenUnreadable) {
  struct IntCase { const char* value; int expected; };
  // The entire text has to be a decimal number that fits an int. "12abc" is not read as 12, "0x10"
  // is not read as 16, and 99999999999 exceeds the 32-bit range, so all of them give the fallback
  // 5.
  const std::vector<IntCase> ints = {{"42", 42}, {"-7", -7}, {"12abc", 5}, {"", 5}, {"99999999999", 5}, {"3.5", 5}, {"0x10", 5}};
  for (const IntCase& c : ints) {
    Settings::Set("n", c.value);
    EXPECT_EQ(Settings::GetInt("n", 5), c.expected) << "\"" << c.value << "\"";
  }
  EXPECT_EQ(Settings::GetInt("absent", 9), 9);
  struct BoolCase { const char* value; bool expected; };
  // Case does not matter. The fallback is true, so the four false words prove they were
  // understood, and "maybe" shows the fallback at work.
  const std::vector<BoolCase> bools = {{"true", true}, {"Yes", true}, {"ON", true}, {"1", true},  {"false", false},
                                       {"no", false},  {"off", false}, {"0", false}, {"maybe", true}};
  for (const BoolCase& c : bools) {
    Settings::Set("b", c.value);
    EXPECT_EQ(Settings::GetBool("b", true), c.expected) << c.value;
  }
  // Five of the seven numbers are unreadable and one of the nine switches is, and each of those
  // logs one line naming its key.
  EXPECT_EQ(LogsStartingWith("settings: \"n\""), 5);
  EXPECT_EQ(LogsStartingWith("settings: \"b\""), 1);
}

TEST_F(PlatformTest, AnOversizedSettingsFileIsIgnored) {
  const std::string path = dir + "/huge.ini";
  {
    std::ofstream out(path, std::ios::binary);
    // A line is 6 + 1000 + 1 = 1007 bytes, so 1100 of them make 1,107,700 bytes. Every line is
    // well formed, which leaves the size as the only ground for refusing the file.
    std::string line = "key = " + std::string(1000, 'v') + "\n";
    for (int i = 0; i < 1100; ++i) out << line;
  }
  Settings::Set("before", "1");
  EXPECT_FALSE(Settings::Load(path));
  EXPECT_FALSE(Settings::Has("key"));
  // As with an unreadable file, the settings from before are dropped, not kept.
  EXPECT_FALSE(Settings::Has("before"));
  // A single line covers the whole file, rather than one for each of its 1100 lines.
  EXPECT_EQ(LogsStartingWith("settings: "), 1);
}

}  // namespace
