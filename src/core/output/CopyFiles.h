// Backup copies of whole lists of files, shown in the copy dialog "Backing up files...".
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DosPath.h"
#include "platform/FileBatch.h"
#include "platform/Host.h"

namespace tidemark {

// Where the copies of a run go: the project's paths, the batch they are staged in, and the
// names (upper-cased) that the run writes itself directly in the output directory, which no
// copy may take: the styled modules and the flattened project file.
struct TCopyTarget {
  const TDosPaths& Paths;
  TFileBatch& Batch;
  std::filesystem::path OutputDir;  // resolved
  std::set<std::string> Reserved;
};

// Copies each name (every line of the project file, as written) from the source directory to
// the destination directory, then its ".FRX" companion. A name that leads to no file, outside
// the directories the paths allow or onto a reserved name, is passed over in silence. False,
// with nothing copied, when either directory is missing.
bool CopyListedFiles(const std::vector<std::string>& names, std::string_view sourceDir, std::string_view destDir,
                     const TCopyTarget& target, THost& host);
// The same for the names of a directory listing, without companions.
bool CopyDirectoryFiles(const std::vector<std::string>& names, std::string_view sourceDir,
                        std::string_view destDir, const TCopyTarget& target, THost& host);

}  // namespace tidemark
