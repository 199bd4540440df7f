// Synthesises every sound effect and music track of the game into the data folder.
//   glimmer_audio <data folder> <sound manifest>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "audio_job.h"
#include "common/worker_pool.h"
#include "manifest_check.h"
#include "ogg_writer.h"

namespace {
// Writes one job's file and reports it; the report lines of parallel jobs do not interleave.
void runJob(const AudioJob& job, const std::filesystem::path& root, std::mutex& printLock) {
  const std::vector<Clip> channels = job.render();
  const std::filesystem::path target = root / job.path;
  std::filesystem::create_directories(target.parent_path());
  std::vector<const Clip*> pointers;
  for (const Clip& c : channels) pointers.push_back(&c);
  writeOgg(target.string(), pointers, {job.quality, job.title});
  const std::lock_guard<std::mutex> hold(printLock);
  std::printf("  %-52s %7.2f s %8ju bytes\n", job.path.c_str(), channels.front().seconds(),
              static_cast<uintmax_t>(std::filesystem::file_size(target)));
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <data folder> <sound manifest>\n", argv[0]);
    return 2;
  }
  const auto started = std::chrono::steady_clock::now();
  const std::vector<Effect> effects = allEffects();
  const std::vector<std::string> mismatches = compareWithManifest(argv[2], effects);
  for (const std::string& m : mismatches) std::fprintf(stderr, "glimmer_audio: %s\n", m.c_str());
  if (!mismatches.empty()) return 1;

  // The long music first, so the short effects fill in around it.
  std::vector<AudioJob> jobs = musicJobs();
  for (AudioJob& j : effectJobs(effects)) jobs.push_back(std::move(j));

  const std::filesystem::path root(argv[1]);
  std::mutex printLock;
  const std::vector<JobFailure> failures =
      WorkerPool::Run(jobs.size(), [&](size_t i) { runJob(jobs[i], root, printLock); });
  for (const JobFailure& f : failures)
    std::fprintf(stderr, "glimmer_audio: %s: %s\n", jobs[f.index].path.c_str(), f.what.c_str());
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("glimmer_audio: %zu files in %.1f s\n", jobs.size() - failures.size(), seconds);
  return failures.empty() ? 0 : 1;
}
