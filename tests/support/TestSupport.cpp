/*
 * Gives tests a private directory and whole-file access to set up and compare its contents.
 * Reading and writing are in binary and throw on failure, so a broken setup doesn't pass for an
 * empty file. SnapshotFiles and ListTree use paths relative to the given directory, which makes
 * trees in different places comparable.
 */
#include "TestSupport.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace tidemark::test {

TempDir::TempDir() {
  std::random_device rd;
  const auto base = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    auto candidate = base / ("tidemark-test-" + std::to_string(rd()));
    // create_directory returns false when the name already exists, so an existing directory is
    // never adopted and a new number is tried; other errors throw.
    if (std::filesystem::create_directory(candidate)) {
      path_ = candidate;
      return;
    }
  }
  throw std::runtime_error("cannot create a temporary directory");
}

TempDir::~TempDir() {
  // Every filesystem call here that can fail on access reports through ec, because an exception
  // leaving a destructor would end the program.
  std::error_code ec;
  // Tests may leave read-only files and directories behind; make them removable first.
  for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    // Permissions are added before the iterator advances, since advancing is what opens a
    // directory and needs the right to read it.
    std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
  }
  // The walk doesn't visit the root itself, and removing its entries needs write permission on it.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path_, ec);
}

std::filesystem::path FixturePath(std::string_view name) {
  return std::filesystem::path(TIDEMARK_FIXTURES_DIR) / name;
}

std::string ReadFileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream out;
  // An empty file sets the fail state of out, not of in, and the result is still an empty string.
  out << in.rdbuf();
  return out.str();
}

void WriteFileBytes(const std::filesystem::path& file, std::string_view bytes) {
  // Missing parent directories are made first, so a test can write a nested path directly.
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

std::map<std::string, std::string> SnapshotFiles(const std::filesystem::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    // Directories are left out, so an added empty one shows only in ListTree.
    if (entry.is_regular_file()) files[std::filesystem::relative(entry.path(), dir).string()] = ReadFileBytes(entry.path());
  }
  return files;
}

std::vector<std::string> ListTree(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    names.push_back(std::filesystem::relative(entry.path(), dir).string());
  }
  // Directory iteration has no specified order; sorting makes the list fit for direct comparison.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace tidemark::test
