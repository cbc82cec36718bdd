// The short money text in every range and in Turkish.
#include <gtest/gtest.h>

#include <climits>

#include "engine/culture/culture.h"
#include "table/money_text.h"

TEST(FormatNumber, WholeNumbersThenThousandsMillionsAndBillions) {
  engine::Culture::SetCurrent("en-US");
  struct Case { int64_t x; int language; const char* text; } cases[] = {
      {0, 1, "0"},
      {9998, 1, "9,998"},
      {9999, 1, "10.0K"},
      {9999, 0, "10.0B"},
      {-9999, 1, "-10.0K"},
      {999999, 1, "1000.0K"},
      {1000000, 1, "1.0M"},
      {1000000, 0, "1.0M"},
      {INT_MAX, 1, "2.1B"},
      {INT_MAX, 0, "2.1Mr"},
      {INT_MIN, 1, "-2.1B"},
  };
  for (auto& c : cases) EXPECT_EQ(money::FormatNumber(c.x, c.language), c.text) << c.x << " in " << c.language;
  engine::Culture::SetCurrent("");
}
