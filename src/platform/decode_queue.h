#pragma once
// Files decoded ahead of need on a few worker threads, each result taken once by its key. The
// workers run while there is work and end when the queue is empty; the queue itself is never
// destroyed, as a worker may still be decoding when the program ends.
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

template <class Result>
class TDecodeQueue {
 public:
  static TDecodeQueue& Instance() {
    static TDecodeQueue* queue = new TDecodeQueue;
    return *queue;
  }

  // Queues the decoding under the key unless that key is already queued.
  void Add(const std::string& key, std::function<Result()> decode) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (jobs_.count(key)) return;
    auto job = std::make_shared<Job>();
    job->decode = std::move(decode);
    jobs_[key] = job;
    waiting_.push_back(job);
    if (workers_ < kWorkers) {
      ++workers_;
      std::thread([this] { Work(); }).detach();
    }
  }

  // The result queued under the key, waited for if needed; false when nothing was queued.
  bool Take(const std::string& key, Result& result) {
    std::unique_lock<std::mutex> lock(mutex_);
    auto found = jobs_.find(key);
    if (found == jobs_.end()) return false;
    std::shared_ptr<Job> job = found->second;
    jobs_.erase(found);
    finished_.wait(lock, [&] { return job->done; });
    result = std::move(job->result);
    return true;
  }

 private:
  static constexpr int kWorkers = 3;
  struct Job {
    std::function<Result()> decode;
    Result result{};
    bool done = false;
  };

  void Work() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!waiting_.empty()) {
      std::shared_ptr<Job> job = waiting_.front();
      waiting_.pop_front();
      lock.unlock();
      Result result = job->decode();
      lock.lock();
      job->result = std::move(result);
      job->done = true;
      finished_.notify_all();
    }
    --workers_;
  }

  std::mutex mutex_;
  std::condition_variable finished_;
  std::deque<std::shared_ptr<Job>> waiting_;
  std::map<std::string, std::shared_ptr<Job>> jobs_;  // by key, until taken
  int workers_ = 0;
};
