#include "ParallelRun.h"

#include <memory>
#include <optional>

#include "run/ModuleStep.h"

namespace tidemark::cli {

namespace {

// A job's own module step, with the run state and options it reads (its observer the job's).
struct TJobStep {
  TRunState run;
  TRunOptions options;
  std::optional<TModuleStep> step;
};

}  // namespace

void TJobsLoop::Run(const std::vector<TVBModule*>& ticked, TModuleStep& step) {
  std::vector<TJobStep> steps(jobs_.size());
  for (std::size_t job = 0; job < jobs_.size(); ++job) {
    TJobStep& s = steps[job];
    s.run = run_;
    s.options = options_;
    s.options.Observer = &jobs_[job]->Observer();
    s.options.Loop = nullptr;
    s.step.emplace(step, s.run, jobs_[job]->Host(), s.options);
  }

  host_.SetProgressLabel("Processing...");
  host_.SetProgressRange(0, static_cast<int>(ticked.size()));
  // A run that writes stages its files apart from the jobs, which style the next modules while
  // a file is written.
  const TFinishing finishing = options_.DryRun ? TFinishing::OnTheJobs : TFinishing::Apart;
  RunInOrder(ticked.size(), static_cast<unsigned>(jobs_.size()), window_, [&](std::size_t item, unsigned job) -> TFinish {
    TVBModule& module = *ticked[item];
    TModuleStep& own = *steps[job].step;
    // The module's text goes with the end of its work on the job, whatever ends it.
    const std::unique_ptr<TVBModule, void (*)(TVBModule*)> unload(
        &module, [](TVBModule* m) { TSourceMgt::UnloadText(*m); });
    std::optional<TStyledModule> styled = own.Style(module);
    if (!styled || options_.DryRun) {
      if (styled) own.Complete(module, *styled);
      return [this, item, finish = jobs_[job]->Finish()] {
        finish();
        host_.SetProgress(static_cast<int>(item + 1));
      };
    }
    // A run that writes stages each styled file in the modules' order, through the run's step;
    // what the module's passes told and what its report says are made here, and passed on
    // before and after the staging (a module whose file cannot be staged is not reported).
    TFinish told = jobs_[job]->Finish();
    own.Report(module, *styled);
    std::string bytes = TModuleStep::FileBytes(styled->Lines);
    styled.reset();
    return [this, &step, &module, item, told = std::move(told), bytes = std::move(bytes),
            report = jobs_[job]->Finish()] {
      told();
      step.Stage(module, bytes);
      report();
      host_.SetProgress(static_cast<int>(item + 1));
    };
  }, finishing);
}

}  // namespace tidemark::cli
