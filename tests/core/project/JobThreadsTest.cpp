#include "project/JobThreads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace tidemark {
namespace {

// Which thread ran each job of one call.
std::vector<std::thread::id> ThreadsOfEachJob(unsigned jobs) {
  std::vector<std::thread::id> ran(jobs);
  std::vector<int> times(jobs, 0);
  std::mutex mutex;
  RunOnJobs(jobs, [&](unsigned job) {
    const std::lock_guard lock(mutex);
    ran.at(job) = std::this_thread::get_id();
    ++times.at(job);
  });
  for (unsigned job = 0; job < jobs; ++job) EXPECT_EQ(times[job], 1) << "job " << job << " of " << jobs;
  return ran;
}

TEST(RunOnJobs, RunsEachJobOnceOnAThreadOfItsOwnWhateverTheCountOfEarlierCalls) {
  // The first call comes while the threads are being started, as on the command line.
  StartJobThreads(12);
  for (const unsigned jobs : {12u, 1u, 4u, 15u, 2u, 15u, 3u}) {
    const std::vector<std::thread::id> ran = ThreadsOfEachJob(jobs);
    EXPECT_EQ(ran[0], std::this_thread::get_id()) << jobs << " jobs";
    EXPECT_EQ(std::set(ran.begin(), ran.end()).size(), jobs) << jobs << " jobs";
  }
}

TEST(RunOnJobs, KeepsItsThreadsForTheNextCall) {
  static thread_local int rounds = 0;
  std::vector<int> seen(5, 0);
  RunOnJobs(5, [&](unsigned) { rounds = 0; });
  for (int call = 1; call <= 3; ++call) RunOnJobs(5, [&](unsigned job) { seen[job] = ++rounds; });
  // Each thread, kept, has run this job in every call; a thread started for a call has run it once.
  EXPECT_EQ(seen, std::vector<int>(5, 3));
}

TEST(RunOnJobs, RaisesAJobsErrorOnceEveryJobHasReturned) {
  for (const unsigned failing : {0u, 3u}) {
    std::atomic<int> returned = 0;
    const auto run = [&] {
      RunOnJobs(6, [&](unsigned job) {
        if (job == failing) throw std::runtime_error("job failed");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ++returned;
      });
    };
    EXPECT_THROW(run(), std::runtime_error) << "job " << failing;
    EXPECT_EQ(returned, 5) << "job " << failing;
  }
  // The threads serve the next call as before.
  EXPECT_EQ(ThreadsOfEachJob(6).size(), 6u);
}

TEST(RunOnJobs, ACallFromAJobRunsOnThreadsOfItsOwn) {
  std::atomic<int> inner = 0;
  RunOnJobs(3, [&](unsigned) { RunOnJobs(2, [&](unsigned) { ++inner; }); });
  EXPECT_EQ(inner, 6);
}

}  // namespace
}  // namespace tidemark
