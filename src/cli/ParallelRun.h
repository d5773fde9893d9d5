// check and diff over a project's ticked modules on several jobs. Each job styles its modules
// with the run's own module step, through a host and an observer of its own that keep what
// they print; a module's turn to print comes once every module before it has printed, so the
// output is the output of one job, in the same order (RunInOrder). A job holds one module's
// text at a time.
#pragma once

#include <vector>

#include "OrderedJobs.h"
#include "platform/Host.h"
#include "project/SourceMgt.h"
#include "run/RunOptions.h"
#include "settings/SettingsStore.h"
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

// The dry run (options.DryRun, no spelling check) on one thread per job; host shows the
// modules finished as its progress. Nothing else may touch the project while it runs.
void DryRunOnJobs(TSourceMgt& project, const TSettingsStore& settings, const TRunState& run, THost& host,
                  const TRunOptions& options, const std::vector<TRunJob*>& jobs);

}  // namespace tidemark::cli
