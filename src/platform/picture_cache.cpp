// The pictures still held, by file, and the decoding queue with its worker threads.
#include "platform/picture_cache.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/draw.h"
#include "platform/files.h"
#include "platform/image_codec.h"

namespace {
constexpr int kWorkers = 3;

bool Masked(int flags) { return flags > 0 && (flags & MASKEDIMAGE); }
// Decoding depends on the file and the mask; the texture also on filtering.
std::string Key(const std::string& path, int flags) {
  bool linear = flags < 0 || (flags & FILTEREDIMAGE);
  return ResolvePath(path) + (Masked(flags) ? "|m" : "|") + (linear ? "l" : "");
}

struct Job {
  std::string path;
  bool masked = false;
  bool done = false, ok = false;
  Pixmap pixels;
};

struct Queue {
  std::mutex mutex;
  std::condition_variable finished;
  std::deque<std::shared_ptr<Job>> waiting;
  std::map<std::string, std::shared_ptr<Job>> jobs;  // by key, until taken
  int workers = 0;
};
// Never destroyed: a worker may still be decoding when the program ends.
Queue& TheQueue() {
  static Queue* queue = new Queue;
  return *queue;
}

// Workers run while there is work and end when the queue is empty.
void Work() {
  Queue& q = TheQueue();
  std::unique_lock<std::mutex> lock(q.mutex);
  while (!q.waiting.empty()) {
    std::shared_ptr<Job> job = q.waiting.front();
    q.waiting.pop_front();
    lock.unlock();
    Pixmap pixels;
    bool ok = LoadPicture(job->path, pixels, job->masked);
    lock.lock();
    job->pixels = std::move(pixels);
    job->ok = ok;
    job->done = true;
    q.finished.notify_all();
  }
  --q.workers;
}

// A held picture is handed out again only for the same file as it was then, under the same
// renderer (its texture lives there).
struct HeldPictureEntry {
  std::weak_ptr<TImage> picture;
  int renderer = 0;
  std::filesystem::file_time_type written;
  std::uintmax_t size = 0;
};

std::map<std::string, HeldPictureEntry>& Held() {
  static std::map<std::string, HeldPictureEntry> held;
  return held;
}

bool Stat(const std::string& path, std::filesystem::file_time_type& written, std::uintmax_t& size) {
  std::error_code error;
  written = std::filesystem::last_write_time(path, error);
  if (error) return false;
  size = std::filesystem::file_size(path, error);
  return !error;
}
}  // namespace

void PrefetchPicture(const std::string& path, int flags) {
  std::string key = Key(path, flags);
  if (HeldPicture(path, flags)) return;
  Queue& q = TheQueue();
  std::lock_guard<std::mutex> lock(q.mutex);
  if (q.jobs.count(key)) return;
  auto job = std::make_shared<Job>();
  job->path = ResolvePath(path);
  job->masked = Masked(flags);
  q.jobs[key] = job;
  q.waiting.push_back(job);
  if (q.workers < kWorkers) {
    ++q.workers;
    std::thread(Work).detach();
  }
}

bool TakePrefetched(const std::string& path, int flags, Pixmap& pixels, bool& ok) {
  Queue& q = TheQueue();
  std::unique_lock<std::mutex> lock(q.mutex);
  auto found = q.jobs.find(Key(path, flags));
  if (found == q.jobs.end()) return false;
  std::shared_ptr<Job> job = found->second;
  q.jobs.erase(found);
  q.finished.wait(lock, [&] { return job->done; });
  pixels = std::move(job->pixels);
  ok = job->ok;
  return true;
}

PicturePtr HeldPicture(const std::string& path, int flags) {
  if (flags > 0 && (flags & DYNAMICIMAGE)) return nullptr;
  auto found = Held().find(Key(path, flags));
  if (found == Held().end() || found->second.renderer != RendererGeneration()) return nullptr;
  std::filesystem::file_time_type written;
  std::uintmax_t size = 0;
  if (!Stat(ResolvePath(path), written, size) || written != found->second.written || size != found->second.size)
    return nullptr;
  return found->second.picture.lock();
}

void RememberPicture(const std::string& path, int flags, const PicturePtr& picture) {
  if (flags > 0 && (flags & DYNAMICIMAGE)) return;
  auto& held = Held();
  for (auto it = held.begin(); it != held.end();) it = it->second.picture.expired() ? held.erase(it) : std::next(it);
  HeldPictureEntry entry{picture, RendererGeneration(), {}, 0};
  if (Stat(ResolvePath(path), entry.written, entry.size)) held[Key(path, flags)] = entry;
}
