#pragma once
// A small set of threads kept for the life of the CPU rasteriser. The calling thread works too.
// Waking a sleeping thread costs far more than a band of rows takes to draw, so after a run the
// threads keep watching for the next one for half a millisecond before they sleep: long enough
// to bridge a busy frame's recording, short enough not to hold the cores when idle.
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
  bool Claim(int& task, const std::function<void(int)>*& job);
  void TakeTasks();
  bool WaitForRun(uint64_t seen);  // false when stopping

  std::vector<std::thread> workers_;
  std::mutex mutex_;  // guards the run's tasks
  std::condition_variable wake_;
  const std::function<void(int)>* job_ = nullptr;
  int count_ = 0;
  int next_ = 0;                  // the next task to hand out
  std::atomic<uint64_t> run_{0};  // counts runs, so a thread sees each one once
  std::atomic<int> finished_{0};  // tasks of this run done
  std::atomic<int> sleepers_{0};
  std::atomic<bool> stopping_{false};
};

// The rasteriser's default thread count: the machine's cores, at most 8.
int SoftRasterDefaultThreads();
