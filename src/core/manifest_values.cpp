/*
 * Turns manifest text into booleans and image flags. The boolean readers compare the text
 * untrimmed, so a stray space around TRUE is fatal, while ImageFlags trims first.
 */
#include "core/manifest_values.h"

#include "platform/errors.h"
#include "platform/game_image.h"
#include "platform/strings.h"

namespace manifest {

bool TrueFalse(const std::string& text, const std::string& message) {
  std::string upper = UpperCase(text);
  if (upper.empty() || upper == "FALSE") return false;
  if (upper == "TRUE") return true;
  ccRunTimeError(message + text, 1);
  return false;
}

bool TrueFalseOrDigit(const std::string& text, bool defaultValue, const std::string& message) {
  std::string upper = UpperCase(text);
  // Empty text takes the caller's default here, whereas TrueFalse reads it as false.
  if (upper.empty()) return defaultValue;
  if (upper == "TRUE" || upper == "1") return true;
  if (upper == "FALSE" || upper == "0") return false;
  ccRunTimeError(message + text, 1);
  return defaultValue;
}

int ImageFlags(const std::string& text) {
  std::string upper = UpperCase(Trim(text));
  // -1 keeps a missing value apart from an explicit "0".
  if (upper.empty()) return -1;
  if (upper == "MASKEDIMAGE") return MASKEDIMAGE;
  if (upper == "FILTEREDIMAGE") return FILTEREDIMAGE;
  if (upper == "MIPMAPPEDIMAGE") return MIPMAPPEDIMAGE;
  if (upper == "DYNAMICIMAGE") return DYNAMICIMAGE;
  return StrToInt(upper);
}

}  // namespace manifest
