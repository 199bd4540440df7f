/*
 * Range check for one stored number, with a logged fallback.
 */
#include "core/checked_value.h"

#include "core/debug_log.h"

int CheckedValue(const std::string& field, int64_t value, int lo, int hi, int fallback) {
  // Both bounds are ints, so the narrowing cast cannot lose anything.
  if (value >= lo && value <= hi) return static_cast<int>(value);
  DebugLog(field + " = " + std::to_string(value) + " is out of range " + std::to_string(lo) + ".." +
           std::to_string(hi) + ", reset to " + std::to_string(fallback));
  return fallback;
}
