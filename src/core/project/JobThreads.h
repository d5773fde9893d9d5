// The threads of a command's jobs, started once and kept, parked, for the next round of work:
// reading a project and then styling its modules start their threads once, and each thread
// keeps the memory its allocations took.
#pragma once

#include <functional>

namespace tidemark {

// Starts the kept threads for that many jobs on a thread of its own and returns at once: a
// command that knows its jobs early has them ready by its first call of RunOnJobs.
void StartJobThreads(unsigned jobs);

// Runs work(job) for every job below jobs, job 0 on the calling thread and the others on kept
// threads (on threads of their own while another call runs), and returns when every job has
// returned. The first exception of a job is raised then.
void RunOnJobs(unsigned jobs, const std::function<void(unsigned job)>& work);

}  // namespace tidemark
