#include "platform/FileOps.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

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
  // Opened without waiting, so that a pipe is refused by its kind rather than blocking the open.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  std::optional<std::string> bytes;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    // Read into the size the file has, and on past it should the file have grown since.
    std::string read(static_cast<std::size_t>(st.st_size) + 1, '\0');
    std::size_t size = 0;
    for (;;) {
      if (size == read.size()) read.resize(2 * read.size());
      const ssize_t got = ::read(fd, read.data() + size, read.size() - size);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) break;
      if (got == 0) {
        read.resize(size);
        bytes = std::move(read);
        break;
      }
      size += static_cast<std::size_t>(got);
    }
  }
  ::close(fd);
  return bytes;
}

}  // namespace tidemark
