// The DOS file attributes on the host: read-only is the owner's write permission, hidden is a
// leading dot. System and archive have no host meaning.
#pragma once

#include <sys/stat.h>

#include <filesystem>

namespace tidemark {

// A regular file without the owner's write permission; a link is never read-only itself.
bool IsReadOnly(const std::filesystem::path& path);
// The same from the file's lstat.
bool IsReadOnly(const struct stat& held);
bool IsHidden(const std::filesystem::path& path);
// Takes every write permission away.
void MakeReadOnly(const std::filesystem::path& path, std::error_code& ec);

}  // namespace tidemark
