// Copying one file into the output directory. The copy is written beside its destination and
// renamed into place, so a failed copy leaves the old file or none.
#pragma once

#include <filesystem>

namespace tidemark {

// True when the destination was written: not for the same file, a source that cannot be read
// whole, or a destination that is read-only or cannot be created. The copy is writable. Raises
// EInOutError when the disk is full (the old file or none stays).
bool CopyFileData(const std::filesystem::path& source, const std::filesystem::path& destination);
// The same, and the copy keeps the source's time stamp and read-only attribute.
bool CopyFileExact(const std::filesystem::path& source, const std::filesystem::path& destination);

}  // namespace tidemark
