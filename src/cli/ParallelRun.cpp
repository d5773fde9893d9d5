#include "ParallelRun.h"

#include <optional>

#include "platform/FileBatch.h"
#include "run/ModuleStep.h"
#include "run/ProcessingRun.h"

namespace tidemark::cli {

namespace {

// A job's own module step, with the run state and options it reads (its observer the job's).
struct TJobStep {
  TRunState run;
  TRunOptions options;
  TFileBatch batch;  // stays empty: a dry run stages nothing
  std::optional<TModuleStep> step;
};

}  // namespace

void DryRunOnJobs(TSourceMgt& project, const TSettingsStore& settings, const TRunState& run, THost& host,
                  const TRunOptions& options, const std::vector<TRunJob*>& jobs) {
  const std::string OutputDir = options.OutputDir.empty() ? ResolveOutputDir(project, settings) : options.OutputDir;
  std::vector<TVBModule*> ticked;
  for (const auto& module : project.Modules) {
    if (module->Selected) ticked.push_back(module.get());
  }
  std::vector<TJobStep> steps(jobs.size());
  for (std::size_t job = 0; job < jobs.size(); ++job) {
    TJobStep& s = steps[job];
    s.run = run;
    s.options = options;
    s.options.Observer = &jobs[job]->Observer();
    s.step.emplace(project, settings, s.run, jobs[job]->Host(), s.options, OutputDir, s.batch);
  }

  const TProgressDisplay progress(host, "Processing...");
  host.SetProgressLabel("Processing...");
  host.SetProgressRange(0, static_cast<int>(ticked.size()));
  RunInOrder(ticked.size(), static_cast<unsigned>(jobs.size()), [&](std::size_t item, unsigned job) -> TFinish {
    steps[job].step->Process(*ticked[item]);
    return [&host, item, finish = jobs[job]->Finish()] {
      finish();
      host.SetProgress(static_cast<int>(item + 1));
    };
  });
}

}  // namespace tidemark::cli
