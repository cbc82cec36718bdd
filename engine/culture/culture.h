// The device culture (language and region settings for numbers and dates) and the culture-aware
// number and date texts the game shows. Independent of the UI language.
#pragma once
#include <cstdint>
#include <string>

#include "engine/time/time.h"

namespace engine {

class Culture {
 public:
  static std::string DeviceName();                 // from LC_ALL, LC_NUMERIC, LANG ("de_DE.UTF-8" → "de-DE"; "C"/"POSIX"/none → "en-US")
  static void SetCurrent(const std::string& name); // overrides the culture ("de-DE"; "" = the device's again)
  static std::string CurrentName();                // the culture in use, e.g. "en-US"

  static std::string FormatN0(int64_t value);      // "N0": whole number, the culture's group separators and sign, Latin digits
  static std::string FormatF1(float value);        // "F1": 7 significant digits, then one decimal half away from zero, the culture's mark
  static std::string FloatToString(float value);   // invariant short text: <= 7 significant digits, "." mark, no trailing zeros
  static std::string FormatD2(int value);          // "{0:D2}": at least two digits ("05", "-05", "123")
  static std::string FormatDate(const DateTime& date, const std::string& pattern);  // "dd/MM/yyyy", "MM/dd": "/" = the culture's date separator
  static std::string DateSeparator();              // the culture's date separator ("/", ".", "-")
  static std::string DecimalMark();                // the culture's decimal mark ("." or ",")
};

}  // namespace engine
