#include "project/JobThreads.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace tidemark {

namespace {

class TJobThreads {
 public:
  ~TJobThreads() {
    if (starter_.joinable()) starter_.join();
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    start_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }

  // The threads are started by a thread of their own, so that the caller goes on meanwhile.
  void StartAhead(unsigned jobs) {
    if (busy_.exchange(true)) return;
    const TFree free{busy_};
    if (starter_.joinable() || threads_.size() + 1 >= jobs) return;
    starter_ = std::thread([this, jobs] {
      try {
        while (threads_.size() + 1 < jobs) AddThread();
      } catch (const std::system_error&) {
        // the first run starts what is missing, or does without
      }
    });
  }

  // False when another call has the threads.
  bool TryRun(unsigned jobs, const std::function<void(unsigned)>& work) {
    if (busy_.exchange(true)) return false;
    const TFree free{busy_};
    if (starter_.joinable()) starter_.join();
    std::unique_lock lock(mutex_);
    work_ = &work;
    jobs_ = jobs;
    running_ = jobs - 1;
    error_ = nullptr;
    ++round_;
    lock.unlock();
    start_.notify_all();
    // A thread started now takes its part of this round at once; the jobs that could not be
    // started are left to the others.
    try {
      while (threads_.size() + 1 < jobs) AddThread();
    } catch (const std::system_error&) {
      lock.lock();
      running_ -= jobs_ - static_cast<unsigned>(threads_.size() + 1);
      jobs_ = static_cast<unsigned>(threads_.size() + 1);
      lock.unlock();
    }
    Work(0);
    lock.lock();
    done_.wait(lock, [&] { return running_ == 0; });
    work_ = nullptr;
    if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
    return true;
  }

 private:
  struct TFree {
    std::atomic<bool>& busy;
    ~TFree() { busy = false; }
  };

  void AddThread() {
    const auto job = static_cast<unsigned>(threads_.size() + 1);
    threads_.emplace_back([this, job] { Serve(job); });
  }

  void Serve(unsigned job) {
    std::uint64_t served = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
      start_.wait(lock, [&] { return stopping_ || (round_ != served && job < jobs_); });
      if (stopping_) return;
      served = round_;
      lock.unlock();
      Work(job);
      lock.lock();
      if (--running_ == 0) done_.notify_one();
    }
  }

  void Work(unsigned job) {
    try {
      (*work_)(job);
    } catch (...) {
      const std::lock_guard lock(mutex_);
      if (!error_) error_ = std::current_exception();
    }
  }

  std::atomic<bool> busy_ = false;
  std::mutex mutex_;
  std::condition_variable start_;
  std::condition_variable done_;
  std::thread starter_;
  std::vector<std::thread> threads_;  // job 1 onwards
  const std::function<void(unsigned)>* work_ = nullptr;
  unsigned jobs_ = 0;
  unsigned running_ = 0;
  std::uint64_t round_ = 0;
  bool stopping_ = false;
  std::exception_ptr error_;
};

TJobThreads& Kept() {
  static TJobThreads kept;
  return kept;
}

}  // namespace

void StartJobThreads(unsigned jobs) {
  if (jobs > 1) Kept().StartAhead(jobs);
}

void RunOnJobs(unsigned jobs, const std::function<void(unsigned job)>& work) {
  if (jobs <= 1) {
    work(0);
    return;
  }
  if (Kept().TryRun(jobs, work)) return;
  std::exception_ptr error;
  std::mutex errorMutex;
  const auto run = [&](unsigned job) {
    try {
      work(job);
    } catch (...) {
      const std::lock_guard lock(errorMutex);
      if (!error) error = std::current_exception();
    }
  };
  {
    std::vector<std::jthread> threads;
    for (unsigned job = 1; job < jobs; ++job) threads.emplace_back(run, job);
    run(0);
  }
  if (error) std::rethrow_exception(error);
}

}  // namespace tidemark
