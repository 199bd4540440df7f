/*
 * Turns a 16-bit PCM WAV file into mono float samples at the file's own rate. The whole file is
 * loaded first, then its chunks are walked: "fmt " supplies channels, rate and bit depth, and
 * "data" is converted with them and ends the walk. So "fmt " has to come before "data"; otherwise
 * the bit depth is still 0 and the file is refused.
 */
#include "wav_reader.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {
uint32_t U32(const std::vector<char>& b, size_t at) {
  // The top byte is widened to unsigned before its shift, since 128 or more shifted by 24
  // overflows an int.
  return static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8 | static_cast<uint8_t>(b[at + 2]) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}
uint16_t U16(const std::vector<char>& b, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}
}  // namespace

Speech ReadWav(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A file that cannot be opened reads as empty, so it is refused here too.
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
    throw std::runtime_error("not a WAV file: " + path);
  Speech speech;
  int channels = 0, bits = 0;
  // Chunks follow one another; a synthesiser writing to a pipe may leave the sizes at 0 or
  // too large, so the data chunk runs to the end of what is there.
  for (size_t at = 12; at + 8 <= b.size();) {
    const uint32_t size = U32(b, at + 4);
    if (std::memcmp(b.data() + at, "fmt ", 4) == 0 && at + 24 <= b.size()) {
      if (U16(b, at + 8) != 1) throw std::runtime_error("not PCM: " + path);
      channels = U16(b, at + 10);
      speech.rate = static_cast<int>(U32(b, at + 12));
      bits = U16(b, at + 22);
    } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
      if (bits != 16 || channels < 1) throw std::runtime_error("not 16-bit PCM: " + path);
      const size_t end = size == 0 || at + 8 + size > b.size() ? b.size() : at + 8 + size;
      const size_t frame = 2u * static_cast<size_t>(channels);
      // An incomplete frame at the end is dropped.
      for (size_t p = at + 8; p + frame <= end; p += frame) {
        float sum = 0;
        for (int c = 0; c < channels; ++c) sum += static_cast<int16_t>(U16(b, p + 2u * c)) / 32768.0f;
        speech.samples.push_back(sum / static_cast<float>(channels));
      }
      return speech;
    }
    // Chunks are padded to an even length: one of 5 bytes advances 8 + 5 + 1 = 14.
    at += 8 + size + (size & 1);
  }
  throw std::runtime_error("no sound in " + path);
}
