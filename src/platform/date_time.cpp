/*
 * Turns broken-down times into fixed-width text with a built-in month table, and serves a
 * millisecond clock whose source can be swapped. The current-time calls read the local clock and
 * hand it to the same formatters that take a given time. The clock calls one stored function when
 * it is set and otherwise counts steady time.
 */
#include "platform/date_time.h"

#include <chrono>
#include <cstdio>
#include <utility>

namespace {

// strftime's %b follows LC_TIME; the log file names and "ErrorLog.txt" must not.
const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::tm LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

uint64_t SteadyMillisecs() {
  using namespace std::chrono;
  // The first call fixes the zero point, so values count from there.
  static const steady_clock::time_point start = steady_clock::now();
  return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now() - start).count());
}

std::function<uint64_t()>& Source() {
  static std::function<uint64_t()> source;
  return source;
}

}  // namespace

std::string FormatTime(const std::tm& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.tm_hour, t.tm_min, t.tm_sec);
  return text;
}

std::string FormatDate(const std::tm& t) {
  const char* month = (t.tm_mon >= 0 && t.tm_mon < 12) ? kMonths[t.tm_mon] : "???";
  char text[48];
  std::snprintf(text, sizeof text, "%02d %s %04d", t.tm_mday, month, t.tm_year + 1900);
  return text;
}

std::string CurrentTime() { return FormatTime(LocalNow()); }
std::string CurrentDate() { return FormatDate(LocalNow()); }

uint64_t Millisecs() { return Source() ? Source()() : SteadyMillisecs(); }

void SetMillisecsSource(std::function<uint64_t()> source) { Source() = std::move(source); }
