// Speaks the story lines into the data folder.
//   glimmer_voices <story folder> <voice folder> <cache folder>
// Spoken lines are cached (tools/speech), so a rebuild only speaks lines that are new or
// changed; the synthesisers and the encoder give the same bytes for the same line every time.
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "cast.h"
#include "common/worker_pool.h"
#include "ogg_writer.h"
#include "spoken_line.h"
#include "story_lines.h"

namespace fs = std::filesystem;

namespace {
constexpr float kQuality = 0.3f;
constexpr float kPeak = 0.8f;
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
    const std::vector<JobFailure> failures = WorkerPool::Run(lines.size(), [&](size_t i) {
      const StoryLine& line = lines[i];
      const Clip clip = SpeakLine(VoiceOf(line.speaker), line.text, cache, kPeak, line.where);
      writeOgg((out / (line.soundFile + ".ogg")).string(), {&clip}, {kQuality, line.text});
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
