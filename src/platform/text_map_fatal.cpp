// Kept apart from text_map.cpp: only this member needs the error reporter, so code that uses
// the map without Find links without it.
#include "platform/errors.h"
#include "platform/text_map.h"

std::string TTextMap::Find(const std::string& key) const {
  if (auto value = Lookup(key)) return *value;
  ccRunTimeError(MissingKeyMessage(key), 1);
  return "";
}
