// The pages shipped in the asset folder: a privacy page in each of the eight languages that names every
// file the game keeps and the one setting that lets anything leave the machine, and the dealing source,
// which holds the very files of the build that deals the cards.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

const char* const kLanguages[] = {"tr", "en", "es", "pt", "fr", "ru", "zh", "ja"};

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Page(const std::string& name, const std::string& language) {
  return Read(CORVELLE_BINARY_DIR "/assets/pages/" + name + "." + language + ".html");
}

// The text between the first <p class="lead"> and its end: the page's own words in its language.
std::string Lead(const std::string& page) {
  const std::size_t start = page.find("<p class=\"lead\">");
  return start == std::string::npos ? "" : page.substr(start, page.find("</p>", start) - start);
}

TEST(ShippedPages, ThePrivacyPageTellsWhatIsKeptWhereInEveryLanguage) {
  std::set<std::string> leads;
  for (const char* language : kLanguages) {
    SCOPED_TRACE(language);
    const std::string page = Page("privacy", language);
    ASSERT_FALSE(page.empty()) << "no privacy page";
    EXPECT_NE(page.find(std::string("<html lang=\"") + language + "\">"), std::string::npos);
    for (const char* named : {"prefs.sqlite3", "analytics.jsonl", "corvelle.log", "corvelle.lock", "corvelle.ini",
                              "--data-dir", "$XDG_DATA_HOME/corvelle", "~/.local/share/corvelle", "content_url",
                              "display_name", "href=\"page.css\""})
      EXPECT_NE(page.find(named), std::string::npos) << named;
    EXPECT_EQ(page.find("example."), std::string::npos);
    leads.insert(Lead(page));
  }
  EXPECT_EQ(leads.size(), std::size(kLanguages)) << "each language has its own words";
  EXPECT_FALSE(Read(CORVELLE_BINARY_DIR "/assets/pages/page.css").empty());
}

TEST(ShippedPages, TheDealingSourceIsTheCodeOfThisBuild) {
  const struct {
    const char* file;
    const char* holds;   // a line the page must show as it stands in the source
  } sources[] = {
      {"table/deck_shoe.cpp", "void Deck::Shuffle() {"},
      {"table/deck_shoe.cpp", "bool draws = b &lt;= 2 || (b == 3 &amp;&amp; t != 8)"},
      {"engine/core/core.cpp", "int RandomGenerator::Range(int minInclusive, int maxExclusive) {"},
      {"engine/core/core.h", "class RandomGenerator {"},
  };
  std::set<std::string> leads;
  for (const char* language : kLanguages) {
    SCOPED_TRACE(language);
    const std::string page = Page("dealing", language);
    ASSERT_FALSE(page.empty()) << "no dealing page";
    EXPECT_NE(page.find(std::string("<html lang=\"") + language + "\">"), std::string::npos);
    for (const auto& source : sources) {
      std::string code;
      for (char c : Read(std::string(CORVELLE_SOURCE_DIR "/") + source.file)) {
        if (c == '&') code += "&amp;";
        else if (c == '<') code += "&lt;";
        else if (c == '>') code += "&gt;";
        else code += c;
      }
      ASSERT_FALSE(code.empty()) << source.file;
      EXPECT_NE(page.find("<h2><code>" + std::string(source.file) + "</code></h2>\n<pre><code>" + code + "</code></pre>"),
                std::string::npos)
          << source.file << " is not on the page as it stands in the source";
      EXPECT_NE(page.find(source.holds), std::string::npos) << source.holds;
    }
    leads.insert(Lead(page));
  }
  EXPECT_EQ(leads.size(), std::size(kLanguages)) << "each language has its own words";
}

}  // namespace
