/*
 * Sends a table of paths through the functions that take a path apart or swap its extension, and
 * then checks the joining of a directory and a name. The paths are plain text and no file is made
 * for them.
 */
#include "platform/DosName.h"

#include <gtest/gtest.h>

#include "platform/FileOps.h"

namespace tidemark {
namespace {

// In each row directory and fileName put together give path again.
struct NameCase {
  const char* path;
  const char* fileName;
  const char* directory;
  const char* extension;
  const char* withFrx;
};

// A dot in a directory name starts no extension, so SUB.DIR\README gets .FRX appended. A trailing
// blank belongs to the extension and goes with it.
TEST(DosName, SplitsAtTheLastSeparatorOrDriveColon) {
  const NameCase cases[] = {
      {"FORM1.FRM", "FORM1.FRM", "", ".FRM", "FORM1.FRX"},
      {"SUB\\MOD.BAS", "MOD.BAS", "SUB\\", ".BAS", "SUB\\MOD.FRX"},
      {"C:\\VB\\GRID.VBX", "GRID.VBX", "C:\\VB\\", ".VBX", "C:\\VB\\GRID.FRX"},
      {"C:FORM1.FRM", "FORM1.FRM", "C:", ".FRM", "C:FORM1.FRX"},
      {"/home/me/proj/P.MAK", "P.MAK", "/home/me/proj/", ".MAK", "/home/me/proj/P.FRX"},
      {"SUB.DIR\\README", "README", "SUB.DIR\\", "", "SUB.DIR\\README.FRX"},
      {"form1.frm ", "form1.frm ", "", ".frm ", "form1.FRX"},
      {"A.B.C", "A.B.C", "", ".C", "A.B.FRX"},
      {"DIR\\", "", "DIR\\", "", "DIR\\.FRX"},
      {"", "", "", "", ".FRX"},
      {"ProjWinSize=152,402,248,215", "ProjWinSize=152,402,248,215", "", "", "ProjWinSize=152,402,248,215.FRX"},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(FileNamePart(c.path), c.fileName);
    EXPECT_EQ(DirectoryPart(c.path), c.directory);
    EXPECT_EQ(ExtensionOf(c.path), c.extension);
    EXPECT_EQ(ReplaceExtension(c.path, ".FRX"), c.withFrx);
  }
}

// Either slash at the end counts as a separator; otherwise a backslash is added, even after an
// empty directory.
TEST(DosName, JoinPathPutsOneSeparatorBetween) {
  EXPECT_EQ(JoinPath("C:\\OUT", "A.FRM"), "C:\\OUT\\A.FRM");
  EXPECT_EQ(JoinPath("C:\\OUT\\", "A.FRM"), "C:\\OUT\\A.FRM");
  EXPECT_EQ(JoinPath("/tmp/out/", "A.FRM"), "/tmp/out/A.FRM");
  EXPECT_EQ(JoinPath("/tmp/out", "SUB\\A.FRM"), "/tmp/out\\SUB\\A.FRM");
  EXPECT_EQ(JoinPath("", "A.FRM"), "\\A.FRM");
}

}  // namespace
}  // namespace tidemark
