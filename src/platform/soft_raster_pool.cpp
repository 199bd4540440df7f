// The rasteriser's threads: a run hands out task numbers under one lock (tasks are whole bands,
// so the lock is taken a few dozen times a frame).
#include "platform/soft_raster_pool.h"

#include <algorithm>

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
  if (workers_.empty()) {
    for (int i = 0; i < count; ++i) job(i);
    return;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    job_ = &job;
    count_ = count;
    next_ = 0;
    working_ = static_cast<int>(workers_.size());
    ++run_;
  }
  wake_.notify_all();
  TakeTasks();
  std::unique_lock<std::mutex> lock(mutex_);
  finished_.wait(lock, [this] { return working_ == 0; });
  job_ = nullptr;
}

void SoftRasterPool::TakeTasks() {
  for (;;) {
    int task;
    const std::function<void(int)>* job;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (next_ >= count_) return;
      task = next_++;
      job = job_;
    }
    (*job)(task);
  }
}

void SoftRasterPool::Work() {
  uint64_t seen = 0;
  for (;;) {
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [&] { return stopping_ || run_ != seen; });
      if (stopping_) return;
      seen = run_;
    }
    TakeTasks();
    bool last;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      last = --working_ == 0;
    }
    if (last) finished_.notify_one();
  }
}

int SoftRasterDefaultThreads() {
  unsigned cores = std::thread::hardware_concurrency();
  return static_cast<int>(std::clamp(cores, 1u, 8u));
}
