/*
 * Turns a JSON text into a tree of JsonValue nodes that a test can index without checking each
 * step. ReadValue picks a branch by the first character and calls itself for members and items,
 * with ReadString for keys and string values. One cursor, at, is passed by reference through these
 * calls, and a reader that succeeds leaves it just past what it took. A false from a nested call
 * travels back up to Parse, which drops the half-built tree.
 */
#pragma once
// Just enough JSON to read the driver's dumps: objects, arrays, strings (escapes \" \\ \uXXXX
// below 0x80), numbers, true, false and null. A malformed text reads as null.
#include <map>
#include <memory>
#include <string>
#include <vector>

class JsonValue {
 public:
  enum class Kind { Null, Bool, Number, String, Array, Object };

  static JsonValue Parse(const std::string& text) {
    size_t at = 0;
    JsonValue v;
    if (!ReadValue(text, at, v)) return {};
    return v;
  }

  Kind kind = Kind::Null;
  double number = 0;
  bool boolean = false;
  std::string string;
  std::vector<JsonValue> items;
  std::map<std::string, JsonValue> fields;

  bool IsNull() const { return kind == Kind::Null; }
  // A missing field or item reads as null.
  const JsonValue& operator[](const std::string& key) const {
    // find rather than fields[key], which would insert the key and cannot be called on a const
    // map. A miss gives a reference to one shared null, so a chain such as v["a"][3]["b"] holds
    // even with a gap in it.
    const auto it = fields.find(key);
    return it == fields.end() ? Nothing() : it->second;
  }
  const JsonValue& operator[](size_t i) const { return i < items.size() ? items[i] : Nothing(); }
  int Int() const { return static_cast<int>(number); }

 private:
  static const JsonValue& Nothing() {
    static const JsonValue none;
    return none;
  }
  static void Skip(const std::string& s, size_t& at) {
    while (at < s.size() && (s[at] == ' ' || s[at] == '\n' || s[at] == '\r' || s[at] == '\t')) ++at;
  }
  static bool ReadString(const std::string& s, size_t& at, std::string& out) {
    if (at >= s.size() || s[at] != '"') return false;
    for (++at; at < s.size(); ++at) {
      char c = s[at];
      if (c == '"') {
        ++at;
        return true;
      }
      if (c == '\\' && at + 1 < s.size()) {
        c = s[++at];
        if (c == 'u' && at + 4 < s.size()) {
          out += static_cast<char>(std::stoi(s.substr(at + 1, 4), nullptr, 16));
          at += 4;
          continue;
        }
        out += c == 'n' ? '\n' : c == 't' ? '\t' : c;
        continue;
      }
      out += c;
    }
    return false;
  }
  static bool ReadValue(const std::string& s, size_t& at, JsonValue& v) {
    Skip(s, at);
    if (at >= s.size()) return false;
    const char c = s[at];
    if (c == '{') {
      v.kind = Kind::Object;
      ++at;
      Skip(s, at);
      if (at < s.size() && s[at] == '}') return ++at, true;
      for (;;) {
        Skip(s, at);
        std::string key;
        if (!ReadString(s, at, key)) return false;
        Skip(s, at);
        if (at >= s.size() || s[at++] != ':') return false;
        if (!ReadValue(s, at, v.fields[key])) return false;
        Skip(s, at);
        if (at < s.size() && s[at] == ',') {
          ++at;
          continue;
        }
        return at < s.size() && s[at++] == '}';
      }
    }
    if (c == '[') {
      v.kind = Kind::Array;
      ++at;
      Skip(s, at);
      if (at < s.size() && s[at] == ']') return ++at, true;
      for (;;) {
        // The slot is added first and filled in place; deeper calls grow only that item's own
        // vectors, so the reference stays valid.
        v.items.emplace_back();
        if (!ReadValue(s, at, v.items.back())) return false;
        Skip(s, at);
        if (at < s.size() && s[at] == ',') {
          ++at;
          continue;
        }
        return at < s.size() && s[at++] == ']';
      }
    }
    if (c == '"') {
      v.kind = Kind::String;
      return ReadString(s, at, v.string);
    }
    for (const char* word : {"true", "false", "null"}) {
      if (s.compare(at, std::char_traits<char>::length(word), word) != 0) continue;
      at += std::char_traits<char>::length(word);
      v.kind = word[0] == 'n' ? Kind::Null : Kind::Bool;
      v.boolean = word[0] == 't';
      return true;
    }
    // stod reports in used how many characters it took: "12.5," gives 12.5 and 4, leaving the
    // cursor on the comma. Text that begins no number throws, which is how the bracket after the
    // comma in "[1,]" is turned down.
    size_t used = 0;
    try {
      v.number = std::stod(s.substr(at), &used);
    } catch (...) {
      return false;
    }
    v.kind = Kind::Number;
    at += used;
    return true;
  }
};
