// Command-line parsing: every option takes its value as the next word.
#include "app/options.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {
// A whole number that fits; one beyond the range of long long is refused, never clamped.
bool ToLong(const std::string& s, long long& v) {
  // strtoll converts nothing from an empty text and leaves end on the terminator, which would
  // otherwise pass as a valid 0.
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  v = std::strtoll(s.c_str(), &end, 10);
  // end must have reached the terminator, so "12x" is refused. errno is cleared beforehand because
  // strtoll sets it on overflow but never resets it. v is written even when the result is false.
  return end && *end == '\0' && errno == 0;
}
bool ToDouble(const std::string& s, double& v) {
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  v = std::strtod(s.c_str(), &end);
  // strtod also accepts "inf" and "nan"; isfinite keeps them out, since a limit of nan would never
  // compare as reached.
  return end && *end == '\0' && errno == 0 && std::isfinite(v);
}
}  // namespace

const char* UsageText() {
  return "usage: corvelle [options]\n"
         "  --data-dir DIR     where the store, analytics and log are kept\n"
         "  --size WxH         screen size in pixels (default 720x1280)\n"
         "  --headless         no window and no sound\n"
         "  --frames N         stop after N frames\n"
         "  --seconds S        stop after S seconds\n"
         "  --script FILE      timed input (wait, tap, hold, swipe, key, tilt, screenshot, quit)\n"
         "  --screenshot FILE  write a PNG of the last frame\n"
         "  --scene NAME       start in this scene (development)\n"
         "  --seed N           seed the random generators\n"
         "  --lang CODE        device language (tr, en, es, pt, fr, ru, zh, ja, ...)\n"
         "  --culture NAME     number and date culture (en-US, de-DE, ...)\n";
}

// Works from left to right, so a repeated option keeps its last value and options not given keep
// their defaults. On false, o already holds the options before the bad one. --help does not end
// the parsing: a bad word after it still fails.
bool ParseOptions(int argc, char** argv, ProgramOptions& o, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Advances the loop's own i, so the value is not read again as an option. The next word is
    // taken whatever it looks like: "--scene --headless" names a scene "--headless".
    auto value = [&](std::string& v) {
      if (i + 1 >= argc) { error = a + " needs a value"; return false; }
      v = argv[++i];
      return true;
    };
    // A value that names a file or folder cannot be empty.
    auto path = [&](std::string& v, const char* what) {
      if (!value(v)) return false;
      if (v.empty()) { error = a + " needs " + what; return false; }
      return true;
    };
    std::string v;
    long long n = 0;
    double d = 0;
    if (a == "--help" || a == "-h") { o.help = true; }
    else if (a == "--headless") { o.headless = true; }
    else if (a == "--data-dir") { if (!path(o.dataDir, "a folder")) return false; }
    else if (a == "--script") { if (!path(o.script, "a file")) return false; }
    else if (a == "--scene") { if (!value(o.scene)) return false; }
    else if (a == "--lang") { if (!value(o.lang)) return false; }
    else if (a == "--culture") { if (!value(o.culture)) return false; }
    else if (a == "--screenshot") { if (!path(o.screenshot, "a file")) return false; }
    else if (a == "--size") {
      if (!value(v)) return false;
      size_t x = v.find('x');
      long long w = 0, h = 0;
      // "720x1280" splits at the first x into 720 and 1280; "1x2x3" fails because "2x3" is not a
      // number. The npos test must come first, as npos + 1 wraps to 0. The range is checked while
      // the sides are still long long, so the casts to int below lose nothing.
      if (x == std::string::npos || !ToLong(v.substr(0, x), w) || !ToLong(v.substr(x + 1), h) || w < 64 || h < 64 ||
          w > 8192 || h > 8192) {
        error = "--size takes WxH with each side from 64 to 8192, not \"" + v + "\"";
        return false;
      }
      o.width = static_cast<int>(w);
      o.height = static_cast<int>(h);
    } else if (a == "--frames") {
      if (!value(v)) return false;
      // long is 32 bits on some platforms, so the upper bound is tested before the cast. Negatives
      // are refused because -1 in the field means no limit. 0 is accepted, though the main loop
      // tests the limit after a frame and so still runs one.
      if (!ToLong(v, n) || n < 0 || n > LONG_MAX) {
        error = "--frames takes a whole number from 0 to " + std::to_string(LONG_MAX) + ", not \"" + v + "\"";
        return false;
      }
      o.frames = static_cast<long>(n);
    } else if (a == "--seconds") {
      if (!value(v)) return false;
      if (!ToDouble(v, d) || d < 0) { error = "--seconds takes a number >= 0, not \"" + v + "\""; return false; }
      o.seconds = d;
    } else if (a == "--seed") {
      if (!value(v)) return false;
      // -1 is the field's mark for a random seed, so a negative number cannot be given as a seed.
      if (!ToLong(v, n) || n < 0) {
        error = "--seed takes a whole number from 0 to " + std::to_string(LLONG_MAX) + ", not \"" + v + "\"";
        return false;
      }
      o.seed = n;
    } else {
      error = "unknown option \"" + a + "\"";
      return false;
    }
  }
  return true;
}
