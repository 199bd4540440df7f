/*
 * Turns a line of text into a finished clip. SpeakLine obtains a WAV from the cache or a
 * synthesiser, resamples it with the pitch factor included, scales it to the wanted peak and fades
 * both ends. The cache holds the synthesiser's raw output, so these later steps run on every call.
 */
#include "spoken_line.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "synthesiser.h"
#include "wav_reader.h"

namespace fs = std::filesystem;

namespace {
// Raise when the way a voice is made changes, so cached voices are made again.
constexpr int kRecipe = 2;
constexpr double kEdgeSeconds = 0.01;

// Changing any field used here leads to a new file name. The pitch factor is left out because
// SpeakLine applies it after synthesis, so voices differing only in that share a WAV.
std::string CacheKey(Engine engine, const SpeechVoice& voice, const std::string& text) {
  const std::string recipe = std::to_string(kRecipe) + "|" + EngineName(engine) + "|" + voice.festivalVoice + "|" +
                             voice.espeakVoice + "|" + std::to_string(voice.espeakPitch) + "|" +
                             std::to_string(voice.espeakWordsPerMinute) + "|" + text;
  uint64_t h = 1469598103934665603ull;  // FNV-1a
  for (unsigned char c : recipe) h = (h ^ c) * 1099511628211ull;
  // Sixteen hex digits and the terminating zero.
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
  return hex;
}

// A name no other thread or build step writes at the same moment.
std::string Scratch(const std::string& key) {
  return key + "." + std::to_string(getpid()) + "." +
         std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id()));
}

// The synthesiser's WAV for the line, spoken now unless the cache holds it.
fs::path SpokenWav(const SpeechVoice& voice, const std::string& text, const fs::path& cache, const std::string& where) {
  // Both engines' entries are looked up before either is run, so a line cached from espeak-ng is
  // reused without trying festival again.
  for (Engine engine : {Engine::Festival, Engine::Espeak}) {
    const fs::path cached = cache / (CacheKey(engine, voice, text) + ".wav");
    if (fs::exists(cached)) return cached;
  }
  for (Engine engine : {Engine::Festival, Engine::Espeak}) {
    const std::string key = CacheKey(engine, voice, text), scratch = (cache / Scratch(key)).string();
    // The unnamed stream is closed at the end of this statement, so the text is on file before the
    // synthesiser opens it.
    std::ofstream(scratch + ".txt", std::ios::binary) << text << "\n";
    const bool spoken = Synthesise(engine, voice, scratch + ".txt", scratch + ".wav");
    fs::remove(scratch + ".txt");
    if (!spoken) continue;
    // Renamed whole into place, so a cache entry is never a half-written file.
    const fs::path cached = cache / (key + ".wav");
    fs::rename(scratch + ".wav", cached);
    return cached;
  }
  throw std::runtime_error(where + ": neither festival nor espeak-ng could speak it");
}
}  // namespace

Clip SpeakLine(const SpeechVoice& voice, const std::string& text, const fs::path& cache, float peak,
               const std::string& where) {
  fs::create_directories(cache);
  const Speech speech = ReadWav(SpokenWav(voice, text, cache, where).string());
  // Source samples advanced per output sample. Speech at half the clip rate with pitch 1.2 gives
  // 0.6, so 600 samples become about 1000.
  const double step = voice.pitch * speech.rate / Clip::kRate;
  const size_t count = static_cast<size_t>(static_cast<double>(speech.samples.size()) / step);
  Clip clip;
  clip.resize(count);
  for (size_t i = 0; i < count; ++i) {
    const double at = static_cast<double>(i) * step;
    const size_t k = static_cast<size_t>(at);
    const float frac = static_cast<float>(at - static_cast<double>(k));
    // Interpolates linearly: position 2.4 lies 0.4 of the way from sample 2 to sample 3. The last
    // sample has no successor and stands in for it.
    const float a = speech.samples[k], b = k + 1 < speech.samples.size() ? speech.samples[k + 1] : a;
    clip[i] = a + (b - a) * frac;
  }
  // A silent clip has peak 0 and is left alone, which avoids a division by zero.
  if (clip.peak() > 0) clip.scale(peak / clip.peak());
  clip.fadeIn(kEdgeSeconds);
  clip.fadeOut(kEdgeSeconds);
  return clip;
}
