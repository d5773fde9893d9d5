/*
 * Checks the file helpers against real files in a temporary directory: making directories, reading
 * a file whole, and the read-only and hidden marks. The helpers report failure through their
 * result, false or nullopt, and not by throwing.
 */
#include "platform/FileOps.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "TestSupport.h"
#include "platform/FileAttributes.h"

namespace tidemark {
namespace {

namespace fs = std::filesystem;
using test::TempDir;
using test::WriteFileBytes;

// A directory that already exists counts as success, with or without a trailing slash. A plain
// file in its place or among its parents is a failure.
TEST(EnsureDirectory, MakesMissingParentsAndTellsWhetherTheDirectoryExists) {
  TempDir tmp;
  EXPECT_TRUE(EnsureDirectory((tmp / "a" / "b" / "STYLED").string()));
  EXPECT_TRUE(fs::is_directory(tmp / "a" / "b" / "STYLED"));
  EXPECT_TRUE(EnsureDirectory((tmp / "a").string() + "/"));
  WriteFileBytes(tmp / "file", "x");
  EXPECT_FALSE(EnsureDirectory((tmp / "file").string()));
  EXPECT_FALSE(EnsureDirectory((tmp / "file" / "below").string()));
  EXPECT_FALSE(EnsureDirectory(""));
}

TEST(ReadWholeFile, ReadsEveryByteOfARegularFileOnly) {
  TempDir tmp;
  // The length is given because the NUL would otherwise end the string after one byte.
  const std::string bytes("a\0b\r\nc\rd\x1a", 9);
  WriteFileBytes(tmp / "f.bin", bytes);
  EXPECT_EQ(ReadWholeFile(tmp / "f.bin"), bytes);
  WriteFileBytes(tmp / "empty", "");
  // An empty file gives an empty string, which differs from the nullopt of a file that cannot be
  // read.
  EXPECT_EQ(ReadWholeFile(tmp / "empty"), "");
  EXPECT_EQ(ReadWholeFile(tmp / "missing"), std::nullopt);
  EXPECT_EQ(ReadWholeFile(tmp.path()), std::nullopt);
  ASSERT_EQ(::mkfifo((tmp / "pipe").c_str(), 0600), 0);
  EXPECT_EQ(ReadWholeFile(tmp / "pipe"), std::nullopt) << "a pipe would block the program";
}

TEST(FileAttributes, ReadOnlyIsTheOwnersWriteBitAndHiddenALeadingDot) {
  TempDir tmp;
  WriteFileBytes(tmp / "A.BAS", "x");
  EXPECT_FALSE(IsReadOnly(tmp / "A.BAS"));
  std::error_code ec;
  MakeReadOnly(tmp / "A.BAS", ec);
  ASSERT_FALSE(ec);
  EXPECT_TRUE(IsReadOnly(tmp / "A.BAS"));
  // MakeReadOnly clears the write bits of group and others too.
  EXPECT_EQ(fs::status(tmp / "A.BAS").permissions() &
                (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write),
            fs::perms::none);
  fs::create_symlink(tmp / "A.BAS", tmp / "LINK.BAS");
  // The target is read-only at this point, so the answer is about the link and not what it leads
  // to.
  EXPECT_FALSE(IsReadOnly(tmp / "LINK.BAS")) << "a link is replaced, whatever it points to";
  EXPECT_FALSE(IsReadOnly(tmp / "missing"));

  EXPECT_TRUE(IsHidden(tmp / ".hidden"));
  EXPECT_TRUE(IsHidden(".A.BAS"));
  EXPECT_FALSE(IsHidden(tmp / "A.BAS"));
  EXPECT_FALSE(IsHidden("DIR.X/A.BAS"));
}

}  // namespace
}  // namespace tidemark
