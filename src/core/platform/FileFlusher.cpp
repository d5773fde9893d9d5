#include "platform/FileFlusher.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace tidemark {

namespace {

// Files flushed in one round. Each round makes the file system commit its journal once, and
// a commit slows the run's own file work while it lasts: one round a file made the run
// slower than the flush it saved; rounds of 16 left the commit the flush of a few files.
constexpr std::size_t kRound = 16;

std::error_code LastError() { return {errno, std::generic_category()}; }

}  // namespace

TFileFlusher::TFileFlusher() : thread_([this] { Run(); }) {}

TFileFlusher::~TFileFlusher() {
  if (thread_.joinable()) {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }
  for (const TWaiting& file : waiting_) ::close(file.Fd);
}

std::size_t TFileFlusher::Add(int fd) {
  std::unique_lock lock(mutex_);
  const std::size_t ticket = tickets_++;
  waiting_.push_back(TWaiting{ticket, fd});
  const bool full = waiting_.size() >= kRound;
  lock.unlock();
  if (full) wake_.notify_one();
  return ticket;
}

std::unordered_map<std::size_t, std::error_code> TFileFlusher::Finish() {
  {
    const std::lock_guard lock(mutex_);
    finishing_ = true;
  }
  wake_.notify_one();
  thread_.join();
  return std::move(errors_);
}

void TFileFlusher::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return waiting_.size() >= kRound || finishing_ || stopping_; });
    if (stopping_ || waiting_.empty()) return;
    const std::vector<TWaiting> round = std::exchange(waiting_, {});
    lock.unlock();
    Flush(round);
    lock.lock();
  }
}

void TFileFlusher::Flush(const std::vector<TWaiting>& round) {
  // Written out together first, the files' places on the disk go into one commit of the
  // journal, which the first flush waits for and the others find made.
  for (const TWaiting& file : round) ::sync_file_range(file.Fd, 0, 0, SYNC_FILE_RANGE_WRITE);
  std::vector<std::pair<std::size_t, std::error_code>> failed;
  for (const TWaiting& file : round) {
    std::error_code ec;
    if (::fdatasync(file.Fd) != 0) ec = LastError();
    if (::close(file.Fd) != 0 && !ec) ec = LastError();
    if (ec) failed.emplace_back(file.Ticket, ec);
  }
  const std::lock_guard lock(mutex_);
  errors_.insert(failed.begin(), failed.end());
}

}  // namespace tidemark
