/*
 * Writes project files, lets FlattenProjectFile rewrite them in place and compares the bytes,
 * including the case where reading or writing fails and EInOutError must come out.
 */
#include "output/FlattenProjectFile.h"

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/FileAttributes.h"
#include "platform/InOutError.h"

namespace tidemark {
namespace {

using test::ReadFileBytes;
using test::TempDir;
using test::WriteFileBytes;

TEST(FlattenProjectFile, ReducesModulePathsToFileNamesAndKeepsTheRest) {
  // Either kind of slash ends a directory part. Lines naming a VBX, OCX or DLL keep their paths,
  // as do setting lines, and "C:MAIN.FRM" stays because it has no slash.
  const struct {
    const char* line;
    const char* flattened;
  } cases[] = {
      {"SUB\\REPORT.FRM", "REPORT.FRM"},
      {"C:\\PROJ\\SHARED\\util.bas", "util.bas"},
      {"..\\COMMON\\ERRORS.BAS", "ERRORS.BAS"},
      {"SUB/REPORT.FRM", "REPORT.FRM"},
      {"SUB.DIR\\README", "README"},
      {"C:\\VB\\GRID.VBX", "C:\\VB\\GRID.VBX"},
      {"C:\\WINDOWS\\SYSTEM\\CMDIALOG.vbx", "C:\\WINDOWS\\SYSTEM\\CMDIALOG.vbx"},
      {"C:\\WINDOWS\\SYSTEM\\MSOUTL.OCX", "C:\\WINDOWS\\SYSTEM\\MSOUTL.OCX"},
      {"C:\\WINDOWS\\VBRUN300.DLL", "C:\\WINDOWS\\VBRUN300.DLL"},
      {"ExeName=\"C:\\OUT\\DEMO.EXE\"", "ExeName=\"C:\\OUT\\DEMO.EXE\""},
      {"MAIN.FRM", "MAIN.FRM"},
      {"C:MAIN.FRM", "C:MAIN.FRM"},
      {"", ""},
  };
  TempDir tmp;
  std::string input;
  std::string expected;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    input += cases[i].line;
    // Line ends alternate between CRLF and LF on input, while the rewritten file must have CRLF
    // throughout.
    input += i % 2 ? "\n" : "\r\n";
    expected += cases[i].flattened;
    expected += "\r\n";
  }
  WriteFileBytes(tmp / "PROJ.MAK", input);
  FlattenProjectFile(tmp / "PROJ.MAK");
  EXPECT_EQ(ReadFileBytes(tmp / "PROJ.MAK"), expected);
}

TEST(FlattenProjectFile, RaisesWhenTheCopyCannotBeReadOrRewritten) {
  TempDir tmp;
  EXPECT_THROW(FlattenProjectFile(tmp / "MISSING.MAK"), EInOutError);
  WriteFileBytes(tmp / "RO.MAK", "SUB\\A.BAS\r\n");
  std::error_code ec;
  MakeReadOnly(tmp / "RO.MAK", ec);
  EXPECT_THROW(FlattenProjectFile(tmp / "RO.MAK"), EInOutError);
  // A rewrite that fails must leave the old content whole, not an emptied or half-written file.
  EXPECT_EQ(ReadFileBytes(tmp / "RO.MAK"), "SUB\\A.BAS\r\n");
}

}  // namespace
}  // namespace tidemark
