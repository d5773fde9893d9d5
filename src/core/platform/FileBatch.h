// Files replaced together, each of them old or new after a kill or a power loss, for two flushes
// of the disk instead of one per file: every file is written to a temporary file beside its
// destination (its write-back begun at once); Commit syncs the file system of those temporary
// files once, then renames each into place and syncs each directory once, so that the renames
// last too. A kill before the renames leaves temporary files (".NAME.tmp-N") and the old files.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <unordered_set>
#include <vector>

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
  struct TEntry {
    std::filesystem::path Destination;
    std::filesystem::path Temporary;
  };
  std::vector<TEntry> entries_;
  // The entries by destination and by directory and upper-cased name, so that a run of many
  // files looks each up at once rather than among all staged before it.
  std::unordered_map<std::string, std::size_t> byDestination_;
  std::unordered_set<std::string> byCaselessName_;
};

}  // namespace tidemark
