/*
 * Readies the output directory for a run: creates it, registers it as the output root, then makes
 * the backups the settings ask for. Each mode copies first, flattens the copied project file next
 * and clears the Processed marks last. The two modes are tested independently, so with both set
 * the second repeats the copying and must flatten again.
 */
#include "output/PrepareOutput.h"

#include "output/CopyFile.h"
#include "output/CopyFiles.h"
#include "output/DirectoryListing.h"
#include "output/FlattenProjectFile.h"
#include "platform/FileOps.h"

namespace tidemark {
namespace {

// When the output directory is the project directory the "copy" is the project file itself,
// which must keep its paths.
void FlattenCopiedProject(const TSourceMgt& project, std::string_view OutputDir) {
  const auto copy = project.Paths.ForWriting(JoinPath(OutputDir, project.ProjectName));
  if (!copy) return;
  const auto original = project.Paths.ForReading(JoinPath(project.ProjectDir, project.ProjectName));
  std::error_code ec;
  if (original && std::filesystem::equivalent(*original, *copy, ec)) return;
  FlattenProjectFile(*copy);
}

void ClearProcessed(TSourceMgt& project) {
  for (const auto& module : project.Modules) module->Processed = false;
}

}  // namespace

bool PrepareOutput(TSourceMgt& project, std::string_view OutputDir, const TSettingsStore& settings, THost& host) {
  const auto outputDir = project.Paths.Locate(OutputDir);
  if (!outputDir || !EnsureDirectory(outputDir->string())) return false;
  // Must come before any copy, since ForWriting refuses every path while no output root is set.
  project.Paths.SetOutputRoot(*outputDir);

  const TBusyCursor busy(host);
  if (settings.Checked(Setting::BackupMAKFiles)) {
    CopyListedFiles(project.MakLines, project.ProjectDir, OutputDir, project.Paths, host);
    const auto original = project.Paths.ForReading(JoinPath(project.ProjectDir, project.ProjectName));
    const auto copy = project.Paths.ForWriting(JoinPath(OutputDir, project.ProjectName));
    // The project file is copied on its own because CopyListedFiles handles only the names on its
    // lines.
    if (original && copy) CopyFileExact(*original, *copy);
    FlattenCopiedProject(project, OutputDir);
    ClearProcessed(project);
  }
  if (settings.Checked(Setting::BackupAllFiles)) {
    const auto projectDir = project.Paths.ForReading(project.ProjectDir);
    // Listed before copying starts, so files the copies add to the project directory are not
    // picked up.
    const std::vector<std::string> listing = projectDir ? ListDirectory(*projectDir) : std::vector<std::string>();
    CopyListedFiles(project.MakLines, project.ProjectDir, OutputDir, project.Paths, host);
    CopyDirectoryFiles(listing, project.ProjectDir, OutputDir, project.Paths, host);
    // Must follow the directory copy, which can bring the project file over again with its
    // original paths.
    FlattenCopiedProject(project, OutputDir);
    ClearProcessed(project);
  }
  return true;
}

}  // namespace tidemark
