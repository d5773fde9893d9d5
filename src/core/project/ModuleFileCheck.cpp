#include "project/ModuleFileCheck.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "project/TextFile.h"

namespace tidemark {

TModuleFileState CheckModuleFile(const TDosPaths& paths, std::string_view dosPath) {
  const auto path = paths.ForReading(dosPath);
  if (!path) return TModuleFileState::Outside;
  // Opened before it is looked at, for one lookup of the name; O_NONBLOCK keeps a pipe from
  // blocking the open.
  const int fd = ::open(path->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    return errno == ENOENT || errno == ENOTDIR ? TModuleFileState::Missing : TModuleFileState::Unreadable;
  }
  TModuleFileState state = TModuleFileState::Unreadable;
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    state = TModuleFileState::Unreadable;
  } else if (!S_ISREG(st.st_mode)) {
    state = TModuleFileState::NotRegular;
  } else if (st.st_size == 0) {
    state = TModuleFileState::Empty;
  } else {
    std::string head(TextTestSize + 1, '\0');
    ssize_t got = 0;
    do {
      got = ::read(fd, head.data(), head.size());
    } while (got < 0 && errno == EINTR);
    // A short read of a regular file is its end: the test needs no more than one read.
    if (got > 0) {
      head.resize(static_cast<std::size_t>(got));
      state = IsTextBytes(head) ? TModuleFileState::Text : TModuleFileState::NotText;
    }
  }
  ::close(fd);
  return state;
}

std::string_view ModuleFileProblem(TModuleFileState state) {
  switch (state) {
    case TModuleFileState::Text: return "";
    case TModuleFileState::Missing: return " does not exist.  ";
    case TModuleFileState::Outside: return " lies outside the project directory and the mapped drives.  ";
    case TModuleFileState::NotRegular: return " is not a regular file.  ";
    case TModuleFileState::Empty: return " is empty.  ";
    case TModuleFileState::Unreadable: return " cannot be read.  ";
    case TModuleFileState::NotText: return " is not an ASCII file.  ";
  }
  return "";
}

}  // namespace tidemark
