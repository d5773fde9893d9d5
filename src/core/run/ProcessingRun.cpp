#include "run/ProcessingRun.h"

#include "formatter/ModuleStyler.h"
#include "output/DeleteListedFiles.h"
#include "output/DirectoryListing.h"
#include "output/PrepareOutput.h"
#include "platform/AtomicFile.h"
#include "platform/FileAttributes.h"
#include "platform/FileOps.h"
#include "platform/InOutError.h"
#include "platform/TextLines.h"

namespace tidemark {

namespace {

void WriteStyledFile(TSourceMgt& project, TVBModule& module, const std::string& OutputDir, const TLines& lines) {
  const std::string OutputPath = JoinPath(OutputDir, module.FileName);
  const auto target = project.Paths.ForWriting(OutputPath);
  // A read-only file is not replaced, as the copies of the output step refuse one too.
  if (!target || IsReadOnly(*target)) throw EInOutError("Unable to create " + OutputPath);
  const std::string bytes = JoinLinesCRLF(lines, [](const TLine& l) -> const std::string& { return l.Text; });
  if (const std::error_code ec = WriteFileAtomically(*target, bytes)) {
    throw EInOutError("Unable to write " + OutputPath + ": " + ec.message());
  }
  module.OutputPath = OutputPath;
}

// Unloads a module's text however its processing ends, an error included: no other module's
// text may be held while the next one is processed, and a later run must read the file afresh.
class TUnloadWhenDone {
 public:
  explicit TUnloadWhenDone(TVBModule& module) : module_(module) {}
  ~TUnloadWhenDone() { TSourceMgt::UnloadText(module_); }
  TUnloadWhenDone(const TUnloadWhenDone&) = delete;
  TUnloadWhenDone& operator=(const TUnloadWhenDone&) = delete;

 private:
  TVBModule& module_;
};

// A styled text that says something its source does not is shown, not written.
bool RefuseChangedMeaning(const TVBModule& module, const std::vector<std::string>& source, const TLines& output,
                          int TabWidth, THost& host, const TRunOptions& options) {
  if (!options.Verify) return false;
  const auto difference = CompareMeaning(source, TextsOf(output), module.Kind, TabWidth);
  if (!difference) return false;
  host.MessageDlg(module.FileName + (options.DryRun ? ": " : ": not written, ") + DescribeDifference(*difference),
                  TMsgDlgType::Warning, TMsgDlgButtons::OK);
  if (options.Observer) options.Observer->ModuleRefused(module, *difference);
  return true;
}

void OfferDeletion(TSourceMgt& project, const std::string& OutputDir, THost& host) {
  const auto dir = project.Paths.Locate(OutputDir);
  if (host.MessageDlg("Delete all files in " + OutputDir + "?", TMsgDlgType::Confirmation,
                      TMsgDlgButtons::YesNo) != TModalResult::Yes || !dir) {
    return;
  }
  DeleteListedFiles(ListDirectory(*dir), OutputDir, project, host);
  for (auto& module : project.Modules) module->Processed = false;
}

}  // namespace

std::string ResolveOutputDir(const TSourceMgt& project, const TSettingsStore& settings) {
  const std::string& dir = settings.Text(Setting::BackupNewCodeDirectory);
  // A host path chosen in the directory chooser begins with "/"; below the project it would
  // name a directory nobody chose.
  const bool absolute = dir.find(':') != std::string::npos || dir.starts_with('/');
  return absolute ? dir : project.ProjectDir + dir;
}

std::string ProcessingRun(TSourceMgt& project, const TSettingsStore& settings, TRunState& run, THost& host,
                          const TRunOptions& options) {
  const std::string OutputDir = options.OutputDir.empty() ? ResolveOutputDir(project, settings) : options.OutputDir;
  if (!options.DryRun && !PrepareOutput(project, OutputDir, settings, host)) {
    host.MessageDlg("Unable to create backup...  Operation aborted...", TMsgDlgType::Error, TMsgDlgButtons::OK);
    return OutputDir;
  }

  TModuleStyler styler(settings, run, host, options.HeaderDate, options.Spelling);
  host.ShowProgress("Processing...");
  for (auto& entry : project.Modules) {
    if (run.RunCancelled) break;
    TVBModule& module = *entry;
    const TUnloadWhenDone unload(module);
    if (module.Selected) {
      if (!project.LoadText(module)) {
        // Writing the stand-in text would put "NOT AVAILABLE" where the module's code belongs.
        host.MessageDlg("Unable to read " + module.SourcePath + "; " + module.FileName + " is not processed.",
                        TMsgDlgType::Warning, TMsgDlgButtons::OK);
        if (options.Observer) options.Observer->ModuleUnreadable(module);
      } else {
        const std::vector<std::string> source = TextsOf(module.Text);
        host.SetProgressRange(0, static_cast<int>(source.size()));
        const TStyledModule styled = styler.Style(source, module.Kind, module.FileName);
        if (!run.RunCancelled && !RefuseChangedMeaning(module, source, styled.Lines, run.TabWidth, host, options)) {
          if (!options.DryRun) {
            if (settings.Checked(Setting::PreviewBeforeSaving) && options.Preview &&
                options.Preview->ShowPreview("File: " + module.FileName, module.Text, styled.Lines)) {
              run.RunCancelled = true;  // the module in view is still written
            }
            WriteStyledFile(project, module, OutputDir, styled.Lines);
          }
          // Only once written: a write that fails must not leave the module marked Processed.
          module.Processed = true;
          if (options.Observer) options.Observer->ModuleFormatted(module, styled.Passes, styled.Lines);
        }
      }
    }
  }

  if (run.RunCancelled && !options.DryRun && options.AskDeletion) OfferDeletion(project, OutputDir, host);
  host.HideProgress();
  return OutputDir;
}

void BeginProcessing(TSourceMgt& project, const TSettingsStore& settings, TRunState& run, THost& host,
                     const TRunOptions& options) {
  TBusyCursor busy(host);
  run.RunCancelled = false;
  ProcessingRun(project, settings, run, host, options);
  if (options.RunReturned) options.RunReturned();
  host.ProcessMessages();
  host.MessageDlg("Conversion Completed.", TMsgDlgType::Information, TMsgDlgButtons::OK);
}

}  // namespace tidemark
