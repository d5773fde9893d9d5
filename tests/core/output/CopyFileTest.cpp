/*
 * Copies files through a batch and compares bytes, names and attributes afterwards. CopyFileData
 * stages the copy and Commit then puts it in place, returning an empty list when nothing failed;
 * the helper Copy joins the two steps into one result. Each test works in a temporary directory of
 * its own.
 */
#include "output/CopyFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "TestSupport.h"
#include "platform/FileAttributes.h"

namespace tidemark {
namespace {

namespace fs = std::filesystem;
using test::ReadFileBytes;
using test::TempDir;
using test::WriteFileBytes;

// The i / 251 term keeps blocks apart. With i * 7 alone the bytes would repeat every 256, and a
// swapped or repeated block of 2048 would go unnoticed; with it, byte 0 is 0 and byte 2048 is 8.
std::string Pattern(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xff);
  return bytes;
}

// A copy staged and put in place at once, as the run's batch does at its end.
bool Copy(const fs::path& source, const fs::path& destination) {
  TFileBatch batch;
  const bool staged = CopyFileData(source, destination, batch);
  // Nothing is committed when the staging has failed.
  return staged && batch.Commit().empty();
}

// A directory iterator promises no order, so the names are sorted before they are compared.
std::vector<std::string> Names(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(CopyFileData, CopiesEveryByteOfFilesOfAnySize) {
  TempDir tmp;
  for (const std::size_t size : {0u, 1u, 2047u, 2048u, 2049u, 4096u, 70000u}) {
    SCOPED_TRACE(size);
    WriteFileBytes(tmp / "src" / "A.BAS", Pattern(size));
    // The older copy is longer than the sources of 0 and 1 bytes, so a tail left over from it
    // would show.
    WriteFileBytes(tmp / "dst" / "A.BAS", "an older copy that is longer than some of the sources");
    EXPECT_TRUE(Copy(tmp / "src" / "A.BAS", tmp / "dst" / "A.BAS"));
    EXPECT_EQ(ReadFileBytes(tmp / "dst" / "A.BAS"), Pattern(size));
  }
  EXPECT_EQ(Names(tmp / "dst"), std::vector<std::string>{"A.BAS"}) << "no temporary file left behind";
}

TEST(CopyFileData, NeverCopiesAFileOntoItself) {
  TempDir tmp;
  WriteFileBytes(tmp / "A.BAS", "keep");
  EXPECT_FALSE(Copy(tmp / "A.BAS", tmp / "A.BAS"));
  EXPECT_FALSE(Copy(tmp / "A.BAS", tmp.path() / "." / "A.BAS"));
  // Neither the "." in the path above nor this link can be told from another file by comparing
  // path texts; the check has to find out which file is really meant.
  fs::create_symlink(tmp / "A.BAS", tmp / "LINK.BAS");
  EXPECT_FALSE(Copy(tmp / "LINK.BAS", tmp / "A.BAS"));
  EXPECT_EQ(ReadFileBytes(tmp / "A.BAS"), "keep");
}

TEST(CopyFileData, FailsWithoutTouchingAnythingWhenTheSourceCannotBeRead) {
  TempDir tmp;
  fs::create_directories(tmp / "dst");
  fs::create_directories(tmp / "ADIR.BAS");
  EXPECT_FALSE(Copy(tmp / "MISSING.BAS", tmp / "dst" / "MISSING.BAS"));
  EXPECT_FALSE(Copy(tmp / "ADIR.BAS", tmp / "dst" / "ADIR.BAS"));
  WriteFileBytes(tmp / "A.BAS", "x");
  // A missing destination directory is a failure and is not created on the way.
  EXPECT_FALSE(Copy(tmp / "A.BAS", tmp / "nodir" / "A.BAS"));
  EXPECT_TRUE(Names(tmp / "dst").empty());
  EXPECT_FALSE(fs::exists(tmp / "nodir"));
}

TEST(CopyFileData, GivesAWritableCopyAndLeavesAReadOnlyDestinationAlone) {
  TempDir tmp;
  WriteFileBytes(tmp / "RO.BAS", "read-only source");
  std::error_code ec;
  MakeReadOnly(tmp / "RO.BAS", ec);
  // ASSERT, because this copy is the source of the second half.
  ASSERT_TRUE(Copy(tmp / "RO.BAS", tmp / "COPY.BAS"));
  EXPECT_FALSE(IsReadOnly(tmp / "COPY.BAS"));

  WriteFileBytes(tmp / "KEPT.BAS", "old");
  MakeReadOnly(tmp / "KEPT.BAS", ec);
  EXPECT_FALSE(Copy(tmp / "COPY.BAS", tmp / "KEPT.BAS"));
  EXPECT_EQ(ReadFileBytes(tmp / "KEPT.BAS"), "old");
}

TEST(CopyFileData, ReplacesALinkAtTheDestinationInsteadOfWritingThroughIt) {
  TempDir tmp;
  WriteFileBytes(tmp / "outside" / "PRECIOUS.TXT", "precious");
  WriteFileBytes(tmp / "src" / "A.BAS", "copied");
  fs::create_directories(tmp / "dst");
  fs::create_symlink(tmp / "outside" / "PRECIOUS.TXT", tmp / "dst" / "A.BAS");
  ASSERT_TRUE(Copy(tmp / "src" / "A.BAS", tmp / "dst" / "A.BAS"));
  // is_symlink looks at the entry itself and does not follow it, so this proves that the link has
  // gone.
  EXPECT_FALSE(fs::is_symlink(tmp / "dst" / "A.BAS"));
  EXPECT_EQ(ReadFileBytes(tmp / "dst" / "A.BAS"), "copied");
  EXPECT_EQ(ReadFileBytes(tmp / "outside" / "PRECIOUS.TXT"), "precious");
}

}  // namespace
}  // namespace tidemark
