/*
 * Fills a directory with one entry of each kind and checks which names ListDirectory returns, and
 * that a missing directory gives an empty list.
 */
#include "output/DirectoryListing.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "TestSupport.h"

namespace tidemark {
namespace {

namespace fs = std::filesystem;
using test::TempDir;
using test::WriteFileBytes;

TEST(ListDirectory, NamesOnlyTheVisibleRegularFilesInSortedOrder) {
  TempDir tmp;
  WriteFileBytes(tmp / "main.frm", "x");
  WriteFileBytes(tmp / "PROJ.MAK", "x");
  WriteFileBytes(tmp / "NOTES.TXT", "x");
  WriteFileBytes(tmp / ".hidden", "x");
  WriteFileBytes(tmp / "SUB" / "IN_SUB.BAS", "x");
  fs::create_symlink(tmp / "NOTES.TXT", tmp / "LINKED.TXT");
  fs::create_symlink(tmp / "gone", tmp / "DANGLING.TXT");
  fs::create_directory_symlink(tmp / "SUB", tmp / "SUBLINK");
  ASSERT_EQ(::mkfifo((tmp / "PIPE").c_str(), 0600), 0);
  // A link counts as what it leads to, so LINKED.TXT is listed while DANGLING.TXT and SUBLINK are
  // not. Sorting is by byte value, which puts main.frm last.
  EXPECT_EQ(ListDirectory(tmp.path()), (std::vector<std::string>{"LINKED.TXT", "NOTES.TXT", "PROJ.MAK", "main.frm"}));
  EXPECT_TRUE(ListDirectory(tmp / "missing").empty());
}

}  // namespace
}  // namespace tidemark
