/*
 * Works on mode bits and names alone, without opening the file.
 */
#include "platform/FileAttributes.h"

namespace tidemark {
namespace fs = std::filesystem;

bool IsReadOnly(const fs::path& path) {
  struct stat held {};
  // A path that lstat cannot examine counts as not read-only.
  return ::lstat(path.c_str(), &held) == 0 && IsReadOnly(held);
}

bool IsReadOnly(const struct stat& held) { return S_ISREG(held.st_mode) && (held.st_mode & S_IWUSR) == 0; }

bool IsHidden(const fs::path& path) {
  // Empty after a trailing separator, so "a/.b/" is not hidden.
  const std::string name = path.filename().string();
  return !name.empty() && name.front() == '.';
}

void MakeReadOnly(const fs::path& path, std::error_code& ec) {
  // Follows a link, unlike the lstat above; 0644 becomes 0444.
  fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove, ec);
}

}  // namespace tidemark
