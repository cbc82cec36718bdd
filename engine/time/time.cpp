// Time fields, calendar arithmetic (proleptic Gregorian), invariant date patterns and the clocks.
#include "engine/time/time.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace engine {

// The fields are static, so values left by one test would otherwise carry over into the next.
void Time::Reset() {
  deltaTime = unscaledDeltaTime = 0;
  fixedDeltaTime = 0.02f;
  timeScale = 1;
  time = fixedTime = timeSinceLevelLoad = realtimeSinceStartup = 0;
  frameCount = 0;
  inFixedTimeStep = false;
}

namespace {
// Days from 1970-01-01 to a civil date (Howard Hinnant's algorithm).
int64_t DaysFromCivil(int y, int m, int d) {
  // Years are counted from March, which puts the leap day last; January and February belong to the
  // year before.
  y -= m <= 2;
  // An era is 400 years, or 146097 days. Subtracting 399 makes the division round down for
  // negative years: -1 gives era -1.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // With March as month 0, (153 * month + 2) / 5 is the number of days before it: 0 for March, 31
  // for April, 61 for May.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // The offset moves day 0 from 0000-03-01 to 1970-01-01, for which the sum before it is exactly
  // 719468.
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes the leap days out before dividing by 365. The last term keeps the era's final day,
  // 146096, in year 399: 145999 / 365 instead of 146000 / 365.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yy + (m <= 2));
}

// C++ division truncates towards zero; this rounds down, so -1 / 86400 gives -1.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
}  // namespace

int64_t DateTime::ToUnixSeconds() const {
  // Out-of-range days simply roll into the next month, which TryParse relies on to detect them.
  return DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
}

DateTime DateTime::FromUnixSeconds(int64_t s) {
  DateTime d;
  // Rounding down keeps the rest within 0 to 86399 before 1970 too: -1 becomes day -1 with 86399
  // left, 23:59:59 on 31 December 1969.
  int64_t days = FloorDiv(s, 86400);
  int64_t rest = s - days * 86400;
  CivilFromDays(days, d.year, d.month, d.day);
  d.hour = static_cast<int>(rest / 3600);
  d.minute = static_cast<int>(rest / 60 % 60);
  d.second = static_cast<int>(rest % 60);
  return d;
}

int DateTime::DayOfWeek() const {
  int64_t days = DaysFromCivil(year, month, day);
  // Adding 11 makes the remainder positive and applies the Thursday offset: day 0 gives 4, day -1
  // gives 3.
  return static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday (4)
}

int DateTime::DayOfYear() const { return static_cast<int>(DaysFromCivil(year, month, day) - DaysFromCivil(year, 1, 1)) + 1; }

// The cast comes before the multiplication because 24856 days in seconds already exceed a 32-bit
// int. Without time zones every day is 86400 s, so the time of day is kept.
DateTime DateTime::AddDays(int days) const { return AddSeconds(static_cast<int64_t>(days) * 86400); }
DateTime DateTime::AddSeconds(int64_t seconds) const { return FromUnixSeconds(ToUnixSeconds() + seconds); }

std::string DateTime::Format(const std::string& pattern) const {
  std::string out;
  char buf[16];
  for (size_t i = 0; i < pattern.size();) {
    // compare stops at the pattern's end, so a short tail just fails to match. Case matters: "MM"
    // is the month, "mm" the minute.
    auto starts = [&](const char* tok) { return pattern.compare(i, std::char_traits<char>::length(tok), tok) == 0; };
    if (starts("yyyy")) { std::snprintf(buf, sizeof buf, "%04d", year); out += buf; i += 4; }
    else if (starts("MM")) { std::snprintf(buf, sizeof buf, "%02d", month); out += buf; i += 2; }
    else if (starts("dd")) { std::snprintf(buf, sizeof buf, "%02d", day); out += buf; i += 2; }
    else if (starts("HH")) { std::snprintf(buf, sizeof buf, "%02d", hour); out += buf; i += 2; }
    else if (starts("mm")) { std::snprintf(buf, sizeof buf, "%02d", minute); out += buf; i += 2; }
    else if (starts("ss")) { std::snprintf(buf, sizeof buf, "%02d", second); out += buf; i += 2; }
    else out += pattern[i++];
  }
  return out;
}

bool DateTime::TryParse(const std::string& text, const std::string& pattern, DateTime& out) {
  // Fields the pattern doesn't mention keep their defaults, and out stays untouched unless
  // everything succeeds.
  DateTime d;
  size_t t = 0;
  auto number = [&](size_t digits, int& field) {
    // Exactly this many digits are required: "1/2/2026" fails against "dd/MM/yyyy".
    if (t + digits > text.size()) return false;
    int v = 0;
    for (size_t k = 0; k < digits; ++k) {
      char c = text[t + k];
      if (c < '0' || c > '9') return false;
      v = v * 10 + (c - '0');
    }
    field = v;
    t += digits;
    return true;
  };
  for (size_t i = 0; i < pattern.size();) {
    auto starts = [&](const char* tok) { return pattern.compare(i, std::char_traits<char>::length(tok), tok) == 0; };
    bool ok = true;
    if (starts("yyyy")) { ok = number(4, d.year); i += 4; }
    else if (starts("MM")) { ok = number(2, d.month); i += 2; }
    else if (starts("dd")) { ok = number(2, d.day); i += 2; }
    else if (starts("HH")) { ok = number(2, d.hour); i += 2; }
    else if (starts("mm")) { ok = number(2, d.minute); i += 2; }
    else if (starts("ss")) { ok = number(2, d.second); i += 2; }
    else { ok = t < text.size() && text[t] == pattern[i]; ++t; ++i; }
    if (!ok) return false;
  }
  if (t != text.size()) return false;
  if (d.month < 1 || d.month > 12 || d.day < 1 || d.hour > 23 || d.minute > 59 || d.second > 59) return false;
  // 31/02/2026 converts back as 3 March, so it no longer equals d.
  if (DateTime::FromUnixSeconds(d.ToUnixSeconds()) != d) return false;  // 31/02 and the like
  out = d;
  return true;
}

double SystemClock::Seconds() {
  using namespace std::chrono;
  // A steady clock doesn't jump when the system time is changed, but its starting point is
  // arbitrary, so only differences mean something.
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

DateTime SystemClock::LocalNow() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  // tm counts years from 1900 and months from 0.
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

namespace {
std::shared_ptr<Clock>& ClockSlot() {
  // Created on first use, so the clock is ready even for calls made during static initialisation.
  static std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
  return clock;
}
}  // namespace

Clock& CurrentClock() { return *ClockSlot(); }
// The slot gives up its share of the old clock, so a reference from CurrentClock must not be held
// across this call unless another owner keeps that clock alive.
void SetClock(std::shared_ptr<Clock> clock) { ClockSlot() = clock ? std::move(clock) : std::make_shared<SystemClock>(); }
DateTime DateTime::Now() { return CurrentClock().LocalNow(); }

std::string DayKey(const DateTime& d) { return d.Format("dd/MM/yyyy"); }

}  // namespace engine
