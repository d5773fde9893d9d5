#include "output/CopyFiles.h"

#include "output/CopyFile.h"
#include "text/CaseBlind.h"
#include "platform/DosName.h"
#include "platform/FileOps.h"
#include "text/Blanks.h"

namespace tidemark {
namespace {

bool IsDirectory(const TDosPaths& paths, std::string_view dir) {
  const auto located = paths.Locate(dir);
  std::error_code ec;
  return located && std::filesystem::is_directory(*located, ec);
}

// A name without a directory, a drive or trailing blanks, which a lookup can only find in
// another letter case.
bool IsPlainName(std::string_view name) {
  return !name.empty() && name.find_first_of("\\/:") == std::string_view::npos && TrimRightView(name) == name;
}

// intoOutput: destDir is the output directory.
void CopyOne(std::string_view name, std::string_view sourceDir, std::string_view destDir, const TCopyTarget& target,
             bool intoOutput) {
  // The listed modules themselves are the most names of all: passed over without a lookup.
  if (intoOutput && IsPlainName(name) && target.Reserved.contains(UpperCase(name))) return;
  const auto source = target.Paths.ForReading(JoinPath(sourceDir, name));
  std::error_code ec;
  // Most companions named are not there: no destination is looked up for them.
  if (!source || !std::filesystem::is_regular_file(*source, ec)) return;
  const auto destination = target.Paths.ForWriting(JoinPath(destDir, name));
  if (!destination) return;
  // A raw copy there would stand under a styled name until the styled file replaced it.
  if (destination->parent_path() == target.OutputDir &&
      target.Reserved.contains(UpperCase(destination->filename().string()))) {
    return;
  }
  CopyFileData(*source, *destination, target.Batch);
}

bool CopyNames(const std::vector<std::string>& names, std::string_view sourceDir, std::string_view destDir,
               const TCopyTarget& target, THost& host, bool withCompanions) {
  if (!IsDirectory(target.Paths, sourceDir) || !IsDirectory(target.Paths, destDir)) return false;
  const auto located = target.Paths.Locate(destDir);
  const bool intoOutput = located && ResolvePath(*located) == target.OutputDir;
  const TProgressDisplay dialog(host, "Backing up files...");
  host.SetProgressRange(0, static_cast<int>(names.size()) - 1);
  host.SetProgress(0);
  for (std::size_t i = 0; i < names.size(); ++i) {
    host.SetProgress(static_cast<int>(i));
    host.SetProgressLabel("Backing Up File: " + names[i]);
    CopyOne(names[i], sourceDir, destDir, target, intoOutput);
    if (withCompanions) CopyOne(ReplaceExtension(names[i], ".FRX"), sourceDir, destDir, target, intoOutput);
  }
  return true;
}

}  // namespace

bool CopyListedFiles(const std::vector<std::string>& names, std::string_view sourceDir, std::string_view destDir,
                     const TCopyTarget& target, THost& host) {
  return CopyNames(names, sourceDir, destDir, target, host, true);
}

bool CopyDirectoryFiles(const std::vector<std::string>& names, std::string_view sourceDir,
                        std::string_view destDir, const TCopyTarget& target, THost& host) {
  return CopyNames(names, sourceDir, destDir, target, host, false);
}

}  // namespace tidemark
