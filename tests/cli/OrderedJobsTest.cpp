// RunInOrder on many threads: every item finished once and in order, never more than window
// items taken and not yet finished, and an error (of a work or of a finishing step) raised once every
// item before it is finished, with no item after it finished; the same with the finishing steps
// apart, on a thread that is none of the jobs'. The works take random times, so that items
// complete out of order and jobs meet at the finishing step.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <random>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "OrderedJobs.h"

namespace tidemark::cli {
namespace {

struct Case {
  const char* name;
  std::size_t failingWork;    // count: none
  std::size_t failingFinish;  // count: none
};

TEST(OrderedJobs, FinishesInOrderWithinTheBoundAndStopsAtTheFirstError) {
  constexpr std::size_t kCount = 3'000;
  const Case cases[] = {{"no error", kCount, kCount}, {"work", 1'234, kCount}, {"finish", kCount, 777},
                        {"both, work first", 500, 600}, {"both, finish first", 900, 800}};
  const struct {
    unsigned jobs;
    std::size_t window;
    TFinishing finishing;
  } sizes[] = {{2, 2, TFinishing::OnTheJobs},  {5, 5, TFinishing::OnTheJobs}, {16, 16, TFinishing::OnTheJobs},
               {4, 12, TFinishing::OnTheJobs}, {3, 1, TFinishing::OnTheJobs},  // a window below jobs is jobs
               {1, 1, TFinishing::Apart},      {1, 4, TFinishing::Apart},     {6, 9, TFinishing::Apart}};
  for (const auto [jobs, window, finishing] : sizes) {
    const bool apart = finishing == TFinishing::Apart;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + ", jobs " + std::to_string(jobs) + ", window " + std::to_string(window) +
                   (apart ? ", apart" : ""));
      std::mutex threadsLock;
      std::set<std::thread::id> jobThreads;
      std::vector<std::thread::id> finishThreads;  // by finished item
      std::vector<std::size_t> finished;  // touched by the finishing steps only, one at a time
      std::atomic<int> open{0};           // taken and not finished
      std::atomic<int> most{0};
      std::atomic<std::size_t> worked{0};
      std::string error;
      try {
        RunInOrder(kCount, jobs, window, [&](std::size_t item, unsigned job) -> TFinish {
          EXPECT_LT(job, jobs);
          {
            const std::lock_guard lock(threadsLock);
            jobThreads.insert(std::this_thread::get_id());
          }
          const int now = ++open;
          for (int seen = most.load(); now > seen && !most.compare_exchange_weak(seen, now);) {
          }
          thread_local std::minstd_rand random(static_cast<unsigned>(item));
          if (random() % 7 == 0) std::this_thread::sleep_for(std::chrono::microseconds(random() % 300));
          ++worked;
          if (item == c.failingWork) {
            --open;
            throw std::runtime_error("work " + std::to_string(item));
          }
          return [&, item] {
            {
              const std::lock_guard lock(threadsLock);
              finishThreads.push_back(std::this_thread::get_id());
            }
            --open;
            if (item == c.failingFinish) throw std::runtime_error("finish " + std::to_string(item));
            finished.push_back(item);
          };
        }, finishing);
      } catch (const std::runtime_error& e) {
        error = e.what();
      }
      const std::size_t first = std::min(c.failingWork, c.failingFinish);
      std::vector<std::size_t> expected(first);
      for (std::size_t i = 0; i < first; ++i) expected[i] = i;
      EXPECT_EQ(finished, expected);
      EXPECT_EQ(error, first == kCount ? ""
                       : first == c.failingWork ? "work " + std::to_string(first)
                                                : "finish " + std::to_string(first));
      EXPECT_LE(most.load(), static_cast<int>(std::max<std::size_t>(window, jobs + (apart ? 1 : 0))));
      EXPECT_GT(most.load(), 1) << "the jobs never ran side by side";
      if (apart) {
        // The jobs finish only until the finishing thread has started, and then never again. How
        // many they finish before is the machine's timing, not the program's.
        const auto byJob = [&](std::thread::id id) { return jobThreads.contains(id); };
        const auto firstApart = std::find_if_not(finishThreads.begin(), finishThreads.end(), byJob);
        EXPECT_EQ(std::find_if(firstApart, finishThreads.end(), byJob), finishThreads.end())
            << "a job finished an item after the finishing thread had";
        if (first == kCount) {
          EXPECT_NE(firstApart, finishThreads.end()) << "the finishing never went apart";
        }
      }
      if (first == kCount) {
        EXPECT_EQ(worked.load(), kCount);
      }
    }
  }
}

}  // namespace
}  // namespace tidemark::cli
