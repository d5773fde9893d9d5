#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Host.h"
#include "project/SourceMgt.h"

namespace tidemark {

// Deletes each named file of the directory; returns the names it could not delete. A
// file of the project itself (its project file, a file one of its lines names, or that file's
// ".FRX" companion) is never deleted, so that when the output directory is the project
// directory the sources stay. Only files directly in the directory are deleted, never a
// subdirectory; a link is deleted itself, not what it points to.
std::vector<std::string> DeleteListedFiles(const std::vector<std::string>& names, std::string_view dir,
                                           const TSourceMgt& project, THost& host);

}  // namespace tidemark
