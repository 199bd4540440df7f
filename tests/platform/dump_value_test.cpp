/*
 * Checks the JSON text a TDumpValue produces, from single numbers and strings up to nested arrays
 * and objects. Add and Set return the value they changed, so calls can be chained, and Text
 * renders the finished value.
 */
#include "platform/dump_value.h"

#include <gtest/gtest.h>

#include <limits>

// JSON has no NaN or infinity, so these become null, and negative zero loses its sign. A float is
// written with the short digits that identify it: 0.35f widened to double would print as
// 0.3499999940395355.
TEST(DumpValue, NumbersStayJson) {
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    TDumpValue value;
    const char* text;
  } cases[] = {
      {TDumpValue(std::numeric_limits<float>::quiet_NaN()), "null"},
      {TDumpValue(inf), "null"},
      {TDumpValue(-inf), "null"},
      {TDumpValue(std::numeric_limits<double>::quiet_NaN()), "null"},
      {TDumpValue(130.0f), "130"},
      {TDumpValue(-0.0f), "0"},
      {TDumpValue(0.35f), "0.35"},  // not the digits of the float's binary value
      {TDumpValue(1.0e20f), "1e+20"},
      {TDumpValue(0.125), "0.125"},
      {TDumpValue(-7), "-7"},
      {TDumpValue(), "null"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.value.Text(), c.text);
}

TEST(DumpValue, TextsAreEscapedAndBadBytesReplaced) {
  EXPECT_EQ(TDumpValue("say \"hi\"\\\n\x01").Text(), "\"say \\\"hi\\\"\\\\\\n\\u0001\"");
  EXPECT_EQ(TDumpValue("Holly \xC3\xA9").Text(), "\"Holly \xC3\xA9\"");
  // A lone FF byte is not valid UTF-8 and is replaced by U+FFFD, the bytes EF BF BD; the valid
  // pair C3 A9 above passes through unchanged.
  EXPECT_EQ(TDumpValue("bad \xFF").Text(), "\"bad \xEF\xBF\xBD\"");
}

TEST(DumpValue, ObjectsKeepTheirOrderAndArraysNest) {
  TDumpValue inner = TDumpValue::Array();
  inner.Add(1).Add(TDumpValue()).Add("a");
  TDumpValue object = TDumpValue::Object();
  object.Set("z", 1).Set("a", inner).Set("m", TDumpValue::Object());
  object.Set("z", 2);  // replaced where it stands
  EXPECT_EQ(object.Text(), "{\"z\":2,\"a\":[1,null,\"a\"],\"m\":{}}");
  TDumpValue copy = object;
  copy.Set("a", 0);
  EXPECT_EQ(object.Text(), "{\"z\":2,\"a\":[1,null,\"a\"],\"m\":{}}") << "a copy is its own value";
  // Set on a number turns it into an object, and the 3 is gone.
  EXPECT_EQ(TDumpValue(3).Set("k", 1).Text(), "{\"k\":1}");
  EXPECT_EQ(TDumpValue::Array().Text(), "[]");
}
