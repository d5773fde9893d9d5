// Backup copies of whole lists of files, shown in the copy dialog "Backing up files...".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/DosPath.h"
#include "platform/Host.h"

namespace tidemark {

// Copies each name (every line of the project file, as written) from the source directory to
// the destination directory, then its ".FRX" companion. A name that leads to no file, or
// outside the directories paths allows, is passed over in silence. False, with nothing
// copied, when either directory is missing.
bool CopyListedFiles(const std::vector<std::string>& names, std::string_view sourceDir, std::string_view destDir,
                     const TDosPaths& paths, THost& host);
// The same for the names of a directory listing, without companions.
bool CopyDirectoryFiles(const std::vector<std::string>& names, std::string_view sourceDir,
                        std::string_view destDir, const TDosPaths& paths, THost& host);

}  // namespace tidemark
