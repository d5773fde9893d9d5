#include "output/PrepareOutput.h"

#include <unistd.h>

#include "output/CopyFiles.h"
#include "output/DirectoryListing.h"
#include "platform/AtomicFile.h"
#include "platform/FileOps.h"
#include "text/CaseBlind.h"

namespace tidemark {
namespace fs = std::filesystem;

namespace {

void ClearProcessed(TSourceMgt& project) {
  for (const auto& module : project.Modules) module->Processed = false;
}

// What a run killed before its renames left behind: no one else names files so.
void RemoveLeftTemporaries(const fs::path& dir) {
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code removeError;
    if (IsTemporaryName(it->path().filename().string()) && !it->is_directory(removeError)) {
      fs::remove(it->path(), removeError);
    }
  }
}

std::set<std::string> ReservedNames(const TSourceMgt& project, const TSettingsStore& settings) {
  std::set<std::string> reserved;
  if (CopiesProjectFile(settings)) reserved.insert(UpperCase(project.ProjectName));
  for (const auto& module : project.Modules) {
    if (module->Selected) reserved.insert(UpperCase(module->FileName));
  }
  return reserved;
}

}  // namespace

bool CopiesProjectFile(const TSettingsStore& settings) {
  return settings.Checked(Setting::BackupMAKFiles) || settings.Checked(Setting::BackupAllFiles);
}

bool PrepareOutput(TSourceMgt& project, std::string_view OutputDir, const TSettingsStore& settings, THost& host,
                   TFileBatch& batch, std::optional<TCachedLookups>& cached) {
  const auto outputDir = project.Paths.Locate(OutputDir);
  if (!outputDir) return false;
  // Lookups kept from reading the project do not know what making the directory and removing
  // its temporary files change: the deepest directory there is now, and all below it.
  fs::path changed = *outputDir;
  std::error_code ec;
  while (!fs::exists(changed, ec) && changed.has_relative_path()) changed = changed.parent_path();
  project.Paths.ForgetBelow(changed);
  if (!EnsureDirectory(outputDir->string())) return false;
  // A directory that takes no file would fail the run one file at a time.
  if (::access(outputDir->c_str(), W_OK | X_OK) != 0) return false;
  project.Paths.SetOutputRoot(*outputDir);
  const auto resolved = ResolvePath(*outputDir);
  if (!resolved) return false;
  RemoveLeftTemporaries(*resolved);

  const TBusyCursor busy(host);
  cached.emplace(project.Paths);
  const TCopyTarget target{project.Paths, batch, *resolved, ReservedNames(project, settings)};
  if (settings.Checked(Setting::BackupMAKFiles)) {
    CopyListedFiles(project.MakLines, project.ProjectDir, OutputDir, target, host);
    ClearProcessed(project);
  }
  if (settings.Checked(Setting::BackupAllFiles)) {
    const auto projectDir = project.Paths.ForReading(project.ProjectDir);
    const std::vector<std::string> listing = projectDir ? ListDirectory(*projectDir) : std::vector<std::string>();
    CopyListedFiles(project.MakLines, project.ProjectDir, OutputDir, target, host);
    CopyDirectoryFiles(listing, project.ProjectDir, OutputDir, target, host);
    ClearProcessed(project);
  }
  return true;
}

}  // namespace tidemark
