// No step puts a line between two lines of one continued statement: the statement would end
// at the inserted line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FormatHarness.h"
#include "platform/TextLines.h"
#include "verify/MeaningCheck.h"

namespace tidemark {
namespace {

using Lines = std::vector<std::string>;

// Common base of the tests here: no Option Explicit line, no indentation, no comment blocks and
// in-line comments at choice 0. A test copies it and turns on one step, so a line that differs
// from the source can be traced to that step.
TSettingsStore Quiet() {
  TSettingsStore settings;
  settings.SetChecked(Setting::OptionExplicitInsert, false);
  settings.SetChecked(Setting::CodeIndentPerform, false);
  settings.SetChecked(Setting::SingleLineCommentBlocks, false);
  settings.SetNumber(Setting::GrpInLineComments, 0);
  return settings;
}

TEST(ContinuedStatementTest, NothingIsInsertedInsideIt) {
  struct Row {
    const char* name;
    TSettingsStore settings;
    const char* source;
    Lines expected;
  };
  TSettingsStore blank = Quiet();
  // One blank line is asked for both before and after an If. In the first row the one before would
  // cut off «x = 1 + _» and the one after would cut off «Else _» from «b = 2», so neither may
  // appear.
  blank.SetNumber(Setting::GrpBlankLines, 1);
  blank.SetNumber(Setting::BlankLinesIfThenBefore, 1);
  blank.SetNumber(Setting::BlankLinesIfThenAfter, 1);
  TSettingsStore header = Quiet();
  header.SetChecked(Setting::SubLevelCommentsPerform, true);
  header.SubLevelComments = {"' %n"};
  TSettingsStore previous = Quiet();
  previous.SetNumber(Setting::GrpInLineComments, 1);
  // «Subtotal» fills columns 1 to 8, so its comment cannot start in column 5 and the choice for an
  // unavailable column applies. Taking the previous line would put the comment after «Total + _»,
  // hence it stays where it was.
  previous.SetNumber(Setting::InLineCommentsFixedColumn, 5);
  previous.SetNumber(Setting::GrpInLineCommentsFixedColUnavail, 1);
  const Row rows[] = {
      {"blank lines of an If continued and continuing", blank, "x = 1 + _\nIf a Then b = 1 Else _\nb = 2\n",
       {"x = 1 + _", "If a Then b = 1 Else _", "b = 2"}},
      {"a header after a continued Sub line", header, "Sub S (a As Integer, _\nb As Long)\nEnd Sub\n",
       {"Sub S (a As Integer, _", "b As Long)", "End Sub"}},
      {"a comment placed on the previous line", previous, "x = Total + _\nSubtotal 'sum\n",
       {"x = Total + _", "Subtotal 'sum"}},
  };
  for (const Row& row : rows) EXPECT_EQ(test::FormatPass(row.source, row.settings, 0).lines, row.expected) << row.name;
}

// Counterpart of the test above: the blank line before goes above «If a And _», the first line of
// the statement, and not above «b Then», where the condition ends.
TEST(ContinuedStatementTest, InsertionsStillComeBeforeAndAfterTheWholeStatement) {
  TSettingsStore blank = Quiet();
  blank.SetNumber(Setting::GrpBlankLines, 1);
  blank.SetNumber(Setting::BlankLinesIfThenBefore, 1);
  blank.SetNumber(Setting::BlankLinesEndIfAfter, 1);
  EXPECT_EQ(test::FormatPass("x = 0\nIf a And _\nb Then\nEnd If\ny = 1\n", blank, 0).lines,
            (Lines{"x = 0", "", "If a And _", "b Then", "End If", "", "y = 1"}));
}

// An underscore alone on its line continues it only after a blank: the first column would make
// it a name, and a name stays one, also inside a block.
TEST(ContinuedStatementTest, AnUnderscoreThatBeginsItsLineKeepsABlankBeforeIt) {
  TSettingsStore indent = Quiet();
  indent.SetChecked(Setting::CodeIndentPerform, true);
  // A tab or four blanks before the underscore shrink to one blank at level 0, never to none. «_x»
  // and the underscore in the first column get no blank, since that would turn a name into a
  // continuation.
  EXPECT_EQ(test::FormatPass("' a\n\t_\nx = 1\n    _ 'more\n_x = 2\n_\n", indent, 0).lines,
            (Lines{"' a", " _", "x = 1", " _ 'more", "_x = 2", "_"}));
  // Inside the Sub the lone underscore in the first column stays there although its block is
  // indented by four. The one after «y = 1 + _» takes the four blanks of the block, which already
  // give it the blank it needs.
  const std::string source = "x = 1 + _\n _\n2\nSub S ()\n_\ny = 1 + _\n        _\n3\nEnd Sub\n";
  const std::string styled = test::FormatText(source, indent).text;
  EXPECT_EQ(styled, "x = 1 + _\r\n _\r\n2\r\nSub S ()\r\n_\r\n    y = 1 + _\r\n    _\r\n    3\r\nEnd Sub\r\n");
  const auto difference = CompareMeaning(SplitLines(source), SplitLines(styled), VB_MODULE);
  // The message is evaluated only when the expectation fails, so the difference is dereferenced
  // only when there is one.
  EXPECT_FALSE(difference) << DescribeDifference(*difference);
}

}  // namespace
}  // namespace tidemark
