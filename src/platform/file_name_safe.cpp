// The file-name-safe character rule.
#include "platform/file_name_safe.h"

#include <cstring>

int MakeCharsFileNameSafe(int c, const std::string& text) {
  if (c < 32 || c > 126) return 0;
  if (std::strchr("\\/:*?\"<>|", c)) return 0;
  if (text.empty() && (c == ' ' || c == '.')) return 0;
  return 1;
}

int IsFileNameSafe(const std::string& name) {
  if (name.empty()) return 0;
  std::string sofar;
  for (char c : name) {
    if (!MakeCharsFileNameSafe(static_cast<unsigned char>(c), sofar)) return 0;
    sofar += c;
  }
  return 1;
}
