#pragma once
// Runs a list of independent jobs on a few threads. Jobs are taken in list order, so a caller
// puts its longest jobs first and no thread is left finishing one alone at the end.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

struct JobFailure {
  size_t index;
  std::string what;
};

class WorkerPool {
 public:
  static constexpr unsigned kMostThreads = 8;

  // Calls job(i) for every i below count. A job that throws is recorded and the others go
  // on; the failures come back in job order.
  static std::vector<JobFailure> Run(size_t count, const std::function<void(size_t)>& job);
  static unsigned Threads();
};
