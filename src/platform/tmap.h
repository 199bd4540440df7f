#pragma once
// TMap: keys in ascending order (strings byte-wise, numbers numerically); inserting an
// existing key replaces its value, and a missing key finds the value type's default.
#include <map>
#include <utility>

template <typename K, typename V>
class TMap {
 public:
  void Insert(const K& key, V value) { map_.insert_or_assign(key, std::move(value)); }
  bool Contains(const K& key) const { return map_.count(key) != 0; }
  V Find(const K& key) const {
    const auto it = map_.find(key);
    return it == map_.end() ? V{} : it->second;
  }
  bool Remove(const K& key) { return map_.erase(key) != 0; }
  int Count() const { return static_cast<int>(map_.size()); }
  void Clear() { map_.clear(); }

  auto begin() const { return map_.begin(); }
  auto end() const { return map_.end(); }

 private:
  std::map<K, V> map_;
};
