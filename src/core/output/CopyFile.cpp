#include "output/CopyFile.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <string>

#include "platform/FileAttributes.h"
#include "platform/InOutError.h"

namespace tidemark {
namespace fs = std::filesystem;

namespace {

constexpr std::streamsize kBlockSize = 2048;

bool OutOfSpace(const std::error_code& ec) {
  return ec == std::errc::no_space_on_device || ec == std::errc::file_too_large || ec == std::errc::io_error ||
         ec.value() == EDQUOT;
}

}  // namespace

bool CopyFileData(const fs::path& source, const fs::path& destination, TFileBatch& batch) {
  if (source == destination) return false;
  std::error_code ec;
  // The same file under another spelling of its path.
  if (fs::equivalent(source, destination, ec)) return false;
  if (!fs::is_regular_file(source, ec)) return false;
  std::ifstream in(source, std::ios::binary);
  if (!in) return false;
  in.seekg(0, std::ios::end);
  std::streamsize remaining = in.tellg();
  in.seekg(0, std::ios::beg);
  if (remaining < 0 || !in) return false;
  // DOS does not create a file over a read-only one.
  if (IsReadOnly(destination)) return false;

  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(remaining));
  char block[kBlockSize];
  while (remaining > 0) {
    in.read(block, std::min(remaining, kBlockSize));
    const std::streamsize got = in.gcount();
    if (got <= 0) break;
    bytes.append(block, static_cast<std::size_t>(got));
    remaining -= got;
  }
  // A copy that stopped short would pass for the whole file.
  if (remaining > 0) return false;

  if (const std::error_code writeError = batch.Stage(destination, bytes)) {
    // A copy given up in silence for want of space would leave the output project without
    // the file while the run reports success.
    if (OutOfSpace(writeError)) {
      throw EInOutError("Unable to write " + destination.string() + ": " + writeError.message());
    }
    return false;
  }
  return true;
}

}  // namespace tidemark
