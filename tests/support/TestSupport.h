// Helpers shared by the test programs: real temporary directories and fixture files.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tidemark::test {

// A fresh directory under the system's temporary directory, removed with everything in it
// when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

std::filesystem::path FixturePath(std::string_view name);
std::string ReadFileBytes(const std::filesystem::path& file);
void WriteFileBytes(const std::filesystem::path& file, std::string_view bytes);

// Every file below dir, hidden ones and those in subdirectories included, with its bytes, by
// its path relative to dir.
std::map<std::string, std::string> SnapshotFiles(const std::filesystem::path& dir);
// Every entry below dir (files and directories) by its path relative to dir, sorted.
std::vector<std::string> ListTree(const std::filesystem::path& dir);

}  // namespace tidemark::test
