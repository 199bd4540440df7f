/*
 * Spreads numbered jobs over threads that share one atomic counter: each thread claims the next
 * index until none is left, a mutex guards the failure list, and all threads are joined before
 * that list is sorted.
 */
#include "common/worker_pool.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

// hardware_concurrency() may return 0 when the count is unknown, hence the floor of 1.
unsigned WorkerPool::Threads() { return std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads); }

std::vector<JobFailure> WorkerPool::Run(size_t count, const std::function<void(size_t)>& job) {
  std::atomic<size_t> next{0};
  std::mutex failureLock;
  std::vector<JobFailure> failures;
  auto worker = [&] {
    for (size_t i = next++; i < count; i = next++) {
      try {
        job(i);
      } catch (const std::exception& e) {
        const std::lock_guard<std::mutex> hold(failureLock);
        failures.push_back({i, e.what()});
      }
    }
  };
  const unsigned threads = static_cast<unsigned>(std::min<size_t>(Threads(), std::max<size_t>(count, 1)));
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t) pool.emplace_back(worker);
  for (std::thread& t : pool) t.join();
  std::sort(failures.begin(), failures.end(),
            [](const JobFailure& a, const JobFailure& b) { return a.index < b.index; });
  return failures;
}
