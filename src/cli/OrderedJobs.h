// Work over many items on several threads whose results come out exactly as one thread would
// give them: each item's work runs on any job, its finishing step (printing what it found) runs
// in item order, one at a time. A job takes its next item only once its last one is finished,
// so no job holds more than one item's result.
#pragma once

#include <cstddef>
#include <functional>

namespace tidemark::cli {

// What an item's work hands back: its finishing step, run in item order.
using TFinish = std::function<void()>;

// Runs work(item, job) for every item below count on up to jobs threads (job below jobs; one
// job runs on the calling thread, without threads). The first error, of a work or of a finishing
// step, is raised once every item before it is finished; no item after it is finished.
void RunInOrder(std::size_t count, unsigned jobs, const std::function<TFinish(std::size_t item, unsigned job)>& work);

// The number of cores this process may use, at least 1: the default number of jobs.
unsigned DefaultJobs();

}  // namespace tidemark::cli
