// The processing run's modules on several jobs (check, diff and format). Each job styles its
// modules with a module step of its own, through a host and an observer of its own that keep
// what they print; a module's turn to print comes once every module before it has printed
// (RunInOrder), so that the output is the output of one job, in the same order. A dry run
// reports each module on its job; a run that writes stages each styled file at its turn,
// through the run's own step, on a thread apart from the jobs. A job holds one module's text at
// a time; at most window modules are taken and not yet through their turn (in a run that writes,
// each held as its file's bytes).
#pragma once

#include <vector>

#include "OrderedJobs.h"
#include "platform/Host.h"
#include "run/RunOptions.h"
#include "text/RunState.h"

namespace tidemark::cli {

class TRunJob {
 public:
  virtual ~TRunJob() = default;
  // What the job's modules print through and report to.
  virtual THost& Host() = 0;
  virtual TRunObserver& Observer() = 0;
  // Takes what the job's last module printed and reported, to be passed on at its turn.
  virtual TFinish Finish() = 0;
};

// The run's module loop on the jobs; host shows the modules finished as its progress. Nothing
// else may touch the project while it runs. Spelling is checked on one job only.
class TJobsLoop : public TModuleLoop {
 public:
  TJobsLoop(THost& host, const TRunState& run, const TRunOptions& options, std::vector<TRunJob*> jobs,
            std::size_t window)
      : host_(host), run_(run), options_(options), jobs_(std::move(jobs)), window_(window) {}

  void Run(const std::vector<TVBModule*>& ticked, TModuleStep& step) override;

 private:
  THost& host_;
  const TRunState& run_;
  const TRunOptions& options_;
  std::vector<TRunJob*> jobs_;
  std::size_t window_;
};

}  // namespace tidemark::cli
