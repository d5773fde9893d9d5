#include "run/ProcessingRun.h"

#include <algorithm>
#include <optional>

#include "output/DeleteListedFiles.h"
#include "output/DirectoryListing.h"
#include "output/FlattenProjectFile.h"
#include "output/PrepareOutput.h"
#include "platform/DosName.h"
#include "platform/FileBatch.h"
#include "platform/FileOps.h"
#include "platform/InOutError.h"
#include "run/ModuleStep.h"
#include "text/CaseBlind.h"

namespace tidemark {

namespace {

// Puts the staged files in place and marks each module whose styled file landed Processed.
// Raises EInOutError for a styled file that could not be put in place, as for one that could
// not be written.
void CommitOutput(TFileBatch& batch, TModuleStep& step, const std::string& OutputDir) {
  const std::vector<TFileBatch::TFailure> failures = batch.Commit();
  std::string error;
  for (const TModuleStep::TStaged& staged : step.Staged()) {
    const auto failure = std::find_if(failures.begin(), failures.end(),
                                      [&](const auto& f) { return f.Destination == staged.Path; });
    TVBModule& module = *staged.Module;
    if (failure == failures.end()) {
      module.Processed = true;
      module.OutputPath = JoinPath(OutputDir, module.FileName);
    } else if (error.empty()) {
      error = "Unable to write " + JoinPath(OutputDir, module.FileName) + ": " + failure->Error.message();
    }
  }
  if (!error.empty()) throw EInOutError(error);
}

void OfferDeletion(TSourceMgt& project, const std::string& OutputDir, THost& host) {
  const auto dir = project.Paths.Locate(OutputDir);
  if (host.MessageDlg("Delete all files in " + OutputDir + "?", TMsgDlgType::Confirmation,
                      TMsgDlgButtons::YesNo) != TModalResult::Yes || !dir) {
    return;
  }
  const std::vector<std::string> kept = DeleteListedFiles(ListDirectory(*dir), OutputDir, project, host);
  for (auto& module : project.Modules) {
    // A styled file that could not be deleted is still in the output directory.
    module->Processed = module->Processed && std::any_of(kept.begin(), kept.end(), [&](const std::string& name) {
                          return SameText(name, module->FileName);
                        });
  }
  if (kept.empty()) return;
  std::string names;
  for (const std::string& name : kept) names += (names.empty() ? "" : ", ") + name;
  host.MessageDlg("Unable to delete " + names + " in " + OutputDir + ".", TMsgDlgType::Warning, TMsgDlgButtons::OK);
}

}  // namespace

std::string ResolveOutputDir(const TSourceMgt& project, const TSettingsStore& settings) {
  const std::string& dir = settings.Text(Setting::BackupNewCodeDirectory);
  // A host path chosen in the directory chooser begins with "/"; below the project it would
  // name a directory nobody chose.
  const bool absolute = dir.find(':') != std::string::npos || dir.starts_with('/');
  return absolute ? dir : project.ProjectDir + dir;
}

TRunResult ProcessingRun(TSourceMgt& project, const TSettingsStore& settings, TRunState& run, THost& host,
                         const TRunOptions& options) {
  TRunResult result;
  result.OutputDir = options.OutputDir.empty() ? ResolveOutputDir(project, settings) : options.OutputDir;
  const std::string& OutputDir = result.OutputDir;
  TFileBatch batch;
  std::optional<TCachedLookups> cached;
  if (!options.DryRun && !PrepareOutput(project, OutputDir, settings, host, batch, cached)) {
    host.MessageDlg("Unable to create backup...  Operation aborted...", TMsgDlgType::Error, TMsgDlgButtons::OK);
    return result;
  }

  const TProgressDisplay progress(host, "Processing...");
  // Nothing of the run is in place before the commit: the directories stay as they were, from
  // the backups (or the search for clashing names) until then.
  if (!cached) cached.emplace(project.Paths);
  TModuleStep step(project, settings, run, host, options, OutputDir, batch);
  try {
    if (options.Loop) {
      std::vector<TVBModule*> ticked;
      for (auto& module : project.Modules) {
        if (module->Selected) ticked.push_back(module.get());
      }
      LookUpEachDirectory(
          project.Paths, ticked.size(), [&](std::size_t i) { return DirectoryPart(ticked[i]->SourcePath); },
          [&](std::size_t i) -> const std::string& { return ticked[i]->SourcePath; });
      options.Loop->Run(ticked, step);
    } else {
      for (auto& module : project.Modules) {
        if (run.RunCancelled) break;
        if (module->Selected) step.Process(*module);
      }
    }
    if (!options.DryRun && CopiesProjectFile(settings)) {
      StageFlattenedProject(project, OutputDir, batch, host, !run.RunCancelled);
    }
    cached.reset();
  } catch (const std::exception&) {
    cached.reset();
    // What was styled before the error is kept; the error itself ends the run.
    try {
      CommitOutput(batch, step, OutputDir);
    } catch (const EInOutError&) {
      // The first error is the one the user is shown.
    }
    throw;
  }
  if (!options.DryRun) CommitOutput(batch, step, OutputDir);

  if (options.EnableMainWindow) options.EnableMainWindow();
  if (run.RunCancelled && !options.DryRun && options.AskDeletion) OfferDeletion(project, OutputDir, host);
  result.Completed = true;
  return result;
}

TRunResult BeginProcessing(TSourceMgt& project, const TSettingsStore& settings, TRunState& run, THost& host,
                           const TRunOptions& options) {
  TBusyCursor busy(host);
  run.RunCancelled = false;
  const TRunResult result = ProcessingRun(project, settings, run, host, options);
  if (options.EnableMainWindow) options.EnableMainWindow();
  host.ProcessMessages();
  if (result.Completed) host.MessageDlg("Conversion Completed.", TMsgDlgType::Information, TMsgDlgButtons::OK);
  return result;
}

}  // namespace tidemark
