#pragma once
// Tiny sound files made on the spot, so the tests need no stored audio.
#include <cstdint>
#include <string>

std::string Le16Bytes(uint16_t v);
std::string Le32Bytes(uint32_t v);
// A RIFF chunk with its even-size padding.
std::string RiffChunk(const char* id, const std::string& body);
// A "fmt " chunk body; `blockAlign` 0 means the correct one.
std::string WavFormat(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits, uint16_t blockAlign = 0);
// "RIFF" + size + "WAVE" around the given chunks.
std::string WavFile(const std::string& chunks);
// A plain PCM WAV of the given sample bytes.
std::string PcmWav(uint16_t channels, uint32_t rate, uint16_t bits, const std::string& data);

// An Ogg Vorbis file of a 440 Hz sine at half scale, `frames` samples per channel.
std::string SineOgg(int rate, int channels, int frames);

// A file in the test temporary folder for as long as the object lives, named per process so
// parallel test processes never share one.
class TempFile {
 public:
  TempFile(const std::string& name, const std::string& bytes);
  ~TempFile();
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};
