/*
 * Reads the tab width from a VB.INI in a temporary settings directory and compares it with a table
 * of contents and widths. The file is rewritten for each row within one process, so a value kept
 * from an earlier call would fail the next row.
 */
#include "project/TabWidth.h"

#include <gtest/gtest.h>

#include "ScopedEnvironment.h"
#include "TestSupport.h"

namespace tidemark {
namespace {

using test::TempDir;
using test::WriteFileBytes;

TEST(ReadTabWidth, TakesTabStopsFromVbIniInTheSettingsDirectoryAtEveryRead) {
  TempDir home;
  test::ScopedEnvironment env;
  env.Set("TIDEMARK_HOME", home.path().string());
  EXPECT_EQ(ReadTabWidth(), 4) << "no VB.INI";

  // Section and key match in any case, and 0x10 is read as hexadecimal 16. A missing key, a word,
  // zero, a negative or a huge number falls back to 4, the same width as without a file.
  const struct {
    const char* ini;
    int width;
  } cases[] = {
      {"[Visual Basic]\r\nTabStops=8\r\n", 8},
      {"[visual basic]\r\ntabstops = 2\r\n", 2},
      {"[Visual Basic]\r\nTabStops=0x10\r\n", 16},
      {"[Visual Basic]\r\nTabStops=1\r\n", 1},
      {"[Visual Basic]\r\nTabStops=32\r\n", 32},
      {"[Visual Basic]\r\nOther=8\r\n", 4},
      {"[Visual Basic]\r\nTabStops=eight\r\n", 4},
      {"[Visual Basic]\r\nTabStops=0\r\n", 4},
      {"[Visual Basic]\r\nTabStops=-3\r\n", 4},
      {"[Visual Basic]\r\nTabStops=2000000000\r\n", 4},
      {"[Other]\r\nTabStops=8\r\n", 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ini);
    WriteFileBytes(home / "VB.INI", c.ini);
    EXPECT_EQ(ReadTabWidth(), c.width);
  }
}

}  // namespace
}  // namespace tidemark
