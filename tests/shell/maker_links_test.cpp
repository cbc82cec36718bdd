// The addresses the game opens: the support mail's subject and id are percent-encoded and an address that
// could add header fields to the mail is dropped; the other link settings take web addresses only; the
// privacy page and the dealing source are shipped in every language.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/platform/settings.h"
#include "engine/resources/resources.h"
#include "shell/maker_links.h"

TEST(MakerLinks, SupportMailEncodesTheSubjectAndTheId) {
  // The decoded subject reads "Corvelle! - SupportID: " followed by the id. In the third row &
  // becomes %26, = becomes %3D and @ becomes %40, so the whole id stays inside the subject. An
  // address holding a ? or a space is left out as a whole, while subject and id are kept.
  const struct {
    const char* address;
    const char* id;
    const char* url;
  } cases[] = {
      {"help@quenby.example", "", "mailto:help@quenby.example?subject=Corvelle%21%20-%20SupportID%3A%20"},
      {"help@quenby.example", "1234.5678", "mailto:help@quenby.example?subject=Corvelle%21%20-%20SupportID%3A%201234.5678"},
      {"help@quenby.example", "a b&cc=x@y", "mailto:help@quenby.example?subject=Corvelle%21%20-%20SupportID%3A%20a%20b%26cc%3Dx%40y"},
      {"help@quenby.example?bcc=x@y", "7", "mailto:?subject=Corvelle%21%20-%20SupportID%3A%207"},
      {"two words@quenby.example", "7", "mailto:?subject=Corvelle%21%20-%20SupportID%3A%207"},
      {"", "7", "mailto:?subject=Corvelle%21%20-%20SupportID%3A%207"},
  };
  // Settings are shared by the whole process and no fixture clears them here, so each case starts
  // from an empty set and the last one is cleared after the loop.
  for (const auto& c : cases) {
    engine::Settings::Clear();
    engine::Settings::Set("support_address", c.address);
    EXPECT_EQ(SupportMailUrl(c.id), c.url) << c.address << " / " << c.id;
  }
  engine::Settings::Clear();
}

namespace {

// The log lines written while a test runs.
class LinkLog {
 public:
  // The sink keeps a pointer to this object, so the destructor has to take it out again. Use one
  // LinkLog at a time: the destructor removes whichever sink is installed.
  LinkLog() { engine::SetLogSink([this](engine::LogLevel, const std::string& line) { lines.push_back(line); }); }
  ~LinkLog() { engine::SetLogSink(nullptr); }
  int Count(const std::string& start) const {
    int n = 0;
    // Searching backwards from position 0 can match only at the very start of the line, so a line
    // that merely mentions the text further on is not counted.
    for (const std::string& line : lines) n += line.rfind(start, 0) == 0;
    return n;
  }
  std::vector<std::string> lines;
};

}  // namespace

TEST(MakerLinks, LinkSettingsTakeWebAddressesOnlyAndOtherwiseKeepTheBuiltInPage) {
  // The getters are plain function pointers. The two pages that depend on a language are wrapped
  // in lambdas without captures, which fix it at 4, French.
  const struct {
    const char* key;
    std::string (*url)();
    std::string builtIn;
  } links[] = {
      {"privacy_url", [] { return PrivacyPolicyUrl(4); }, ShippedPageUrl("privacy", 4)},
      {"source_code_url", [] { return SourceCodeUrl(4); }, ShippedPageUrl("dealing", 4)},
      {"facebook_url", MakerFacebookUrl, ""},
      {"twitter_url", MakerTwitterUrl, ""},
  };
  const struct {
    const char* value;
    bool kept;
  } values[] = {
      {"https://quenby.example/page", true},
      {"http://quenby.example", true},
      {"mailto:help@quenby.example?attach=/home/player/.ssh/id_rsa", false},
      {"mailto:help@quenby.example", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"market://details?id=com.quenbygames.corvelle", false},
      {"https://", false},
      {"quenby.example/page", false},
  };
  for (const auto& link : links) {
    for (const auto& v : values) {
      SCOPED_TRACE(std::string(link.key) + " = " + v.value);
      engine::Settings::Clear();
      LinkLog log;
      engine::Settings::Set(link.key, v.value);
      EXPECT_EQ(link.url(), v.kept ? std::string(v.value) : link.builtIn);
      // The second read shows that a refused value is reported once and not at every read: the
      // count below must still be 1.
      link.url();
      EXPECT_EQ(log.Count(std::string("links: ") + link.key), v.kept ? 0 : 1) << "one line for a refused value";
    }
    engine::Settings::Clear();
    EXPECT_EQ(link.url(), link.builtIn) << link.key << " unset";
  }
  engine::Settings::Clear();
}

TEST(MakerLinks, ThePrivacyPageAndTheDealingSourceAreShippedInEveryLanguage) {
  engine::Platform::ResetForTests();
  std::vector<std::string> opened;
  // Addresses are collected instead of handed to the system. The opener refers to the local
  // vector, so it must not stay installed once the test has returned.
  engine::Platform::SetUrlOpenerForTests([&](const std::string& url) { opened.push_back(url); return true; });
  // The order follows the language numbers, so language 4 with "privacy" leads to pages/privacy.fr
  // with the ending .html.
  const char* const codes[] = {"tr", "en", "es", "pt", "fr", "ru", "zh", "ja"};
  for (int language = 0; language < 8; ++language) {
    for (const auto& [name, url] : {std::pair{"privacy", PrivacyPolicyUrl(language)}, {"dealing", SourceCodeUrl(language)}}) {
      SCOPED_TRACE(url);
      const std::string file = engine::Resources::FilePath(std::string("pages/") + name + "." + codes[language], ".html");
      EXPECT_EQ(url, engine::Platform::FileURL(file));
      EXPECT_TRUE(std::filesystem::is_regular_file(file)) << "the build ships the page";
      EXPECT_TRUE(engine::Platform::OpenURL(url)) << "the opener takes the game's own page";
    }
  }
  // Eight languages with two pages each make 16 opened addresses.
  EXPECT_EQ(opened.size(), 16u);
  EXPECT_EQ(PrivacyPolicyUrl(9), PrivacyPolicyUrl(1)) << "a language out of range reads English";
  engine::Platform::ResetForTests();
}
