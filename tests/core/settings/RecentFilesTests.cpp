/*
 * Pins down the recent-files list, first in memory and then against an INI file. Names come in
 * through AddItem or LoadItems, with the newest at the top, and go out through SaveItems as Item1,
 * Item2 and so on in the named section. The limit bounds the list and so decides which numbered
 * keys are read and written.
 */
#include "settings/RecentFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ProfileFile.h"
#include "TestSupport.h"

namespace tidemark {
namespace {

using Names = std::vector<std::string>;

TEST(RecentFilesTest, NewestFirstMovedNotRepeatedOldestOut) {
  TRecentFiles recent(6);
  for (const char* name : {"A", "B", "C"}) recent.AddItem(name);
  EXPECT_EQ(recent.Items(), (Names{"C", "B", "A"}));
  recent.AddItem("B");
  EXPECT_EQ(recent.Items(), (Names{"B", "C", "A"}));
  recent.AddItem("b");  // another letter case is another file
  EXPECT_EQ(recent.Items(), (Names{"b", "B", "C", "A"}));
  // The list holds b, B, C, A, so D and E fill all six places and F pushes out A.
  for (const char* name : {"D", "E", "F"}) recent.AddItem(name);
  EXPECT_EQ(recent.Items(), (Names{"F", "E", "D", "b", "B", "C"}));
  recent.AddItem("C");  // the bottom entry of a full list moves up
  EXPECT_EQ(recent.Items(), (Names{"C", "F", "E", "D", "b", "B"}));
  // A name with a line break is not taken in; written to an INI file it would spill over into a
  // second line.
  recent.AddItem("line\nbreak");
  EXPECT_EQ(recent.Items().front(), "C");
}

TEST(RecentFilesTest, MaxItemsIsOneToNine) {
  TRecentFiles recent(20);
  EXPECT_EQ(recent.MaxItems(), 9);
  for (const char* name : {"A", "B", "C"}) recent.AddItem(name);
  // Lowering the limit below 1 gives 1 and trims the list at once from the oldest end: C, B, A
  // becomes C.
  recent.SetMaxItems(0);
  EXPECT_EQ(recent.MaxItems(), 1);
  EXPECT_EQ(recent.Items(), (Names{"C"}));
}

TEST(RecentFilesTest, LoadSkipsGapsAndNothingFoundKeepsEmptyValues) {
  test::TempDir dir;
  const std::string ini = (dir / "TIDEMARK.INI").string();
  test::WriteFileBytes(ini,
                       "[RecentFiles]\r\n"
                       "garbage without equals\r\n"
                       "\x01\xFF=\xFE\r\n"
                       "Item1=C:\\VB\\ONE.MAK\r\n"
                       "Item2=Nothing Found\r\n"
                       "Item4=\r\n"
                       "Item5=  /home/me/five.mak  \r\n"
                       "Item6=C:\\VB\\ONE.MAK\r\n"
                       "Item7=beyond MaxItems\r\n");
  TRecentFiles recent(6);
  recent.LoadItems(ini, "RecentFiles");
  // Item2 is dropped for its text, Item3 has no key, Item4 is kept though empty, Item5 loses its
  // outer blanks, Item6 repeats Item1 and Item7 lies past the limit of six.
  EXPECT_EQ(recent.Items(), (Names{"C:\\VB\\ONE.MAK", "", "/home/me/five.mak"}));

  TRecentFiles missing(6);
  missing.LoadItems((dir / "NONE.INI").string(), "RecentFiles");
  EXPECT_TRUE(missing.Items().empty());
}

TEST(RecentFilesTest, SaveWritesTheListAndLeavesEverythingElse) {
  test::TempDir dir;
  const std::string ini = (dir / "TIDEMARK.INI").string();
  std::string thousand = "[General]\r\nUserName=me\r\n[RecentFiles]\r\n";
  for (int k = 1; k <= 1000; ++k) {
    thousand += "Item" + std::to_string(k) + "=P" + std::to_string(k) + ".MAK\r\n";
  }
  test::WriteFileBytes(ini, thousand);
  TRecentFiles recent(6);
  recent.LoadItems(ini, "RecentFiles");
  EXPECT_EQ(recent.Items(), (Names{"P1.MAK", "P2.MAK", "P3.MAK", "P4.MAK", "P5.MAK", "P6.MAK"}));
  recent.AddItem("NEW & ODD.MAK");
  recent.SaveItems(ini, "RecentFiles");

  const TProfileFile file(ini);
  EXPECT_EQ(file.ReadString("RecentFiles", "Item1"), "NEW & ODD.MAK");
  // The new name pushes P6 out, so P5 sits sixth; Item7 onwards lies outside the six slots and
  // keeps its old text.
  EXPECT_EQ(file.ReadString("RecentFiles", "Item6"), "P5.MAK");
  EXPECT_EQ(file.ReadString("RecentFiles", "Item7"), "P7.MAK");
  EXPECT_EQ(file.ReadString("RecentFiles", "Item1000"), "P1000.MAK");
  EXPECT_EQ(file.ReadString("General", "UserName"), "me");
}

TEST(RecentFilesTest, AnEmptyListWritesNothing) {
  test::TempDir dir;
  const std::string ini = (dir / "TIDEMARK.INI").string();
  TRecentFiles().SaveItems(ini, "RecentFiles");
  EXPECT_FALSE(std::filesystem::exists(ini));
}

TEST(RecentFilesTest, AWriteErrorNamesTheFile) {
  test::TempDir dir;
  test::WriteFileBytes(dir / "blocker", "a file where the directory should be");
  // The parent of the INI path is a plain file, so creating the INI there must fail whoever runs
  // the test, root included.
  const std::string ini = (dir / "blocker" / "TIDEMARK.INI").string();
  TRecentFiles recent;
  recent.AddItem("A.MAK");
  try {
    recent.SaveItems(ini, "RecentFiles");
    FAIL() << "no error";
  } catch (const EProfileWriteError& e) {
    EXPECT_EQ(std::string(e.what()), "Unable to write to " + ini);
  }
}

}  // namespace
}  // namespace tidemark
