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
  const std::size_t window = options_.DryRun ? window_ : jobs_.size();
  RunInOrder(ticked.size(), static_cast<unsigned>(jobs_.size()), window, [&](std::size_t item, unsigned job) -> TFinish {
    TVBModule& module = *ticked[item];
    // A module whose turn never comes (an error before it ends the run) is unloaded all the same.
    const std::shared_ptr<TVBModule> unload(&module, [](TVBModule* m) { TSourceMgt::UnloadText(*m); });
    std::optional<TStyledModule> styled = steps[job].step->Style(module);
    // What a dry run reports is made on the job; a styled file is staged in the modules' order.
    const bool stage = styled && !options_.DryRun;
    if (styled && options_.DryRun) steps[job].step->Complete(module, *styled);
    if (!stage) styled.reset();
    return [this, &step, item, unload, styled = std::move(styled), finish = jobs_[job]->Finish()] {
      finish();
      if (styled) step.Complete(*unload, *styled);
      host_.SetProgress(static_cast<int>(item + 1));
    };
  });
}

}  // namespace tidemark::cli
