// tidemark-vb diff --rows end to end, and the side-by-side printer.
#include <gtest/gtest.h>

#include "CliRunner.h"
#include "DiffRowsCommand.h"
#include "TestSupport.h"

namespace tidemark::test {
namespace {

// The commands run in work, so the tests can name files relatively, and home is a separate
// directory. GoogleTest builds a new fixture for each test, so no file carries over.
class DiffRowsCommand : public ::testing::Test {
 protected:
  TempDir home;
  TempDir work;
};

// The kind of line end is no difference: the first line ends in CR LF on one side and LF on the
// other, yet is equal. Added indentation is one, so "x = 1" counts as replaced.
TEST_F(DiffRowsCommand, PrintsOneLinePerRowOfTwoFilesAsTheyAre) {
  // Every kind of line end, a last line without one, and bytes outside ASCII.
  WriteFileBytes(work / "a.txt", "Sub Main ()\r\nx = 1\rold \xE9\nEnd Sub\r\nleft only");
  WriteFileBytes(work / "b.txt", "Sub Main ()\n    x = 1\nnew \xE9\nEnd Sub\n");
  const CliResult r = RunCli({"diff", "--rows", "a.txt", "b.txt"}, home.path(), {}, work.path());
  // Files that differ still exit with 0; 2 is kept for failures.
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out,
            "equal\tSub Main ()\tSub Main ()\n"
            "replaced\tx = 1\t    x = 1\n"
            "replaced\told \xE9\tnew \xE9\n"
            "equal\tEnd Sub\tEnd Sub\n"
            "onlyA\tleft only\t\n");
  EXPECT_EQ(r.err, "");
}

// An empty file has no lines at all, not one blank line, so both rows are onlyB. The two tabs
// enclose the empty A column.
TEST_F(DiffRowsCommand, OneSidedRowsOfAnEmptyFile) {
  WriteFileBytes(work / "empty.txt", "");
  WriteFileBytes(work / "b.txt", "p\nq\n");
  const CliResult r = RunCli({"diff", "--rows", "empty.txt", "b.txt"}, home.path(), {}, work.path());
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "onlyB\t\tp\nonlyB\t\tq\n");
}

// A failure must leave standard output empty, even when the first file is readable, and explain
// itself on standard error.
TEST_F(DiffRowsCommand, BadUsageAndUnreadableFilesExitWithTwo) {
  WriteFileBytes(work / "a.txt", "a\n");
  WriteFileBytes(work / "M.BAS", "Sub Main ()\nEnd Sub\n");
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const std::vector<Case> cases = {
      {{"diff"}, "Nothing to compare"},
      {{"diff", "--rows", "a.txt"}, "--rows"},
      {{"diff", "M.BAS", "--rows", "a.txt", "a.txt"}, "--rows"},
      {{"diff", "--rows", "a.txt", "missing.txt"}, "Unable to read missing.txt"},
      {{"diff", "--rows", "a.txt", "."}, "Unable to read ."},
  };
  // The last argument labels a failing case; the message is matched as a fragment, so its
  // surrounding wording may change.
  for (const Case& c : cases) {
    const CliResult r = RunCli(c.args, home.path(), {}, work.path());
    EXPECT_EQ(r.exitCode, 2) << c.args.back();
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "") << c.args.back();
  }
}

TEST(SideBySide, MarksEachKindOfRowBetweenTwoColumns) {
  const std::vector<TDiffRow> rows = {{TDiffKind::Equal, "Sub Main ()", "Sub Main ()"},
                                      {TDiffKind::Replaced, "x = 1", "    x = 1"},
                                      {TDiffKind::OnlyA, "gone", ""},
                                      {TDiffKind::OnlyB, "", "added  "},
                                      {TDiffKind::Equal, "", ""}};
  // The longest left text, 11 characters, sets the column, and the mark follows after one blank.
  // Trailing blanks of "added  " survive, but none are written after "<" or for an empty row.
  EXPECT_EQ(cli::SideBySide(rows),
            "Sub Main ()   Sub Main ()\n"
            "x = 1       |     x = 1\n"
            "gone        <\n"
            "            > added  \n"
            "\n");
  // With width 6 the mark moves to the eighth character. "Sub Main ()" is longer than that and
  // pushes its right side out instead of being cut.
  EXPECT_EQ(cli::SideBySide(rows, 6),
            "Sub Main ()   Sub Main ()\n"
            "x = 1  |     x = 1\n"
            "gone   <\n"
            "       > added  \n"
            "\n");
}

TEST(SideBySide, NeverCutsALongLine) {
  const std::string longLine(1000, 'x');
  const std::vector<TDiffRow> rows = {{TDiffKind::Replaced, longLine, "y"}, {TDiffKind::Equal, "a", "a"}};
  // The 1000 characters do not widen the column for the other row: its second "a" follows 10 + 3
  // characters, as the width of 10 asks.
  EXPECT_EQ(cli::SideBySide(rows, 10), longLine + " | y\na            a\n");
}

}  // namespace
}  // namespace tidemark::test
