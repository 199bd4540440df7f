/*
 * Loads a WAV file as a mono clip at Clip::kRate. The chunk walk only notes the format and where
 * the samples lie; they are checked and converted after it, so "fmt " and "data" may come in
 * either order. Channels are averaged into one float per frame, then the frames are interpolated
 * to the clip's rate.
 */
#include "wav_file.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace {
uint32_t le32(const unsigned char* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
}  // namespace

Clip readWav(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    throw std::runtime_error(path + " is not a WAV file");
  int channels = 0, rate = 0, bits = 0;
  const unsigned char* data = nullptr;
  size_t dataSize = 0;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const unsigned char* chunk = bytes.data() + at;
    size_t size = le32(chunk + 4);
    const size_t room = bytes.size() - at - 8;
    // Both the stated size and the bytes left must cover the 16 bytes of format fields read below.
    if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16 && room >= 16) {
      if (le16(chunk + 8) != 1) throw std::runtime_error(path + " is not PCM");
      channels = le16(chunk + 10);
      rate = static_cast<int>(le32(chunk + 12));
      bits = le16(chunk + 22);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // A writer that streams may leave the size open; the rest of the file is the data.
      if (size > room) size = room;
      data = chunk + 8;
      dataSize = size;
    }
    at += 8 + size + (size & 1);
  }
  // A rate of 0 would make step 0 and the division by it meaningless.
  if (!data || channels < 1 || rate <= 0 || bits != 16) throw std::runtime_error(path + ": not 16-bit PCM");
  // Whole frames only; leftover bytes are ignored.
  const size_t frames = dataSize / (2 * static_cast<size_t>(channels));
  std::vector<float> mono(frames);
  for (size_t f = 0; f < frames; ++f) {
    float sum = 0;
    for (int c = 0; c < channels; ++c)
      sum += static_cast<int16_t>(le16(data + 2 * (f * static_cast<size_t>(channels) + static_cast<size_t>(c))));
    mono[f] = sum / static_cast<float>(channels) / 32768.0f;
  }
  // Source frames per output sample: a file at half of Clip::kRate gives 0.5, so 100 frames become
  // 200 samples.
  const double step = static_cast<double>(rate) / Clip::kRate;
  Clip out;
  out.resize(static_cast<size_t>(static_cast<double>(frames) / step));
  for (size_t i = 0; i < out.size(); ++i) {
    const double pos = static_cast<double>(i) * step;
    const size_t a = static_cast<size_t>(pos);
    // The last frame has no successor, so it is blended with itself. At step 0.5, sample 3 lies at
    // 1.5, midway between frames 1 and 2.
    const size_t b = a + 1 < frames ? a + 1 : a;
    const float t = static_cast<float>(pos - static_cast<double>(a));
    out[i] = mono[a] + (mono[b] - mono[a]) * t;
  }
  return out;
}
