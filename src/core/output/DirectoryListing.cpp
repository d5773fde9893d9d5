/*
 * Lists the visible regular files of one directory, sorted because the file system gives them in
 * no fixed order.
 */
#include "output/DirectoryListing.h"

#include <algorithm>

#include "platform/FileAttributes.h"

namespace tidemark {

std::vector<std::string> ListDirectory(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  std::error_code ec;
  // An unreadable directory gives an empty list, not an exception.
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code statusError;
    if (IsHidden(it->path()) || !it->is_regular_file(statusError)) continue;
    names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace tidemark
