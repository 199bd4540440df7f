#pragma once
// A small set of threads kept for the life of the CPU rasteriser. The calling thread works too.
// Threads without rows to draw sleep on a condition variable: an idle rasteriser holds no core.
// Only the caller, its own bands done, watches the last bands for a moment before it sleeps
// too, as waking it would cost more than they take.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class SoftRasterPool {
 public:
  // `threads` counts the caller; 1 runs everything on the caller.
  explicit SoftRasterPool(int threads);
  ~SoftRasterPool();
  SoftRasterPool(const SoftRasterPool&) = delete;
  SoftRasterPool& operator=(const SoftRasterPool&) = delete;

  int Threads() const { return static_cast<int>(workers_.size()) + 1; }
  // Calls job(i) once for every i in [0, count), spread over the threads; returns when all are done.
  void Run(int count, const std::function<void(int)>& job);

 private:
  void Work();
  void TakeTasks(std::unique_lock<std::mutex>& lock);

  std::vector<std::thread> workers_;
  std::mutex mutex_;  // guards everything below
  std::condition_variable wake_, done_;
  const std::function<void(int)>* job_ = nullptr;
  int count_ = 0;
  int next_ = 0;                  // the next task to hand out
  std::atomic<int> finished_{0};  // tasks of this run done; written under the lock
  uint64_t run_ = 0;              // counts runs, so a thread sees each one once
  bool stopping_ = false;
};

// The rasteriser's default thread count: the machine's cores, at most 8.
int SoftRasterDefaultThreads();
