// One module of the processing run, from loading its text to staging its styled file: the one
// place that decides whether a module is written. A module that cannot be styled (its text
// unreadable or not text, its passes failing, its meaning changed under --verify, its output
// name taken by another module or by the project file) is left out: the user is told why, the
// observer hears of it, nothing is staged, and the run goes on with the next module.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "formatter/ModuleStyler.h"
#include "platform/FileBatch.h"
#include "platform/Host.h"
#include "project/SourceMgt.h"
#include "run/RunOptions.h"
#include "settings/SettingsStore.h"
#include "text/RunState.h"

namespace tidemark {

class TModuleStep {
 public:
  TModuleStep(TSourceMgt& project, const TSettingsStore& settings, TRunState& run, THost& host,
              const TRunOptions& options, std::string OutputDir, TFileBatch& batch);

  // A job's step beside the run's: the same project, settings, output directory and name
  // clashes (told once, by the run's step), with the job's own state, host and options.
  TModuleStep(const TModuleStep& runStep, TRunState& run, THost& host, const TRunOptions& options);

  // Styles a ticked module and, in a run that writes, stages its styled file. Raises
  // EInOutError when the styled file cannot be written, which ends the run.
  void Process(TVBModule& module);

  // Process in two halves, for jobs that style modules side by side: Style loads and styles
  // the module (none when it is left out, its text unloaded), which jobs may do at once on
  // their own steps; Complete, in the modules' order, stages the styled file or (a dry run)
  // marks the module Processed, reports it and unloads its text.
  std::optional<TStyledModule> Style(TVBModule& module);
  void Complete(TVBModule& module, const TStyledModule& styled);
  // Complete in its two halves, which jobs that write may run apart: Save previews (from the
  // module's text) and stages the styled file, or in a dry run marks the module Processed;
  // Report tells the observer.
  void Save(TVBModule& module, const TStyledModule& styled);
  void Report(const TVBModule& module, const TStyledModule& styled) const;
  // Save without a preview in two halves, for jobs that write apart from their styling:
  // FileBytes makes the styled file's bytes on the job, whose thread then frees the lines it
  // made; Stage stages them at the module's turn.
  static std::string FileBytes(const TLines& styled);
  void Stage(TVBModule& module, const std::string& bytes);

  struct TStaged {
    TVBModule* Module;
    std::filesystem::path Path;  // the host path the styled file goes to
  };
  const std::vector<TStaged>& Staged() const { return staged_; }

 private:
  void LeaveOut(const TVBModule& module, const std::string& reason);
  void FindNameClashes();
  bool RefuseChangedMeaning(const TVBModule& module, const TLines& styled);

  TSourceMgt& project_;
  const TSettingsStore& settings_;
  TRunState& run_;
  THost& host_;
  const TRunOptions& options_;
  std::string outputDir_;
  TFileBatch& batch_;
  TModuleStyler styler_;
  std::map<const TVBModule*, std::string> clashes_;  // module -> what the user was told
  std::vector<TStaged> staged_;
  std::unordered_map<std::string, std::size_t> stagedByName_;  // upper-cased file name -> first staged
};

}  // namespace tidemark
