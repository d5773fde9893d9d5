/*
 * Pins down how a line of Basic source is recognised: its kind by leading keywords, the groups of
 * kinds, tab expansion, comments, several statements on a line, loops and declarations.
 * ClassifyStatement matches keywords in their exact case, while the tests for single-line Ifs,
 * For, Next and declarations accept either case, so the two can disagree about the same line.
 * Quick answers are held against slower ones: IsMultiStatementCode against a scan of every
 * character, and MayHoldLoopStatement against CountLoops. LevelKind is checked together with
 * IsSingleLineIf, since it must drop the kind of an If that opens no block.
 */
#include "formatter/Statement.h"

#include <gtest/gtest.h>

#include <string_view>

#include "formatter/StatementParts.h"
#include "formatter/TextOps.h"
#include "formatter/VBSrcFmt.h"
#include "text/Blanks.h"
#include "text/StatementKind.h"
#include "text/Literals.h"

namespace tidemark {
namespace {

// Leading blanks and a trailing comment do not change the kind, but case does: "end if" gives
// skNone. A line indented with tabs is recognised once NormalizeLine has turned them into blanks.
TEST(StatementTest, ClassifyStatementByKeywordPrefix) {
  struct Row {
    std::string_view line;
    TStatementKind kind;
  };
  // Near misses stand beside the real statements, because a bare prefix match would take DoEvents
  // for Do or "End Ifx" for End If. Next needs a look at the following word: As makes it a
  // declaration, while Asset is a loop variable. An If with its statement on the same line is
  // still skIf here; LevelKind tells the two forms apart.
  const Row rows[] = {
      {"Function F () As Integer", skFunction},
      {"Private Function F ()", skPrivateFunction},
      {"Static Function F ()", skStaticFunction},
      {"End Function", skEndFunction},
      {"Sub S ()", skSub},
      {"Private Sub Form_Load ()", skPrivateSub},
      {"Static Sub S ()", skStaticSub},
      {"End Sub", skEndSub},
      {"End Sub  ", skEndSub},
      {"Type TPoint", skType},
      {"End Type", skEndType},
      {"If x Then", skIf},
      {"If x Then y = 1", skIf},
      {"ElseIf a Then", skElseIf},
      {"    End If", skEndIf},
      {"End If 'done", skEndIf},
      {"Else", skElse},
      {"Else 'x", skElse},
      {"Else: x = 1", skNone},
      {"Select Case x", skSelectCase},
      {"Case 1, 2", skCase},
      {"Case Else", skCase},
      {"End Select", skEndSelect},
      {"Do", skDo},
      {"Do While x", skDo},
      {"Do Until x", skDo},
      {"DoEvents", skNone},
      {"Loop", skLoop},
      {"Loop Until x", skLoop},
      {"While x < 1", skWhile},
      {"Wend", skWend},
      {"For i = 1 To 10", skFor},
      {"Next", skNext},
      {"Next i", skNext},
      {"Next As Long", skNone},  // a member of a Type
      {"Next Asset", skNext},
      {"end if", skNone},
      {"EndIf", skNone},
      {"End Ifx", skNone},
      {"Declare Function F Lib \"K\" () As Integer", skNone},
      {"Exit Sub", skNone},
      {"Function", skNone},  // a procedure keyword alone is no procedure
      {"Type", skNone},
      {"Static x As Integer", skNone},
      {"\tIf x Then", skNone},  // a tab is no blank
      {"", skNone},
      {"   ", skNone},
  };
  // The brackets make empty lines and outer blanks visible in a failure message.
  for (const Row& row : rows) EXPECT_EQ(ClassifyStatement(row.line), row.kind) << '[' << row.line << ']';
}

// No kind belongs to more than one group. The Type kinds and skNone belong to none, so code that
// branches on the three groups must deal with them separately.
TEST(StatementTest, KindGroups) {
  struct Row {
    TStatementKind kind;
    bool start;
    bool end;
    bool flow;
  };
  const Row rows[] = {
      {skFunction, true, false, false},     {skEndFunction, false, true, false}, {skPrivateFunction, true, false, false},
      {skSub, true, false, false},          {skPrivateSub, true, false, false},  {skEndSub, false, true, false},
      {skStaticFunction, true, false, false}, {skStaticSub, true, false, false}, {skIf, false, false, true},
      {skElse, false, false, true},         {skElseIf, false, false, true},      {skEndIf, false, false, true},
      {skSelectCase, false, false, true},   {skCase, false, false, true},        {skEndSelect, false, false, true},
      {skDo, false, false, true},           {skLoop, false, false, true},        {skWhile, false, false, true},
      {skWend, false, false, true},         {skFor, false, false, true},         {skNext, false, false, true},
      {skType, false, false, false},        {skEndType, false, false, false},    {skNone, false, false, false},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(IsProcedureStart(row.kind), row.start) << row.kind;
    EXPECT_EQ(IsProcedureEnd(row.kind), row.end) << row.kind;
    EXPECT_EQ(IsControlFlow(row.kind), row.flow) << row.kind;
  }
}

// Each tab becomes a fixed number of blanks and is not advanced to a tab stop: with width 4, two
// tabs after "a" give eight blanks, where stops at every fourth column would give seven. Width 0
// still yields one blank. Tabs in comments are expanded like those in code.
TEST(StatementTest, NormalizeLineExpandsTabsOutsideLiterals) {
  struct Row {
    std::string_view line;
    int width;
    std::string_view normalized;
  };
  const Row rows[] = {
      {"\tx = 1", 4, "    x = 1"},
      {"a\t\tb", 4, "a        b"},
      {"\t\t", 4, "        "},
      {"\tx", 2, "  x"},
      {"no tab", 4, "no tab"},
      {"s = \"a\tb\"\t'c\td", 4, "s = \"a\tb\"    'c    d"},  // printed text keeps its tab
      {"x = 1 ' it\"s\there", 1, "x = 1 ' it\"s here"},       // quotes in a comment open nothing
      {"x\ty", 0, "x y"},                                     // words stay apart
  };
  for (const Row& row : rows) {
    EXPECT_EQ(NormalizeLine(row.line, row.width), row.normalized) << row.line << " / " << row.width;
  }
}

// Empty and blank lines count as comment lines, so a caller that must tell them from real comments
// needs a test of its own. Rem is not recognised here.
TEST(StatementTest, IsCommentLine) {
  struct Row {
    std::string_view line;
    bool comment;
  };
  const Row rows[] = {{"", true},          {"   ", true},       {"  ' note", true},
                      {"'note", true},     {"x = 1 'c", false}, {"Rem note", false}};
  for (const Row& row : rows) EXPECT_EQ(IsCommentLine(row.line), row.comment) << '[' << row.line << ']';
}

// Two conditions decide: a colon stands outside literals and the comment, and the last character
// outside literals is not a colon. The second keeps a label such as "Retry:" from counting, and it
// also gives false for "a: b:". In "x = #1/2: y" the # has no partner, so the colon after it
// counts.
TEST(StatementTest, IsMultiStatement) {
  struct Row {
    std::string_view line;
    bool multi;
  };
  const Row rows[] = {
      {"ErrHandler:", false},         {"x = 1: y = 2", true},        {"  x = 1: y = 2  ", true},
      {R"(s = "a:b")", false},        {"x = 1 ' a: b", false},       {"Retry: 'again", false},
      {"a: b:", false},               {R"(x = 1: s = "abc:")", true}, {"x = 1", false},
      {"", false},                    {"d = #1:00#", false},         {"Print #1, a: Close #1", true},
      {"x = 1#: y = 2#", true},       {R"(x = 1: s = "open)", true}, {R"(s = "a": )", false},
      {R"(a: b = "x" & "y":)", false}, {"x = #1/2: y", true},        {"t = #1:00# :", false},
      {R"(Print "a:b:c:d:e:f:g:h:i:j:k:l"; x: y = "m:n" & #10:00 PM#)", true},
      {R"(s = "it's": x = 1)", true}, {R"(s = "a'b" ' c: d)", false}, {R"(s = "a:'b" 'c)", false},
  };
  // The scan of every character, against which the search that jumps to the colons and the
  // literals is held.
  const auto scan = [](std::string_view code) {
    const std::string_view t = StripCommentView(TrimView(code));
    bool colon = false;
    char last = '\0';
    for (std::size_t i = 0; i < t.size();) {
      // LiteralEnd returns i itself when no literal begins there. Otherwise the scan resumes
      // behind the literal, which leaves both colon and last untouched by the text inside it.
      if (const std::size_t end = LiteralEnd(t, i); end != i) {
        i = end;
        continue;
      }
      last = t[i];
      colon = colon || last == ':';
      ++i;
    }
    // For "x = 1: y = 2" last ends as '2' and the answer is true; for "x = 1:" it ends as ':' and
    // the answer is false.
    return colon && last != ':';
  };
  for (const Row& row : rows) {
    EXPECT_EQ(IsMultiStatementCode(StripCommentView(TrimView(row.line))), row.multi) << '[' << row.line << ']';
    // Cutting each row at every length, 0 included, adds unclosed quotes, dangling # marks and
    // trailing colons that the rows do not spell out. The first 6 characters of "x = 1: y = 2"
    // give false, the first 8 give true.
    for (std::size_t size = 0; size <= row.line.size(); ++size) {
      const std::string_view cut = row.line.substr(0, size);
      EXPECT_EQ(IsMultiStatementCode(StripCommentView(TrimView(cut))), scan(cut)) << '[' << cut << ']';
      // The splits ask it of the code they cut at the comment.
      EXPECT_EQ(IsMultiStatementCode(CodeOf(cut, CommentStart(cut))), scan(cut)) << '[' << cut << ']';
    }
  }
}

// Code must follow a whole word Then; blanks or a comment alone leave the If a block opener. A
// Then inside a literal is passed over, whatever its case. Lines such as "Input #1, a" and "Iif(a,
// b, c)" guard against deciding by the first letters.
TEST(StatementTest, IsSingleLineIf) {
  struct Row {
    std::string_view line;
    bool single;
  };
  const Row rows[] = {
      {"If x Then", false},       {"If x Then y = 1", true}, {"If x Then 'note", false},
      {"if x then y = 1", true},  {"If x Then y", true},     {"If x ThenY", false},
      {"If x Then   ", false},    {"  If a Then b", true},   {"x = 1", false},
      {"If", false},              {"If t = \"tHEN\" Then x", true}, {"IF t THEN", false},
      {"If a Then b ' c", true},  {"Input #1, a", false},    {"i = 1", false},
      {"Iif(a, b, c)", false},    {"IfX = 1", false},        {"if a then", false},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(IsSingleLineIf(row.line), row.single) << '[' << row.line << ']';
    // The indentation asks the test only of a line it took for an If: any other opens no block
    // by its kind, or is none a single-line If can be.
    TVBSrcFormatter::TLineFacts line{row.line};
    line.Blanks = BlanksAtStart(row.line);
    line.Comment = CommentStart(row.line);
    // Since this match is exact in case, "if x then y = 1" already has skNone before LevelKind
    // sees it.
    line.Kind = ClassifyStatement(row.line);
    // "If x Then y = 1" goes in as skIf and must come out as skNone, or the lines after it would
    // be indented as its body. "If x Then" keeps skIf.
    EXPECT_EQ(TVBSrcFormatter::LevelKind(line), row.single ? skNone : line.Kind) << '[' << row.line << ']';
  }
}

// For needs something after it, while Next may stand alone. Next followed by the word As is a
// declaration even with several blanks between, and taking it for a loop end would upset the loop
// count.
TEST(StatementTest, ForAndNextStatements) {
  struct Row {
    std::string_view line;
    bool isFor;
    bool isNext;
  };
  const Row rows[] = {
      {"For i = 1 To 2", true, false}, {"  for i = 1 To 2", true, false}, {"Format x", false, false},
      {"For", false, false},           {"Next", false, true},             {"next", false, true},
      {"Next i", false, true},         {"  Next  ", false, true},         {"NextItem = 1", false, false},
      {"Nex", false, false},           {"Next As Long", false, false},    {"next  as String * 4", false, false},
      {"Next Asset", false, true},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(IsForStatement(row.line), row.isFor) << row.line;
    EXPECT_EQ(IsNextStatement(row.line), row.isNext) << row.line;
  }
}

// A quick filter that may err in one direction: "Format x" passes although it holds no loop, but a
// line that does hold one must never be turned away. A loop word counts at the start of a
// statement, so the Format in an argument list is not enough.
TEST(StatementTest, ALineThatMayHoldNoLoopStatementMovesNoLoop) {
  struct Row {
    std::string_view line;
    bool may;
  };
  const Row rows[] = {
      {"x = 1", false},
      {"", false},
      {"   ", false},
      {"Msg = \"Nothing to post: \" & Format$(BatchNo)", false},
      {"j = j + 1: Total = Total + 1", false},
      {"ErrHandler:", false},
      {"a: :", false},
      {"Call Show(Format:=1)", false},
      {"  For i = 1 To 2", true},
      {"next", true},
      {"Format x", true},
      {"x = 1: For i = 1 To 3", true},
      {"s = \"a: b\":for i = 1 To 3", true},
      {"L1:   Next", true},
      {"If a Then b: Next", true},
      {"x = 1 ' note: For i", false},
  };
  for (const Row& row : rows) {
    // The filter gets the code without its comment, which is why the "For" in "' note: For i" does
    // not count. CountLoops below is given the whole line.
    const std::string_view code = row.line.substr(0, CommentStart(row.line));
    EXPECT_EQ(MayHoldLoopStatement(code), row.may) << row.line;
    // The statement scan agrees: a line told to hold none opens and closes none.
    const TLoopCount loops = CountLoops(row.line);
    // The check runs one way, since a true answer promises nothing about the count.
    if (!row.may) {
      EXPECT_EQ(loops.opened + loops.closed, 0) << row.line;
    }
  }
}

// The name is what stands between For and the blank before the equals sign. "For i= 1" gives
// nothing although a blank follows the sign. An empty result covers both a line without a For and
// a shape that is not recognised, so it must not be used as a name.
TEST(StatementTest, ForVariableNeedsOneBlankBeforeTheEqualsSign) {
  struct Row {
    std::string_view line;
    std::string_view variable;
  };
  const Row rows[] = {
      {"For i = 1 To 10", "i"},  {"For i=1 To 10", ""},        {"For i= 1 To 10", ""},
      {"For index = 1 To 2", "index"}, {"  For j = 0 To 1  ", "j"}, {"For x", ""},
      {"For", ""},               {"", ""},
  };
  for (const Row& row : rows) EXPECT_EQ(ForVariable(row.line), row.variable) << row.line;
}

// Dim, ReDim, Global and Static count when a name follows, with or without a type. Global Const
// defines a constant, and Static before Sub or Function begins a procedure, so the word after the
// keyword has to be looked at too.
TEST(StatementTest, DeclaresVariables) {
  struct Row {
    std::string_view line;
    bool declares;
  };
  const Row rows[] = {
      {"Dim Count As Integer", true},   {"   Dim Count As Integer", true}, {"dim count as integer", true},
      {"Dim x", true},                  {"Dim x 'As text", true},          {"x = 1", false},
      {"ReDim a(5) As Long", true},     {"Global g As Integer", true},     {"Static x As Integer", true},
      {"Global Const A = 1", false},    {"Static Sub S (a As Integer)", false},
      {"Static Function F (a As Integer) As Long", false},
      {"Dim   ", false},                {"Dimension = 1", false},          {"", false},
      // Told by the first two letters in either case: the second must match too.
      {"dIM x", true},                  {"rEDIM PRESERVE a(2)", true},     {"gLOBAL x", true},
      {"sTATIC x", true},               {"Do While x", false},             {"Set x = y", false},
      {"Sub S ()", false},              {"Rem x", false},                  {"D", false},
  };
  for (const Row& row : rows) EXPECT_EQ(DeclaresVariables(row.line), row.declares) << row.line;
}

}  // namespace
}  // namespace tidemark
