/*
 * Upper-cases the key on insertion and before each search, so "Title" and "TITLE" reach the same
 * entry.
 */
#include "platform/text_map.h"

#include "platform/strings.h"

void TTextMap::Insert(const std::string& key, const std::string& value) { map_.Insert(UpperCase(key), value); }

bool TTextMap::Contains(const std::string& key) const { return map_.Contains(UpperCase(key)); }

std::optional<std::string> TTextMap::Lookup(const std::string& key) const {
  std::string value = map_.Find(UpperCase(key));
  // An empty string marks a missing key, so a stored empty value gives nullopt too.
  if (value.empty()) return std::nullopt;
  return value;
}

std::string TTextMap::MissingKeyMessage(const std::string& key) {
  return "Key '" + UpperCase(key) + "' was Not found in the TTextMap";
}
