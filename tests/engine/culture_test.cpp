// Culture texts: "N0", "F1", the invariant short float text, "D2" and dates with the culture's separator.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/culture/culture.h"
#include "engine/core/log.h"
#include "tests/engine/scoped_env.h"

using namespace engine;

namespace {

// Restores the culture override after each test.
class CultureTest : public ::testing::Test {
 protected:
  // An empty name drops the override, and the current culture follows the locale environment
  // again. The override is static state, so without this a culture set by one test would still
  // hold in the next.
  void TearDown() override { Culture::SetCurrent(""); }
};

// A narrow no-break space, three bytes in UTF-8. Being a std::string rather than a literal, it
// lets the French rows join it to literals with +.
const std::string kNarrowNbsp = "\u202F";

TEST_F(CultureTest, N0GroupsDigitsByCulture) {
  // The text is owned by the row because the French expectations are put together at run time; a
  // const char* would point into a temporary that is gone after the initializer.
  struct Case { const char* culture; int64_t value; std::string text; };
  // INT64_MIN has no positive counterpart in int64_t, so a formatter that simply negates the value
  // before grouping would overflow on it. The Indian row groups the last three digits and then
  // pairs: 1234567 gives 12,34,567.
  const std::vector<Case> cases = {
      {"en-US", 0, "0"},
      {"en-US", 999, "999"},
      {"en-US", 1000, "1,000"},
      {"en-US", 1234567, "1,234,567"},
      {"en-US", -1234567, "-1,234,567"},
      {"en-US", INT64_MIN, "-9,223,372,036,854,775,808"},
      {"de-DE", 0, "0"},
      {"de-DE", 9998, "9.998"},
      {"de-DE", 1234567, "1.234.567"},
      {"de-DE", -1234567, "-1.234.567"},
      {"fr-FR", 1234567, "1" + kNarrowNbsp + "234" + kNarrowNbsp + "567"},
      {"fr-FR", -1000, "-1" + kNarrowNbsp + "000"},
      {"tr-TR", 0, "0"},
      {"tr-TR", 1234567, "1.234.567"},
      {"tr-TR", -30000, "-30.000"},
      {"es-ES", 1234, "1.234"},   // four digits are grouped too
      {"en-IN", 1234567, "12,34,567"},
  };
  for (const Case& c : cases) {
    Culture::SetCurrent(c.culture);
    EXPECT_EQ(Culture::FormatN0(c.value), c.text) << c.culture << " " << c.value;
  }
}

// Keeps just the ASCII digits and drops separators, whatever they are. A culture's own digits are
// multi-byte characters in UTF-8 whose bytes lie outside '0' to '9', so using them would leave the
// collected text short.
TEST_F(CultureTest, N0UsesLatinDigitsEverywhere) {
  for (const char* culture : {"ar-EG", "fa-IR", "hi-IN", "bn-BD"}) {
    Culture::SetCurrent(culture);
    std::string text = Culture::FormatN0(1234567);
    std::string digits;
    for (char c : text) if (c >= '0' && c <= '9') digits += c;
    EXPECT_EQ(digits, "1234567") << culture << ": " << text;
  }
}

// Rounding takes two steps: first to seven significant digits, then to one decimal with halves
// away from zero. In one step 99.95f, stored as 99.9499969, would give 99.9 instead of 100.0. A
// result of zero loses its sign, while -0.05f still reaches -0.1.
TEST_F(CultureTest, F1RoundsSevenDigitsThenHalfAwayFromZero) {
  struct Case { float value; const char* text; };
  const std::vector<Case> cases = {
      {99.95f, "100.0"},      // 99.9499969 is 99.95000 at seven digits
      {12.25f, "12.3"},
      {-12.25f, "-12.3"},
      {12.345f, "12.3"},
      {9.999f, "10.0"},
      {999.999f, "1000.0"},
      {1.0f, "1.0"},
      {0.0f, "0.0"},
      {-0.0f, "0.0"},
      {0.05f, "0.1"},
      {0.04f, "0.0"},
      {-0.04f, "0.0"},         // rounds to zero: no sign
      {-0.05f, "-0.1"},
      {999999.9f, "999999.9"},
      {1e10f, "10000000000.0"},
  };
  Culture::SetCurrent("en-US");
  for (const Case& c : cases) EXPECT_EQ(Culture::FormatF1(c.value), c.text) << c.value;

  // The same rounding with the culture's decimal mark: -99.95f becomes -100,0 in German.
  struct Marked { const char* culture; float value; const char* text; };
  const std::vector<Marked> marked = {
      {"de-DE", 12.25f, "12,3"}, {"de-DE", -99.95f, "-100,0"}, {"fr-FR", 12.25f, "12,3"},
      {"tr-TR", 0.0f, "0,0"},    {"tr-TR", 1000.0f, "1000,0"},  // "F1" has no group separators
  };
  for (const Marked& c : marked) {
    Culture::SetCurrent(c.culture);
    EXPECT_EQ(Culture::FormatF1(c.value), c.text) << c.culture << " " << c.value;
  }
}

// At most seven significant digits with trailing zeros dropped, so 27.692308f gives 27.69231. The
// exponent form starts at 1E+07 on the large side and is used for 0.00001 on the small side, while
// 1234567 and 0.0001 are still written out.
TEST_F(CultureTest, FloatToStringIsShortAndInvariant) {
  struct Case { float value; const char* text; };
  const std::vector<Case> cases = {
      {2.75f, "2.75"},           {5.0f, "5"},           {27.692308f, "27.69231"},
      {0.0f, "0"},               {-0.0f, "0"},          {-2.5f, "-2.5"},
      {0.1f, "0.1"},             {1.0f / 3.0f, "0.3333333"}, {20.48f, "20.48"},
      {100.0f, "100"},           {1234567.0f, "1234567"},    {0.0001f, "0.0001"},
      {1e7f, "1E+07"},           {12345678.0f, "1.234568E+07"}, {0.00001f, "1E-05"},
      {-1.5e-7f, "-1.5E-07"},
  };
  // German and French write a decimal comma, so running the same table under them shows that the
  // text ignores the current culture.
  for (const char* culture : {"en-US", "de-DE", "fr-FR"}) {
    Culture::SetCurrent(culture);
    for (const Case& c : cases) EXPECT_EQ(Culture::FloatToString(c.value), c.text) << culture << " " << c.value;
  }
}

// The sign does not count towards the two digits, so -5 becomes -05, and longer numbers are not
// cut.
TEST_F(CultureTest, D2PadsToTwoDigits) {
  const std::vector<std::pair<int, const char*>> cases = {{0, "00"}, {5, "05"}, {12, "12"}, {123, "123"}, {-5, "-05"}};
  for (auto [value, text] : cases) EXPECT_EQ(Culture::FormatD2(value), text) << value;
}

// A slash in the pattern stands for the culture's separator, while hyphens and colons are copied
// as they are. The Thai year is 2026 + 543 = 2569.
TEST_F(CultureTest, DatesUseTheCulturesSeparatorAndCalendar) {
  struct Case { const char* culture; const char* pattern; const char* text; };
  // A one-digit day and month that differ show both the padding and the order of the fields.
  const DateTime date{2026, 1, 5, 23, 59, 59};
  const std::vector<Case> cases = {
      {"en-US", "dd/MM/yyyy", "05/01/2026"}, {"en-US", "MM/dd", "01/05"},
      {"de-DE", "dd/MM/yyyy", "05.01.2026"}, {"de-DE", "MM/dd", "01.05"},
      {"tr-TR", "dd/MM/yyyy", "05.01.2026"}, {"fr-FR", "dd/MM/yyyy", "05/01/2026"},
      {"ru-RU", "MM/dd", "01.05"},           {"nl-NL", "dd/MM/yyyy", "05-01-2026"},
      {"th-TH", "dd/MM/yyyy", "05/01/2569"},  // the Buddhist calendar's year
      {"en-US", "yyyy-MM-dd HH:mm:ss", "2026-01-05 23:59:59"},
  };
  for (const Case& c : cases) {
    Culture::SetCurrent(c.culture);
    EXPECT_EQ(Culture::FormatDate(date, c.pattern), c.text) << c.culture << " " << c.pattern;
  }
  Culture::SetCurrent("de-DE");
  EXPECT_EQ(Culture::DateSeparator(), ".");
  EXPECT_EQ(Culture::DecimalMark(), ",");
  EXPECT_EQ(Culture::FormatDate({2024, 2, 29, 0, 0, 0}, "dd/MM/yyyy"), "29.02.2024");
  EXPECT_EQ(Culture::FormatDate({2025, 12, 31, 0, 0, 0}, "MM/dd"), "12.31");
}

// LC_ALL goes before LC_NUMERIC, and that before LANG; a null or empty entry is passed over. The
// encoding and the @ suffix are cut off and the underscore becomes a hyphen. C and POSIX end the
// search with en-US, even when LANG names German.
TEST_F(CultureTest, DeviceCultureComesFromTheLocaleEnvironment) {
  struct Case { const char* lcAll; const char* lcNumeric; const char* lang; const char* name; };
  const std::vector<Case> cases = {
      {"de_DE.UTF-8", "fr_FR.UTF-8", "en_GB.UTF-8", "de-DE"},
      {nullptr, "fr_FR@euro", "en_GB.UTF-8", "fr-FR"},
      {nullptr, nullptr, "tr_TR.UTF-8", "tr-TR"},
      {"", "", "pt_BR", "pt-BR"},
      {"C", nullptr, "de_DE.UTF-8", "en-US"},
      {"C.UTF-8", nullptr, nullptr, "en-US"},
      {nullptr, "POSIX", nullptr, "en-US"},
      {nullptr, nullptr, nullptr, "en-US"},
  };
  for (const Case& c : cases) {
    ScopedEnv env({{"LC_ALL", c.lcAll}, {"LC_NUMERIC", c.lcNumeric}, {"LANG", c.lang}});
    EXPECT_EQ(Culture::DeviceName(), c.name) << (c.lcAll ? c.lcAll : "-") << " " << (c.lcNumeric ? c.lcNumeric : "-")
                                             << " " << (c.lang ? c.lang : "-");
    // With no override and this row's environment still in place, the current culture must be the
    // device's.
    Culture::SetCurrent("");
    EXPECT_EQ(Culture::CurrentName(), c.name);
  }
  // Setting LC_ALL alone is enough, since it outranks whatever the machine running the test has in
  // the other two variables.
  ScopedEnv env({{"LC_ALL", "tr_TR.UTF-8"}});
  Culture::SetCurrent("de-DE");   // the override wins over the device
  EXPECT_EQ(Culture::CurrentName(), "de-DE");
  EXPECT_EQ(Culture::FormatN0(1000), "1.000");
  Culture::SetCurrent("");
  EXPECT_EQ(Culture::CurrentName(), "tr-TR");
}

TEST_F(CultureTest, AnUnknownCultureFallsBackToEnglishWithALogLine) {
  std::vector<std::string> lines;
  SetLogSink([&](LogLevel, const std::string& line) { lines.push_back(line); });
  Culture::SetCurrent("!!not a culture");
  EXPECT_EQ(Culture::CurrentName(), "en-US");
  EXPECT_EQ(Culture::FormatN0(-1234), "-1,234");
  // The sink holds a reference to the local vector, so it is removed before the ASSERT below,
  // which can leave the function early.
  SetLogSink(nullptr);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0].rfind("culture: ", 0), 0u) << lines[0];
}

}  // namespace
