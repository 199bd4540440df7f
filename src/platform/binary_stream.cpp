/*
 * Turns numbers into bytes and back, lowest byte first, at a position that reading and writing
 * share. Floats and doubles go through integers of the same bits, so the two byte loops serve
 * every type.
 */
#include "platform/binary_stream.h"

#include <bit>

uint64_t TBinaryStream::ReadLittleEndian(size_t count) {
  // Seek may have gone past the end, so the position is tested first; otherwise the unsigned
  // subtraction would wrap to a huge number.
  if (position_ > bytes_.size() || bytes_.size() - position_ < count) {
    ranPastEnd_ = true;
    throw StreamEnd();
  }
  uint64_t value = 0;
  // The bytes 01 02 00 00 give 1 + 2 * 256 = 513.
  for (size_t i = 0; i < count; ++i) value |= uint64_t{static_cast<unsigned char>(bytes_[position_ + i])} << (8 * i);
  position_ += count;
  return value;
}

void TBinaryStream::WriteLittleEndian(uint64_t value, size_t count) {
  // Also fills the gap with zeros when Seek went beyond the end.
  if (bytes_.size() < position_ + count) bytes_.resize(position_ + count, '\0');
  for (size_t i = 0; i < count; ++i) bytes_[position_ + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  position_ += count;
}

int32_t TBinaryStream::ReadInt() { return static_cast<int32_t>(static_cast<uint32_t>(ReadLittleEndian(4))); }
float TBinaryStream::ReadFloat() { return std::bit_cast<float>(static_cast<uint32_t>(ReadLittleEndian(4))); }
double TBinaryStream::ReadDouble() { return std::bit_cast<double>(ReadLittleEndian(8)); }

void TBinaryStream::WriteInt(int32_t value) { WriteLittleEndian(static_cast<uint32_t>(value), 4); }
void TBinaryStream::WriteFloat(float value) { WriteLittleEndian(std::bit_cast<uint32_t>(value), 4); }
void TBinaryStream::WriteDouble(double value) { WriteLittleEndian(std::bit_cast<uint64_t>(value), 8); }
