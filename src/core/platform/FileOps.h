// File operations shared by the processing run and the output step.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tidemark {

// dir + "\" (unless dir already ends with "\" or "/") + name; an empty dir gives "\" + name.
std::string JoinPath(std::string_view dir, std::string_view name);
// True when the directory exists afterwards; missing parents are created too. Raises nothing.
// The path is a host path: a project path is resolved first (DosPath.h).
bool EnsureDirectory(std::string_view path);
// Every byte of a regular file; none when it cannot be read whole. A directory or a pipe is
// not read (a pipe could block the program).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace tidemark
