// Money, scores and multipliers as the game writes them.
#include "core/format_money.h"

#include <gtest/gtest.h>

namespace {

TEST(FormatNumber, DigitsAreCutNeverRoundedAndNeverGrouped) {
  struct Case {
    double value;
    int decimals, group, width;
    const char* text;
  };
  const Case cases[] = {
      {1234567, 0, 3, 0, "1234567"}, {999.99, 0, 3, 0, "999"},     {0, 0, 3, 0, "0"},
      {-0.5, 0, 3, 0, "-0"},         {1.2f, 1, 3, 0, "1.2"},        // 1.2000000476837158
      {2.675, 2, 3, 0, "2.67"},                                     // 2.6749999999999998
      {1.2f + 0.1f, 1, 3, 0, "1.3"}, {1e6, 2, 1, 0, "1000000.00"},  // whatever the group size
      {5, 0, 3, 3, "  5"},           {5, 2, 3, 3, "  5.00"},        // a field of 3 + 2 + 1
      {12345, 0, 3, 3, "ror"},                                      // too long: "Error", and that keeps its end
      {1e17, 0, 3, 0, "1"},                                         // exponent form, cut at its point
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatNumber(c.value, c.decimals, c.group, c.width), c.text)
        << c.value << " " << c.decimals << " " << c.width;
}

TEST(FormatMoney, IsTheWholeNumberPart) {
  EXPECT_EQ(FormatMoney(1234567), "1234567");
  EXPECT_EQ(FormatMoney(999.99), "999");
  EXPECT_EQ(FormatMoney(0), "0");
  EXPECT_EQ(FormatMoney(2147483647.0), "2147483647");
}

}  // namespace
