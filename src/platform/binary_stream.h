#pragma once
// The byte stream a profile's save hooks read and write: little-endian on every machine, so a
// profile file means the same wherever it is read. Held in memory, so the file itself is
// written whole (see TProfile::Save) and never left half-written.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

// A read that runs past the end. The game's loaders catch it and keep their defaults for the
// rest of their block.
struct StreamEnd : std::exception {
  const char* what() const noexcept override { return "read past the end of the stream"; }
};

class TBinaryStream {
 public:
  TBinaryStream() = default;
  explicit TBinaryStream(std::string bytes) : bytes_(std::move(bytes)) {}

  // A read that does not fit throws StreamEnd and leaves the position where it was.
  int32_t ReadInt();
  float ReadFloat();  // the 32 bits as stored, NaN payloads and -0 included
  double ReadDouble();
  // Writes go at the position, overwriting or growing the stream.
  void WriteInt(int32_t value);
  void WriteFloat(float value);
  void WriteDouble(double value);

  size_t Position() const { return position_; }
  size_t Size() const { return bytes_.size(); }
  // Moves the position; beyond the end every read throws.
  void Seek(size_t position) { position_ = position; }
  const std::string& Bytes() const { return bytes_; }
  // True once any read ran past the end, even when the reader caught StreamEnd itself: the
  // profile uses it to notice a short file.
  bool RanPastEnd() const { return ranPastEnd_; }

 private:
  uint64_t ReadLittleEndian(size_t count);
  void WriteLittleEndian(uint64_t value, size_t count);
  std::string bytes_;
  size_t position_ = 0;
  bool ranPastEnd_ = false;
};
