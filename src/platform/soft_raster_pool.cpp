// The rasteriser's threads: tasks are handed out under one lock (they are whole bands, a few
// dozen a frame); the end of a run is watched on a counter.
#include "platform/soft_raster_pool.h"

#include <algorithm>
#include <chrono>

namespace {
// How long a thread keeps watching for the next run before it sleeps.
constexpr auto kWatch = std::chrono::microseconds(500);

void Relax() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#else
  std::this_thread::yield();
#endif
}
}  // namespace

SoftRasterPool::SoftRasterPool(int threads) {
  for (int i = 1; i < threads; ++i) workers_.emplace_back([this] { Work(); });
}

SoftRasterPool::~SoftRasterPool() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    ++run_;
  }
  wake_.notify_all();
  for (std::thread& t : workers_) t.join();
}

void SoftRasterPool::Run(int count, const std::function<void(int)>& job) {
  if (workers_.empty()) {
    for (int i = 0; i < count; ++i) job(i);
    return;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    job_ = &job;
    count_ = count;
    next_ = 0;
    finished_ = 0;
    ++run_;
  }
  if (sleepers_ > 0) wake_.notify_all();
  TakeTasks();
  while (finished_.load(std::memory_order_acquire) < count) Relax();
}

bool SoftRasterPool::Claim(int& task, const std::function<void(int)>*& job) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (next_ >= count_) return false;
  task = next_++;
  job = job_;
  return true;
}

void SoftRasterPool::TakeTasks() {
  int task;
  const std::function<void(int)>* job;
  while (Claim(task, job)) {
    (*job)(task);
    finished_.fetch_add(1, std::memory_order_release);
  }
}

bool SoftRasterPool::WaitForRun(uint64_t seen) {
  auto until = std::chrono::steady_clock::now() + kWatch;
  for (int spins = 0; run_.load(std::memory_order_acquire) == seen; ++spins) {
    Relax();
    if ((spins & 255) == 0 && std::chrono::steady_clock::now() > until) {
      std::unique_lock<std::mutex> lock(mutex_);
      ++sleepers_;
      wake_.wait(lock, [&] { return run_ != seen; });
      --sleepers_;
    }
  }
  return !stopping_;
}

void SoftRasterPool::Work() {
  for (uint64_t seen = 0;;) {
    if (!WaitForRun(seen)) return;
    seen = run_;
    TakeTasks();
  }
}

int SoftRasterDefaultThreads() {
  unsigned cores = std::thread::hardware_concurrency();
  return static_cast<int>(std::clamp(cores, 1u, 8u));
}
