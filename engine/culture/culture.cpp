// Culture-aware number and date texts on ICU, and the invariant short float text.
#include "engine/culture/culture.h"

#include <unicode/calendar.h>
#include <unicode/datefmt.h>
#include <unicode/dcfmtsym.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr const char* kFallbackCulture = "en-US";

std::string ToUtf8(const icu::UnicodeString& s) {
  std::string out;
  s.toUTF8String(out);
  return out;
}

// Everything derived from one culture, built once when the culture is chosen.
struct CultureData {
  std::string name;
  icu::Locale locale;
  // Optional because the formatter is derived from a locale that is not known when the struct is
  // created; Build fills it before returning.
  std::optional<icu::number::LocalizedNumberFormatter> n0;
  std::string decimalMark = ".";
  std::string minusSign = "-";
  std::string dateSeparator = "/";
  // Each format has dateSeparator and locale baked in, so an entry is valid only within this
  // CultureData and goes away with it.
  std::map<std::string, std::unique_ptr<icu::SimpleDateFormat>> dateFormats;   // by pattern
  std::unordered_map<int64_t, std::string> n0Texts;   // numbers formatted already: a GUI pass shows the same ones each frame
};

constexpr size_t kN0TextsLimit = 1024;   // bounded: start over rather than grow without end

// Guards the two variables below and the caches inside the current culture. It is not recursive,
// so a function holding it must not call another Culture function that locks it.
std::mutex cultureMutex;
std::string overrideName;
std::unique_ptr<CultureData> current;

// "de_DE.UTF-8@euro" → "de-DE"; "C", "POSIX" and nothing → the fallback.
std::string FromLocaleEnvironment(const std::string& value) {
  // Cutting the encoding and modifier comes before the comparison, so "C.UTF-8" also ends as the
  // fallback. A tag such as "de-DE" passes through unchanged, which lets Build apply this to names
  // already converted.
  std::string s = value.substr(0, value.find_first_of(".@"));
  if (s.empty() || s == "C" || s == "POSIX") return kFallbackCulture;
  for (char& c : s) if (c == '_') c = '-';
  return s;
}

// The text between the first two fields of the culture's short date pattern ("M/d/yy" → "/").
std::string SeparatorFromPattern(const icu::UnicodeString& pattern) {
  std::string p = ToUtf8(pattern);
  auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  std::size_t i = 0;
  bool quoted = false;
  // Skip to the end of the first field.
  while (i < p.size() && (quoted || !isLetter(p[i]))) { if (p[i] == '\'') quoted = !quoted; ++i; }
  while (i < p.size() && isLetter(p[i])) ++i;
  std::string sep;
  // Collects everything up to the second field without the quote marks: "d. M. yy" gives ". ",
  // with the space kept.
  while (i < p.size() && !isLetter(p[i])) {
    if (p[i] != '\'') sep += p[i];
    ++i;
  }
  // Empty when the pattern has a single field or two fields with nothing between them.
  return sep.empty() ? "/" : sep;
}

std::unique_ptr<CultureData> Build(const std::string& requested) {
  auto data = std::make_unique<CultureData>();
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale locale = icu::Locale::forLanguageTag(FromLocaleEnvironment(requested), status);
  // A tag can parse without error and still name no language, so the empty language is tested as
  // well.
  if (U_FAILURE(status) || locale.isBogus() || std::string(locale.getLanguage()).empty()) {
    LogWarning("culture: unknown culture \"" + requested + "\"; using " + kFallbackCulture);
    status = U_ZERO_ERROR;
    locale = icu::Locale::forLanguageTag(kFallbackCulture, status);
  }
  // ICU calls do nothing when handed a status that already holds a failure, so it is reset before
  // each independent step.
  status = U_ZERO_ERROR;
  // Taken before the digits keyword is set below; afterwards the tag would carry that extension
  // too.
  data->name = locale.toLanguageTag<std::string>(status);
  if (U_FAILURE(status)) data->name = kFallbackCulture;
  status = U_ZERO_ERROR;
  locale.setKeywordValue("numbers", "latn", status);   // shown numbers always use Latin digits
  data->locale = locale;

  data->n0 = icu::number::NumberFormatter::withLocale(locale)
                 .grouping(UNUM_GROUPING_ON_ALIGNED)      // "1.234" also where the culture would skip 4-digit groups
                 .precision(icu::number::Precision::integer());

  // On failure the marks keep their defaults from CultureData.
  status = U_ZERO_ERROR;
  icu::DecimalFormatSymbols symbols(locale, status);
  if (U_SUCCESS(status)) {
    data->decimalMark = ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
    data->minusSign = ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kMinusSignSymbol));
  }
  std::unique_ptr<icu::DateFormat> shortDate(icu::DateFormat::createDateInstance(icu::DateFormat::kShort, locale));
  // The factory may return null or another kind of DateFormat; the cast then gives null and the
  // separator stays "/".
  if (auto* simple = dynamic_cast<icu::SimpleDateFormat*>(shortDate.get())) {
    icu::UnicodeString pattern;
    simple->toPattern(pattern);
    data->dateSeparator = SeparatorFromPattern(pattern);
  }
  return data;
}

// Builds the culture on first use after a start or a SetCurrent. The caller must hold cultureMutex
// for as long as it uses the reference, since SetCurrent destroys the object.
CultureData& Current() {
  if (!current) current = Build(overrideName.empty() ? Culture::DeviceName() : overrideName);
  return *current;
}

// The 7 significant digits of a finite non-zero float (nearest, ties to even on the exact value) and
// the decimal exponent of the first one: value = d.dddddd × 10^exponent.
void SevenDigits(float value, std::string& digits, int& exponent) {
  char buffer[32];
  // Precision 6 in scientific form means one digit before the point and six after it, whatever the
  // C locale. 1234.5 becomes "1.234500e+03", so digits is "1234500" and exponent is 3.
  auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 6);
  std::string text(buffer, result.ptr);   // "d.dddddde±XX"
  digits = text.substr(0, 1) + text.substr(2, 6);
  exponent = std::atoi(text.c_str() + text.find('e') + 1);
}

// A .NET-style custom date pattern to an ICU pattern: "/" becomes the culture's separator, other
// characters than the known fields are literals.
icu::UnicodeString IcuPattern(const std::string& pattern, const std::string& separator) {
  std::string out;
  auto literal = [&out](const std::string& text) {
    // An empty pair of quotes would be read by ICU as an apostrophe, not as nothing.
    if (text.empty()) return;
    out += '\'';
    for (char c : text) { if (c == '\'') out += "''"; else out += c; }
    out += '\'';
  };
  for (std::size_t i = 0; i < pattern.size();) {
    char c = pattern[i];
    std::size_t run = 1;
    while (i + run < pattern.size() && pattern[i + run] == c) ++run;
    switch (c) {
      // ICU keeps "d" for the day of the month and uses "E" for weekday names, so "dd" stays while
      // "ddd" and "dddd" change letter.
      case 'd': out += run >= 4 ? "EEEE" : run == 3 ? "EEE" : std::string(run, 'd'); i += run; break;
      case 'M': case 'y': case 'H': case 'h': case 'm': case 's': out += std::string(run, c); i += run; break;
      case 't': out += 'a'; i += run; break;
      case '/': for (std::size_t k = 0; k < run; ++k) literal(separator); i += run; break;
      case '\'': case '"': {
        std::size_t end = pattern.find(c, i + 1);
        // An unclosed quote runs to the end of the pattern; i then passes the size and the loop
        // ends.
        if (end == std::string::npos) end = pattern.size();
        literal(pattern.substr(i + 1, end - i - 1));
        i = end + 1;
        break;
      }
      case '\\':
        if (i + 1 < pattern.size()) literal(pattern.substr(i + 1, 1));
        i += 2;
        break;
      default: literal(std::string(1, c)); i += 1; break;
    }
  }
  return icu::UnicodeString::fromUTF8(out);
}

}  // namespace

std::string Culture::DeviceName() {
  // The first variable that is set and not empty decides, even when it holds "C": the later ones
  // are then not consulted.
  for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* v = std::getenv(name);
    if (v && *v) return FromLocaleEnvironment(v);
  }
  return kFallbackCulture;
}

// An empty name returns to the device's culture. Nothing is built here, so an unknown name is
// reported only at the next use, and all cached texts and formats are dropped.
void Culture::SetCurrent(const std::string& name) {
  std::lock_guard<std::mutex> lock(cultureMutex);
  overrideName = name;
  current.reset();
}

std::string Culture::CurrentName() {
  std::lock_guard<std::mutex> lock(cultureMutex);
  return Current().name;
}

std::string Culture::FormatN0(int64_t value) {
  std::lock_guard<std::mutex> lock(cultureMutex);
  CultureData& culture = Current();
  if (auto it = culture.n0Texts.find(value); it != culture.n0Texts.end()) return it->second;
  UErrorCode status = U_ZERO_ERROR;
  std::string text = ToUtf8(culture.n0->formatInt(value, status).toString(status));
  // The plain digits are returned without being cached, so a later call tries ICU again.
  if (U_FAILURE(status)) return std::to_string(value);
  if (culture.n0Texts.size() >= kN0TextsLimit) culture.n0Texts.clear();
  culture.n0Texts.emplace(value, text);
  return text;
}

std::string Culture::FormatF1(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  std::string mark, minus;
  {
    // Only the two marks need the lock; they are copied so the digit work runs outside it.
    std::lock_guard<std::mutex> lock(cultureMutex);
    mark = Current().decimalMark;
    minus = Current().minusSign;
  }
  // Tenths as a digit string: the 7 significant digits, kept to one decimal, half away from zero.
  std::string tenths = "0";
  if (value != 0) {
    std::string digits;
    int exponent = 0;
    SevenDigits(value, digits, exponent);
    // For 12.35 the digits are "1235000" and the exponent 1, so keep is 3: "123" is kept, the next
    // digit 5 rounds it to "124", and the text is "12.4".
    int keep = exponent + 2;   // significant digits down to the first decimal
    // All seven digits are used up, so zeros fill the rest: 1234567 has keep 8 and gives
    // "12345670", shown as "1234567.0".
    if (keep >= 7) {
      tenths = digits + std::string(static_cast<std::size_t>(keep - 7), '0');
    } else if (keep >= 0) {
      std::string kept = digits.substr(0, static_cast<std::size_t>(keep));
      if (digits[static_cast<std::size_t>(keep)] >= '5') {
        // Carries through trailing nines: 9.96 keeps "99", which turns to "00" and gains a leading
        // 1, giving "10.0". With keep 0 the kept text is empty, so 0.07 becomes a single "1", or
        // "0.1".
        int i = keep - 1;
        for (; i >= 0 && kept[static_cast<std::size_t>(i)] == '9'; --i) kept[static_cast<std::size_t>(i)] = '0';
        if (i >= 0) ++kept[static_cast<std::size_t>(i)];
        else kept.insert(kept.begin(), '1');
      }
      tenths = kept.empty() ? "0" : kept;
    }
  }
  bool zero = tenths.find_first_not_of('0') == std::string::npos;
  // Guarantees a digit before the mark: "4" becomes "04" and is shown as "0.4".
  if (tenths.size() < 2) tenths.insert(tenths.begin(), '0');
  std::string text = tenths.substr(0, tenths.size() - 1) + mark + tenths.back();
  // A value that rounds to zero shows no sign.
  return (value < 0 && !zero) ? minus + text : text;
}

// Uses no culture data, so the text is the same under every culture and no lock is taken.
std::string Culture::FloatToString(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // Also drops the sign of negative zero. The trimming below would leave no digits at all for a
  // zero.
  if (value == 0) return "0";
  std::string digits;
  int exponent = 0;
  SevenDigits(value, digits, exponent);
  digits.erase(digits.find_last_not_of('0') + 1);
  std::string text = value < 0 ? "-" : "";
  if (exponent >= 7 || exponent < -4) {
    // Far from 1: scientific, as "1.5E+07" and "1E-06".
    text += digits.substr(0, 1);
    if (digits.size() > 1) text += "." + digits.substr(1);
    char exp[16];
    std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return text + exp;
  }
  // 0.05 has exponent -2 and digits "5", so one zero goes between the point and the digit.
  if (exponent < 0) return text + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  std::size_t whole = static_cast<std::size_t>(exponent) + 1;
  // Puts back the zeros trimmed above: 1200 has digits "12" and four whole places.
  if (digits.size() <= whole) return text + digits + std::string(whole - digits.size(), '0');
  return text + digits.substr(0, whole) + "." + digits.substr(whole);
}

std::string Culture::FormatD2(int value) {
  // Widened first because the magnitude of the smallest int does not fit in an int. The sign is
  // not counted in the two digits: -5 gives "-05".
  std::string digits = std::to_string(std::llabs(static_cast<long long>(value)));
  if (digits.size() < 2) digits.insert(digits.begin(), '0');
  return value < 0 ? "-" + digits : digits;
}

std::string Culture::FormatDate(const DateTime& date, const std::string& pattern) {
  std::lock_guard<std::mutex> lock(cultureMutex);
  CultureData& data = Current();
  // Creates an empty entry for a new pattern, which the branch below fills or erases. After the
  // erase this reference is dead, so that path returns at once.
  auto& format = data.dateFormats[pattern];
  UErrorCode status = U_ZERO_ERROR;
  if (!format) {
    format = std::make_unique<icu::SimpleDateFormat>(IcuPattern(pattern, data.dateSeparator), data.locale, status);
    if (U_FAILURE(status)) {
      data.dateFormats.erase(pattern);
      LogOnce(LogLevel::Warning, "culture: cannot use the date pattern \"" + pattern + "\"");
      return date.Format(pattern);
    }
    // The format and the calendar below must share a zone, or the shown hour and even the day
    // could shift.
    format->setTimeZone(*icu::TimeZone::getGMT());
  }
  // The Gregorian date as an instant in GMT; the format shows it in the culture's own calendar.
  status = U_ZERO_ERROR;
  icu::GregorianCalendar gregorian(*icu::TimeZone::getGMT(), status);
  // A new calendar holds the current time; clearing it removes leftovers such as milliseconds that
  // set() does not touch.
  gregorian.clear();
  // ICU counts months from 0, so January is passed as 0.
  gregorian.set(date.year, date.month - 1, date.day, date.hour, date.minute, date.second);
  UDate instant = gregorian.getTime(status);
  if (U_FAILURE(status)) return date.Format(pattern);
  icu::UnicodeString text;
  format->format(instant, text);
  return ToUtf8(text);
}

std::string Culture::DateSeparator() {
  std::lock_guard<std::mutex> lock(cultureMutex);
  return Current().dateSeparator;
}

std::string Culture::DecimalMark() {
  std::lock_guard<std::mutex> lock(cultureMutex);
  return Current().decimalMark;
}

}  // namespace engine
