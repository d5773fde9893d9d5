// The four splits inside one pass and across the passes of a run: what each takes apart, the
// comment on every piece, Rewritten, and the lines each must leave whole.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "FormatHarness.h"
#include "platform/TextLines.h"
#include "verify/MeaningCheck.h"

namespace tidemark {
namespace {

using Lines = std::vector<std::string>;

// Every split on; the steps that would move comments or align declarations off.
TSettingsStore SplitSettings() {
  TSettingsStore settings;
  // Every step switched off here would change lines on its own account, by adding one, by
  // aligning, or by moving a comment, and the expected pieces would then not show the work of the
  // splits alone.
  settings.SetChecked(Setting::OptionExplicitInsert, false);
  settings.SetChecked(Setting::AlignMultiDimAs, false);
  settings.SetChecked(Setting::SingleLineCommentBlocks, false);
  settings.SetNumber(Setting::GrpSingleLineComments, 0);
  settings.SetNumber(Setting::GrpInLineComments, 0);
  settings.SetChecked(Setting::MultiVarSplit, true);
  settings.SetChecked(Setting::MultiConstSplit, true);
  settings.SetChecked(Setting::IfThenSplit, true);
  settings.SetChecked(Setting::MultiStatementSplit, true);
  return settings;
}

// One input line and what pass 0 must make of it. The flag rewritten is the pass's own report that
// it took the line apart; it stays false for a line a split wrote back whole.
struct Row {
  const char* name;
  std::string line;
  Lines expected;
  bool rewritten;
  char wholeMark = 'U';  // the mark of a line that comes out as it went in
};

// Runs each line as a module of its own through pass 0 alone, so a piece that a later pass would
// split further is expected still whole.
void ExpectPass0(const TSettingsStore& settings, const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    const test::PassOutcome out = test::FormatPass(row.line + "\n", settings, 0);
    EXPECT_EQ(out.lines, row.expected) << row.name;
    EXPECT_EQ(out.rewritten, row.rewritten) << row.name;
    // A piece is a new line and marked so; a line the steps left alone is compared with its
    // input, a line a split wrote back whole is new.
    const bool whole = out.lines == Lines{row.line};
    // The expected marks are one letter repeated for each output line. Two pieces give "CC". A
    // line equal to its input gives the row's wholeMark, and one that merely lost its indentation
    // counts as changed.
    EXPECT_EQ(out.marks, std::string(out.lines.size(), whole ? row.wholeMark : 'C')) << row.name;
  }
}

TEST(SplitsTest, Declarations) {
  // A comma separates only outside parentheses and outside the comment: "Dim a(1, 2) As Integer,
  // b" gives two pieces, not three. Each piece repeats the keyword in its fixed form, so ReDim
  // comes out as Redim, and repeats the comment, even an empty one. The bounds-only row is written
  // back with the same text and so is marked C though nothing was split.
  ExpectPass0(SplitSettings(), {
      {"two declarations with a comment", "    Dim a As Integer, b As Long 'counters",
       {"Dim a As Integer    'counters", "Dim b As Long    'counters"}, true},
      {"three", "Dim a, b, c", {"Dim a", "Dim b", "Dim c"}, true},
      {"ReDim", "ReDim x(5), y(5)", {"Redim x(5)", "Redim y(5)"}, true},
      {"keyword in its fixed form", "DIM a,b", {"Dim a", "Dim b"}, true},
      {"Global", "Global g1 As Integer, g2", {"Global g1 As Integer", "Global g2"}, true},
      {"Static", "Static s1, s2 As Long", {"Static s1", "Static s2 As Long"}, true},
      {"comma only in the comment", "Dim a As Integer 'x, y", {"Dim a As Integer    'x, y"}, false},
      {"array bounds", "Dim a(1, 2) As Integer, b", {"Dim a(1, 2) As Integer", "Dim b"}, true},
      {"array bounds only", "Dim m(1 To 3, 1 To 3) As Integer", {"Dim m(1 To 3, 1 To 3) As Integer"}, false, 'C'},
      {"empty comment", "Dim a, b '", {"Dim a    '", "Dim b    '"}, true},
      {"a Static Sub is no declaration", "Static Sub S (a, b)", {"Static Sub S (a, b)"}, false},
  });
}

// Which lines each declaration split takes: a declaration of its kind with a comma anywhere,
// in its comment too (such a line is written back whole, its comment placed).
TEST(SplitsTest, EachDeclarationSplitTakesItsKindWithAComma) {
  struct Case {
    std::string_view line;
    bool variables;
    bool constants;
  };
  // Being taken is not the same as being separated. "Dim a As Integer 'x, y" has its only comma in
  // the comment: it stays one line, but its comment is moved, and that shows it was taken. A
  // Static Sub or Static Function is refused although it begins with Static and has a comma.
  const Case cases[] = {
      {"Dim a As Integer, b As Long", true, false},
      {"Dim a As Integer 'x, y", true, false},  // the comma stands in the comment
      {"dim a, b", true, false},
      {"  ReDim a(1), b(2)", true, false},
      {"Global a, b", true, false},
      {"Static a, b", true, false},
      {"Dim a As Integer", false, false},
      {"Dim 'x, y", false, false},  // without its comment the line is no declaration
      {"Global Const A = 1, B = 2", false, true},
      {"Const A = 1, B = 2", false, true},
      {"Const A = 1 'B, C", false, true},
      {"Const A = 1", false, false},
      {"Static Sub S (a, b)", false, false},
      {"Static Function F (a, b)", false, false},
      {"Private a, b", false, false},
  };
  // One declaration split is on at a time and the other splits are off, so a changed line can be
  // put down to the split under test.
  for (const bool variables : {true, false}) {
    TSettingsStore settings = SplitSettings();
    settings.SetChecked(Setting::MultiVarSplit, variables);
    settings.SetChecked(Setting::MultiConstSplit, !variables);
    settings.SetChecked(Setting::IfThenSplit, false);
    settings.SetChecked(Setting::MultiStatementSplit, false);
    for (const Case& c : cases) {
      const test::PassOutcome out = test::FormatPass(std::string(c.line) + "\n", settings, 0);
      // Pass 0 drops the indentation of these lines, so the input is compared without it;
      // otherwise "  ReDim a(1), b(2)" would count as taken for its blanks alone.
      const bool taken = out.lines != Lines{std::string(TrimLeftView(c.line))};
      EXPECT_EQ(taken, variables ? c.variables : c.constants) << c.line << (variables ? " (Dim)" : " (Const)");
    }
  }
}

TEST(SplitsTest, DeclarationLeftWholeKeepsItsIndentation) {
  // Nothing separates, so the line is not rewritten and no later pass would indent it again.
  const test::PassOutcome out =
      test::FormatPass("Sub S ()\nDim m(1, 2) As Integer 'grid, 2 by 3\nEnd Sub\n", SplitSettings(), 1);
  // Of the two commas one stands in the array bounds and one in the comment, so the line stays
  // whole. It must still get the four blanks of the procedure body, together with its placed
  // comment.
  EXPECT_EQ(out.lines, (Lines{"Sub S ()", "    Dim m(1, 2) As Integer    'grid, 2 by 3", "End Sub"}));
  EXPECT_FALSE(out.rewritten);
}

TEST(SplitsTest, Constants) {
  // Commas inside a string literal do not separate. "Const A = \"x, y\", B = 2" has two commas,
  // but only the one after the literal divides it, giving two constants.
  ExpectPass0(SplitSettings(), {
      {"Global Const", "Global Const A = 1, B = 2", {"Global Const A = 1", "Global Const B = 2"}, true},
      {"Const with comment", "Const A = 1, B = 2 'limits", {"Const A = 1     'limits", "Const B = 2     'limits"}, true},
      {"keyword in its fixed form", "const a = 1, b = 2", {"Const a = 1", "Const b = 2"}, true},
      {"comma in a literal", "Const MSG = \"Hello, world\"", {"Const MSG = \"Hello, world\""}, false, 'C'},
      {"comma in a literal and between", "Const A = \"x, y\", B = 2", {"Const A = \"x, y\"", "Const B = 2"}, true},
  });
}

TEST(SplitsTest, SingleLineIf) {
  // The head keeps the blank after Then, and a Then part keeps the blank before Else, so "y = 1 "
  // ends in one. An Else belongs to the nearest If still without one: in "If a Then If b Then c
  // Else d Else e" the first goes to b and stays in the inner line, the second goes to a and
  // becomes a line of its own. An empty Then part leaves an empty line.
  ExpectPass0(SplitSettings(), {
      {"with Else", "If x > 0 Then y = 1 Else y = 2", {"If x > 0 Then ", "y = 1 ", "Else", "y = 2", "End If"}, true},
      {"without Else", "If x Then y = 1", {"If x Then ", "y = 1", "End If"}, true},
      {"comment stays on the head", "If x Then y = 1 'set",
       {"If x Then      'set", "y = 1", "End If"}, true},
      {"keywords in their fixed form", "if x then y = 1 else y = 2",
       {"If x Then ", "y = 1 ", "Else", "y = 2", "End If"}, true},
      {"nested If", "If a Then If b Then c", {"If a Then ", "If b Then c", "End If"}, true},
      {"the Else of a nested If is its own", "If a Then If b Then c Else d",
       {"If a Then ", "If b Then c Else d", "End If"}, true},
      {"two Elses", "If a Then If b Then c Else d Else e",
       {"If a Then ", "If b Then c Else d ", "Else", "e", "End If"}, true},
      {"the statements after Then stay together", "If a Then b = 1: c = 2",
       {"If a Then ", "b = 1: c = 2", "End If"}, true},
      {"Then in a name", "If ThenValue Then y = 1", {"If ThenValue Then ", "y = 1", "End If"}, true},
      {"Then and Else in literals", "If s = \"Then Else \" Then t = \" Else \"",
       {"If s = \"Then Else \" Then ", "t = \" Else \"", "End If"}, true},
      {"empty Then part", "If a Then Else b", {"If a Then ", "", "Else", "b", "End If"}, true},
  });
}

TEST(SplitsTest, SingleLineIfLeftWhole) {
  // Both settings must give the same result: a line the If split declines may not be cut at its
  // colon by the statement split afterwards.
  for (const bool statements : {false, true}) {
    TSettingsStore settings = SplitSettings();
    settings.SetChecked(Setting::MultiStatementSplit, statements);
    // These lines would change their meaning if taken apart. A number after Then is a jump, but
    // alone on a line it would be a line number. "MakeErrBeep:" is a call followed by a colon
    // here, and at the start of its own line it would read as a label. An Else that no If takes
    // leaves no place to divide the line.
    const std::vector<Row> rows = {
        {"line numbers", "If x Then 100 Else 200", {"If x Then 100 Else 200"}, false},
        {"a line number", "If x Then 100", {"If x Then 100"}, false},
        {"Else part is a line number", "If x Then y = 1 Else 200", {"If x Then y = 1 Else 200"}, false},
        {"label-looking Then part", "If e Then MakeErrBeep: Exit Sub", {"If e Then MakeErrBeep: Exit Sub"}, false},
        {"label-looking Else part", "If e Then x = 1 Else Retry: y = 2", {"If e Then x = 1 Else Retry: y = 2"}, false},
        {"colon after Else", "If a Then b Else: c", {"If a Then b Else: c"}, false},
        {"an Else no If takes", "If n Then Beep Else n = 1 Else y = 0", {"If n Then Beep Else n = 1 Else y = 0"}, false},
        {"no statement after Then", "If x Then", {"If x Then"}, false},
        {"only a comment after Then", "If x Then 'note", {"If x Then 'note"}, false},
        {"an assignment", "Iffy = ThenValue + 1", {"Iffy = ThenValue + 1"}, false},
    };
    ExpectPass0(settings, rows);
  }
}

TEST(SplitsTest, Statements) {
  // The colon of a label is kept and the one after a keyword such as Beep is dropped, which needs
  // the two to be told apart. The colon of := separates nothing. Once a piece begins with a
  // single-line If, the rest of the line stays with it, because those statements depend on the
  // condition. Two colons in a row leave an empty line between the pieces.
  ExpectPass0(SplitSettings(), {
      {"comment on every piece", "a = 1: b = 2 'init", {"a = 1     'init", "b = 2     'init"}, true},
      {"Case", "Case 1: x = 0", {"Case 1", "x = 0"}, true},
      {"colon in a literal", "x = \"a:b\": y = 2", {"x = \"a:b\"", "y = 2"}, true},
      {"label keeps its colon", "Retry: x = 1", {"Retry:", "x = 1"}, true},
      {"a keyword is no label", "Beep: x = 1", {"Beep", "x = 1"}, true},
      {"named arguments", "Clipboard.SetData Data:=x, Format:=2: y = 1",
       {"Clipboard.SetData Data:=x, Format:=2", "y = 1"}, true},
      {"only a named argument", "Data.SetData Format:=vbCFDIB", {"Data.SetData Format:=vbCFDIB"}, false},
      {"a single-line If takes the rest", "x = 1: If a Then b: c", {"x = 1", "If a Then b: c"}, true},
      {"label before a single-line If", "Retry: If a Then b = 1: c = 2", {"Retry:", "If a Then b = 1: c = 2"}, true},
      {"empty statement", "a = 1:: b = 2", {"a = 1", "", "b = 2"}, true},
      {"a label alone", "ErrHandler:", {"ErrHandler:"}, false},
  });
}

TEST(SplitsTest, StatementSplitLeavesASingleLineIfWhole) {
  TSettingsStore settings = SplitSettings();
  // With the If split off the statement split is the only one that could touch these lines.
  // Cutting "If a Then b = 1: c = 2" at the colon would make c = 2 run whatever a is. "Iffy" shows
  // that the test is for the word If and not for its letters.
  settings.SetChecked(Setting::IfThenSplit, false);
  ExpectPass0(settings, {
      {"If with colons", "If a Then b = 1: c = 2", {"If a Then b = 1: c = 2"}, false},
      {"If with Else and colons", "If a Then b: c Else d: e", {"If a Then b: c Else d: e"}, false},
      {"an assignment is split", "Iffy = ThenValue: x = 2", {"Iffy = ThenValue", "x = 2"}, true},
  });
}

TEST(SplitsTest, EveryLineASplitMayTakeIsAskedWhateverItsIndentation) {
  // The pass tells most lines that no split takes them by their code, from the indentation on.
  ExpectPass0(SplitSettings(), {
      {"indented If", "    If a Then b", {"If a Then ", "b", "End If"}, true},
      {"If after a tab", "\tiF a Then b", {"If a Then ", "b", "End If"}, true},
      {"indented declarations", "  Dim a, b", {"Dim a", "Dim b"}, true},
      {"indented statements", "        a = 1: b = 2", {"a = 1", "b = 2"}, true},
      {"indented, nothing to split", "   Print a; b", {"Print a; b"}, false},
      {"a comma no split takes", "  x = \"a, b\"", {"x = \"a, b\""}, false},
  });
  // Lines to split stand among lines to leave, so this also covers that the pieces of one line do
  // not disturb the order of the next.
  const test::PassOutcome out = test::FormatPass("Sub S ()\nIf a Then b = 1\n  x = 1: y = 2\nEnd Sub\n", SplitSettings(), 0);
  EXPECT_EQ(out.lines, (Lines{"Sub S ()", "If a Then ", "b = 1", "End If", "x = 1", "y = 2", "End Sub"}));
}

TEST(SplitsTest, SplitStepsAreTriedInOrderAndOnlyWhenOn) {
  const std::string line = "Dim a, b: c = 1";
  TSettingsStore settings = SplitSettings();
  // The variable split comes first and the line gets one split in a pass, so the second piece
  // still holds its colon: "Dim b: c = 1".
  EXPECT_EQ(test::FormatPass(line, settings, 0).lines, (Lines{"Dim a", "Dim b: c = 1"}));
  settings.SetChecked(Setting::MultiVarSplit, false);
  // With the variable split off the statement split gets the same line and cuts at the colon,
  // leaving the comma alone.
  EXPECT_EQ(test::FormatPass(line, settings, 0).lines, (Lines{"Dim a, b", "c = 1"}));
  settings.SetChecked(Setting::MultiStatementSplit, false);
  EXPECT_EQ(test::FormatPass(line, settings, 0).lines, (Lines{line}));

  // Starts again from every split on, since the lines above have switched two off.
  settings = SplitSettings();
  settings.SetChecked(Setting::MultiConstSplit, false);
  EXPECT_EQ(test::FormatPass("Const A = 1, B = 2", settings, 0).lines, (Lines{"Const A = 1, B = 2"}));
  settings.SetChecked(Setting::IfThenSplit, false);
  settings.SetChecked(Setting::MultiStatementSplit, false);
  EXPECT_EQ(test::FormatPass("If a Then b", settings, 0).lines, (Lines{"If a Then b"}));
}

TEST(SplitsTest, LineContinuationsAreNotSplit) {
  // A line ending in a blank and an underscore goes on in the next, and neither is split: "b As
  // Long, c As Long: x = 1" keeps its commas and its colon. An underscore inside a literal
  // continues nothing, and the last line shows that splitting resumes once the continuation is
  // over.
  constexpr std::string_view source =
      "Dim a As Integer, _\n"
      "b As Long, c As Long: x = 1\n"
      "If x Then _\n"
      "y = 1: z = 2\n"
      "Const A = 1, _\n"
      "B = 2\n"
      "s = \"a _\": t = 1\n"
      "p = 1: q = 2\n";
  const test::PassOutcome out = test::FormatPass(source, SplitSettings(), 0);
  EXPECT_EQ(out.lines, (Lines{"Dim a As Integer, _", "b As Long, c As Long: x = 1", "If x Then _", "y = 1: z = 2",
                              "Const A = 1, _", "B = 2", "s = \"a _\"", "t = 1", "p = 1", "q = 2"}));
}

TEST(SplitsTest, PiecesAreSplitFurtherByTheNextPasses) {
  constexpr std::string_view source =
      "Sub S ()\n"
      "If a Then b = 1: c = 2\n"
      "If p Then If q Then r = 1: t = 2\n"
      "End Sub\n";
  // For "If p Then If q Then r = 1: t = 2" pass 0 separates the outer If, pass 1 the inner one,
  // and pass 2 the two statements. "If a Then b = 1: c = 2" is fully apart after pass 1, so pass 2
  // can still indent its pieces.
  const test::FormatOutcome out = test::FormatText(source, SplitSettings());
  EXPECT_EQ(out.passes, 3);
  // The last pass splits «r = 1: t = 2»; no pass is left to indent its pieces.
  EXPECT_EQ(out.text,
            "Sub S ()\r\n"
            "    If a Then \r\n"
            "        b = 1\r\n"
            "        c = 2\r\n"
            "    End If\r\n"
            "    If p Then \r\n"
            "        If q Then \r\n"
            "r = 1\r\n"
            "t = 2\r\n"
            "        End If\r\n"
            "    End If\r\n"
            "End Sub\r\n");
  // Twelve lines: the procedure line and End Sub are unchanged, and the ten between them count as
  // new.
  EXPECT_EQ(out.marks, "UCCCCCCCCCCU");
}

TEST(SplitsTest, BadInputKeepsItsCharacters) {
  TSettingsStore settings = SplitSettings();
  settings.SetNumber(Setting::GrpForNextProcessing, 1);
  // Builds a declaration of 80 names, n0 to n79, and beside it the 80 pieces expected. The line
  // comes to 392 characters, and the check below keeps it above 300 should the loop be altered.
  std::string longNames = "Dim n0";
  Lines longPieces = {"Dim n0"};
  for (int k = 1; k < 80; ++k) {
    longNames += ", n" + std::to_string(k);
    longPieces.push_back("Dim n" + std::to_string(k));
  }
  ASSERT_GT(longNames.size(), 300u);
  // The first piece is 306 characters: five up to and including the opening quote, 300 letters and
  // the closing quote.
  const std::string longCode = "x = \"" + std::string(300, 'a') + "\": y = 1";
  const std::string longIf = "If " + std::string(300, 'c') + " Then y = 1";
  // An unclosed quote hides every separator after it, and an unclosed parenthesis hides the
  // commas, so such lines stay whole from there on. A cut is also refused where a piece would be
  // read differently alone: "2 = y" would begin with a line number, and "_ _" would continue into
  // the next line. Else counts as a keyword straight after the number in "10Else", but not inside
  // the name b10Else nor after the bang in rs!Else.
  const std::vector<Row> rows = {
      {"unbalanced quote", "x = \"abc: y = 2", {"x = \"abc: y = 2"}, false},
      {"unbalanced quote after a colon", "x = 1: y = \"a, b: c", {"x = 1", "y = \"a, b: c"}, true},
      {"unbalanced quote in a declaration", "Dim a, \"b, c", {"Dim a", "Dim \"b, c"}, true},
      {"unbalanced parenthesis", "Dim a(1, b", {"Dim a(1, b"}, false},
      {"stray parenthesis", "Dim a), b", {"Dim a)", "Dim b"}, true},
      {"Then with nothing after it", "If x Then   ", {"If x Then   "}, false},
      {"Then at the end of a nested If", "If a Then If b Then", {"If a Then ", "If b Then", "End If"}, true},
      {"lone apostrophe", "'", {"'"}, false},
      {"lone apostrophe after statements", "a = 1: b = 2 '", {"a = 1     '", "b = 2     '"}, true},
      {"Next without For", "Next", {"Next     "}, false},
      {"Next without For keeps its name", "Next i", {"Next i    "}, false},
      {"only colons", "::::", {"::::"}, false},
      {"colons around a statement", ":x = 1:", {":x = 1:"}, false},
      {"leading colon", ": x = 1", {"", "x = 1"}, true},
      {"only commas", ",,,,", {",,,,"}, false},
      {"declaration of only commas", "Dim ,,", {"Dim ", "Dim ", "Dim "}, true},
      {"Then part beginning with a number", "If x Then 444= 1", {"If x Then 444= 1"}, false},
      {"statement beginning with a number", "x = 1: 2 = y", {"x = 1: 2 = y"}, false},
      {"nested If without Then", "If p Then If q Else r = 2", {"If p Then ", "If q ", "Else", "r = 2", "End If"}, true},
      {"If inside a statement", "If a Then n If q Then r = 1 Else r = 2", {"If a Then ", "n If q Then r = 1 ", "Else", "r = 2", "End If"}, true},
      {"Then after a colon", "If a: Then x = 1", {"If a", "Then x = 1"}, true},
      {"Then with a type suffix", "If a Then$ b", {"If a Then ", "$ b", "End If"}, true},
      {"Global Const followed by a comma", "Global Const, A = 1", {"Global Const, A = 1"}, false},
      {"statement ending with an underscore", "_ _: x = 1", {"_ _: x = 1"}, false},
      {"declaration ending with an underscore", "Dim a _, b", {"Dim a _, b"}, false},
      {"Then part ending with an underscore", "If a Then b _ Else c", {"If a Then b _ Else c"}, false},
      {"Else glued to a number", "If a Then x = 10Else y = 1", {"If a Then ", "x = 10", "Else", "y = 1", "End If"}, true},
      {"Else glued to a number that would be a label", "If a Then 0Else", {"If a Then 0Else"}, false},
      {"Else glued to a name", "If a Then x = b10Else", {"If a Then ", "x = b10Else", "End If"}, true},
      {"Else as a member after a bang", "If a Then x = rs!Else", {"If a Then ", "x = rs!Else", "End If"}, true},
      {"bang after Then", "If a Then!If", {"If a Then!If"}, false},
      {"bang after a member named Else", "If a Then n!Else!Else", {"If a Then n!Else!Else"}, false},
      {"Case Else in a Then part", "If a Then Case Else", {"If a Then ", "Case Else", "End If"}, true},
      {"a second Then", "If a Then Then If b Then c Else d", {"If a Then Then If b Then c Else d"}, false},
      {"long declaration", longNames, longPieces, true},
      {"long statement", longCode, {longCode.substr(0, 306), "y = 1"}, true},
      {"long If", longIf, {"If " + std::string(300, 'c') + " Then ", "y = 1", "End If"}, true},
  };
  // Not done through ExpectPass0, because each line also goes through the whole run here, and its
  // marks are not compared.
  for (const Row& row : rows) {
    const test::PassOutcome out = test::FormatPass(row.line + "\n", settings, 0);
    EXPECT_EQ(out.lines, row.expected) << row.name;
    EXPECT_EQ(out.rewritten, row.rewritten) << row.name;
    // The other passes take what is left and keep what the line says.
    const auto difference = CompareMeaning({row.line}, SplitLines(test::FormatText(row.line, settings).text), VB_MODULE);
    // The difference holds a value only when the styled text says something other than the input
    // line, so it is read for the message only in that case.
    EXPECT_FALSE(difference) << row.name << ": " << (difference ? DescribeDifference(*difference) : "");
  }
}

}  // namespace
}  // namespace tidemark
