// Game time (scaled and unscaled), the fixed-step length, and the injectable clock that gives the
// local date and time.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// Frame times, written by the frame loop and read by everyone; only timeScale is set by the game.
// There is one scaled clock, kept in double (in single precision it could no longer add a 0.02 s step
// after 2^19 s): the fixed steps' times are moments of it, so a wait set in a fixed step and checked
// each frame keeps its length.
struct Time {
  static inline float deltaTime = 0;            // scaled frame time (the fixed step's length inside FixedUpdate)
  static inline float unscaledDeltaTime = 0;    // real frame time
  static inline float fixedDeltaTime = 0.02f;   // length of one fixed step, in scaled seconds
  static inline float timeScale = 1;            // game speed; 0 stops scaled time
  static inline double time = 0;                // scaled seconds since launch (the fixed step's time inside FixedUpdate)
  static inline double fixedTime = 0;           // scaled time of the last fixed step, at most one step behind time
  static inline double timeSinceLevelLoad = 0;  // scaled seconds since the active scene loaded
  static inline double realtimeSinceStartup = 0;// real seconds since launch
  static inline float maximumDeltaTime = 0.3333333f;  // longest frame the loop will step through
  static inline int64_t frameCount = 0;         // frames completed
  static inline bool inFixedTimeStep = false;   // true while FixedUpdate callbacks run
  static void Reset();                          // back to launch values (tests)
};

// A calendar date and time in local time.
struct DateTime {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  int DayOfWeek() const;                        // 0 Sunday .. 6 Saturday
  int DayOfYear() const;                        // 1 .. 366
  DateTime AddDays(int days) const;             // calendar days (not n x 86400 s)
  DateTime AddSeconds(int64_t seconds) const;
  int64_t ToUnixSeconds() const;                // as if UTC; differences between two values are exact
  static DateTime FromUnixSeconds(int64_t s);
  bool operator==(const DateTime&) const = default;
  auto operator<=>(const DateTime&) const = default;
  std::string Format(const std::string& pattern) const;   // invariant: yyyy MM dd HH mm ss, literals kept
  static bool TryParse(const std::string& text, const std::string& pattern, DateTime& out);
  static DateTime Now();                        // local now from the current clock
};

// Source of real time and the local date; the desktop uses the system clock, tests a manual one.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double Seconds() = 0;                 // monotonic seconds
  virtual DateTime LocalNow() = 0;
};

class SystemClock : public Clock {
 public:
  double Seconds() override;
  DateTime LocalNow() override;
};

class ManualClock : public Clock {
 public:
  explicit ManualClock(DateTime start = {2026, 1, 15, 12, 0, 0}) : now_(start) {}
  double Seconds() override { return seconds_; }
  DateTime LocalNow() override { return now_.AddSeconds(static_cast<int64_t>(seconds_)); }
  void Advance(double s) { seconds_ += s; }
  void SetDate(DateTime d) { now_ = d.AddSeconds(-static_cast<int64_t>(seconds_)); }
 private:
  double seconds_ = 0;
  DateTime now_;
};

Clock& CurrentClock();                          // the clock in use (system by default)
void SetClock(std::shared_ptr<Clock> clock);    // replaces it (nullptr = system clock)

// The day key of a date: "dd/MM/yyyy" with "/" in every culture.
std::string DayKey(const DateTime& d);

}  // namespace engine
