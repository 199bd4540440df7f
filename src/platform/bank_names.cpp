// Bank entry names and default extensions.
#include "platform/bank_names.h"

#include "platform/strings.h"

std::string BankEntryName(const std::string& file, const std::string& name) {
  // With an empty name "art/Hat.png" gives "HAT"; a given name is used whole, its extension
  // included.
  return UpperCase(name.empty() ? StripExtension(StripFolder(file)) : name);
}

std::string WithDefaultExtension(const std::string& path, const std::string& extension) {
  // "art/hat" becomes "art/hat.png", while "art/hat.jpg" stays as it is.
  return ExtractExtension(path).empty() ? path + extension : path;
}
