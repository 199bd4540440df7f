/*
 * Checks that dates and times come out in fixed English forms, whatever the locale, and that the
 * millisecond clock can be replaced and put back. The formatters are given fixed times, while the
 * current date and time are only matched against a pattern.
 */
#include "platform/date_time.h"

#include <gtest/gtest.h>

#include <chrono>
#include <clocale>
#include <regex>
#include <thread>

namespace {
// A tm counts years from 1900 and months from 0, so December 2026 is stored as 126 and 11.
std::tm At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  return t;
}
}  // namespace

TEST(DateTime, FixedEnglishForms) {
  EXPECT_EQ(FormatDate(At(2026, 12, 20)), "20 Dec 2026");
  EXPECT_EQ(FormatDate(At(2027, 1, 5)), "05 Jan 2027");
  EXPECT_EQ(FormatTime(At(2026, 12, 20, 7, 5, 9)), "07:05:09");
  // A tm allows second 60 for a leap second, and it must be printed unchanged.
  EXPECT_EQ(FormatTime(At(2026, 12, 20, 23, 59, 60)), "23:59:60");
  const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(FormatDate(At(2026, m, 1)), std::string("01 ") + months[m - 1] + " 2026");
}

TEST(DateTime, CurrentFormsIgnoreTheLocale) {
  // setlocale returns null when the locale is not installed; the test then runs in the current
  // one.
  const bool french = std::setlocale(LC_ALL, "fr_FR.UTF-8") != nullptr;
  const std::string date = CurrentDate();
  const std::string time = CurrentTime();
  // Restored before the checks, so the rest of the run does not stay in French.
  std::setlocale(LC_ALL, "C");
  EXPECT_TRUE(std::regex_match(date, std::regex("\\d\\d (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) \\d{4}")))
      << date << (french ? " (fr_FR)" : "");
  EXPECT_TRUE(std::regex_match(time, std::regex("\\d\\d:\\d\\d:\\d\\d"))) << time;
}

TEST(DateTime, MillisecsSourceIsReplaceable) {
  uint64_t fake = 1000;
  SetMillisecsSource([&] { return fake; });
  EXPECT_EQ(Millisecs(), 1000u);
  fake = 1100;
  EXPECT_EQ(Millisecs(), 1100u);
  // The source holds a reference to fake, so it has to be removed before this test returns.
  SetMillisecsSource({});

  const uint64_t start = Millisecs();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  const uint64_t later = Millisecs();
  EXPECT_GE(later - start, 20u);
  // The difference is unsigned, so a clock that ran backwards would give a huge number and fail
  // here.
  EXPECT_LT(later - start, 5000u);
}
