/*
 * Feeds WAV and Ogg Vorbis bytes to the sound loader and checks the samples, rate, channels and
 * length that come back, or null for input it cannot play. The bytes are built in memory, written
 * to a temporary file by Decode and read through LoadSoundFile. Short sounds have their samples
 * straight after loading; an Ogg longer than kDecodedAtLoadMs keeps its encoded data until its own
 * Decode is called.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/sound.h"
#include "sound_fixtures.h"

namespace {

// The loader takes a path, so the bytes go through a file. Its name is the same for each format,
// so only the content can tell WAV from Ogg.
SoundPtr Decode(const std::string& bytes) {
  TempFile file("decode.bin", bytes);
  return LoadSoundFile(file.path());
}

std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s += static_cast<char>(v);
  return s;
}

// Lays out signed samples as 16-bit little-endian bytes, the order WAV files use.
std::string Samples16(std::initializer_list<int16_t> values) {
  std::string s;
  for (int16_t v : values) s += Le16Bytes(static_cast<uint16_t>(v));
  return s;
}

struct WavCase {
  const char* label;
  uint16_t channels;
  uint16_t bits;
  std::string data;
  std::vector<int16_t> expected;
};

TEST(SoundDecode, WavPcmEightAndSixteenBitMonoAndStereo) {
  // 8-bit WAV samples are unsigned with silence at 128, so each becomes (byte - 128) * 256: 0
  // gives -32768, 255 gives 32512 and 129 gives 256.
  const WavCase cases[] = {
      {"8-bit mono", 1, 8, Bytes({0, 128, 255, 64}), {-32768, 0, 32512, -16384}},
      {"8-bit stereo", 2, 8, Bytes({0, 255, 128, 129}), {-32768, 32512, 0, 256}},
      {"16-bit mono", 1, 16, Samples16({-32768, 0, 32767, 1234}), {-32768, 0, 32767, 1234}},
      {"16-bit stereo", 2, 16, Samples16({-1, 1, 300, -300}), {-1, 1, 300, -300}},
  };
  for (const WavCase& c : cases) {
    SCOPED_TRACE(c.label);
    SoundPtr sound = Decode(PcmWav(c.channels, 8000, c.bits, c.data));
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->channels, c.channels);
    EXPECT_EQ(sound->sampleRate, 8000);
    EXPECT_EQ(sound->samples, c.expected);
    // Each case holds four samples, so mono has 4 frames, or 0.5 ms at 8000 Hz, and stereo 2
    // frames, or 0.25 ms.
    EXPECT_DOUBLE_EQ(sound->LengthMs(), 1000.0 * (4 / c.channels) / 8000);
  }
}

TEST(SoundDecode, WavLengthCountsFramesNotSamples) {
  // A 16-bit stereo frame takes 4 bytes, so this is 11025 frames, half a second. Counting samples
  // would give a full second.
  SoundPtr sound = Decode(PcmWav(2, 22050, 16, std::string(11025 * 4, '\0')));
  ASSERT_NE(sound, nullptr);
  EXPECT_DOUBLE_EQ(sound->LengthMs(), 500.0);
}

TEST(SoundDecode, WavSkipsOtherChunksWithTheirPaddingAndDropsAPartialFrame) {
  // An odd-sized chunk ahead of "fmt " is padded to even: a reader that ignores the pad
  // byte loses the format. Five data bytes of 16-bit stereo hold one whole frame.
  std::string chunks = RiffChunk("LIST", "odd") + RiffChunk("fmt ", WavFormat(1, 2, 11025, 16)) +
                       RiffChunk("data", Samples16({7, -7}) + "x") + RiffChunk("junk", "tail");
  SoundPtr sound = Decode(WavFile(chunks));
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(sound->samples, (std::vector<int16_t>{7, -7}));
  EXPECT_EQ(sound->sampleRate, 11025);
}

TEST(SoundDecode, RejectsWhatItCannotPlay) {
  // This format and the data below are valid, so a case that uses them fails for its own fault
  // alone.
  const std::string fmt16 = RiffChunk("fmt ", WavFormat(1, 1, 8000, 16));
  const std::string data = RiffChunk("data", Samples16({1, 2}));
  // The data chunk claims 1000 bytes but only 4 follow.
  std::string truncated = WavFile(fmt16 + "data" + Le32Bytes(1000) + Samples16({1, 2}));
  // The wrong block align is 2 where 16-bit stereo needs 4, and the short format chunk is cut to
  // 14 bytes, losing its bit depth.
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"unknown signature", "ID3\x03 some mp3"},
      {"RIFF that is not WAVE", "RIFF" + Le32Bytes(4) + "AVI "},
      {"float samples", WavFile(RiffChunk("fmt ", WavFormat(3, 1, 8000, 32)) + data)},
      {"24-bit", WavFile(RiffChunk("fmt ", WavFormat(1, 1, 8000, 24)) + data)},
      {"six channels", WavFile(RiffChunk("fmt ", WavFormat(1, 6, 8000, 16)) + data)},
      {"wrong block align", WavFile(RiffChunk("fmt ", WavFormat(1, 2, 8000, 16, 2)) + data)},
      {"rate zero", WavFile(RiffChunk("fmt ", WavFormat(1, 1, 0, 16)) + data)},
      {"short format chunk", WavFile(RiffChunk("fmt ", WavFormat(1, 1, 8000, 16).substr(0, 14)) + data)},
      {"no format", WavFile(data)},
      {"no data", WavFile(fmt16)},
      {"data running past the end", truncated},
      {"Ogg signature over garbage", "OggS" + std::string(200, 'z')},
      {"Ogg cut inside its headers", SineOgg(22050, 1, 2205).substr(0, 60)},
      {"three-channel Ogg", SineOgg(22050, 3, 2205)},
  };
  for (const auto& [label, bytes] : cases) {
    SCOPED_TRACE(label);
    EXPECT_EQ(Decode(bytes), nullptr);
  }
  // A file that does not exist gives null too, rather than a fatal error.
  EXPECT_EQ(LoadSoundFile(testing::TempDir() + "no-such-sound.wav"), nullptr);
}

// Root mean square, a measure of loudness. Squares are summed as doubles, since a few full-scale
// ones would overflow an int. The samples must not be empty, or the division is 0 by 0.
double Rms(const std::vector<int16_t>& samples) {
  double sum = 0;
  for (int16_t s : samples) sum += static_cast<double>(s) * s;
  return std::sqrt(sum / static_cast<double>(samples.size()));
}

TEST(SoundDecode, OggVorbisMonoAndStereoKeepTheirLengthAndSignal) {
  for (int channels : {1, 2}) {
    SCOPED_TRACE(channels);
    SoundPtr sound = Decode(SineOgg(22050, channels, 11025));
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->channels, channels);
    EXPECT_EQ(sound->sampleRate, 22050);
    // samples holds the channels together, so stereo has twice as many values for the same length.
    EXPECT_EQ(sound->samples.size(), static_cast<size_t>(11025 * channels));
    EXPECT_DOUBLE_EQ(sound->LengthMs(), 500.0);
    // A half-scale sine has an RMS of 0.5 / sqrt(2) of full scale; lossy coding stays near.
    EXPECT_NEAR(Rms(sound->samples), 0.5 / std::sqrt(2.0) * 32767, 1500);
  }
}

}  // namespace

namespace {

// A long sound is only opened at load: its length is known at once and its samples come when a
// play decodes it, the same as a short sound's would have been.
TEST(SoundDecode, OggLongerThanTheLoadLimitDecodesOnDemandToTheSameSignal) {
  // Half a second over the limit: at 8000 Hz that is 4000 frames more than would be decoded at
  // load.
  const int rate = 8000, frames = static_cast<int>(rate * (kDecodedAtLoadMs + 500) / 1000);
  for (int channels : {1, 2}) {
    SCOPED_TRACE(channels);
    SoundPtr sound = Decode(SineOgg(rate, channels, frames));
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->samples.empty());
    ASSERT_NE(sound->encoded, nullptr);
    // The length is right before a single sample exists, so it cannot come from the size of
    // samples.
    EXPECT_DOUBLE_EQ(sound->LengthMs(), kDecodedAtLoadMs + 500);
    // Fills samples in place; the length must read the same afterwards.
    ASSERT_TRUE(sound->Decode());
    EXPECT_EQ(sound->samples.size(), static_cast<size_t>(frames * channels));
    EXPECT_DOUBLE_EQ(sound->LengthMs(), kDecodedAtLoadMs + 500);
    EXPECT_NEAR(Rms(sound->samples), 0.5 / std::sqrt(2.0) * 32767, 1500);
  }
}

}  // namespace
