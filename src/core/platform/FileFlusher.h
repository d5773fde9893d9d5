// Written files put on the disk by a thread of their own while the run goes on, some at a
// time, so that a commit waits only for the last of them. Each file is flushed by itself:
// that waits for its own bytes, where a sync of the file system waits for whatever the other
// programs wrote to it too.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <vector>

namespace tidemark {

class TFileFlusher {
 public:
  TFileFlusher();
  // Stops the thread; the files not yet flushed are closed as they are.
  ~TFileFlusher();
  TFileFlusher(const TFileFlusher&) = delete;
  TFileFlusher& operator=(const TFileFlusher&) = delete;

  // Takes the open descriptor of a file written whole, to flush and close. Returns the ticket
  // Finish names it by: the count of files added before it.
  std::size_t Add(int fd);

  // Waits until every file added is on the disk; returns the errors of those that are not, by
  // ticket. Called once; nothing can be added afterwards.
  std::unordered_map<std::size_t, std::error_code> Finish();

 private:
  struct TWaiting {
    std::size_t Ticket;
    int Fd;
  };
  void Run();
  void Flush(const std::vector<TWaiting>& round);

  std::mutex mutex_;
  std::condition_variable wake_;  // a round to flush, or the end
  std::vector<TWaiting> waiting_;
  std::size_t tickets_ = 0;
  bool finishing_ = false;
  bool stopping_ = false;
  std::unordered_map<std::size_t, std::error_code> errors_;
  std::thread thread_;
};

}  // namespace tidemark
