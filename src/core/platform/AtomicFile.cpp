#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <random>
#include <string>

namespace tidemark {
namespace {

constexpr std::string_view kTemporaryMark = ".tmp-";

std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return LastError();
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return {};
}

// Opens a new file with a name no other file has; O_EXCL keeps it from landing on a link.
int CreateTemporary(const std::filesystem::path& destination, std::filesystem::path& tmp) {
  static thread_local std::mt19937_64 random{std::random_device{}()};
  const std::filesystem::path dir = destination.parent_path();
  // Named after the file so that one left by a crash is recognisable; cut to stay a valid name.
  std::string stem = ".";
  stem.append(destination.filename().string(), 0, 200).append(kTemporaryMark);
  for (int attempt = 0; attempt < 100; ++attempt) {
    tmp = dir / (stem + std::to_string(random()));
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

}  // namespace

std::optional<mode_t> KeptMode(const struct stat* held) {
  if (!held || !S_ISREG(held->st_mode)) return std::nullopt;
  return held->st_mode & 07777;
}

int WriteTemporary(const std::filesystem::path& destination, std::string_view bytes,
                   std::optional<mode_t> keptMode, std::filesystem::path& temporary) {
  const int fd = CreateTemporary(destination, temporary);
  if (fd < 0) return -1;
  std::error_code ec = WriteAll(fd, bytes);
  if (!ec && keptMode && ::fchmod(fd, *keptMode) != 0) ec = LastError();
  if (ec) {
    ::close(fd);
    ::unlink(temporary.c_str());
    errno = ec.value();
    return -1;
  }
  return fd;
}

bool IsTemporaryName(std::string_view name) {
  const std::size_t mark = name.rfind(kTemporaryMark);
  if (name.size() < 2 || name.front() != '.' || mark == std::string_view::npos || mark < 2) return false;
  const std::string_view digits = name.substr(mark + kTemporaryMark.size());
  return !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
}

std::error_code WriteFileAtomically(const std::filesystem::path& destination, std::string_view bytes) {
  std::filesystem::path tmp;
  struct stat st {};
  const int fd = WriteTemporary(destination, bytes, KeptMode(::lstat(destination.c_str(), &st) == 0 ? &st : nullptr), tmp);
  if (fd < 0) return LastError();
  std::error_code ec;
  // Without the flush a crash soon after the rename can leave an empty file in place.
  if (::fsync(fd) != 0) ec = LastError();
  if (::close(fd) != 0 && !ec) ec = LastError();
  if (!ec && ::rename(tmp.c_str(), destination.c_str()) != 0) ec = LastError();
  if (ec) ::unlink(tmp.c_str());
  return ec;
}

}  // namespace tidemark
