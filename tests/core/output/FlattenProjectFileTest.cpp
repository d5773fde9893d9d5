/*
 * Passes single lines of a project file through FlattenedLine and checks which of them lose their
 * directory part.
 */
#include "output/FlattenProjectFile.h"

#include <gtest/gtest.h>


namespace tidemark {
namespace {

TEST(FlattenedLine, ReducesModulePathsToFileNamesAndKeepsTheRest) {
  // Names ending in VBX, OCX or DLL keep their path in either letter case, as do setting lines.
  // SUB.DIR\README shows that a dot in a directory name is not taken for an extension.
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
  for (const auto& c : cases) EXPECT_EQ(FlattenedLine(c.line), c.flattened) << c.line;
}

}  // namespace
}  // namespace tidemark
