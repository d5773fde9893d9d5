// Blank-line rules: the filter of blank input lines and the rule counts before and after the
// block statements.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "FormatHarness.h"
#include "platform/TextLines.h"

namespace tidemark {
namespace {

using test::FormatText;

// Formats short sources under the three blank-line modes and compares the resulting text. The
// first tests cover the filter that drops blank input lines, the later ones the counts of lines
// added around block statements. BlankLineSettings switches off the other changes that would add
// or indent lines, and Styled turns the result into text with plain line feeds for comparison.
// Tests that need other counts or indentation change the settings before they format.
constexpr int kNoChange = 0;
constexpr int kUseBelowRules = 1;
constexpr int kRemoveAllBlankLines = 2;

// Only the blank-line rules change lines: no indentation, no Option Explicit.
TSettingsStore BlankLineSettings(int mode) {
  TSettingsStore settings;
  settings.SetChecked(Setting::OptionExplicitInsert, false);
  settings.SetChecked(Setting::CodeIndentPerform, false);
  settings.SetNumber(Setting::GrpBlankLines, mode);
  return settings;
}

// Splitting and joining again replaces the formatter's CR LF with a single line feed and ends each
// line with one, so the expected texts stay short.
std::string Styled(std::string_view source, const TSettingsStore& settings) {
  std::string text;
  for (const std::string& line : SplitLines(FormatText(source, settings).text)) (text += line) += '\n';
  return text;
}

// The fourth line consists of three blanks. It shows that a line of blanks counts as blank for the
// filter, and that its blanks are kept when nothing is to change.
constexpr std::string_view kSpacedBody = "Sub A ()\n\nx = 1\n   \ny = 2\n\nEnd Sub\n";

// The value -1 lies outside the three modes and must act like kNoChange. Sub and End Sub have no
// rule, so under kUseBelowRules nothing is added where the blank lines were dropped.
TEST(BlankLineFilterTest, DropsBlankInputLinesUnderTheRulesAndRemoveAll) {
  struct Row {
    int mode;
    std::string_view expected;
  };
  const Row rows[] = {
      {kNoChange, kSpacedBody},
      {-1, kSpacedBody},
      {kUseBelowRules, "Sub A ()\nx = 1\ny = 2\nEnd Sub\n"},
      {kRemoveAllBlankLines, "Sub A ()\nx = 1\ny = 2\nEnd Sub\n"},
  };
  for (const Row& row : rows) EXPECT_EQ(Styled(kSpacedBody, BlankLineSettings(row.mode)), row.expected) << row.mode;
}

// If, For, Next and End If would get lines around them under kUseBelowRules with the default
// counts. Here the source must come back untouched.
TEST(BlankLineFilterTest, RemoveAllAddsNoRuleLines) {
  constexpr std::string_view source = "Sub A ()\nIf x Then\nFor i = 1 To 2\nNext i\nEnd If\nEnd Sub\n";
  EXPECT_EQ(Styled(source, BlankLineSettings(kRemoveAllBlankLines)), source);
}

// Removing the comment leaves an empty line. Under kNoChange it stays, while the other two modes
// drop it, so the filter has to judge the line by its text after the removal.
TEST(BlankLineFilterTest, CommentEmptiedByRemoveCountsAsBlank) {
  constexpr std::string_view source = "Sub A ()\nx = 1\n' gone\ny = 2\nEnd Sub\n";
  struct Row {
    int mode;
    std::string_view expected;
  };
  const Row rows[] = {
      {kNoChange, "Sub A ()\nx = 1\n\ny = 2\nEnd Sub\n"},
      {kUseBelowRules, "Sub A ()\nx = 1\ny = 2\nEnd Sub\n"},
      {kRemoveAllBlankLines, "Sub A ()\nx = 1\ny = 2\nEnd Sub\n"},
  };
  for (const Row& row : rows) {
    TSettingsStore settings = BlankLineSettings(row.mode);
    settings.SetNumber(Setting::GrpSingleLineComments, 4);  // "Remove"
    EXPECT_EQ(Styled(source, settings), row.expected) << row.mode;
  }
}

TEST(BlankLineRulesTest, EachKindUsesItsOwnCounts) {
  // Every before count 0 but the one under test, every after count 0 but the one under test.
  struct Row {
    std::string_view statement;
    Setting before;
    Setting after;
  };
  const Row rows[] = {
      {"If a Then", Setting::BlankLinesIfThenBefore, Setting::BlankLinesIfThenAfter},
      {"If a Then b = 1", Setting::BlankLinesIfThenBefore, Setting::BlankLinesIfThenAfter},
      {"Else", Setting::BlankLinesElseBefore, Setting::BlankLinesElseAfter},
      {"ElseIf a Then", Setting::BlankLinesElseBefore, Setting::BlankLinesElseAfter},
      {"End If", Setting::BlankLinesEndIfBefore, Setting::BlankLinesEndIfAfter},
      {"Select Case a", Setting::BlankLinesSelectBefore, Setting::BlankLinesSelectAfter},
      {"Case 1", Setting::BlankLinesCaseBefore, Setting::BlankLinesCaseAfter},
      {"Case Else", Setting::BlankLinesCaseBefore, Setting::BlankLinesCaseAfter},
      {"End Select", Setting::BlankLinesEndSelectBefore, Setting::BlankLinesEndSelectAfter},
      {"Do", Setting::BlankLinesDoBefore, Setting::BlankLinesDoAfter},
      {"Do While a", Setting::BlankLinesDoBefore, Setting::BlankLinesDoAfter},
      {"Loop", Setting::BlankLinesLoopBefore, Setting::BlankLinesLoopAfter},
      {"While a", Setting::BlankLinesWhileBefore, Setting::BlankLinesWhileAfter},
      {"Wend", Setting::BlankLinesWendBefore, Setting::BlankLinesWendAfter},
      {"For i = 1 To 2", Setting::BlankLinesForBefore, Setting::BlankLinesForAfter},
      {"Next i", Setting::BlankLinesNextBefore, Setting::BlankLinesNextAfter},
      {"Next", Setting::BlankLinesNextBefore, Setting::BlankLinesNextAfter},
  };
  for (const Row& row : rows) {
    // The settings are built anew for each row, so the counts of one statement cannot leak into
    // the next.
    TSettingsStore settings = BlankLineSettings(kUseBelowRules);
    // Going through the catalogue sets each count in the section to 0, without a list here to keep
    // up to date. It must come before the two counts under test are set, or it would wipe them
    // out.
    for (const SettingDef& def : SettingsCatalogue()) {
      if (def.section == "BlankLines" && def.kind == ControlKind::SpinEdit) settings.SetNumber(def.id, 0);
    }
    settings.SetNumber(row.before, 2);
    settings.SetNumber(row.after, 3);
    const std::string source = "x = 1\n" + std::string(row.statement) + "\ny = 2\n";
    // The first line feed ends the line of text and the others are blank lines: three after x = 1
    // mean two blanks before the statement, and four after it mean three.
    EXPECT_EQ(Styled(source, settings), "x = 1\n\n\n" + std::string(row.statement) + "\n\n\n\ny = 2\n") << row.statement;
  }
}

TEST(BlankLineRulesTest, KindsWithoutARuleGetNothing) {
  TSettingsStore settings = BlankLineSettings(kUseBelowRules);
  for (const SettingDef& def : SettingsCatalogue()) {
    // With all counts at 5, a rule wrongly applied to a declaration, a comment or a procedure line
    // would show at once.
    if (def.section == "BlankLines" && def.kind == ControlKind::SpinEdit) settings.SetNumber(def.id, 5);
  }
  constexpr std::string_view source = R"(Type Point
x As Integer
End Type
Sub A ()
' a comment
Dim i As Integer
End Sub
Function B () As Integer
End Function
)";
  EXPECT_EQ(Styled(source, settings), source);
}

TEST(BlankLineRulesTest, CountsAddUpAndAreNeverMerged) {
  TSettingsStore settings = BlankLineSettings(kUseBelowRules);
  // By default one line follows End If and one precedes If. Where the two meet, both are kept,
  // giving two blank lines between the blocks. Nothing is added between an If and its End If, as
  // those two counts are 0.
  EXPECT_EQ(Styled("Sub A ()\nIf a Then\nEnd If\nIf b Then\nEnd If\nEnd Sub\n", settings),
            "Sub A ()\n\nIf a Then\nEnd If\n\n\nIf b Then\nEnd If\n\nEnd Sub\n");
}

// A single-line If has no End If to carry the gap after it, so the count after If applies right
// behind the line. It is set to 1 here because the default adds nothing there.
TEST(BlankLineRulesTest, SingleLineIfGetsTheIfCountsBeforeAndAfter) {
  TSettingsStore settings = BlankLineSettings(kUseBelowRules);
  settings.SetNumber(Setting::BlankLinesIfThenAfter, 1);
  EXPECT_EQ(Styled("Sub A ()\nx = 1\nIf x Then y = 2\nz = 3\nEnd Sub\n", settings),
            "Sub A ()\nx = 1\n\nIf x Then y = 2\n\nz = 3\nEnd Sub\n");
}

TEST(BlankLineRulesTest, InsertedLinesAreMarkedChangedAndKeptByLaterPasses) {
  // FormatText is called directly here, since Styled would drop the marks and the CR LF line ends.
  const auto out = FormatText("For i = 1 To 2\nNext i\n", BlankLineSettings(kUseBelowRules));
  EXPECT_EQ(out.text, "\r\nFor i = 1 To 2\r\nNext i\r\n\r\n");
  // There is one mark per output line: C for the two inserted lines, U for the untouched For and
  // Next. The inserted lines must also outlast the filter, which would otherwise drop them as
  // blank input in a later pass.
  EXPECT_EQ(out.marks, "CUUC");
}

// The lines added before For and after Next lie inside the procedure and get its four blanks, so
// they are not empty in the result. Comparing the exact text makes those blanks part of the
// expected behaviour.
TEST(BlankLineRulesTest, IndentationGivesRuleLinesTheBlanksOfTheirLevelInTheNextPass) {
  TSettingsStore settings = BlankLineSettings(kUseBelowRules);
  settings.SetChecked(Setting::CodeIndentPerform, true);
  EXPECT_EQ(Styled("Sub A ()\nFor i = 1 To 2\nNext i\nEnd Sub\n", settings),
            "Sub A ()\n    \n    For i = 1 To 2\n    Next i\n    \nEnd Sub\n");
}

}  // namespace
}  // namespace tidemark
