// Rounding of float amounts to whole chips.
#include "table/money.h"

#include <cmath>

namespace money {

int32_t RoundHalfEven(float v) {
  if (std::isnan(v)) return 0;
  double rounded = std::nearbyint(static_cast<double>(v));   // the default rounding mode: halves to even
  if (rounded >= static_cast<double>(kMax)) return static_cast<int32_t>(kMax);
  if (rounded <= static_cast<double>(kMin)) return static_cast<int32_t>(kMin);
  return static_cast<int32_t>(rounded);
}

int64_t Faded(float fade, int64_t amount) {
  return static_cast<int64_t>(std::nearbyint(static_cast<double>(fade) * static_cast<double>(amount)));
}

}  // namespace money
