// Speaks a story screen's subtitle lines into its voice-over at build time:
//   glimmer_voice <speak command> <subtitles .xml> <slides .xml> <work folder> <out .ogg> <title>
// Each line is spoken by the speak command (tools/speech) as its subtitle comes up, so voice
// and text stay together, and the file lasts exactly as long as the slide show.
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "clip.h"
#include "ogg_writer.h"
#include "story_files.h"
#include "wav_file.h"

extern char** environ;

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

// Runs the speak command on its own argument vector: no shell ever sees a story line.
void speak(const std::string& command, const std::string& textFile, const std::string& wavFile) {
  std::vector<std::string> args = {command, textFile, wavFile};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, command.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
    throw std::runtime_error("cannot run " + command);
  int status = 0;
  if (waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error(command + " failed on " + textFile);
}

Clip voiceOver(const std::string& command, const std::vector<SubtitleLine>& lines, int showMs,
               const std::filesystem::path& work) {
  Clip voice(showMs / 1000.0);
  int fadeOutAt = 0;  // when the previous line began to fade out
  for (size_t n = 0; n < lines.size(); ++n) {
    const int startMs = n == 0 ? kFirstVoiceMs : fadeOutAt + kVoiceAfterFadeMs;
    fadeOutAt += lines[n].timeMs;
    const std::string stem = (work / ("line" + std::to_string(n))).string();
    std::ofstream(stem + ".txt") << lines[n].text << "\n";
    speak(command, stem + ".txt", stem + ".wav");
    const Clip spoken = readWav(stem + ".wav");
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
  if (argc != 7) {
    std::fprintf(stderr, "usage: %s <speak> <subtitles.xml> <slides.xml> <work folder> <out.ogg> <title>\n", argv[0]);
    return 2;
  }
  try {
    const std::filesystem::path work = argv[4];
    std::filesystem::create_directories(work);
    std::filesystem::create_directories(std::filesystem::path(argv[5]).parent_path());
    const Clip voice = voiceOver(argv[1], readSubtitles(argv[2]), slideShowMs(argv[3]), work);
    writeOgg(argv[5], {&voice}, {kQuality, argv[6]});
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", argv[5], e.what());
    return 1;
  }
  return 0;
}
