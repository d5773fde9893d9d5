// A file on which reading fails midway: its first read gives the bytes it was made with, and
// every read after that fails with EIO, as a disk with a bad sector does. It is served through
// FUSE over a directory, in the mount namespace of the test's own that TScopedTmpfs uses. Root
// only.
#pragma once

#include <filesystem>
#include <string>
#include <thread>

namespace tidemark::test {

class TScopedFailingFile {
 public:
  // The file is dir/name; dir must exist and is covered while the object lives.
  TScopedFailingFile(const std::filesystem::path& dir, const std::string& name, std::string bytes);
  ~TScopedFailingFile();
  TScopedFailingFile(const TScopedFailingFile&) = delete;
  TScopedFailingFile& operator=(const TScopedFailingFile&) = delete;

  // Empty when mounted.
  const std::string& error() const { return error_; }
  const std::filesystem::path& path() const { return path_; }

 private:
  void Serve();

  std::filesystem::path dir_;
  std::filesystem::path path_;
  std::string name_;
  std::string bytes_;
  std::string error_;
  int device_ = -1;
  int stop_[2] = {-1, -1};
  std::thread server_;
};

}  // namespace tidemark::test
