// The save hooks' stream: little-endian bytes whatever the machine, bit-exact floats, and a
// read past the end that throws without moving the position.
#include "platform/binary_stream.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <limits>

namespace {

// Builds a string from numbers, so that zero bytes and values above 127 can be listed; a plain
// literal would be cut at its first zero.
std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out += static_cast<char>(v);
  return out;
}

TEST(BinaryStream, WritesLittleEndianBytes) {
  TBinaryStream out;
  out.WriteInt(0x01020304);
  out.WriteInt(-2);
  out.WriteFloat(1.0f);
  out.WriteDouble(-2.5);
  // -2 is FFFFFFFE, 1.0f is 3F800000 and -2.5 is C004000000000000, each written lowest byte first.
  // That makes 4 + 4 + 4 + 8 = 20 bytes.
  EXPECT_EQ(out.Bytes(), Bytes({0x04, 0x03, 0x02, 0x01, 0xFE, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x80, 0x3F,  //
                                0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0xC0}));
  EXPECT_EQ(out.Size(), 20u);
  EXPECT_EQ(out.Position(), 20u);
}

TEST(BinaryStream, ValuesComeBackBitForBit) {
  const int32_t ints[] = {0, 1, -1, INT32_MIN, INT32_MAX, 0x7F00FF01};
  // Floats are kept and compared as bits, because NaN is unequal to itself and -0 equals 0, so a
  // comparison by value would fail on one and miss a lost sign on the other.
  const uint32_t floatBits[] = {0x80000000u /* -0 */, 0x7FC00001u /* NaN with payload */, 0x00000001u /* denormal */,
                                0x7F800000u /* inf */, std::bit_cast<uint32_t>(0.009f)};
  const uint64_t doubleBits[] = {0x8000000000000000ull, 0x7FF8000000000123ull, 0x0000000000000001ull,
                                 std::bit_cast<uint64_t>(12.9)};
  TBinaryStream out;
  for (int32_t v : ints) out.WriteInt(v);
  for (uint32_t b : floatBits) out.WriteFloat(std::bit_cast<float>(b));
  for (uint64_t b : doubleBits) out.WriteDouble(std::bit_cast<double>(b));

  TBinaryStream in(out.Bytes());
  for (int32_t v : ints) EXPECT_EQ(in.ReadInt(), v);
  for (uint32_t b : floatBits) EXPECT_EQ(std::bit_cast<uint32_t>(in.ReadFloat()), b);
  for (uint64_t b : doubleBits) EXPECT_EQ(std::bit_cast<uint64_t>(in.ReadDouble()), b);
  EXPECT_EQ(in.Position(), in.Size());
  EXPECT_FALSE(in.RanPastEnd());
}

TEST(BinaryStream, AReadThatDoesNotFitThrowsAndLeavesThePosition) {
  // Seven bytes: one whole integer, then three that cannot fill another.
  TBinaryStream in(Bytes({1, 0, 0, 0, 2, 0, 0}));
  EXPECT_EQ(in.ReadInt(), 1);
  EXPECT_THROW(in.ReadInt(), StreamEnd);  // three bytes left
  EXPECT_EQ(in.Position(), 4u);
  EXPECT_TRUE(in.RanPastEnd());
  EXPECT_THROW(in.ReadDouble(), StreamEnd);
  // Seeking past the end is allowed and does not throw; the next read does.
  in.Seek(100);
  EXPECT_THROW(in.ReadFloat(), StreamEnd);

  TBinaryStream empty;
  try {
    empty.ReadInt();
    FAIL() << "no throw";
  } catch (const std::exception& e) {  // a std::exception, so a general catch sees it too
    EXPECT_NE(std::string(e.what()), "");
  }
}

TEST(BinaryStream, WritesOverwriteAtThePositionAndGrowTheStream) {
  // The first write replaces the 2 at offset 4 with 9. The second starts at offset 8, the old end,
  // and grows the stream to 12 bytes.
  TBinaryStream s(Bytes({1, 0, 0, 0, 2, 0, 0, 0}));
  s.Seek(4);
  s.WriteInt(9);
  s.WriteInt(10);
  EXPECT_EQ(s.Bytes(), Bytes({1, 0, 0, 0, 9, 0, 0, 0, 10, 0, 0, 0}));
}

}  // namespace
