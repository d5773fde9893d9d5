#include "platform/DosPath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ScopedEnvironment.h"
#include "TestSupport.h"

namespace tidemark {
namespace {

namespace fs = std::filesystem;
using test::TempDir;
using test::WriteFileBytes;

// A project directory "proj" with a mapped drive C beside it and a directory "outside" that
// no path may reach.
class DosPathTest : public testing::Test {
 protected:
  // The assignment replaces paths as a whole, so the project root has to be allowed after it.
  DosPathTest() {
    WriteFileBytes(tmp / "proj" / "Form1.frm", "VERSION 2.00\r\n");
    WriteFileBytes(tmp / "proj" / "Sub" / "Util.Bas", "Attribute\r\n");
    WriteFileBytes(tmp / "driveC" / "VB" / "GRID.VBX", "x");
    WriteFileBytes(tmp / "outside" / "SECRET.BAS", "secret\r\n");
    paths = TDosPaths(TDriveMap{{'C', tmp / "driveC"}});
    paths.AllowRoot(tmp / "proj");
  }

  // Puts rest behind the project directory unchanged, so one path can mix slashes and backslashes.
  std::string Dos(std::string_view rest) const { return (tmp / "proj").string() + "/" + std::string(rest); }

  TempDir tmp;
  TDosPaths paths;
};

TEST_F(DosPathTest, LooksUpEachMissingComponentWithoutRegardToCase) {
  EXPECT_EQ(paths.Locate(Dos("SUB\\UTIL.BAS")), tmp / "proj" / "Sub" / "Util.Bas");
  EXPECT_EQ(paths.Locate(Dos("sub/util.bas")), tmp / "proj" / "Sub" / "Util.Bas");
  EXPECT_EQ(paths.Locate(Dos("FORM1.FRM")), tmp / "proj" / "Form1.frm");
  // What is missing is kept as written, and nothing below it is looked up.
  EXPECT_EQ(paths.Locate(Dos("MISSING\\SUB\\X.BAS")), tmp / "proj" / "MISSING" / "SUB" / "X.BAS");
  // A .. takes back the component before it, found or not. After MISSING\.. the lookup therefore
  // starts again in proj and finds Sub.
  EXPECT_EQ(paths.Locate(Dos("SUB\\..\\form1.FRM")), tmp / "proj" / "Form1.frm");
  EXPECT_EQ(paths.Locate(Dos("MISSING\\..\\SUB\\UTIL.BAS")), tmp / "proj" / "Sub" / "Util.Bas");
}

// Needs a file system that tells case apart, since FORM1.FRM and Form1.frm must exist side by
// side.
TEST_F(DosPathTest, TheExactNameWinsOverOneInAnotherCase) {
  WriteFileBytes(tmp / "proj" / "FORM1.FRM", "other");
  EXPECT_EQ(paths.Locate(Dos("FORM1.FRM")), tmp / "proj" / "FORM1.FRM");
  EXPECT_EQ(paths.Locate(Dos("Form1.frm")), tmp / "proj" / "Form1.frm");
  // Neither matches exactly: the first name in sorted order, the same every time.
  EXPECT_EQ(paths.Locate(Dos("form1.FRM")), tmp / "proj" / "FORM1.FRM");
}

TEST_F(DosPathTest, IgnoresTrailingBlanksOfANameOnLookup) {
  EXPECT_EQ(paths.Locate(Dos("FORM1.FRM  ")), tmp / "proj" / "Form1.frm");
  EXPECT_EQ(paths.Locate(Dos("SUB \\UTIL.BAS ")), tmp / "proj" / "Sub" / "Util.Bas");
  // The blank goes even when no such file exists, so a new file gets a clean name.
  EXPECT_EQ(paths.Locate(Dos("NEW.BAS ")), tmp / "proj" / "NEW.BAS");
  // A file whose name really ends in a blank is found by that name.
  WriteFileBytes(tmp / "proj" / "ODD.BAS ", "x");
  EXPECT_EQ(paths.Locate(Dos("ODD.BAS ")), tmp / "proj" / "ODD.BAS ");
}

TEST_F(DosPathTest, MapsDriveLettersThroughTheDriveMap) {
  EXPECT_EQ(paths.Locate("C:\\VB\\grid.vbx"), tmp / "driveC" / "VB" / "GRID.VBX");
  EXPECT_EQ(paths.Locate("c:\\vb\\GRID.VBX"), tmp / "driveC" / "VB" / "GRID.VBX");
  // Without a separator after the colon the path still starts at the drive's root.
  EXPECT_EQ(paths.Locate("C:VB\\GRID.VBX"), tmp / "driveC" / "VB" / "GRID.VBX");
  EXPECT_EQ(paths.Locate("D:\\VB\\GRID.VBX"), std::nullopt) << "an unmapped drive has no files";
  EXPECT_EQ(paths.Locate("C:\\..\\outside\\SECRET.BAS"), std::nullopt) << "no climbing above a drive's root";
  EXPECT_TRUE(paths.ForReading("C:\\VB\\GRID.VBX")) << "a mapped drive's root is allowed";
}

TEST_F(DosPathTest, ReadsNothingOutsideTheAllowedRoots) {
  // With an output root set, the refusals of ForWriting below come from the paths themselves and
  // not from a missing root.
  paths.SetOutputRoot(tmp / "proj");
  EXPECT_TRUE(paths.ForReading(Dos("SUB\\UTIL.BAS")));
  // ForReading answers with links resolved, hence the comparison with the canonical path.
  EXPECT_EQ(paths.ForReading(Dos("SUB\\UTIL.BAS")), fs::canonical(tmp / "proj" / "Sub" / "Util.Bas"));
  // The ways out tried here are .. in two spellings, a full path, climbing above a drive, an
  // unmapped drive and a NUL inside the name. C file calls would stop at that NUL and see just
  // FORM1.FRM.
  const std::string hostile[] = {
      Dos("..\\outside\\SECRET.BAS"),
      Dos("SUB\\..\\..\\OUTSIDE\\secret.bas"),
      (tmp / "outside" / "SECRET.BAS").string(),
      "C:\\..\\..\\outside\\SECRET.BAS",
      "Q:\\SECRET.BAS",
      Dos("FORM1.FRM") + std::string(1, '\0') + "/../../outside/SECRET.BAS",
  };
  for (const std::string& path : hostile) {
    SCOPED_TRACE(path);
    EXPECT_EQ(paths.ForReading(path), std::nullopt);
    EXPECT_EQ(paths.ForWriting(path), std::nullopt);
  }
}

// Reading follows the last component if it is a link, writing does not. Links in the directories
// above it count for both, so NEW.BAS below LINKDIR would land outside and is refused.
TEST_F(DosPathTest, ALinkLeadingOutsideIsNotReadThroughButCanBeReplaced) {
  paths.SetOutputRoot(tmp / "proj");
  fs::create_symlink(tmp / "outside" / "SECRET.BAS", tmp / "proj" / "LINK.BAS");
  fs::create_directory_symlink(tmp / "outside", tmp / "proj" / "LINKDIR");
  EXPECT_EQ(paths.ForReading(Dos("LINK.BAS")), std::nullopt);
  // A write replaces the link itself, which lies inside the project.
  EXPECT_EQ(paths.ForWriting(Dos("LINK.BAS")), fs::canonical(tmp / "proj") / "LINK.BAS");
  EXPECT_EQ(paths.ForReading(Dos("LINKDIR\\SECRET.BAS")), std::nullopt);
  EXPECT_EQ(paths.ForWriting(Dos("LINKDIR\\NEW.BAS")), std::nullopt);
}

TEST_F(DosPathTest, WritesOnlyInsideTheOutputDirectory) {
  EXPECT_EQ(paths.ForWriting(Dos("FORM1.FRM")), std::nullopt) << "no output directory yet";
  // STYLED is not on the disk; an output root need not exist to be set.
  paths.SetOutputRoot(tmp / "proj" / "STYLED");
  EXPECT_EQ(paths.ForWriting(Dos("STYLED\\FORM1.FRM")), tmp / "proj" / "STYLED" / "FORM1.FRM");
  EXPECT_EQ(paths.ForWriting(Dos("STYLED\\..\\FORM1.FRM")), std::nullopt) << "readable, but not writable";
  EXPECT_EQ(paths.ForWriting("C:\\VB\\GRID.VBX"), std::nullopt);
  EXPECT_TRUE(paths.ForReading(Dos("STYLED\\..\\FORM1.FRM")));
}

// Setting the second root withdraws the first, and before any call nothing can be written.
TEST_F(DosPathTest, TheOutputRootIsTheLastOneSet) {
  const fs::path first = tmp / "out1";
  const fs::path second = tmp / "out2";
  EXPECT_EQ(paths.ForWriting((first / "A.FRM").string()), std::nullopt);
  paths.SetOutputRoot(first);
  EXPECT_EQ(paths.ForWriting((first / "A.FRM").string()), first / "A.FRM");
  paths.SetOutputRoot(second);
  EXPECT_EQ(paths.ForWriting((first / "A.FRM").string()), std::nullopt);
  EXPECT_EQ(paths.ForWriting((second / "A.FRM").string()), second / "A.FRM");
}

// A project file of many lines is read with the lookups cached: the answers must be the same.
TEST_F(DosPathTest, CachedLookupsGiveTheSameAnswers) {
  paths.SetOutputRoot(tmp / "proj");
  fs::create_symlink(tmp / "outside" / "SECRET.BAS", tmp / "proj" / "LINK.BAS");
  fs::create_symlink(tmp / "proj" / "Form1.frm", tmp / "proj" / "INSIDE.FRM");
  fs::create_directory_symlink(tmp / "outside", tmp / "proj" / "LINKDIR");
  const std::string cases[] = {
      Dos("SUB\\UTIL.BAS"), Dos("sub/util.bas"),  Dos("FORM1.FRM  "),        Dos("MISSING\\SUB\\X.BAS"),
      Dos("LINK.BAS"),      Dos("inside.frm"),    Dos("LINKDIR\\SECRET.BAS"), Dos("..\\outside\\SECRET.BAS"),
      "C:\\VB\\grid.vbx", "C:\\..\\x",        Dos(""),                   Dos("SUB\\..\\FORM1.FRM"),
  };
  for (const std::string& path : cases) {
    SCOPED_TRACE(path);
    const auto located = paths.Locate(path);
    const auto reading = paths.ForReading(path);
    const auto writing = paths.ForWriting(path);
    paths.CacheLookups(true);
    EXPECT_EQ(paths.Locate(path), located);
    EXPECT_EQ(paths.ForReading(path), reading);
    EXPECT_EQ(paths.ForWriting(path), writing);
    paths.CacheLookups(false);
  }
}

// A run right after the reading may share the reading's cache: turned on and off inside it,
// the cache stays the outer one, which knows nothing of a file made since.
TEST_F(DosPathTest, ACacheTurnedOnAgainIsTheOneAlreadyOn) {
  paths.CacheLookups(true);
  EXPECT_EQ(paths.Locate(Dos("NEW.BAS")), tmp / "proj" / "NEW.BAS");
  WriteFileBytes(tmp / "proj" / "New.Bas", "x");
  paths.CacheLookups(true);
  EXPECT_EQ(paths.Locate(Dos("NEW.BAS")), tmp / "proj" / "NEW.BAS");
  paths.CacheLookups(false);
  EXPECT_EQ(paths.Locate(Dos("NEW.BAS")), tmp / "proj" / "NEW.BAS");
  paths.CacheLookups(false);
  EXPECT_EQ(paths.Locate(Dos("NEW.BAS")), tmp / "proj" / "New.Bas");
}

// A run that makes its output directory where the reading's cache listed: the directory it is
// made in and all below are looked at afresh; a listing above them is kept, as nothing there
// changes (listing a large /tmp again cost more than the rest of the backup step).
TEST_F(DosPathTest, ACacheForgetsTheDirectoryAChangeIsMadeInAndAllBelowIt) {
  paths.CacheLookups(true);
  EXPECT_EQ(paths.Locate(Dos("OUT\\A.BAS")), tmp / "proj" / "OUT" / "A.BAS");
  EXPECT_EQ(paths.Locate(Dos("SUB\\NEW.BAS")), tmp / "proj" / "Sub" / "NEW.BAS");
  EXPECT_EQ(paths.Locate((tmp / "ABOVE.BAS").string()), tmp / "ABOVE.BAS");
  fs::create_directory(tmp / "proj" / "Out");
  WriteFileBytes(tmp / "proj" / "Sub" / "New.Bas", "x");
  WriteFileBytes(tmp / "Above.Bas", "x");
  paths.ForgetBelow(tmp / "proj");
  EXPECT_EQ(paths.Locate(Dos("OUT\\A.BAS")), tmp / "proj" / "Out" / "A.BAS");
  EXPECT_EQ(paths.Locate(Dos("SUB\\NEW.BAS")), tmp / "proj" / "Sub" / "New.Bas");
  EXPECT_EQ(paths.Locate((tmp / "ABOVE.BAS").string()), tmp / "ABOVE.BAS") << "the listing above was kept";
  paths.CacheLookups(false);
}

// A root lies inside itself, and an empty list of roots holds nothing.
TEST_F(DosPathTest, LiesInsideComparesWholeComponentsAfterResolvingDotDot) {
  const std::vector<fs::path> roots = {tmp / "proj"};
  EXPECT_TRUE(LiesInside(tmp / "proj", roots));
  EXPECT_TRUE(LiesInside(tmp / "proj" / "Sub" / ".." / "X", roots));
  EXPECT_FALSE(LiesInside(tmp / "proj" / ".." / "outside", roots));
  EXPECT_FALSE(LiesInside(tmp / "project2" / "X", roots)) << "a common prefix of letters is not enough";
  EXPECT_FALSE(LiesInside(tmp / "proj", {}));
}

TEST(DriveMap, ComesFromSectionDrivesOfTheSettingsFile) {
  TempDir home;
  test::ScopedEnvironment env;
  // ReadDriveMap takes no argument and finds TIDEMARK.INI through this variable.
  env.Set("TIDEMARK_HOME", home.path().string());
  WriteFileBytes(home / "TIDEMARK.INI", "[General]\r\nC=/not/this\r\n[drives]\r\nc=/home/me/dos/c\r\nD=\r\nE = /mnt/e \r\n");
  // The section name matches in any case, letters come out in upper case and blanks around a
  // directory are dropped. D has an empty value and gets no entry, and C under [General] does not
  // count.
  const TDriveMap expected = {{'C', "/home/me/dos/c"}, {'E', "/mnt/e"}};
  EXPECT_EQ(ReadDriveMap(), expected);
}

TEST(StoredPathOf, ADriveFormBelowAMappedRootElseTheHostPath) {
  const TDriveMap drives{{'C', "/home/me/dos/c"}, {'D', "/home/me/dos/c/deep/"}, {'E', "/mnt/e"}};
  struct Case {
    const char* host;
    const char* stored;
  };
  const Case cases[] = {
      {"/home/me/dos/c", "C:\\"},
      {"/home/me/dos/c/", "C:\\"},
      {"/home/me/dos/c/VB/Ledger", "C:\\VB\\Ledger"},     // names as the host writes them
      {"/home/me/dos/c/deep/Out", "D:\\Out"},              // the deepest root wins
      {"/home/me/dos/cc/VB", "/home/me/dos/cc/VB"},         // a name that only begins alike
      {"/srv/Styled Code", "/srv/Styled Code"},             // never lower-cased
      {"/mnt/e/./x/../y", "E:\\y"},
  };
  for (const Case& c : cases) EXPECT_EQ(StoredPathOf(c.host, drives), c.stored) << c.host;
  EXPECT_EQ(StoredPathOf("/home/me/dos/c/VB", {}), "/home/me/dos/c/VB");
}

}  // namespace
}  // namespace tidemark
