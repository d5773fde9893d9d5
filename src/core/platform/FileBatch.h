// Files replaced together, each of them old or new after a kill or a power loss: every file is
// written to a temporary file beside its destination, and the first few dozen are put on the
// disk by a thread of the batch while the run goes on (TFileFlusher); Commit waits for the
// last of those, syncs the file systems of the others once, renames each into place and
// syncs each directory once, so that the renames last too. A kill before the renames leaves
// temporary files (".NAME.tmp-N") and the old files.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/FileFlusher.h"

namespace tidemark {

class TFileBatch {
 public:
  TFileBatch() = default;
  // Removes the temporary files of whatever was not committed.
  ~TFileBatch();
  TFileBatch(const TFileBatch&) = delete;
  TFileBatch& operator=(const TFileBatch&) = delete;

  // Writes the bytes that are to replace destination (a link there is replaced, not followed;
  // a regular file's permissions are kept). A destination staged before gets these bytes
  // instead; a regular file that holds these bytes already is left alone. Returns the error
  // that stopped the write (nothing is then staged for it).
  [[nodiscard]] std::error_code Stage(const std::filesystem::path& destination, std::string_view bytes);
  // The same for a caller that looked at the destination itself: held is its lstat, none when
  // nothing is there.
  [[nodiscard]] std::error_code Stage(const std::filesystem::path& destination, std::string_view bytes,
                                      const struct stat* held);

  // Whether destination is staged, or a file of its directory whose name differs from it only
  // in letter case (the one a lookup without regard to case will find).
  bool Staged(const std::filesystem::path& destination) const;

  struct TFailure {
    std::filesystem::path Destination;
    std::error_code Error;
  };
  // Puts every staged file in place; the ones that could not be, with why (their old files
  // stay). The batch is empty afterwards.
  std::vector<TFailure> Commit();

 private:
  // The flusher's ticket for fd, or none when the file waits for the sync at the commit (fd
  // is then still the caller's).
  std::optional<std::size_t> HandToFlusher(int fd);
  // The files after the first few dozen wait for one sync of their file systems at the commit
  // (once per file system: one call for many files, where one flush per file waited on the
  // disk for each of them), through their directories opened before their bytes are written.
  void OpenUnsyncedDir(const std::filesystem::path& dir);
  std::error_code SyncUnsyncedDirs() const;
  void CloseUnsyncedDirs();

  struct TEntry {
    std::filesystem::path Destination;
    std::filesystem::path Temporary;
    std::optional<std::size_t> Ticket;  // of its temporary file with the flusher, if it has it
  };
  std::vector<TEntry> entries_;
  // The entries by destination and by directory and upper-cased name, so that a run of many
  // files looks each up at once rather than among all staged before it.
  std::unordered_map<std::string, std::size_t> byDestination_;
  std::unordered_set<std::string> byCaselessName_;
  // Started by the first file written; ended by the commit.
  std::unique_ptr<TFileFlusher> flusher_;
  std::size_t flushing_ = 0;  // files handed to it
  struct TOpenDir {
    int Fd = -1;
    std::error_code Error;  // why it could not be opened
  };
  std::map<std::filesystem::path, TOpenDir> unsyncedDirs_;
};

}  // namespace tidemark
