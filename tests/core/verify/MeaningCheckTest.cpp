/*
 * Runs the meaning check over small pairs of source and styled text, each text written as one
 * literal with \n between its lines. One table holds rewrites that must pass, the other holds
 * changes that must be reported with an exact line and wording. Both go through Compare, which
 * splits the texts and hands them to the check, and each row becomes a test of its own, named by
 * its first field. A last test covers the sentence built from a difference.
 */
#include <gtest/gtest.h>

#include "platform/TextLines.h"
#include "verify/MeaningCheck.h"

namespace tidemark {
namespace {

// As a form, so that the cases with a description have one.
std::optional<TMeaningDifference> Compare(std::string_view source, std::string_view styled) {
  return CompareMeaning(SplitLines(source), SplitLines(styled), VB_FORM);
}

struct SameCase {
  // Becomes the end of the test's name, so it must be unique in its table and hold nothing but
  // letters, digits and underscores, or GoogleTest refuses it.
  const char* name;
  const char* source;
  const char* styled;
};

// Adds nothing to the base; it ties the test body to the rows, which arrive through GetParam().
class SameMeaning : public ::testing::TestWithParam<SameCase> {};

TEST_P(SameMeaning, IsAccepted) {
  const auto difference = Compare(GetParam().source, GetParam().styled);
  // The message may dereference the optional because it is built only when the expectation fails,
  // that is, when there is a difference.
  EXPECT_FALSE(difference) << "line " << difference->Line << ": " << difference->Text;
}

// Everything a step of the formatter may do to a module.
const SameCase kSameCases[] = {
    {"BlanksAndIndentation", "Sub S ()\nx=a+ b\nEnd Sub", "Sub S ()\n    x = a + b\nEnd Sub"},
    {"ColonOrLineEnd", "a = 1: b = 2", "a = 1\nb = 2"},
    {"EmptyStatements", "a = 1: : b = 2:", "a = 1\nb = 2"},
    {"LabelKeepsItsColon", "Retry: x = 1", "Retry:\nx = 1"},
    {"DeclarationList", "Dim a As Integer, b(1, 2) As Long", "Dim a As Integer\nDim b(1, 2) As Long"},
    {"ReDimList", "ReDim x(5), y(5)", "Redim x(5)\nRedim y(5)"},
    {"ReDimPreserveList", "ReDim Preserve x(5), y(5)", "ReDim Preserve x(5)\nReDim Preserve y(5)"},
    {"GlobalAndStatic", "Global g1, g2\nStatic s1, s2", "Global g1\nGlobal g2\nStatic s1\nStatic s2"},
    {"ConstantList", "Global Const A = 1, B = \"x, y\"", "Global Const A = 1\nGlobal Const B = \"x, y\""},
    {"DimAsAligned", "Dim i As Integer\nDim Total As Long", "Dim i     As Integer\nDim Total As Long"},
    {"SingleLineIf", "If a Then b", "If a Then\nb\nEnd If"},
    {"SingleLineIfElse", "If x > 0 Then y = 1 Else y = 2", "If x > 0 Then \ny = 1 \nElse\ny = 2\nEnd If"},
    {"SingleLineIfColons", "If a Then b = 1: c = 2", "If a Then\nb = 1: c = 2\nEnd If"},
    {"SingleLineIfColonsSplitLater", "If a Then b = 1: c = 2 Else d: e", "If a Then\nb = 1\nc = 2\nElse\nd\ne\nEnd If"},
    {"NestedIfTakesTheElse", "If a Then If b Then c Else d",
     "If a Then\nIf b Then\nc\nElse\nd\nEnd If\nEnd If"},
    {"TwoElses", "If a Then If b Then c Else d Else e",
     "If a Then\nIf b Then c Else d\nElse\ne\nEnd If"},
    {"CaseElseInAnIf", "If a Then Select Case x: Case Else: y: End Select", "If a Then\nSelect Case x\nCase Else\ny\nEnd Select\nEnd If"},
    {"IfAfterColonTakesTheRest", "x = 1: If a Then b: c", "x = 1\nIf a Then\nb\nc\nEnd If"},
    {"KeywordCase", "if x then y\nredim z(1)", "If x Then\ny\nEnd If\nRedim z(1)"},
    {"CommentsMovedRemovedAdded", "x = 1 'one\n' two\ny = 2",
     "'***\n'one\nx = 1\n'***\ny = 2     ' three"},
    {"RemSplitOff", "x = 1: Rem note", "x = 1\nRem note"},
    {"RemCommentMoved", "Rem it's here", "Rem it\n's here"},
    {"OptionExplicitAdded", "Dim a\nSub S ()\nEnd Sub",
     "Option Explicit     'Force all variables to be declared before their use\n\nDim a\nSub S ()\nEnd Sub"},
    {"NextNamesAdded", "For i = 1 To 3\nFor j = 1 To 2\nNext\nNext", "For i = 1 To 3\nFor j = 1 To 2\nNext j\nNext i"},
    {"NextNamesRemoved", "For i% = 1 To 3\nNext I", "For i% = 1 To 3\nNext    "},
    {"NextListClosesEach", "For i = 1 To 3\nFor j = 1 To 2\nNext j, i", "For i = 1 To 3\nFor j = 1 To 2\nNext\nNext"},
    {"ForEach", "For Each c In Controls\nNext", "For Each c In Controls\nNext c"},
    {"ContinuationReindented", "x = a + _\nb", "    x = a + _\n        b"},
    {"FormDescriptionTabsExpanded", "Begin Form F\n\tCaption = \"x\"\nEnd\nSub S ()\nEnd Sub",
     "Begin Form F\n    Caption = \"x\"\nEnd\nSub S ()\nEnd Sub"},
    {"FormDescriptionKeptWithItsTabs", "Begin Form F\n\tCaption = \"x\"\nEnd\nSub S ()\nEnd Sub",
     "Begin Form F\n\tCaption = \"x\"\nEnd\nSub S ()\nEnd Sub"},
};

// The name function gives tests such as Cases/SameMeaning.IsAccepted/ForEach, so that one row can
// be run by filter. Without it the rows would be known by their index, which shifts when a row is
// inserted.
INSTANTIATE_TEST_SUITE_P(Cases, SameMeaning, ::testing::ValuesIn(kSameCases),
                         [](const auto& c) { return std::string(c.param.name); });

// A pair that must be told apart, with the report expected for it. Rows often sit just beyond an
// accepted one: a single Option Explicit put before "Dim a" passes, but with two the second is
// reported as "Dim a" became "Option Explicit".
struct DifferentCase {
  const char* name;
  const char* source;
  const char* styled;
  int line;
  // Compared whole, so wording and letter case count. Statements in it are spaced by the check,
  // not copied: "Static Sub S (a)" is reported as "Static Sub S(a)". Rows write it as R"x(...)x"
  // because a text like "Redim b(5)" contains )" and would end a plain raw string; the row with
  // tabs needs \t and so uses an ordinary literal.
  const char* text;
};

class ChangedMeaning : public ::testing::TestWithParam<DifferentCase> {};

TEST_P(ChangedMeaning, IsFound) {
  const auto difference = Compare(GetParam().source, GetParam().styled);
  // ASSERT and not EXPECT: the lines below dereference the optional, so a change that went
  // unnoticed must end the row here.
  ASSERT_TRUE(difference);
  EXPECT_EQ(difference->Line, GetParam().line);
  EXPECT_EQ(difference->Text, GetParam().text);
}

// What a faulty step could do; each must be caught at the right source line.
const DifferentCase kDifferentCases[] = {
    {"TokenLost", "a = 1\nb = c + d", "a = 1\nb = c +", 2, R"x("b = c + d" became "b = c +")x"},
    {"StatementMovedOutOfIf", "x = 0\nIf a Then b: c", "x = 0\nIf a Then\nb\nEnd If\nc", 2,
     R"x("End If" was added)x"},
    {"ThenPartBecameALabel", "If e Then MakeErrBeep: Exit Sub", "If e Then\nMakeErrBeep:\nExit Sub\nEnd If", 1,
     R"x("MakeErrBeep" became "MakeErrBeep:")x"},
    {"LineNumberBecameALabel", "If x Then 100", "If x Then\n100\nEnd If", 1, R"x("100" became "100")x"},
    {"ElseMovedToTheOuterIf", "If a Then If b Then c Else d", "If a Then\nIf b Then c\nElse\nd\nEnd If", 1,
     R"x("End If" was added)x"},
    {"RemTextBecameCode", "x = 1: Rem a: b = 2\ny = 3", "x = 1\nRem a\nb = 2\ny = 3", 1, R"x("b = 2" was added)x"},
    {"StatementLeftOut", "a\nb\nc", "a\nc", 2, R"x("b" is missing)x"},
    {"PreserveLost", "ReDim Preserve a(5), b(5)", "Redim Preserve a(5)\nRedim b(5)", 1,
     R"x("ReDim Preserve b(5)" became "Redim b(5)")x"},
    {"ConstantBecameAVariable", "Global Const A = 1, B = 2", "Global Const A = 1\nGlobal B = 2", 1,
     R"x("Global Const B = 2" became "Global B = 2")x"},
    {"StaticSubIsNoList", "Static Sub S (a, b)\nEnd Sub", "Static Sub S (a)\nStatic b)\nEnd Sub", 1,
     R"x("Static Sub S(a, b)" became "Static Sub S(a)")x"},
    {"WrongNextName", "For i = 1 To 3\nFor j = 1 To 2\nNext\nNext", "For i = 1 To 3\nFor j = 1 To 2\nNext i\nNext j",
     3, R"x("Next" became "Next i")x"},
    {"ContinuationSplit", "If x Then _\n  y = 1", "If x Then\n_\nEnd If", 2, R"x("y = 1" became "_")x"},
    {"ContinuedCommentMovedAboveItsCode", "x = 1 ' a _\ny = 2", "' a _\nx = 1\ny = 2", 1, R"x("x = 1" became "y = 2")x"},
    {"NameCase", "x = Abc", "x = ABC", 1, R"x("x = Abc" became "x = ABC")x"},
    {"TabInLiteralExpanded", "s = \"a\tb\"", "s = \"a    b\"", 1, "\"s = \"a\tb\"\" became \"s = \"a    b\"\""},
    {"StatementLostAtTheEnd", "a\nb", "a", 2, R"x("b" is missing)x"},
    {"StatementAddedAtTheEnd", "a\n' end", "a\nb", 2, R"x("b" was added)x"},
    {"SecondOptionExplicitAdded", "Dim a", "Option Explicit\nOption Explicit\nDim a", 1,
     R"x("Dim a" became "Option Explicit")x"},
    {"FormDescriptionChanged", "Begin Form F\n   Caption = \"x\"\nEnd\nSub S ()\nEnd Sub",
     "Begin Form F\n    Caption = \"x\"\nEnd\nSub S ()\nEnd Sub", 2,
     R"x(the form description changed: "   Caption = "x"" became "    Caption = "x"")x"},
    {"FormDescriptionCut", "Begin Form F\nEnd\nSub S ()\nEnd Sub", "Begin Form F", 2, "the form description ends early"},
};

// The prefix may be the same as for the accepted rows, since the suite's name is part of the full
// test name.
INSTANTIATE_TEST_SUITE_P(Cases, ChangedMeaning, ::testing::ValuesIn(kDifferentCases),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(MeaningCheck, DescribesTheLineAndTheChange) {
  // The number is printed as given and the text follows the colon unchanged, its quotes included.
  EXPECT_EQ(DescribeDifference({42, R"x("c" became "End If")x"}),
            R"x(the styled text changes the meaning at line 42: "c" became "End If")x");
}

}  // namespace
}  // namespace tidemark
