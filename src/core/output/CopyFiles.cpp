/*
 * Backs up a list of names from one directory to another while the host shows a progress dialog.
 * Both public functions run the same loop and differ only in whether a ".FRX" companion is tried
 * after each name. Each path goes through TDosPaths, so an output root must be set before the call
 * or no destination is found.
 */
#include "output/CopyFiles.h"

#include "output/CopyFile.h"
#include "platform/DosName.h"
#include "platform/FileOps.h"

namespace tidemark {
namespace {

bool IsDirectory(const TDosPaths& paths, std::string_view dir) {
  const auto located = paths.Locate(dir);
  std::error_code ec;
  return located && std::filesystem::is_directory(*located, ec);
}

void CopyOne(std::string_view name, std::string_view sourceDir, std::string_view destDir, const TDosPaths& paths) {
  const auto source = paths.ForReading(JoinPath(sourceDir, name));
  const auto destination = paths.ForWriting(JoinPath(destDir, name));
  // The result is dropped, so a file that cannot be copied does not stop the list. A full disk
  // still does, through the EInOutError that CopyFileData raises.
  if (source && destination) CopyFileData(*source, *destination);
}

// Hides the copy dialog however the loop ends.
class TCopyDialog {
 public:
  explicit TCopyDialog(THost& host) : host_(host) { host_.ShowProgress("Backing up files..."); }
  ~TCopyDialog() { host_.HideProgress(); }
  TCopyDialog(const TCopyDialog&) = delete;
  TCopyDialog& operator=(const TCopyDialog&) = delete;

 private:
  THost& host_;
};

bool CopyNames(const std::vector<std::string>& names, std::string_view sourceDir, std::string_view destDir,
               const TDosPaths& paths, THost& host, bool withCompanions) {
  // Checked before the dialog exists, so a missing directory shows nothing.
  if (!IsDirectory(paths, sourceDir) || !IsDirectory(paths, destDir)) return false;
  const TCopyDialog dialog(host);
  host.SetProgressRange(0, static_cast<int>(names.size()) - 1);
  host.SetProgress(0);
  for (std::size_t i = 0; i < names.size(); ++i) {
    host.SetProgress(static_cast<int>(i));
    host.SetProgressLabel("Backing Up File: " + names[i]);
    CopyOne(names[i], sourceDir, destDir, paths);
    // Tried for every name: "MAIN.FRM" leads to "MAIN.FRX", and CopyFileData refuses a source that
    // does not exist.
    if (withCompanions) CopyOne(ReplaceExtension(names[i], ".FRX"), sourceDir, destDir, paths);
  }
  return true;
}

}  // namespace

bool CopyListedFiles(const std::vector<std::string>& names, std::string_view sourceDir, std::string_view destDir,
                     const TDosPaths& paths, THost& host) {
  return CopyNames(names, sourceDir, destDir, paths, host, true);
}

bool CopyDirectoryFiles(const std::vector<std::string>& names, std::string_view sourceDir,
                        std::string_view destDir, const TDosPaths& paths, THost& host) {
  return CopyNames(names, sourceDir, destDir, paths, host, false);
}

}  // namespace tidemark
