// Procedure comment headers: the fields of a procedure line, the expansion of template lines,
// and where the pass puts a header and when it leaves one out.
#include "formatter/Headers.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "FormatHarness.h"
#include "TestSupport.h"
#include "platform/DateText.h"
#include "formatter/TextOps.h"
#include "platform/TextLines.h"
#include "settings/INIControls.h"

namespace tidemark {
namespace {

using test::FormatOptions;
using test::FormatText;

// Takes an expansion through both stages of THeaderTemplate: Prepare gets the template, author and
// date, and Line gets the name, parameters and return clause of one procedure. The template has a
// single line, so index 0 is the one to ask for.
std::string ExpandHeaderLine(std::string_view line, std::string_view name, std::string_view author,
                             std::string_view date, std::string_view params, std::string_view returns) {
  // A new template on each call carries nothing over from an earlier expansion, which is why the
  // reuse test below can take this result as its reference.
  THeaderTemplate tmpl;
  tmpl.Prepare({std::string(line)}, author, date);
  return tmpl.Line(0, name, params, returns);
}

TEST(ExpandHeaderLineTest, ReplacesFieldsAndKeepsEveryOtherPercentSign) {
  struct Row {
    std::string_view name;
    std::string_view line;
    std::string_view expanded;
  };
  // A percent sign is consumed only together with a field letter after it. In "'  %%n" the first
  // percent is followed by another percent and stays, then %n becomes Calc, giving "'  %Calc". At
  // the end of a line, or before a blank or another letter, the percent stays as text.
  const Row rows[] = {
      {"each field, lower case", "%n|%a|%d|%p|%r", "Calc|Ann|1/2/1994|x As Integer|As Long"},
      {"each field, upper case", "%N|%A|%D|%P|%R", "Calc|Ann|1/2/1994|x As Integer|As Long"},
      {"a field twice", "'%n%n", "'CalcCalc"},
      {"double percent before a field", "'  %%n", "'  %Calc"},
      {"percent before another letter", "' 50%x off", "' 50%x off"},
      {"percent at the end", "' 100%", "' 100%"},
      {"a lone percent", "%", "%"},
      {"two percents", "%%", "%%"},
      {"percent before a blank", "' % n", "' % n"},
      {"no field", "' -----", "' -----"},
      {"empty line", "", ""},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(ExpandHeaderLine(row.line, "Calc", "Ann", "1/2/1994", "x As Integer", "As Long"), row.expanded)
        << row.name;
  }
}

// The expanded line is 804 characters long: 2 for the apostrophe and blank, 300, a blank, the name
// of 200, a blank and 300 more. A limit on the template line, the name or the result would show as
// a shorter string.
TEST(ExpandHeaderLineTest, KeepsLongLinesWhole) {
  const std::string line = "' " + std::string(300, '=') + " %n " + std::string(300, '-');
  const std::string name(200, 'N');
  EXPECT_EQ(ExpandHeaderLine(line, name, "", "", "", ""),
            "' " + std::string(300, '=') + " " + name + " " + std::string(300, '-'));
}

// A template made ready once serves every procedure, and is made again when what it was made
// of changes; no value filled in is read for fields.
TEST(ExpandHeaderLineTest, ATemplateMadeReadyOnceExpandsAsAFreshOne) {
  const std::vector<std::string> first = {"' %n by %a on %d", "' ----", "' (%p) %r %n%%a"};
  const std::vector<std::string> second = {"' %a: %n", "' %d", "' %r"};
  // The pointer refers to one of the two vectors above, which outlive the table.
  struct Use {
    const std::vector<std::string>* tmpl;
    std::string_view author;
    std::string_view date;
    std::string_view name;
  };
  // The order of the rows matters, because the kept template goes from one to the next. The second
  // row changes just the name, the third the author, the fourth the date and name, the fifth the
  // template. The sixth passes field codes as author and date, and the last returns to plain
  // values, so that a stale line from the sixth would be seen.
  const Use uses[] = {
      {&first, "Ann", "1/2/1994", "Calc"},   {&first, "Ann", "1/2/1994", "%n%a"},
      {&first, "Bob", "1/2/1994", "Calc"},   {&first, "Bob", "3/4/1995", "Go"},
      {&second, "Bob", "3/4/1995", "Go"},    {&first, "50%n%d", "%p", "Go"},
      {&first, "Bob", "3/4/1995", "Go"},
  };
  // Declared outside the loop so that each Prepare meets what the row before left in it.
  THeaderTemplate kept;
  for (const Use& use : uses) {
    kept.Prepare(*use.tmpl, use.author, use.date);
    // A fatal check, since the loop below passes indexes up to the template's size to Line.
    ASSERT_EQ(kept.size(), use.tmpl->size());
    for (std::size_t k = 0; k < use.tmpl->size(); ++k) {
      EXPECT_EQ(kept.Line(k, use.name, "x, %r", "As %n"),
                ExpandHeaderLine((*use.tmpl)[k], use.name, use.author, use.date, "x, %r", "As %n"))
          << use.author << " " << use.date << " " << k;
    }
  }
  // The last row left Bob and another date in the template, so this call has to replace both.
  kept.Prepare(first, "Ann", "1/2/1994");
  EXPECT_EQ(kept.Line(0, "Calc", "", ""), "' Calc by Ann on 1/2/1994");
  // The loop compares the class with itself; these literal texts fix the result. Here %p, %r and
  // %n give "a%d", "%r" and "%n", which stay as they are, and the template's own %%a gives "%Ann".
  EXPECT_EQ(kept.Line(2, "%n", "a%d", "%r"), "' (a%d) %r %n%Ann");
}

TEST(HeaderFieldsTest, SubNameAndParameters) {
  struct Row {
    std::string_view line;
    std::string_view name;
    std::string_view params;
  };
  // The parameters run to the parenthesis that closes the list, so "cells()" stays whole, and to
  // the end of the line if none closes it. A parenthesis in a comment does not count, while the
  // apostrophe in "it's" starts no comment because it stands in a literal. A Static Sub yields the
  // name Unknown.
  const Row rows[] = {
      {"Sub Main ()", "Main", ""},
      {"Private Sub cmdOK_Click (Index As Integer)", "cmdOK_Click", "Index As Integer"},
      {"PRIVATE SUB Upper ()", "Upper", ""},
      {"   Sub Form_Load ()   ' starts here", "Form_Load", ""},
      {"Sub Move (x As Single, y As Single)", "Move", "x As Single, y As Single"},
      {"Sub NoParens", "NoParens", ""},
      {"Sub Later 'then (x)", "Later", ""},
      {"Static Sub Tick ()", "Unknown", ""},
      {"Sub Cut (a As Integer, b As Long", "Cut", "a As Integer, b As Long"},
      {"Sub Quote (Optional s = \"it's\") ' (c)", "Quote", "Optional s = \"it's\""},
      {"Sub Grid (cells() As Integer)", "Grid", "cells() As Integer"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(SubName(row.line), row.name) << row.line;
    EXPECT_EQ(SubParameters(row.line), row.params) << row.line;
  }
}

TEST(HeaderFieldsTest, FunctionNameParametersAndReturnClause) {
  struct Row {
    std::string_view line;
    std::string_view name;
    std::string_view params;
    std::string_view returns;
  };
  // The three fields are found separately, so one can fail while another succeeds: Static Function
  // Count has the name Unknown but still its return clause. Without parentheses the whole rest of
  // the line is the name. In the Cut row the list is never closed, so the parameters take the rest
  // of the line, and the text after the parenthesis of b(3) is also reported as the return clause.
  const Row rows[] = {
      {"Function Area (w As Single, h As Single) As Single", "Area", "w As Single, h As Single", "As Single"},
      {"Private Function Sum (a() As Integer, b(1 To 2) As Long) As Long", "Sum",
       "a() As Integer, b(1 To 2) As Long", "As Long"},
      {"Function Ready () As Integer  ' (true or false)", "Ready", "", "As Integer"},
      {"Function Name$ (ByVal id As Long)", "Name$", "ByVal id As Long", ""},
      {"Static Function Count () As Integer", "Unknown", "", "As Integer"},
      {"Function NoParens As Integer", "NoParens As Integer", "", ""},
      {"Function Cut (a As Integer, b(3) As Long", "Cut", "a As Integer, b(3) As Long", "As Long"},
      {"Function Stray ) (x As Integer) As Long", "Stray )", "x As Integer", "As Long"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(FunctionName(row.line), row.name) << row.line;
    EXPECT_EQ(FunctionParameters(row.line), row.params) << row.line;
    EXPECT_EQ(FunctionReturnClause(row.line), row.returns) << row.line;
  }
}

// The styled lines of a module, one "\n"-ended line each.
std::string Styled(std::string_view source, const TSettingsStore& settings, TModuleKind kind = VB_MODULE,
                   std::string date = "3/4/1995") {
  FormatOptions options;
  options.kind = kind;
  // An empty date makes the pass use today's, as DateIsTodayUnlessFixed relies on.
  options.date = std::move(date);
  std::string text;
  // Rejoining with a bare line feed lets the cases compare with raw string literals whatever line
  // ends the formatter writes.
  for (const std::string& line : SplitLines(FormatText(source, settings, options).text)) (text += line) += '\n';
  return text;
}

// Headers with short templates, so that each case shows where the lines go; no other step
// changes the lines of the cases.
class HeaderInsertionTest : public ::testing::Test {
 protected:
  HeaderInsertionTest() {
    // An inserted Option Explicit line would otherwise appear in the expected texts.
    settings.SetChecked(Setting::OptionExplicitInsert, false);
    settings.SetChecked(Setting::CodeIndentPerform, false);
    settings.SetChecked(Setting::SubLevelCommentsPerform, true);
    settings.SetChecked(Setting::FunctionLevelCommentsPerform, true);
    // The two templates open with different brackets, so an expected text shows which of them was
    // used.
    settings.SubLevelComments = {"'{ %n", "'  %p", "'}"};
    settings.FunctionLevelComments = {"'[ %n", "'  %p", "'  %r", "']"};
  }
  // Each test gets its own fixture object, so a test may change the settings freely.
  TSettingsStore settings;
};

// Several cases expect this text back unchanged, so it must already be in the form the pass leaves
// it in. The parentheses of a(1 To 2) test that the parameter list is not cut at the first closing
// one.
constexpr std::string_view kSubAndFunction = R"(Sub Show (n As Integer)
End Sub
Function Twice (a(1 To 2) As Long, b As Long) As Long
End Function
)";

TEST_F(HeaderInsertionTest, AfterTheProcedureLineByDefault) {
  EXPECT_EQ(Styled(kSubAndFunction, settings), R"(Sub Show (n As Integer)
'{ Show
'  n As Integer
'}
End Sub
Function Twice (a(1 To 2) As Long, b As Long) As Long
'[ Twice
'  a(1 To 2) As Long, b As Long
'  As Long
']
End Function
)");
}

// The after-procedure buttons are not cleared here, and the header still comes out once, before
// the line.
TEST_F(HeaderInsertionTest, BeforeTheProcedureLine) {
  settings.SetChecked(Setting::SubLevelCommentsBeforeProcedure, true);
  settings.SetChecked(Setting::FunctionLevelCommentsBeforeProcedure, true);
  EXPECT_EQ(Styled(kSubAndFunction, settings), R"('{ Show
'  n As Integer
'}
Sub Show (n As Integer)
End Sub
'[ Twice
'  a(1 To 2) As Long, b As Long
'  As Long
']
Function Twice (a(1 To 2) As Long, b As Long) As Long
End Function
)");
}

TEST_F(HeaderInsertionTest, EveryProcedureKindGetsItsOwnTemplate) {
  const std::string out = Styled(R"(Private Sub A ()
End Sub
Static Sub B ()
End Sub
Private Function C () As Integer
End Function
Static Function D () As Integer
End Function
)",
                                 settings);
  // The parameter line of a procedure without parameters keeps the two blanks that stand before %p
  // in the template. They are trailing blanks in this literal, and an editor that strips them
  // breaks the case.
  EXPECT_EQ(out, R"(Private Sub A ()
'{ A
'  
'}
End Sub
Static Sub B ()
'{ Unknown
'  
'}
End Sub
Private Function C () As Integer
'[ C
'  
'  As Integer
']
End Function
Static Function D () As Integer
'[ Unknown
'  
'  As Integer
']
End Function
)");
}

TEST_F(HeaderInsertionTest, ModuleFilterChoosesTheModuleKinds) {
  struct Row {
    int filter;
    TModuleKind kind;
    bool inserted;
  };
  // Filter 0 admits forms, 1 code modules, 2 both, and -1, with no button chosen, neither.
  const Row rows[] = {
      {0, VB_FORM, true},  {0, VB_MODULE, false}, {1, VB_FORM, false}, {1, VB_MODULE, true},
      {2, VB_FORM, true},  {2, VB_MODULE, true},  {-1, VB_FORM, false}, {-1, VB_MODULE, false},
  };
  for (const Row& row : rows) {
    settings.SetNumber(Setting::GrpSubLevelComments, row.filter);
    settings.SetNumber(Setting::GrpFunctionLevelComments, row.filter);
    const std::string out = Styled(kSubAndFunction, settings, row.kind);
    EXPECT_EQ(out.find("'{ Show") != std::string::npos, row.inserted) << row.filter << " " << row.kind;
    EXPECT_EQ(out.find("'[ Twice") != std::string::npos, row.inserted) << row.filter << " " << row.kind;
  }
}

TEST_F(HeaderInsertionTest, NothingWithoutTheSwitchOrAPositionButton) {
  // A copy, so that the second half starts again from the fixture's settings with both switches
  // on.
  TSettingsStore off = settings;
  off.SetChecked(Setting::SubLevelCommentsPerform, false);
  off.SetChecked(Setting::FunctionLevelCommentsPerform, false);
  EXPECT_EQ(Styled(kSubAndFunction, off), kSubAndFunction);

  TSettingsStore noButton = settings;
  noButton.SetChecked(Setting::SubLevelCommentsAfterProcedure, false);
  noButton.SetChecked(Setting::FunctionLevelCommentsAfterProcedure, false);
  // The case needs both position buttons off; were this one on by default, a header would be due
  // and the next check would test something else.
  ASSERT_FALSE(noButton.Checked(Setting::SubLevelCommentsBeforeProcedure));
  EXPECT_EQ(Styled(kSubAndFunction, noButton), kSubAndFunction);
}

TEST_F(HeaderInsertionTest, EmptyTemplateInsertsNothing) {
  settings.SubLevelComments.clear();
  settings.FunctionLevelComments.clear();
  EXPECT_EQ(Styled(kSubAndFunction, settings), kSubAndFunction);
}

// The lines of text that begin, blanks aside, with start.
int CountLines(const std::string& text, std::string_view start) {
  int n = 0;
  // Blanks are trimmed first, so a header line counts even after the pass has indented it.
  for (const std::string& line : SplitLines(text)) n += TrimLeft(line).starts_with(start) ? 1 : 0;
  return n;
}

// The program's own header is recognised whatever the comment steps made of its lines, and
// whatever its fields were filled with; anything less than the whole header is not it.
TEST_F(HeaderInsertionTest, HeaderAlreadyThereIsRecognised) {
  struct Row {
    const char* name;
    const char* source;
    bool present;
  };
  // The search covers the comment and blank lines next to the procedure line and ends at the first
  // statement, so a header below "x = 1" is not found. Field values are not compared: "'{ Old
  // name" passes for "'{ %n".
  const Row after[] = {
      {"as inserted", "Sub Show ()\n'{ Show\n'  \n'}\nEnd Sub\n", true},
      {"re-indented", "Sub Show ()\n    '{ Show\n        '  \n  '}\nEnd Sub\n", true},
      {"framed", "Sub Show ()\n'*****\n'{ Show\n'  \n'}\n'*****\nEnd Sub\n", true},
      {"other field values", "Sub Show ()\n'{ Old name\n'  a As Integer\n'}\nEnd Sub\n", true},
      {"comments and blank lines around it", "Sub Show ()\n' mine\n\n'{ Show\n'  \n\n'}\n' also mine\nEnd Sub\n", true},
      {"only its first line", "Sub Show ()\n'{\nEnd Sub\n", false},
      {"a line of it missing", "Sub Show ()\n'{ Show\n'}\nEnd Sub\n", false},
      {"after the first statement", "Sub Show ()\nx = 1\n'{ Show\n'  \n'}\nEnd Sub\n", false},
      // The comment lines beside the procedure are counted before their tabs are expanded.
      {"indented with tabs, a line of tabs between", "Sub Show ()\n'{ Show\n \t'  \n\t\t\n\t'}\nEnd Sub\n", true},
  };
  for (const Row& row : after) {
    const std::string out = Styled(row.source, settings);
    // A recognised header leaves the number of opening lines as it was, and a missing one adds
    // one. For "only its first line" the source has one such line and the output two, so the
    // comparison gives false, as the row says.
    EXPECT_EQ(CountLines(out, "'{") == CountLines(row.source, "'{"), row.present) << "after, " << row.name << ":\n" << out;
  }
  settings.SetChecked(Setting::SubLevelCommentsBeforeProcedure, true);
  settings.SetChecked(Setting::SubLevelCommentsAfterProcedure, false);
  const Row before[] = {
      {"as inserted", "'{ Show\n'  \n'}\nSub Show ()\nEnd Sub\n", true},
      {"framed, a comment moved in", "'---\n'{ Show\n'  \n'}\n'---\n' moved\nSub Show ()\nEnd Sub\n", true},
      {"only its last line", "'}\nSub Show ()\nEnd Sub\n", false},
      {"before the code above", "'{ Show\n'  \n'}\nx = 1\nSub Show ()\nEnd Sub\n", false},
      {"indented with tabs, a line of tabs between", "\t'{ Show\n\t'  \n\t \n'}\nSub Show ()\nEnd Sub\n", true},
      {"code after a tab above it", "'{ Show\n'  \n'}\n\tx = 1\nSub Show ()\nEnd Sub\n", false},
  };
  for (const Row& row : before) {
    const std::string out = Styled(row.source, settings);
    // The closing line is counted here, since the row with a partial header holds just that line.
    EXPECT_EQ(CountLines(out, "'}") == CountLines(row.source, "'}"), row.present) << "before, " << row.name << ":\n" << out;
  }
}

TEST_F(HeaderInsertionTest, FieldsInTheEdgeLinesDoNotHideTheHeader) {
  settings.SubLevelComments = {"'{ %n", "'} %d"};
  const std::string once = Styled("Sub Show ()\nEnd Sub\n", settings);
  EXPECT_EQ(once, "Sub Show ()\n'{ Show\n'} 3/4/1995\nEnd Sub\n");
  // The second run has another date, yet the header is recognised and keeps its old one: a header
  // already there is not refreshed.
  EXPECT_EQ(Styled(once, settings, VB_MODULE, "5/6/1997"), once);
}

TEST_F(HeaderInsertionTest, AfterTheFirstPieceOfASplitProcedureLine) {
  settings.SetChecked(Setting::MultiStatementSplit, true);
  const std::string once = Styled("Sub Show (): x = 1\nEnd Sub\n", settings);
  EXPECT_EQ(once, "Sub Show ()\n'{ Show\n'  \n'}\nx = 1\nEnd Sub\n");
  // In the second run the procedure line stands alone with its header below, so neither the split
  // nor the header step has work left.
  EXPECT_EQ(Styled(once, settings), once);
}

// Removed comment lines would leave the header's lines behind as blank lines, more on every run.
TEST_F(HeaderInsertionTest, NoneWhileCommentLinesAreRemoved) {
  settings.SetNumber(Setting::GrpSingleLineComments, 4);
  EXPECT_EQ(Styled(kSubAndFunction, settings), kSubAndFunction);
}

TEST_F(HeaderInsertionTest, AuthorIsTheUserName) {
  settings.SubLevelComments = {"' by %a"};
  // Without a user name set, %a becomes Unknown.
  EXPECT_EQ(Styled("Sub A ()\n", settings), "Sub A ()\n' by Unknown\n");
  settings.SetText(Setting::UserName, "J. Random");
  EXPECT_EQ(Styled("Sub A ()\n", settings), "Sub A ()\n' by J. Random\n");
}

TEST_F(HeaderInsertionTest, DateIsTodayUnlessFixed) {
  settings.SubLevelComments = {"' on %d"};
  EXPECT_EQ(Styled("Sub A ()\n", settings, VB_MODULE, "12/31/1999"), "Sub A ()\n' on 12/31/1999\n");
  // The date is read before and after the run, as midnight may pass in between; either day is
  // accepted.
  const std::string before = TodayShortDate();
  const std::string out = Styled("Sub A ()\n", settings, VB_MODULE, "");
  const std::string after = TodayShortDate();
  EXPECT_TRUE(out == "Sub A ()\n' on " + before + "\n" || out == "Sub A ()\n' on " + after + "\n") << out;
}

TEST_F(HeaderInsertionTest, HeaderLinesAreMarkedChanged) {
  FormatOptions options;
  const auto out = FormatText("Sub Show (n As Integer)\nEnd Sub\n", settings, options);
  // One letter for each output line: the procedure line and End Sub are unchanged, the three
  // header lines between them are new.
  EXPECT_EQ(out.marks, "UCCCU");
}

TEST_F(HeaderInsertionTest, LongTemplateLinesAndLongProcedureLinesKeepEveryCharacter) {
  const std::string rule = "' " + std::string(280, '-');
  settings.SubLevelComments = {rule, "' %p", rule};
  const std::string params = "a As Integer" + std::string(260, ' ') + ", b As Long";
  // The unclosed list makes everything after "Sub Wide (" the parameters, 283 characters with the
  // 260 blanks inside, which must arrive uncollapsed.
  const std::string line = "Sub Wide (" + params;  // no closing parenthesis
  EXPECT_EQ(Styled(line + "\n", settings), line + "\n" + rule + "\n' " + params + "\n" + rule + "\n");
}

TEST_F(HeaderInsertionTest, TemplatePercentSignsThatAreNoFields) {
  settings.SubLevelComments = {"' %%n %x 100%"};
  EXPECT_EQ(Styled("Sub Show ()\n", settings), "Sub Show ()\n' %Show %x 100%\n");
}

// The header is framed in the run that inserts it, as the next run would frame it: the styled
// form of the golden case header-sub-form restyles to itself.
TEST(HeaderRerunTest, TheStyledFormRestylesToItself) {
  TSettingsStore settings;
  ReadINIControls(settings, test::FixturePath("header-sub-form.ini").string());
  FormatOptions options;
  options.kind = VB_FORM;
  options.date = "3/14/1995";
  const std::string styled = test::ReadFileBytes(test::FixturePath("header-sub-form.expected.frm"));
  // Makes sure the fixture really holds a framed header; without a frame the comparison below
  // could pass without testing the framing.
  ASSERT_NE(styled.find("\r\n'*****"), std::string::npos);
  EXPECT_EQ(FormatText(styled, settings, options).text, styled);
}

}  // namespace
}  // namespace tidemark
