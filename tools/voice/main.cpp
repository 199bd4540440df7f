// Speaks a story screen's subtitle lines into its voice-over at build time:
//   glimmer_voice <subtitles .xml> <slides .xml> <cache folder> <out .ogg> <title>
// Each line is spoken (tools/speech) as its subtitle comes up, so voice and text stay together,
// and the file lasts exactly as long as the slide show.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "clip.h"
#include "ogg_writer.h"
#include "spoken_line.h"
#include "story_files.h"

namespace {
// The game fades a subtitle in and out over 1000 ms each.
constexpr int kTextFadeMs = 1000;
// The first line is spoken once its subtitle is half in; a later one a little after its
// subtitle starts to come in, once the previous line's voice has had room to end.
constexpr int kFirstVoiceMs = 700;
constexpr int kVoiceAfterFadeMs = 1200;
// A voice may run this far into its subtitle's fade-out.
constexpr int kVoiceIntoFadeMs = 300;
constexpr float kPeak = 0.7f;  // about -3 dB, as loud as the effects
constexpr double kEndFadeSeconds = 1.0;
constexpr float kQuality = 0.3f;
// One narrator reads both stories: the warm woman's voice, at a storyteller's pace.
const SpeechVoice kNarrator{"voice_cmu_us_slt_arctic_hts", "en-us", 50, 170, 1.0};

Clip voiceOver(const std::vector<SubtitleLine>& lines, int showMs, const std::filesystem::path& cache) {
  Clip voice(showMs / 1000.0);
  int fadeOutAt = 0;  // when the previous line began to fade out
  for (size_t n = 0; n < lines.size(); ++n) {
    const int startMs = n == 0 ? kFirstVoiceMs : fadeOutAt + kVoiceAfterFadeMs;
    fadeOutAt += lines[n].timeMs;
    const Clip spoken = SpeakLine(kNarrator, lines[n].text, cache, kPeak, "line " + std::to_string(n));
    const int endMs = startMs + static_cast<int>(spoken.seconds() * 1000);
    if (endMs > fadeOutAt + kVoiceIntoFadeMs)
      throw std::runtime_error("line " + std::to_string(n) + " is spoken for " + std::to_string(endMs - startMs) +
                               " ms; give it a time of at least " +
                               std::to_string(lines[n].timeMs + endMs - fadeOutAt - kVoiceIntoFadeMs));
    voice.mix(spoken, startMs / 1000.0, 1.0f);
  }
  if (fadeOutAt + kTextFadeMs > showMs)
    throw std::runtime_error("the subtitles run " + std::to_string(fadeOutAt + kTextFadeMs) + " ms, the slide show " +
                             std::to_string(showMs) + " ms");
  voice.resize(Clip::toSamples(showMs / 1000.0));
  if (voice.peak() <= 0) throw std::runtime_error("the voice-over came out silent");
  voice.scale(kPeak / voice.peak());
  voice.fadeOut(kEndFadeSeconds);
  return voice;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: %s <subtitles.xml> <slides.xml> <cache folder> <out.ogg> <title>\n", argv[0]);
    return 2;
  }
  try {
    std::filesystem::create_directories(std::filesystem::path(argv[4]).parent_path());
    const Clip voice = voiceOver(readSubtitles(argv[1]), slideShowMs(argv[2]), argv[3]);
    writeOgg(argv[4], {&voice}, {kQuality, argv[5]});
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", argv[4], e.what());
    return 1;
  }
  return 0;
}
