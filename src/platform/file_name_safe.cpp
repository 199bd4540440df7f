// The name prompt's typing filter.
#include "platform/file_name_safe.h"

#include "platform/profile_names.h"

int MakeCharsFileNameSafe(int c, const std::string& text) {
  // Negative codes are refused first, since the cast would turn them into large positive values.
  if (c < 0 || !IsFileNameSafeChar(static_cast<char32_t>(c))) return 0;
  if (text.empty() && (c == ' ' || c == '.')) return 0;
  return 1;
}
