#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tidemark {

// The names of the files of a directory in sorted order: no subdirectory, no hidden file, and
// nothing that is not a regular file (there are no system files on the host).
std::vector<std::string> ListDirectory(const std::filesystem::path& dir);

}  // namespace tidemark
