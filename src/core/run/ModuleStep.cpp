#include "run/ModuleStep.h"

#include <sys/stat.h>

#include <algorithm>
#include <exception>

#include "output/PrepareOutput.h"
#include "platform/DosName.h"
#include "platform/FileAttributes.h"
#include "platform/FileOps.h"
#include "platform/InOutError.h"
#include "platform/TextLines.h"
#include "project/ModuleFileCheck.h"
#include "text/CaseBlind.h"
#include "verify/MeaningCheck.h"

namespace tidemark {

namespace {

// Unloads a module's text however its processing ends, an error included: no other module's
// text may be held while the next one is processed, and a later run must read the file afresh.
class TUnloadWhenDone {
 public:
  explicit TUnloadWhenDone(TVBModule& module) : module_(module) {}
  ~TUnloadWhenDone() {
    if (!kept_) TSourceMgt::UnloadText(module_);
  }
  TUnloadWhenDone(const TUnloadWhenDone&) = delete;
  TUnloadWhenDone& operator=(const TUnloadWhenDone&) = delete;
  // The text stays for the second half of the module's processing, which unloads it.
  void Keep() { kept_ = true; }

 private:
  TVBModule& module_;
  bool kept_ = false;
};

// The module as its project file line names it, shorter than its whole path.
std::string LineName(const TSourceMgt& project, const TVBModule& module) {
  const std::string& path = module.SourcePath;
  return path.starts_with(project.ProjectDir) ? path.substr(project.ProjectDir.size()) : path;
}

// The source as lines with marks, for the preview that shows them beside the styled lines.
TLines SourceLines(const TModuleText& text) {
  TLines lines;
  lines.reserve(text.size());
  for (const std::string_view line : text.Lines()) lines.push_back(TLine{std::string(line), NewUnchangedMark()});
  return lines;
}

std::string Unprocessed(const TVBModule& module) { return module.FileName + " is not processed."; }

}  // namespace

TModuleStep::TModuleStep(TSourceMgt& project, const TSettingsStore& settings, TRunState& run, THost& host,
                         const TRunOptions& options, std::string OutputDir, TFileBatch& batch)
    : project_(project),
      settings_(settings),
      run_(run),
      host_(host),
      options_(options),
      outputDir_(std::move(OutputDir)),
      batch_(batch),
      styler_(settings, run, host, options.HeaderDate, options.Spelling) {
  if (!options.DryRun) FindNameClashes();
}

TModuleStep::TModuleStep(const TModuleStep& runStep, TRunState& run, THost& host, const TRunOptions& options)
    : project_(runStep.project_),
      settings_(runStep.settings_),
      run_(run),
      host_(host),
      options_(options),
      outputDir_(runStep.outputDir_),
      batch_(runStep.batch_),
      styler_(settings_, run, host, options.HeaderDate, options.Spelling),
      clashes_(runStep.clashes_) {}

// Every module is written under its bare file name: two modules of one name from different
// directories would land on one file, and the later would silently replace the earlier.
void TModuleStep::FindNameClashes() {
  std::map<std::string, std::vector<const TVBModule*>> byName;
  for (const auto& module : project_.Modules) byName[UpperCase(module->FileName)].push_back(module.get());
  for (const auto& [name, modules] : byName) {
    std::vector<std::string> sources;
    for (const TVBModule* module : modules) {
      const auto source = project_.Paths.ForReading(module->SourcePath);
      const std::string key = source ? source->string() : UpperCase(module->SourcePath);
      if (std::find(sources.begin(), sources.end(), key) == sources.end()) sources.push_back(key);
    }
    std::string reason;
    if (sources.size() > 1) {
      for (std::size_t i = 0; i < modules.size(); ++i) {
        if (i > 0) reason += i + 1 == modules.size() ? " and " : ", ";
        reason += LineName(project_, *modules[i]);
      }
      reason += modules.size() == 2 ? " would both be written as " : " would all be written as ";
      reason += modules.front()->FileName + (modules.size() == 2 ? "; neither is written." : "; none is written.");
    } else if (CopiesProjectFile(settings_) && name == UpperCase(project_.ProjectName)) {
      reason = LineName(project_, *modules.front()) + " would be written over the project file " +
               project_.ProjectName + "; it is not written.";
    }
    if (reason.empty()) continue;
    bool told = false;
    for (const TVBModule* module : modules) {
      if (!module->Selected) continue;
      clashes_[module] = reason;
      if (!told) host_.MessageDlg(reason, TMsgDlgType::Warning, TMsgDlgButtons::OK);
      told = true;
    }
  }
}

void TModuleStep::LeaveOut(const TVBModule& module, const std::string& reason) {
  if (options_.Observer) options_.Observer->ModuleLeftOut(module, reason);
}

// A styled text that says something its source does not is shown, not written.
bool TModuleStep::RefuseChangedMeaning(const TVBModule& module, const TLines& styled) {
  if (!options_.Verify) return false;
  const std::span<const std::string_view> source = module.Text.Lines();
  const auto difference =
      CompareMeaning({source.begin(), source.end()}, TextsOf(styled), module.Kind, run_.TabWidth);
  if (!difference) return false;
  const std::string reason =
      module.FileName + (options_.DryRun ? ": " : ": not written, ") + DescribeDifference(*difference);
  host_.MessageDlg(reason, TMsgDlgType::Warning, TMsgDlgButtons::OK);
  LeaveOut(module, reason);
  return true;
}

std::string TModuleStep::FileBytes(const TLines& styled) {
  return JoinLinesCRLF(styled, [](const TLine& l) -> const std::string& { return l.Text; });
}

void TModuleStep::Stage(TVBModule& module, const std::string& bytes) {
  const std::string OutputPath = JoinPath(outputDir_, module.FileName);
  // One source listed twice in two letter cases goes to one file, as the lookup without regard
  // to case would find it once the first is in place.
  const auto same = stagedByName_.find(UpperCase(module.FileName));
  const auto target =
      same != stagedByName_.end() ? std::optional(staged_[same->second].Path) : project_.Paths.ForWriting(OutputPath);
  // A read-only file is not replaced, as the copies of the output step refuse one too; a
  // directory of that name cannot be. One look at the destination serves the batch too.
  struct stat st {};
  const struct stat* held = target && ::lstat(target->c_str(), &st) == 0 ? &st : nullptr;
  if (!target || (held && (S_ISDIR(held->st_mode) || IsReadOnly(*held)))) {
    throw EInOutError("Unable to create " + OutputPath);
  }
  if (const std::error_code error = batch_.Stage(*target, bytes, held)) {
    throw EInOutError("Unable to write " + OutputPath + ": " + error.message());
  }
  stagedByName_.try_emplace(UpperCase(module.FileName), staged_.size());
  staged_.push_back(TStaged{&module, *target});
}

void TModuleStep::Process(TVBModule& module) {
  if (const auto styled = Style(module)) Complete(module, *styled);
}

std::optional<TStyledModule> TModuleStep::Style(TVBModule& module) {
  TUnloadWhenDone unload(module);
  if (const auto clash = clashes_.find(&module); clash != clashes_.end()) {
    LeaveOut(module, clash->second);
    return std::nullopt;
  }
  if (!project_.LoadText(module)) {
    // Writing the stand-in text would put "NOT AVAILABLE" where the module's code belongs.
    const TModuleFileState state = CheckModuleFile(project_.Paths, module.SourcePath);
    const std::string reason = state == TModuleFileState::Text
                                   ? "Unable to read " + module.SourcePath + "; " + Unprocessed(module)
                                   : module.SourcePath + std::string(ModuleFileProblem(state)) + Unprocessed(module);
    host_.MessageDlg(reason, TMsgDlgType::Warning, TMsgDlgButtons::OK);
    LeaveOut(module, reason);
    return std::nullopt;
  }

  host_.SetProgressRange(0, static_cast<int>(module.Text.size()));
  TStyledModule styled;
  try {
    styled = styler_.Style(module.Text.Lines(), module.Kind, module.FileName);
  } catch (const std::exception& e) {
    // The passes stopped part way: what they made lacks lines of the module.
    const std::string reason = "Unable to style " + module.FileName + ": " + e.what() + "; " + Unprocessed(module);
    host_.MessageDlg(reason, TMsgDlgType::Warning, TMsgDlgButtons::OK);
    LeaveOut(module, reason);
    return std::nullopt;
  }
  if (run_.RunCancelled || RefuseChangedMeaning(module, styled.Lines)) return std::nullopt;
  unload.Keep();
  return styled;
}

void TModuleStep::Complete(TVBModule& module, const TStyledModule& styled) {
  const TUnloadWhenDone unload(module);
  Save(module, styled);
  Report(module, styled);
}

void TModuleStep::Save(TVBModule& module, const TStyledModule& styled) {
  if (!options_.DryRun) {
    if (settings_.Checked(Setting::PreviewBeforeSaving) && options_.Preview &&
        options_.Preview->ShowPreview("File: " + module.FileName, SourceLines(module.Text), styled.Lines)) {
      run_.RunCancelled = true;  // the module in view is still written
    }
    Stage(module, FileBytes(styled.Lines));
  } else {
    module.Processed = true;
  }
}

void TModuleStep::Report(const TVBModule& module, const TStyledModule& styled) const {
  if (options_.Observer) options_.Observer->ModuleFormatted(module, styled.Passes, styled.Lines);
}

}  // namespace tidemark
