// Work over many items on several threads whose results come out exactly as one thread would
// give them: each item's work runs on any job, its finishing step (printing what it found) runs
// in item order, one at a time, on whichever job holds the next item in order when it is done.
// An item is taken only while fewer than window items are taken and not yet finished, so the
// results waiting for their turn are never more than window: one per job holds the least, a
// few per job let the jobs go on past an item that takes long.
#pragma once

#include <cstddef>
#include <functional>

namespace tidemark::cli {

// What an item's work hands back: its finishing step, run in item order. It must hold what it
// prints, since the job that made it goes on with another item.
using TFinish = std::function<void()>;

// Where the finishing steps run: on whichever job holds the next item in order, or on a thread
// of their own, so that a finishing step that waits on the disk holds up no job, one job
// included.
enum class TFinishing { OnTheJobs, Apart };

// Runs work(item, job) for every item below count on up to jobs threads (job below jobs; one
// job finishing on the jobs runs on the calling thread, without threads), with at most window
// (at least jobs, and one more when finishing apart) items taken and not finished. The first
// error, of a work or of a finishing step, is raised once every item before it is finished; no
// item after it is finished.
void RunInOrder(std::size_t count, unsigned jobs, std::size_t window,
                const std::function<TFinish(std::size_t item, unsigned job)>& work,
                TFinishing finishing = TFinishing::OnTheJobs);

// The number of cores this process may use, at least 1: the default number of jobs.
unsigned DefaultJobs();

}  // namespace tidemark::cli
