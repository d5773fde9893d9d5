#include "platform/FileBatch.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "platform/AtomicFile.h"
#include "text/CaseBlind.h"

namespace tidemark {
namespace fs = std::filesystem;

namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

// The first files of a batch are put on the disk while the run goes on, each by itself; the
// files after them wait for one sync of their file systems at the commit: flushed one by one,
// 2,000 files took a third longer than with the one sync.
constexpr std::size_t kFlushedAlone = 64;

void SyncDirectory(const fs::path& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// st: the file's lstat, or none when nothing is there.
bool HoldsBytes(const fs::path& file, const struct stat* st, std::string_view bytes) {
  if (!st || !S_ISREG(st->st_mode) || static_cast<std::size_t>(st->st_size) != bytes.size()) return false;
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return false;
  std::string held(bytes.size(), '\0');
  std::size_t got = 0;
  while (got < held.size()) {
    const ssize_t n = ::read(fd, held.data() + got, held.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  return got == held.size() && held == bytes;
}

// Keys that match as the paths' components compare: "a//b" is "a/b".
std::string ComponentsKey(const fs::path& path) {
  std::string key;
  for (const fs::path& part : path) key.append(part.native()).push_back('\0');
  return key;
}

std::string CaselessKey(const fs::path& destination) {
  return ComponentsKey(destination.parent_path()) + UpperCase(destination.filename().string());
}

}  // namespace

TFileBatch::~TFileBatch() {
  flusher_.reset();
  for (const TEntry& entry : entries_) ::unlink(entry.Temporary.c_str());
  CloseUnsyncedDirs();
}

void TFileBatch::OpenUnsyncedDir(const fs::path& dir) {
  const auto [open, added] = unsyncedDirs_.try_emplace(dir);
  if (!added) return;
  open->second.Fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (open->second.Fd < 0) open->second.Error = LastError();
}

std::error_code TFileBatch::SyncUnsyncedDirs() const {
  std::set<dev_t> synced;
  for (const auto& [path, dir] : unsyncedDirs_) {
    if (dir.Fd < 0) return dir.Error;
    struct stat st {};
    if (::fstat(dir.Fd, &st) != 0) return LastError();
    if (synced.insert(st.st_dev).second && ::syncfs(dir.Fd) != 0) return LastError();
  }
  return {};
}

void TFileBatch::CloseUnsyncedDirs() {
  for (const auto& [path, dir] : unsyncedDirs_) {
    if (dir.Fd >= 0) ::close(dir.Fd);
  }
  unsyncedDirs_.clear();
}

std::error_code TFileBatch::Stage(const fs::path& destination, std::string_view bytes) {
  struct stat st {};
  return Stage(destination, bytes, ::lstat(destination.c_str(), &st) == 0 ? &st : nullptr);
}

std::error_code TFileBatch::Stage(const fs::path& destination, std::string_view bytes, const struct stat* held) {
  // A file that already holds these bytes is left as it is: a run over its own output then
  // costs no write, no flush and no rename.
  if (!Staged(destination) && HoldsBytes(destination, held, bytes)) return {};
  // The sync at the commit reports only the write errors that come after its directory was
  // opened: opened at the commit, it missed those of the bytes the system wrote out earlier.
  const bool leftToSync = flushing_ >= kFlushedAlone;
  if (leftToSync) OpenUnsyncedDir(destination.parent_path());
  fs::path temporary;
  const int fd = WriteTemporary(destination, bytes, KeptMode(held), temporary);
  if (fd < 0) return LastError();
  const std::optional<std::size_t> ticket = HandToFlusher(fd);
  if (!ticket && !leftToSync) OpenUnsyncedDir(destination.parent_path());  // no flusher thread to be had
  if (!ticket && ::close(fd) != 0) {
    const std::error_code ec = LastError();
    ::unlink(temporary.c_str());
    return ec;
  }
  const auto [same, added] = byDestination_.try_emplace(ComponentsKey(destination), entries_.size());
  if (!added) {
    TEntry& entry = entries_[same->second];
    ::unlink(entry.Temporary.c_str());
    entry.Temporary = std::move(temporary);
    entry.Ticket = ticket;
  } else {
    entries_.push_back(TEntry{destination, std::move(temporary), ticket});
    byCaselessName_.insert(CaselessKey(destination));
  }
  return {};
}

std::optional<std::size_t> TFileBatch::HandToFlusher(int fd) {
  if (flushing_ >= kFlushedAlone) return std::nullopt;
  if (!flusher_) {
    try {
      flusher_ = std::make_unique<TFileFlusher>();
    } catch (const std::system_error&) {
      return std::nullopt;  // no thread to be had: the sync at the commit does for the file
    }
  }
  ++flushing_;
  return flusher_->Add(fd);
}

bool TFileBatch::Staged(const fs::path& destination) const {
  return byCaselessName_.contains(CaselessKey(destination));
}

std::vector<TFileBatch::TFailure> TFileBatch::Commit() {
  std::vector<TEntry> entries = std::exchange(entries_, {});
  byDestination_.clear();
  byCaselessName_.clear();
  flushing_ = 0;
  // The bytes must be on the disk before any rename is: a rename that lasts over bytes that
  // did not would leave an empty or partial file where the old one was.
  std::unordered_map<std::size_t, std::error_code> unflushed;
  if (flusher_) unflushed = flusher_->Finish();
  flusher_.reset();
  std::set<fs::path> dirs;
  for (const TEntry& entry : entries) dirs.insert(entry.Destination.parent_path());
  const std::error_code syncError = SyncUnsyncedDirs();
  CloseUnsyncedDirs();
  std::vector<TFailure> failures;
  for (const TEntry& entry : entries) {
    std::error_code ec = syncError;
    if (entry.Ticket) {
      const auto unwritten = unflushed.find(*entry.Ticket);
      ec = unwritten != unflushed.end() ? unwritten->second : std::error_code();
    }
    if (!ec && ::rename(entry.Temporary.c_str(), entry.Destination.c_str()) != 0) ec = LastError();
    if (ec) {
      failures.push_back(TFailure{entry.Destination, ec});
      ::unlink(entry.Temporary.c_str());
    }
  }
  for (const fs::path& dir : dirs) SyncDirectory(dir);
  return failures;
}

}  // namespace tidemark
