// A tmpfs over a directory for the lifetime of the object, in a mount namespace of the test's
// own so that nothing outside sees it and a crashed test leaves no mount behind. Root only: it
// gives the run tests a read-only or a full output directory that root cannot write either.
#pragma once

#include <filesystem>
#include <string>

namespace tidemark::test {

// Gives the calling thread, and the threads it starts afterwards, a mount namespace of their
// own, once; false when it cannot be had.
bool OwnMountNamespace();

class TScopedTmpfs {
 public:
  // data: the mount options ("size=64k"); flags: MS_RDONLY or 0.
  TScopedTmpfs(const std::filesystem::path& dir, const std::string& data, unsigned long flags);
  ~TScopedTmpfs();
  TScopedTmpfs(const TScopedTmpfs&) = delete;
  TScopedTmpfs& operator=(const TScopedTmpfs&) = delete;

  // Empty when mounted.
  const std::string& error() const { return error_; }

  // Makes the mounted file system read-only, its files staying in view; empty when done, else
  // why not.
  std::string RemountReadOnly();

 private:
  std::filesystem::path dir_;
  std::string data_;
  std::string error_;
};

}  // namespace tidemark::test
