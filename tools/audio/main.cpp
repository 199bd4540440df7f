// Synthesises every sound effect and music track of the game into the data folder.
//   glimmer_audio <data folder> <sound manifest>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "audio_job.h"
#include "manifest_check.h"
#include "ogg_writer.h"

namespace {
constexpr unsigned kMostThreads = 8;

struct Outcome {
    std::mutex lock;
    std::vector<std::string> failures;
};

void runJob(const AudioJob& job, const std::filesystem::path& root, Outcome& outcome) {
    try {
        const std::vector<Clip> channels = job.render();
        const std::filesystem::path target = root / job.path;
        std::filesystem::create_directories(target.parent_path());
        std::vector<const Clip*> pointers;
        for (const Clip& c : channels) pointers.push_back(&c);
        writeOgg(target.string(), pointers, {job.quality, job.title});
        const std::lock_guard<std::mutex> hold(outcome.lock);
        std::printf("  %-52s %7.2f s %8ju bytes\n", job.path.c_str(), channels.front().seconds(),
                    static_cast<uintmax_t>(std::filesystem::file_size(target)));
    } catch (const std::exception& e) {
        const std::lock_guard<std::mutex> hold(outcome.lock);
        outcome.failures.push_back(job.path + ": " + e.what());
    }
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
    Outcome outcome;
    std::atomic<size_t> next{0};
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads);
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t)
        pool.emplace_back([&] {
            for (size_t i = next++; i < jobs.size(); i = next++) runJob(jobs[i], root, outcome);
        });
    for (std::thread& t : pool) t.join();

    for (const std::string& f : outcome.failures) std::fprintf(stderr, "glimmer_audio: %s\n", f.c_str());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("glimmer_audio: %zu files in %.1f s\n", jobs.size() - outcome.failures.size(), seconds);
    return outcome.failures.empty() ? 0 : 1;
}
