// The rasteriser's threads: tasks are whole bands, a few dozen a frame, handed out under one
// lock; the lock is let go while a band is drawn.
#include "platform/soft_raster_pool.h"

#include <algorithm>
#include <chrono>

namespace {
// How long the caller watches for the last bands before it sleeps.
constexpr auto kCallerWatch = std::chrono::microseconds(200);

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
  }
  wake_.notify_all();
  for (std::thread& t : workers_) t.join();
}

void SoftRasterPool::Run(int count, const std::function<void(int)>& job) {
  if (workers_.empty() || count <= 1) {
    for (int i = 0; i < count; ++i) job(i);
    return;
  }
  std::unique_lock<std::mutex> lock(mutex_);
  job_ = &job;
  count_ = count;
  next_ = 0;
  finished_ = 0;
  ++run_;
  wake_.notify_all();
  TakeTasks(lock);
  if (finished_ != count_) {
    lock.unlock();
    auto until = std::chrono::steady_clock::now() + kCallerWatch;
    while (finished_.load(std::memory_order_acquire) != count && std::chrono::steady_clock::now() < until)
      for (int i = 0; i < 64; ++i) Relax();
    lock.lock();
    done_.wait(lock, [&] { return finished_ == count_; });
  }
  job_ = nullptr;
}

void SoftRasterPool::TakeTasks(std::unique_lock<std::mutex>& lock) {
  while (next_ < count_) {
    int task = next_++;
    const std::function<void(int)>* job = job_;
    lock.unlock();
    (*job)(task);
    lock.lock();
    if (++finished_ == count_) done_.notify_one();
  }
}

void SoftRasterPool::Work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (uint64_t seen = 0;;) {
    wake_.wait(lock, [&] { return stopping_ || run_ != seen; });
    if (stopping_) return;
    seen = run_;
    TakeTasks(lock);
  }
}

int SoftRasterDefaultThreads() {
  unsigned cores = std::thread::hardware_concurrency();
  return static_cast<int>(std::clamp(cores, 1u, 8u));
}
