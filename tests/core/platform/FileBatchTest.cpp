/*
 * Drives a TFileBatch through real files in a temporary directory of each test's own and judges it
 * by what lies on disk before and after. Stage writes the new bytes to a temporary file in the
 * destination's directory, and Commit puts them in place and leaves the batch empty, ready to be
 * filled again. Stage's result tests true on an error and Commit's is empty on success, so a good
 * run reads as ASSERT_FALSE on the one and empty() on the other. The last test checks the name
 * pattern of the temporary files alone.
 */
#include "platform/FileBatch.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>

#include "TestSupport.h"
#include "platform/AtomicFile.h"

namespace tidemark {
namespace {

namespace fs = std::filesystem;
using test::ListTree;
using test::ReadFileBytes;
using test::TempDir;
using test::WriteFileBytes;

TEST(FileBatch, NothingIsReplacedBeforeTheCommitAndEverythingAfterIt) {
  TempDir tmp;
  WriteFileBytes(tmp / "A.BAS", "old a");
  // A mode a newly created file would hardly get by default, so the check after the commit shows
  // that the replacement takes over the mode of the old file.
  fs::permissions(tmp / "A.BAS", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_directories(tmp / "SUB");
  TFileBatch batch;
  ASSERT_FALSE(batch.Stage(tmp / "A.BAS", "first a"));
  ASSERT_FALSE(batch.Stage(tmp / "SUB" / "B.BAS", "new b"));
  ASSERT_FALSE(batch.Stage(tmp / "A.BAS", "new a"));  // replaces what was staged
  EXPECT_TRUE(batch.Staged(tmp / "A.BAS"));
  EXPECT_TRUE(batch.Staged(tmp / "a.bas")) << "the file a lookup without regard to case finds";
  EXPECT_FALSE(batch.Staged(tmp / "C.BAS"));
  EXPECT_FALSE(batch.Staged(tmp / "B.BAS")) << "staged in another directory";
  EXPECT_EQ(ReadFileBytes(tmp / "A.BAS"), "old a");
  EXPECT_FALSE(fs::exists(tmp / "SUB" / "B.BAS"));
  // Three calls of Stage but two temporary files: staging A.BAS again must not leave the first one
  // behind.
  EXPECT_EQ(ListTree(tmp.path()).size(), 4u) << "A.BAS, SUB and one temporary file in each directory";

  EXPECT_TRUE(batch.Commit().empty());
  EXPECT_EQ(ListTree(tmp.path()), (std::vector<std::string>{"A.BAS", "SUB", "SUB/B.BAS"}));
  EXPECT_EQ(ReadFileBytes(tmp / "A.BAS"), "new a");
  EXPECT_EQ(ReadFileBytes(tmp / "SUB" / "B.BAS"), "new b");
  EXPECT_EQ(fs::status(tmp / "A.BAS").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_FALSE(batch.Staged(tmp / "A.BAS")) << "the batch is empty after its commit";
}

// A run over its own earlier output rewrites nothing that would come out the same.
TEST(FileBatch, AFileThatHoldsTheBytesAlreadyIsLeftAlone) {
  TempDir tmp;
  WriteFileBytes(tmp / "A.BAS", "same");
  // A day back, so that a rewrite shows in the time stamp however coarse the file system's clock
  // is.
  const auto stamp = fs::last_write_time(tmp / "A.BAS") - std::chrono::hours(24);
  fs::last_write_time(tmp / "A.BAS", stamp);
  TFileBatch batch;
  ASSERT_FALSE(batch.Stage(tmp / "A.BAS", "same"));
  EXPECT_EQ(ListTree(tmp.path()), std::vector<std::string>{"A.BAS"}) << "no temporary file";
  EXPECT_TRUE(batch.Commit().empty());
  EXPECT_EQ(fs::last_write_time(tmp / "A.BAS"), stamp);
  ASSERT_FALSE(batch.Stage(tmp / "A.BAS", "other"));
  EXPECT_TRUE(batch.Commit().empty());
  EXPECT_EQ(ReadFileBytes(tmp / "A.BAS"), "other");
}

// The inner block ends the batch's life before the checks, so the cleaning up is the destructor's
// work. B.BAS had no old file, so nothing of that name may appear.
TEST(FileBatch, ABatchNotCommittedLeavesTheOldFilesAndNoTemporaryFile) {
  TempDir tmp;
  WriteFileBytes(tmp / "A.BAS", "old a");
  {
    TFileBatch batch;
    ASSERT_FALSE(batch.Stage(tmp / "A.BAS", "new a"));
    ASSERT_FALSE(batch.Stage(tmp / "B.BAS", "new b"));
  }
  EXPECT_EQ(ListTree(tmp.path()), std::vector<std::string>{"A.BAS"});
  EXPECT_EQ(ReadFileBytes(tmp / "A.BAS"), "old a");
}

TEST(FileBatch, ALinkAtTheDestinationIsReplacedNotFollowed) {
  TempDir tmp;
  WriteFileBytes(tmp / "outside" / "PRECIOUS.TXT", "precious");
  fs::create_directories(tmp / "out");
  fs::create_symlink(tmp / "outside" / "PRECIOUS.TXT", tmp / "out" / "A.BAS");
  TFileBatch batch;
  ASSERT_FALSE(batch.Stage(tmp / "out" / "A.BAS", "styled"));
  EXPECT_TRUE(batch.Commit().empty());
  EXPECT_FALSE(fs::is_symlink(tmp / "out" / "A.BAS"));
  EXPECT_EQ(ReadFileBytes(tmp / "out" / "A.BAS"), "styled");
  EXPECT_EQ(ReadFileBytes(tmp / "outside" / "PRECIOUS.TXT"), "precious");
}

// The first files are flushed while the batch is filled, the ones after them at the commit.
TEST(FileBatch, EveryFileOfALargeBatchIsPutInPlace) {
  TempDir tmp;
  fs::create_directories(tmp / "SUB");
  TFileBatch batch;
  // Odd numbers go to SUB and even ones to the top directory, so both directories get files
  // throughout: 3 gives SUB/M3.BAS, 140 gives M140.BAS.
  const auto file = [&](int i) { return (i % 2 ? tmp / "SUB" : tmp.path()) / ("M" + std::to_string(i) + ".BAS"); };
  for (int i = 0; i < 150; ++i) ASSERT_FALSE(batch.Stage(file(i), "first " + std::to_string(i)));
  // Staged again, one flushed early and one left to the commit.
  ASSERT_FALSE(batch.Stage(file(3), "again 3"));
  ASSERT_FALSE(batch.Stage(file(140), "again 140"));
  EXPECT_TRUE(batch.Commit().empty());
  EXPECT_EQ(ListTree(tmp.path()).size(), 151u) << "150 files and SUB, no temporary file";
  for (int i = 0; i < 150; ++i) {
    const std::string expected = (i == 3 || i == 140 ? "again " : "first ") + std::to_string(i);
    ASSERT_EQ(ReadFileBytes(file(i)), expected) << i;
  }
}

TEST(FileBatch, ADirectoryThatTakesNoFileIsAnErrorAtOnce) {
  TempDir tmp;
  TFileBatch batch;
  // The temporary file belongs in the destination's directory, so a missing directory already
  // fails here and not at the commit. The failed path is not kept, which leaves the commit nothing
  // to report.
  EXPECT_TRUE(batch.Stage(tmp / "missing" / "A.BAS", "x"));
  EXPECT_FALSE(batch.Staged(tmp / "missing" / "A.BAS"));
  EXPECT_TRUE(batch.Commit().empty());
}

// A match needs a leading dot, a name that is not empty, ".tmp-" and then digits up to the end.
TEST(IsTemporaryName, KnowsTheNamesOfItsOwnTemporaryFiles) {
  EXPECT_TRUE(IsTemporaryName(".A.BAS.tmp-123456789"));
  EXPECT_TRUE(IsTemporaryName(".PROJ.MAK.tmp-0"));
  EXPECT_FALSE(IsTemporaryName("A.BAS.tmp-1")) << "not hidden";
  EXPECT_FALSE(IsTemporaryName(".A.BAS.tmp-")) << "no number";
  EXPECT_FALSE(IsTemporaryName(".A.BAS.tmp-12x"));
  EXPECT_FALSE(IsTemporaryName(".tmp-12")) << "no name";
  EXPECT_FALSE(IsTemporaryName(".hidden"));
}

}  // namespace
}  // namespace tidemark
