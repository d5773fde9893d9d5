// Replacing a file so that a failure leaves the old file or none, never a half-written one.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

namespace tidemark {

// Writes bytes to a temporary file beside destination, flushes it and renames it into place.
// A link at the destination is replaced, never followed; a replaced regular file keeps its
// permissions. Returns the error that stopped the write, or none.
[[nodiscard]] std::error_code WriteFileAtomically(const std::filesystem::path& destination,
                                                  std::string_view bytes);

// The temporary file beside destination that both WriteFileAtomically and TFileBatch write:
// created new (never through a link), filled with bytes, given keptMode (KeptMode). Returns
// its descriptor, still open, or -1 with errno set (nothing is left behind).
int WriteTemporary(const std::filesystem::path& destination, std::string_view bytes,
                   std::optional<mode_t> keptMode, std::filesystem::path& temporary);

// The permissions a replacement of the file at a destination keeps, from that file's lstat
// (held; none when nothing is there): a regular file's, none for anything else.
std::optional<mode_t> KeptMode(const struct stat* held);

// Whether name is one that WriteTemporary gives its files: "." + a name + ".tmp-" + digits.
bool IsTemporaryName(std::string_view name);

}  // namespace tidemark
