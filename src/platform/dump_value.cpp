/*
 * Builds JSON values as trees, each owned by its value through data_. The constructors fill the
 * tree, Set and Add copy another value's tree into it, so later changes to that value do not reach
 * the parent, and Text writes the result. A moved-from value holds no tree, which these three
 * accept.
 */
#include "platform/dump_value.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

struct TDumpValue::Data {
  nlohmann::ordered_json json;
};

namespace {
// The float's shortest text read back as a double, so 0.35f is written 0.35 and not with the
// digits of its binary value.
nlohmann::ordered_json Number(double v, double shortest) {
  // JSON has no nan or inf, and this test must come before the integer cast below.
  if (!std::isfinite(v)) return nullptr;
  constexpr double kWholeLimit = 9.0e15;  // well inside a double's exact integers
  // 3.0 is written 3; the limit also keeps the cast within the range of long long.
  if (v == std::floor(v) && std::fabs(v) < kWholeLimit) return static_cast<long long>(v);
  return shortest;
}

// 0.35f widened to double is about 0.34999999, but printed as a float it gives "0.35", which
// parses to the double nearest 0.35.
double ShortestOf(float v) {
  char buffer[64];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, v);
  double back = v;
  std::from_chars(buffer, written.ptr, back);
  return back;
}
}  // namespace

TDumpValue::TDumpValue() : data_(std::make_unique<Data>()) {}
TDumpValue::TDumpValue(int v) : TDumpValue() { data_->json = v; }
TDumpValue::TDumpValue(float v) : TDumpValue() { data_->json = Number(v, ShortestOf(v)); }
TDumpValue::TDumpValue(double v) : TDumpValue() { data_->json = Number(v, v); }
TDumpValue::TDumpValue(const std::string& v) : TDumpValue() { data_->json = v; }
// A null pointer becomes an empty text, not a JSON null.
TDumpValue::TDumpValue(const char* v) : TDumpValue(std::string(v ? v : "")) {}

TDumpValue TDumpValue::Object() {
  TDumpValue value;
  value.data_->json = nlohmann::ordered_json::object();
  return value;
}

TDumpValue TDumpValue::Array() {
  TDumpValue value;
  value.data_->json = nlohmann::ordered_json::array();
  return value;
}

TDumpValue::TDumpValue(const TDumpValue& other) : data_(std::make_unique<Data>(*other.data_)) {}
TDumpValue::TDumpValue(TDumpValue&& other) noexcept : data_(std::move(other.data_)) {}
TDumpValue& TDumpValue::operator=(const TDumpValue& other) {
  if (this != &other) data_ = std::make_unique<Data>(*other.data_);
  return *this;
}
TDumpValue& TDumpValue::operator=(TDumpValue&& other) noexcept {
  data_ = std::move(other.data_);
  return *this;
}
TDumpValue::~TDumpValue() = default;

TDumpValue& TDumpValue::Set(const std::string& key, const TDumpValue& value) {
  if (!data_) data_ = std::make_unique<Data>();
  if (!data_->json.is_object()) data_->json = nlohmann::ordered_json::object();
  data_->json[key] = value.data_ ? value.data_->json : nullptr;
  return *this;
}

TDumpValue& TDumpValue::Add(const TDumpValue& value) {
  if (!data_) data_ = std::make_unique<Data>();
  if (!data_->json.is_array()) data_->json = nlohmann::ordered_json::array();
  data_->json.push_back(value.data_ ? value.data_->json : nullptr);
  return *this;
}

std::string TDumpValue::Text() const {
  if (!data_) return "null";
  // Indent -1 keeps everything on one line; the replace handler stops dump from throwing on bad
  // UTF-8.
  return data_->json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
