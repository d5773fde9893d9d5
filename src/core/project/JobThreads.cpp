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
  // The threads are started by a thread of their own, so that the caller goes on meanwhile.
  void StartAhead(unsigned jobs) {
    if (busy_.exchange(true)) return;
    const TFree free{busy_};
    const std::lock_guard lock(mutex_);
    if (starting_ || threads_ + 1 >= jobs) return;
    starting_ = true;
    aim_ = jobs - 1;
    try {
      StartThread([this] { Start(); });
    } catch (const std::system_error&) {
      starting_ = false;  // the first run starts them
    }
  }

  // False when another call has the threads.
  bool TryRun(unsigned jobs, const std::function<void(unsigned)>& work) {
    if (busy_.exchange(true)) return false;
    const TFree free{busy_};
    std::unique_lock lock(mutex_);
    // The threads still to come from the starter take their part of the round as they start.
    const bool fromStarter = starting_ && jobs <= aim_ + 1;
    if (!fromStarter) started_.wait(lock, [&] { return !starting_; });
    const unsigned started = threads_;
    work_ = &work;
    jobs_ = jobs;
    running_ = jobs - 1;
    error_ = nullptr;
    ++round_;
    lock.unlock();
    start_.notify_all();
    if (!fromStarter) {
      for (unsigned job = started + 1; job < jobs; ++job) {
        if (!AddThread(job)) break;
      }
    }
    Work(0);
    lock.lock();
    done_.wait(lock, [&] { return running_ == 0; });
    work_ = nullptr;
    if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
    return true;
  }

 private:
  void Start() {
    for (;;) {
      std::unique_lock lock(mutex_);
      if (threads_ >= aim_) break;
      const unsigned job = threads_ + 1;
      lock.unlock();
      if (!AddThread(job)) break;
    }
    const std::lock_guard lock(mutex_);
    starting_ = false;
    started_.notify_all();
  }

  // Detached: the threads serve until the process ends.
  template <class TBody>
  static void StartThread(TBody body) {
    std::thread(std::move(body)).detach();
  }

  struct TFree {
    std::atomic<bool>& busy;
    ~TFree() { busy = false; }
  };

  // A thread that cannot be started leaves its job, and those after it, to the others.
  bool AddThread(unsigned job) {
    try {
      StartThread([this, job] { Serve(job); });
    } catch (const std::system_error&) {
      const std::lock_guard lock(mutex_);
      aim_ = threads_;
      if (running_ > 0 && jobs_ > job) {
        running_ -= jobs_ - job;
        jobs_ = job;
        done_.notify_one();
      }
      return false;
    }
    const std::lock_guard lock(mutex_);
    ++threads_;
    return true;
  }

  void Serve(unsigned job) {
    std::uint64_t served = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
      start_.wait(lock, [&] { return round_ != served && job < jobs_; });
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
  std::condition_variable started_;
  bool starting_ = false;
  unsigned aim_ = 0;      // the threads the starter is to have started
  unsigned threads_ = 0;  // started, serving job 1 onwards
  const std::function<void(unsigned)>* work_ = nullptr;
  unsigned jobs_ = 0;
  unsigned running_ = 0;
  std::uint64_t round_ = 0;
  std::exception_ptr error_;
};

// Never destroyed: its threads are parked at the process's end, and waking each to join it
// delayed the end of a run on many jobs by about 0.6 ms.
TJobThreads& Kept() {
  static TJobThreads& kept = *new TJobThreads;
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
