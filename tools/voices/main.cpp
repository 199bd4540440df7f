// Speaks the story lines into the data folder.
//   glimmer_voices <story folder> <voice folder> <cache folder>
// Each voice is cached under a hash of everything that shapes it, so a rebuild only speaks
// lines that are new or changed; the synthesisers and the encoder give the same bytes for the
// same line every time.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cast.h"
#include "clip.h"
#include "common/worker_pool.h"
#include "ogg_writer.h"
#include "story_lines.h"
#include "synthesiser.h"
#include "wav_reader.h"

namespace fs = std::filesystem;

namespace {
// Raise when the way a voice is made changes, so cached voices are made again.
constexpr int kRecipe = 1;
constexpr float kQuality = 0.3f;
constexpr float kPeak = 0.8f;
constexpr double kEdgeSeconds = 0.01;

std::string Hex(uint64_t v) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
  return text;
}

std::string CacheKey(Engine engine, const CastVoice& voice, const std::string& text) {
  const std::string recipe = std::to_string(kRecipe) + "|" + EngineName(engine) + "|" + voice.festivalVoice + "|" +
                             voice.espeakVoice + "|" + std::to_string(voice.espeakPitch) + "|" +
                             std::to_string(voice.pitch) + "|" + text;
  uint64_t h = 1469598103934665603ull;  // FNV-1a
  for (unsigned char c : recipe) h = (h ^ c) * 1099511628211ull;
  return Hex(h);
}

// The speech at the game's rate, played `pitch` times faster and higher, peaking at kPeak.
Clip ToClip(const Speech& speech, double pitch) {
  const double step = pitch * speech.rate / Clip::kRate;
  const size_t count = static_cast<size_t>(static_cast<double>(speech.samples.size()) / step);
  Clip clip;
  clip.resize(count);
  for (size_t i = 0; i < count; ++i) {
    const double at = static_cast<double>(i) * step;
    const size_t k = static_cast<size_t>(at);
    const float frac = static_cast<float>(at - static_cast<double>(k));
    const float a = speech.samples[k], b = k + 1 < speech.samples.size() ? speech.samples[k + 1] : a;
    clip[i] = a + (b - a) * frac;
  }
  const float peak = clip.peak();
  if (peak > 0) clip.scale(kPeak / peak);
  clip.fadeIn(kEdgeSeconds);
  clip.fadeOut(kEdgeSeconds);
  return clip;
}

// Speaks the line into the cache and returns the cached file.
fs::path Speak(const StoryLine& line, const fs::path& cache) {
  const CastVoice& voice = VoiceOf(line.speaker);
  for (Engine engine : {Engine::Festival, Engine::Espeak}) {
    const fs::path cached = cache / (CacheKey(engine, voice, line.text) + ".ogg");
    if (fs::exists(cached)) return cached;
  }
  const fs::path textFile = cache / (line.soundFile + ".txt"), wavFile = cache / (line.soundFile + ".wav");
  {
    std::ofstream out(textFile, std::ios::binary);
    out << line.text << "\n";
  }
  for (Engine engine : {Engine::Festival, Engine::Espeak}) {
    if (!Synthesise(engine, voice, textFile.string(), wavFile.string())) continue;
    const Clip clip = ToClip(ReadWav(wavFile.string()), voice.pitch);
    const fs::path cached = cache / (CacheKey(engine, voice, line.text) + ".ogg");
    writeOgg(cached.string(), {&clip}, {kQuality, line.text});
    fs::remove(textFile);
    fs::remove(wavFile);
    return cached;
  }
  throw std::runtime_error(line.where + ": neither festival nor espeak-ng could speak it");
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <story folder> <voice folder> <cache folder>\n", argv[0]);
    return 2;
  }
  try {
    const std::vector<StoryLine> lines = ReadStoryLines(argv[1]);
    const fs::path out = argv[2], cache = argv[3];
    fs::create_directories(out);
    fs::create_directories(cache);
    const std::vector<JobFailure> failures = WorkerPool::Run(lines.size(), [&](size_t i) {
      fs::copy_file(Speak(lines[i], cache), out / (lines[i].soundFile + ".ogg"), fs::copy_options::overwrite_existing);
    });
    if (!failures.empty()) {
      std::fprintf(stderr, "voice generation failed:\n");
      for (const JobFailure& f : failures) std::fprintf(stderr, "%s\n", f.what.c_str());
      return 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "voice generation failed: %s\n", e.what());
    return 1;
  }
  return 0;
}
