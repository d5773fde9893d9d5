/*
 * Joins DOS-style paths as text and, on host paths, creates directories and reads files whole,
 * reporting file errors through its results.
 */
#include "platform/FileOps.h"

#include <fstream>

#include "platform/DosName.h"

namespace tidemark {

std::string JoinPath(std::string_view dir, std::string_view name) {
  std::string path(dir);
  if (path.empty() || !IsPathSeparator(path.back())) path += '\\';
  path += name;
  return path;
}

bool EnsureDirectory(std::string_view path) {
  if (path.empty()) return false;
  const std::filesystem::path dir(path);
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  // Asked of the disk because create_directories also returns false for a directory that already
  // exists.
  return std::filesystem::is_directory(dir, ec);
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes;
  char buffer[16384];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
  // A loop that stopped before end of file met a read error, so the partial bytes are dropped.
  if (!in.eof() || in.bad()) return std::nullopt;
  return bytes;
}

}  // namespace tidemark
