// Replacing a file so that a failure leaves the old file or none, never a half-written one.
#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace tidemark {

// Writes bytes to a temporary file beside destination and renames it into place. A link at
// the destination is replaced, never followed; a replaced regular file keeps its permissions.
// Returns the error that stopped the write, or none.
[[nodiscard]] std::error_code WriteFileAtomically(const std::filesystem::path& destination,
                                                  std::string_view bytes);

}  // namespace tidemark
