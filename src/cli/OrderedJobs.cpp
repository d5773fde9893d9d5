#include "OrderedJobs.h"

#include <sched.h>

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "project/JobThreads.h"

namespace tidemark::cli {

namespace {

class TOrderedRun {
 public:
  TOrderedRun(std::size_t count, std::size_t window, const std::function<TFinish(std::size_t, unsigned)>& work)
      : count_(count), work_(work), slots_(window) {}

  void Job(unsigned job) {
    for (;;) {
      std::size_t item = 0;
      {
        std::unique_lock lock(mutex_);
        room_.wait(lock, [&] { return stopped_ || taken_ == count_ || taken_ < finished_ + slots_.size(); });
        if (stopped_ || taken_ == count_) return;
        item = taken_++;
      }
      TFinish finish;
      try {
        finish = work_(item, job);
      } catch (...) {
        finish = [error = std::current_exception()] { std::rethrow_exception(error); };
      }
      if (!finish) finish = [] {};
      std::unique_lock lock(mutex_);
      slots_[item % slots_.size()] = std::move(finish);
      // One job at a time finishes, each item that is ready in order; a job that comes while
      // another finishes leaves its item to it.
      if (finishing_) continue;
      finishing_ = true;
      while (!stopped_ && slots_[finished_ % slots_.size()]) {
        const TFinish next = std::move(slots_[finished_ % slots_.size()]);
        slots_[finished_ % slots_.size()] = nullptr;
        lock.unlock();
        std::exception_ptr error;
        try {
          next();
        } catch (...) {
          error = std::current_exception();
        }
        lock.lock();
        if (error) {
          error_ = error;
          stopped_ = true;
        } else {
          ++finished_;
        }
        room_.notify_all();
      }
      finishing_ = false;
    }
  }

  void RaiseError() const {
    if (error_) std::rethrow_exception(error_);
  }

 private:
  const std::size_t count_;
  const std::function<TFinish(std::size_t, unsigned)>& work_;
  std::mutex mutex_;
  std::condition_variable room_;
  std::vector<TFinish> slots_;  // by item modulo their number: the items taken and not finished
  std::size_t taken_ = 0;
  std::size_t finished_ = 0;
  bool finishing_ = false;
  bool stopped_ = false;
  std::exception_ptr error_;
};

}  // namespace

void RunInOrder(std::size_t count, unsigned jobs, std::size_t window,
                const std::function<TFinish(std::size_t item, unsigned job)>& work) {
  jobs = static_cast<unsigned>(std::min<std::size_t>(jobs, count));
  if (jobs <= 1) {
    for (std::size_t item = 0; item < count; ++item) {
      if (const TFinish finish = work(item, 0)) finish();
    }
    return;
  }
  TOrderedRun run(count, std::max<std::size_t>(window, jobs), work);
  RunOnJobs(jobs, [&run](unsigned job) { run.Job(job); });
  run.RaiseError();
}

unsigned DefaultJobs() {
  // The cores this process may run on, which taskset or a container may make fewer than the
  // machine has.
  cpu_set_t cores;
  if (sched_getaffinity(0, sizeof cores, &cores) == 0) return static_cast<unsigned>(std::max(CPU_COUNT(&cores), 1));
  return std::max(std::thread::hardware_concurrency(), 1u);
}

}  // namespace tidemark::cli
