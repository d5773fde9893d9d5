/*
 * Maps two DOS attributes onto permission bits and the file name.
 */
#include "platform/FileAttributes.h"

namespace tidemark {
namespace fs = std::filesystem;

bool IsReadOnly(const fs::path& path) {
  std::error_code ec;
  const fs::file_status status = fs::symlink_status(path, ec);
  // A failed query yields a type that is not regular, so a missing path answers false and ec needs
  // no check.
  return fs::is_regular_file(status) && (status.permissions() & fs::perms::owner_write) == fs::perms::none;
}

bool IsHidden(const fs::path& path) {
  const std::string name = path.filename().string();
  return !name.empty() && name.front() == '.';
}

void MakeReadOnly(const fs::path& path, std::error_code& ec) {
  fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove, ec);
}

}  // namespace tidemark
