/*
 * Writes a double as text by cutting digits, then pads it to a field if asked.
 */
#include "core/format_money.h"

#include <cstdio>

std::string FormatNumber(double value, int decimals, int, int width) {
  char buffer[64];
  // The # flag keeps the point even in whole numbers, so there is a place to cut.
  std::snprintf(buffer, sizeof buffer, "%#.17lg", value);
  std::string text = buffer;
  size_t point = text.find('.');
  if (point != std::string::npos) {
    size_t keep = decimals > 0 ? point + 1 + static_cast<size_t>(decimals) : point;
    if (keep < text.size()) text.erase(keep);
  }
  if (width == 0) return text;
  // Width 5 gives 8 characters with 2 decimals and 5 with none.
  int field = width + (decimals > 0 ? decimals : -1) + 1;
  if (field <= 0) return "";
  size_t size = static_cast<size_t>(field);
  if (text.size() > size) text = "Error";
  // A field of 3 shows "ror".
  if (text.size() > size) return text.substr(text.size() - size);
  return std::string(size - text.size(), ' ') + text;
}

std::string FormatMoney(double value) { return FormatNumber(value, 0, 3, 0); }
