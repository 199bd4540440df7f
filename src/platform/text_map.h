#pragma once
// TTextMap: the game's text table, String to String with keys stored upper-cased, so every
// lookup ignores case. Iteration runs in key order, which the merge of text files relies on.
#include <optional>
#include <string>

#include "platform/tmap.h"

class TTextMap {
 public:
  void Insert(const std::string& key, const std::string& value);
  bool Contains(const std::string& key) const;
  // The value, or nullopt when the key is missing or its value is empty.
  std::optional<std::string> Lookup(const std::string& key) const;
  // As Lookup, but a missing or empty value is the fatal run-time error MissingKeyMessage(key).
  std::string Find(const std::string& key) const;
  int Count() const { return map_.Count(); }
  void Clear() { map_.Clear(); }

  auto begin() const { return map_.begin(); }
  auto end() const { return map_.end(); }

  static std::string MissingKeyMessage(const std::string& key);

 private:
  TMap<std::string, std::string> map_;
};
