#include "project/ReadProject.h"

#include "platform/DosName.h"
#include "platform/FileOps.h"
#include "platform/TextLines.h"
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

TLineOutcome ReadModuleLine(TSourceMgt& project, const std::string& line, const std::filesystem::path& makFile,
                            THost& host) {
  if (line.find('=') != std::string::npos) return TLineOutcome::Skipped;  // a setting line
  const std::string extension = UpperCase(ExtensionOf(line));
  if (extension == ".DLL" || extension == ".VBX") return TLineOutcome::Skipped;

  std::string path = project.LinePath(line);
  const TModuleFileState state = CheckModuleFile(project.Paths, path);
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

  auto module = std::make_unique<TVBModule>();
  module->FileName = std::string(FileNamePart(line));
  module->SourcePath = std::move(path);
  module->Extension = extension;
  module->Kind = KindOfExtension(extension);
  project.Modules.push_back(std::move(module));
  return TLineOutcome::Added;
}

}  // namespace

std::unique_ptr<TSourceMgt> ReadProject(std::string_view path, THost& host) {
  return ReadProject(path, host, ReadDriveMap());
}

std::unique_ptr<TSourceMgt> ReadProject(std::string_view path, THost& host, TDriveMap drives) {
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

  bool cancelled = false;
  {
    TBusyCursor busy(host);
    const TCachedLookups cached(project->Paths);
    for (int i = 0; i < lineCount && !cancelled; ++i) {
      cancelled = ReadModuleLine(*project, project->MakLines[static_cast<std::size_t>(i)], *makFile, host) ==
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
