// Copying one file into the output directory. The copy is staged in the run's batch of files:
// written beside its destination and renamed into place with the others, so that a failed copy
// leaves the old file or none.
#pragma once

#include <filesystem>

#include "platform/FileBatch.h"

namespace tidemark {

// True when the copy was staged: not for the same file, a source that cannot be read whole, or
// a destination that is read-only or cannot be created. The copy is writable. Raises
// EInOutError when the disk is full (nothing is staged then).
bool CopyFileData(const std::filesystem::path& source, const std::filesystem::path& destination, TFileBatch& batch);

}  // namespace tidemark
