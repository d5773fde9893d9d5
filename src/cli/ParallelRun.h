// check and diff over a project's ticked modules on several jobs. Each job styles its modules
// with the run's own module step, through a host and an observer of its own that keep what
// they print; a module's turn to print comes once every module before it has printed, so the
// output is the output of one job, in the same order. A job holds one module at a time.
#pragma once

#include <vector>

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
  // The turn of the module the job styled last: what it printed and reported is passed on.
  virtual void Finish() = 0;
};

// The dry run (options.DryRun, no spelling check) on one thread per job; host shows the
// modules finished as its progress. Nothing else may touch the project while it runs.
void DryRunOnJobs(TSourceMgt& project, const TSettingsStore& settings, const TRunState& run, THost& host,
                  const TRunOptions& options, const std::vector<TRunJob*>& jobs);

}  // namespace tidemark::cli
