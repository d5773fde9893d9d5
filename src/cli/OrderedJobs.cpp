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
      if (finisherOn_) {
        lock.unlock();
        ready_.notify_one();
        continue;
      }
      // One at a time finishes, each item that is ready in order; a job that comes while
      // another finishes leaves its item to it. The jobs finish until the thread of the
      // finishing steps is there, if it is to be: one that could not be started leaves them
      // to the jobs.
      if (finishing_) continue;
      FinishReady(lock);
    }
  }

  // The thread of the finishing steps, when they run apart.
  void Finisher() {
    std::unique_lock lock(mutex_);
    finisherOn_ = true;
    for (;;) {
      ready_.wait(lock, [&] {
        return stopped_ || finished_ == count_ || (!finishing_ && slots_[finished_ % slots_.size()]);
      });
      if (stopped_ || finished_ == count_) return;
      FinishReady(lock);
    }
  }

  // Runs the finishing step of each item that is ready, in order; lock is held on entry and exit.
  void FinishReady(std::unique_lock<std::mutex>& lock) {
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
    // Items made ready while a job finished are the finisher's once it is there.
    if (finisherOn_) ready_.notify_one();
  }

  void RaiseError() const {
    if (error_) std::rethrow_exception(error_);
  }

 private:
  const std::size_t count_;
  const std::function<TFinish(std::size_t, unsigned)>& work_;
  bool finisherOn_ = false;  // the thread of the finishing steps has come
  std::mutex mutex_;
  std::condition_variable room_;
  std::condition_variable ready_;  // the next item in order is ready to finish, apart
  std::vector<TFinish> slots_;  // by item modulo their number: the items taken and not finished
  std::size_t taken_ = 0;
  std::size_t finished_ = 0;
  bool finishing_ = false;
  bool stopped_ = false;
  std::exception_ptr error_;
};

}  // namespace

void RunInOrder(std::size_t count, unsigned jobs, std::size_t window,
                const std::function<TFinish(std::size_t item, unsigned job)>& work, TFinishing finishing) {
  jobs = static_cast<unsigned>(std::min<std::size_t>(jobs, count));
  // A single item has nothing to overlap its finishing with.
  const bool apart = finishing == TFinishing::Apart && count > 1;
  if (jobs <= 1 && !apart) {
    for (std::size_t item = 0; item < count; ++item) {
      if (const TFinish finish = work(item, 0)) finish();
    }
    return;
  }
  // Apart, the item being finished holds its room too; the finishing steps take the job after
  // the last.
  TOrderedRun run(count, std::max<std::size_t>(window, jobs + (apart ? 1 : 0)), work);
  RunOnJobs(jobs + (apart ? 1 : 0), [&run, jobs](unsigned job) {
    if (job == jobs) {
      run.Finisher();
    } else {
      run.Job(job);
    }
  });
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
