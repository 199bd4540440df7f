#pragma once
// One value of the test driver's dumps (null, a number, a text, an object or an array), built
// up by the screens' script parts and written as one line of JSON. Object fields keep the
// order they were set in. A float is written as briefly as it reads back, a whole one as an
// integer, and one that is not finite (nan, inf) as null, so a dump is always JSON; a text that
// is not UTF-8 has its bad bytes replaced.
#include <memory>
#include <string>

class TDumpValue {
 public:
  TDumpValue();  // null
  TDumpValue(int v);
  TDumpValue(float v);
  TDumpValue(double v);
  TDumpValue(const std::string& v);
  TDumpValue(const char* v);
  static TDumpValue Object();
  static TDumpValue Array();

  TDumpValue(const TDumpValue& other);
  TDumpValue(TDumpValue&& other) noexcept;
  TDumpValue& operator=(const TDumpValue& other);
  TDumpValue& operator=(TDumpValue&& other) noexcept;
  ~TDumpValue();

  // Sets an object's field (a later Set of the same key replaces it in place); a value that
  // is not an object becomes an empty one first.
  TDumpValue& Set(const std::string& key, const TDumpValue& value);
  // Appends an array's item; a value that is not an array becomes an empty one first.
  TDumpValue& Add(const TDumpValue& value);
  std::string Text() const;

 private:
  struct Data;
  std::unique_ptr<Data> data_;
};
