#include "project/ReadProject.h"

#include <atomic>
#include <optional>
#include <vector>

#include "platform/DosName.h"
#include "platform/FileOps.h"
#include "platform/TextLines.h"
#include "project/JobThreads.h"
#include "project/ModuleFileCheck.h"
#include "project/TextFile.h"
#include "text/CaseBlind.h"

namespace tidemark {
namespace {

constexpr std::string_view kInvalidProject = "Invalid VB .MAK file.  Unable to proceed.";
constexpr std::string_view kEmptyProject = ".MAK file is empty.";
constexpr std::string_view kCaption = "Tidemark/VB";

constexpr std::string_view kProjectFileItself = " is the project file itself.  ";

std::string SkipQuestion(std::string_view line, std::string_view problem) {
  std::string text(line);
  text += problem;
  text += "It will not be added to the project.  Select Cancel to quit ";
  text += "loading the project or OK to continue.";
  return text;
}

enum class TLineOutcome { Added, Skipped, Cancelled };

// Styled, the project file would land on its own flattened copy.
bool IsTheProjectFile(const TSourceMgt& project, const std::string& path, const std::filesystem::path& makFile,
                      std::string_view extension) {
  if (extension != ".MAK") return false;
  const auto hostPath = project.Paths.ForReading(path);
  std::error_code ec;
  return hostPath && std::filesystem::equivalent(*hostPath, makFile, ec);
}

// Neither a setting line nor a library: a line that names a module file.
bool NamesModuleFile(std::string_view line) {
  if (line.find('=') != std::string::npos) return false;
  const std::string extension = UpperCase(ExtensionOf(line));
  return extension != ".DLL" && extension != ".VBX";
}

std::unique_ptr<TVBModule> MakeModule(std::string_view line, std::string path, std::string extension) {
  auto module = std::make_unique<TVBModule>();
  module->FileName = std::string(FileNamePart(line));
  module->SourcePath = std::move(path);
  module->Kind = KindOfExtension(extension);
  module->Extension = std::move(extension);
  return module;
}

// What a line was found to be ahead of its turn: none when it was not looked at (or names no
// module file); for a module file its state and, when it is text, the module it would add.
struct TCheckedLine {
  std::optional<TModuleFileState> state;
  std::unique_ptr<TVBModule> module;
};

// Each line that names a module file, checked. The paths are looked up, the files looked at
// and the modules made on jobs threads (the lookups share one cache, under its lock). The files
// are only opened and read, so looking ahead of the user's answers is harmless; the lines are
// still taken in their order, which then makes few allocations of its own.
std::vector<TCheckedLine> CheckModuleFiles(const TSourceMgt& project, unsigned jobs) {
  const std::vector<std::string>& lines = project.MakLines;
  std::vector<TCheckedLine> checked(lines.size());
  // A line's path lies below the project's directory or is the line: lines of the same
  // directory part name the same directory. A line of another kind is looked up harmlessly.
  LookUpEachDirectory(
      project.Paths, lines.size(), [&](std::size_t i) { return DirectoryPart(lines[i]); },
      [&](std::size_t i) { return project.LinePath(lines[i]); });
  std::atomic<std::size_t> next = 0;
  const auto check = [&] {
    for (std::size_t i = next++; i < lines.size(); i = next++) {
      if (!NamesModuleFile(lines[i])) continue;
      std::string path = project.LinePath(lines[i]);
      checked[i].state = CheckModuleFile(project.Paths, path);
      if (checked[i].state == TModuleFileState::Text) {
        checked[i].module = MakeModule(lines[i], std::move(path), UpperCase(ExtensionOf(lines[i])));
      }
    }
  };
  RunOnJobs(jobs, [&](unsigned) { check(); });
  return checked;
}

TLineOutcome ReadModuleLine(TSourceMgt& project, const std::string& line, TCheckedLine checked,
                            const std::filesystem::path& makFile, THost& host) {
  // A line looked at ahead names a module file.
  if (!checked.state && !NamesModuleFile(line)) return TLineOutcome::Skipped;
  std::string ownExtension;
  std::string ownPath;
  if (!checked.module) {
    ownExtension = UpperCase(ExtensionOf(line));
    ownPath = project.LinePath(line);
  }
  const std::string& extension = checked.module ? checked.module->Extension : ownExtension;
  const std::string& path = checked.module ? checked.module->SourcePath : ownPath;
  const TModuleFileState state = checked.state ? *checked.state : CheckModuleFile(project.Paths, path);
  const std::string_view problem = state != TModuleFileState::Text ? ModuleFileProblem(state)
                                   : IsTheProjectFile(project, path, makFile, extension) ? kProjectFileItself
                                                                                          : std::string_view();
  if (!problem.empty()) {
    host.SetBusyCursor(false);
    const TModalResult answer =
        host.MessageDlg(SkipQuestion(line, problem), TMsgDlgType::Warning, TMsgDlgButtons::OKCancel);
    host.SetBusyCursor(true);
    if (answer != TModalResult::OK) return TLineOutcome::Cancelled;
    project.SkippedLines.push_back(line);
    return TLineOutcome::Skipped;
  }

  project.Modules.push_back(checked.module ? std::move(checked.module)
                                            : MakeModule(line, std::move(ownPath), std::move(ownExtension)));
  return TLineOutcome::Added;
}

}  // namespace

std::unique_ptr<TSourceMgt> ReadProject(std::string_view path, THost& host, unsigned jobs,
                                        TLookupsAfterReading lookups) {
  return ReadProject(path, host, ReadDriveMap(), jobs, lookups);
}

std::unique_ptr<TSourceMgt> ReadProject(std::string_view path, THost& host, TDriveMap drives, unsigned jobs,
                                        TLookupsAfterReading lookups) {
  TDosPaths paths(std::move(drives));
  const auto makFile = paths.Locate(path);
  std::optional<std::string> bytes;
  if (makFile && IsTextFile(*makFile)) bytes = ReadWholeFile(*makFile);
  if (!bytes) {
    host.MessageDlg(kInvalidProject, TMsgDlgType::Error, TMsgDlgButtons::OK);
    return nullptr;
  }

  auto project = std::make_unique<TSourceMgt>();
  project->MakLines = SplitLines(*bytes);
  const int lineCount = static_cast<int>(project->MakLines.size());
  host.SetProgressRange(0, lineCount);
  project->ProjectName = std::string(FileNamePart(path));
  project->ProjectDir = std::string(DirectoryPart(path));
  // Without a directory the project lies in the current one; a bare "\" would be the root.
  if (project->ProjectDir.empty()) project->ProjectDir = ".\\";
  paths.AllowRoot(makFile->has_parent_path() ? makFile->parent_path() : std::filesystem::path("."));
  project->Paths = std::move(paths);

  if (lookups == TLookupsAfterReading::Kept) project->KeptLookups.emplace(project->Paths);
  bool cancelled = false;
  {
    TBusyCursor busy(host);
    const TCachedLookups cached(project->Paths);
    std::vector<TCheckedLine> checked =
        jobs > 1 ? CheckModuleFiles(*project, jobs) : std::vector<TCheckedLine>(project->MakLines.size());
    for (int i = 0; i < lineCount && !cancelled; ++i) {
      const auto line = static_cast<std::size_t>(i);
      cancelled = ReadModuleLine(*project, project->MakLines[line], std::move(checked[line]), *makFile, host) ==
                  TLineOutcome::Cancelled;
      host.SetProgress(i + 1);
    }
  }
  if (cancelled) return nullptr;
  if (project->Modules.empty()) {
    host.MessageBox(kEmptyProject, kCaption, TMsgDlgType::Warning, TMsgDlgButtons::OK);
    return nullptr;
  }
  return project;
}

}  // namespace tidemark
