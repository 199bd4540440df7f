// Decoding of effect sounds. Files are read into memory first, so the format is chosen by its
// signature and a damaged file can never make a reader step outside it.
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>

#include "platform/files.h"
#include "platform/sound.h"

namespace {

// Turns a sound file's bytes into a TSound, choosing the WAV or OGG route by the leading tag. A
// WAV is walked chunk by chunk and widened to 16-bit samples at once. An OGG is opened over memory
// through vorbisfile callbacks; a short one is decoded at load, while a longer one keeps its bytes
// in encoded until Decode opens a new reader over them and fills samples. The little-endian
// helpers check no bounds, so their callers must establish the range first.
uint16_t Le16(const std::string& b, size_t at) {
  return static_cast<uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}

uint32_t Le32(const std::string& b, size_t at) { return Le16(b, at) | static_cast<uint32_t>(Le16(b, at + 2)) << 16; }

bool HasTag(const std::string& b, size_t at, const char* tag) {
  return b.size() >= at + 4 && std::memcmp(b.data() + at, tag, 4) == 0;
}

SoundPtr DecodeWav(const std::string& b) {
  bool haveFormat = false, haveData = false;
  uint16_t format = 0, channels = 0, blockAlign = 0, bits = 0;
  uint32_t rate = 0;
  size_t dataAt = 0, dataLength = 0;
  // Chunks start after the 12 bytes of RIFF tag, size and WAVE tag. Requiring 8 bytes for the
  // chunk header also keeps the subtraction from b.size() below from wrapping.
  for (size_t at = 12; at + 8 <= b.size();) {
    size_t length = Le32(b, at + 4);
    size_t body = at + 8;
    if (length > b.size() - body) return nullptr;  // a chunk running past the end
    if (HasTag(b, at, "fmt ")) {
      if (length < 16) return nullptr;
      haveFormat = true;
      format = Le16(b, body);
      channels = Le16(b, body + 2);
      rate = Le32(b, body + 4);
      blockAlign = Le16(b, body + 12);
      bits = Le16(b, body + 14);
    } else if (HasTag(b, at, "data")) {
      haveData = true;
      dataAt = body;
      dataLength = length;
    }
    at = body + length + (length & 1);  // chunks are padded to an even size
  }
  const uint16_t kPcm = 1;
  // 16-bit stereo must state a block of 2 * 16 / 8 = 4 bytes. The match also rules out a zero
  // blockAlign, which is a divisor below.
  if (!haveFormat || !haveData || format != kPcm || (channels != 1 && channels != 2) || (bits != 8 && bits != 16) ||
      blockAlign != channels * bits / 8 || rate == 0 || rate > INT32_MAX)
    return nullptr;

  auto sound = std::make_shared<TSound>();
  sound->sampleRate = static_cast<int>(rate);
  sound->channels = channels;
  // Only whole frames count: 10 data bytes of 16-bit stereo give 10 / 4 = 2 frames, so 4 samples,
  // and the last 2 bytes are dropped.
  size_t count = dataLength / blockAlign * channels;
  sound->frames = count / channels;
  sound->samples.resize(count);
  for (size_t i = 0; i < count; ++i) {
    // 8-bit WAV samples are unsigned around 128, so 0 becomes -32768, 128 becomes 0 and 255
    // becomes 32512.
    sound->samples[i] = bits == 8 ? static_cast<int16_t>((static_cast<unsigned char>(b[dataAt + i]) - 128) * 256)
                                  : static_cast<int16_t>(Le16(b, dataAt + 2 * i));
  }
  return sound;
}

// vorbisfile reads the in-memory file through these.
struct MemoryReader {
  const std::string* bytes;
  size_t at = 0;
};

size_t MemoryRead(void* into, size_t size, size_t count, void* source) {
  auto* r = static_cast<MemoryReader*>(source);
  if (size == 0) return 0;
  size_t items = std::min(count, (r->bytes->size() - r->at) / size);
  std::memcpy(into, r->bytes->data() + r->at, items * size);
  r->at += items * size;
  return items;
}

int MemorySeek(void* source, ogg_int64_t offset, int whence) {
  auto* r = static_cast<MemoryReader*>(source);
  ogg_int64_t base = whence == SEEK_SET   ? 0
                     : whence == SEEK_CUR ? static_cast<ogg_int64_t>(r->at)
                                          : static_cast<ogg_int64_t>(r->bytes->size());
  ogg_int64_t to = base + offset;
  // The exact end is a valid position. Keeping at no larger than the size is what stops the
  // subtraction in MemoryRead from wrapping.
  if (to < 0 || to > static_cast<ogg_int64_t>(r->bytes->size())) return -1;
  r->at = static_cast<size_t>(to);
  return 0;
}

long MemoryTell(void* source) { return static_cast<long>(static_cast<MemoryReader*>(source)->at); }

// An open OGG over in-memory bytes, cleared when it goes.
struct OggReader {
  MemoryReader reader;
  OggVorbis_File file;
  bool open = false;
  explicit OggReader(const std::string& b) : reader{&b} {
    // The close callback is null because the bytes belong to the caller, who must keep them alive
    // as long as this reader.
    open = ov_open_callbacks(&reader, &file, nullptr, 0, {MemoryRead, MemorySeek, nullptr, MemoryTell}) == 0;
  }
  ~OggReader() {
    if (open) ov_clear(&file);
  }
  // The address of reader is registered with vorbisfile, so a copy would still read through the
  // first object.
  OggReader(const OggReader&) = delete;
  OggReader& operator=(const OggReader&) = delete;
};

// Every sample of the file into `sound` (whose format is already set); false on a damaged stream.
bool ReadOgg(OggReader& ogg, TSound& sound) {
  sound.samples.clear();
  sound.samples.reserve(sound.frames * static_cast<size_t>(sound.channels));
  const int bigEndian = std::endian::native == std::endian::big;
  int16_t chunk[4096];
  for (;;) {
    int link = 0;
    long got = ov_read(&ogg.file, reinterpret_cast<char*>(chunk), sizeof chunk, bigEndian, 2, 1, &link);
    if (got == 0) return true;
    if (got == OV_HOLE) continue;  // a gap in the data; decoding carries on after it
    const vorbis_info* now = ov_info(&ogg.file, link);
    // A chained OGG may change format from one link to the next, but samples holds a single
    // format, so a change counts as failure.
    if (got < 0 || now->channels != sound.channels || now->rate != sound.sampleRate) return false;
    sound.samples.insert(sound.samples.end(), chunk, chunk + got / 2);
  }
}

SoundPtr DecodeOgg(std::string b) {
  auto bytes = std::make_shared<const std::string>(std::move(b));
  OggReader ogg(*bytes);
  if (!ogg.open) return nullptr;
  auto sound = std::make_shared<TSound>();
  const vorbis_info* info = ov_info(&ogg.file, -1);
  sound->channels = info->channels;
  sound->sampleRate = static_cast<int>(info->rate);
  if ((info->channels != 1 && info->channels != 2) || info->rate <= 0) return nullptr;
  ogg_int64_t frames = ov_pcm_total(&ogg.file, -1);
  sound->frames = frames > 0 ? static_cast<size_t>(frames) : 0;
  if (sound->LengthMs() > kDecodedAtLoadMs) {
    // This moves the shared pointer, not the string, so the bytes ogg points at stay in place
    // until it is cleared on return.
    sound->encoded = std::move(bytes);
    return sound;
  }
  if (!ReadOgg(ogg, *sound)) return nullptr;
  // The decoded count replaces the stream's stated total, so frames matches samples.
  sound->frames = sound->samples.size() / static_cast<size_t>(sound->channels);
  return sound;
}

}  // namespace

double TSound::LengthMs() const {
  if (sampleRate <= 0 || channels <= 0) return 0;
  size_t count = samples.empty() ? frames : samples.size() / channels;
  return static_cast<double>(count) * 1000.0 / sampleRate;
}

bool TSound::Decode() {
  // With nothing to decode from, empty samples are a success only when no frames were expected, as
  // for a WAV with an empty data chunk.
  if (!samples.empty() || !encoded) return !samples.empty() || frames == 0;
  OggReader ogg(*encoded);
  if (ogg.open && ReadOgg(ogg, *this)) return true;
  // Drops a partial decode, since non-empty samples would make the next call report success.
  samples.clear();
  return false;
}

SoundPtr LoadSoundFile(const std::string& path) {
  std::optional<std::string> bytes = ReadFileBytes(path);
  if (!bytes) return nullptr;
  if (HasTag(*bytes, 0, "OggS")) return DecodeOgg(std::move(*bytes));
  if (HasTag(*bytes, 0, "RIFF") && HasTag(*bytes, 8, "WAVE")) return DecodeWav(*bytes);
  return nullptr;
}
