// Dim-As alignment: pass 1 only, groups of consecutive declarations closed by another line.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "FormatHarness.h"

namespace tidemark {
namespace {

using Lines = std::vector<std::string>;

// Turns on Dim-As alignment with groupQty as the smallest number of declarations that is aligned.
// Comment handling and the Option Explicit line are off, so line indexes in the output match those
// of the source.
TSettingsStore AlignSettings(int groupQty = 2) {
  TSettingsStore settings;
  settings.SetChecked(Setting::OptionExplicitInsert, false);
  settings.SetChecked(Setting::SingleLineCommentBlocks, false);
  settings.SetNumber(Setting::GrpSingleLineComments, 0);
  settings.SetNumber(Setting::GrpInLineComments, 0);
  settings.SetChecked(Setting::AlignMultiDimAs, true);
  settings.SetNumber(Setting::AlignDimAsGroupQty, groupQty);
  return settings;
}

// «    Dim Total » is the longest start, 14 characters, so each As goes to offset 14 and «Dim i»
// gets five blanks after it instead of one. The «x = 1» line matters: it closes the group, and a
// group still open at the end of the module is not aligned.
constexpr std::string_view kGroup =
    "Sub S ()\n"
    "    Dim i As Integer\n"
    "    Dim Total As Long\n"
    "    Dim s As String\n"
    "    x = 1\n"
    "End Sub\n";

TEST(DimAsTest, GroupIsAlignedInPassOneOnly) {
  const test::PassOutcome out = test::FormatPass(kGroup, AlignSettings(), 1);
  EXPECT_EQ(out.lines, (Lines{"Sub S ()", "    Dim i     As Integer", "    Dim Total As Long", "    Dim s     As String",
                              "    x = 1", "End Sub"}));
  EXPECT_TRUE(out.rewritten);
  // Aligning keeps the marks the lines were emitted with.
  EXPECT_EQ(out.marks, "UUUUUU");

  // The passes on either side of pass 1 leave the same group as written and do not report a
  // rewrite.
  for (const int pass : {0, 2}) {
    const test::PassOutcome other = test::FormatPass(kGroup, AlignSettings(), pass);
    EXPECT_EQ(other.lines[1], "    Dim i As Integer") << pass;
    EXPECT_FALSE(other.rewritten) << pass;
  }
  TSettingsStore off = AlignSettings();
  off.SetChecked(Setting::AlignMultiDimAs, false);
  EXPECT_EQ(test::FormatPass(kGroup, off, 1).lines[1], "    Dim i As Integer");
}

TEST(DimAsTest, WhichLinesFormAGroup) {
  struct Row {
    const char* name;
    std::string_view source;
    int groupQty;
    Lines expected;
    // Tells whether a group reached the quantity and was written out, not whether a text changed.
    // «Dim x 'used as index» with «Dim Count As Long» makes a group of two, so this is true
    // although both lines come out as they were.
    bool rewritten;
  };
  // Each source that expects alignment ends with a line that is no declaration, to close the last
  // group. A member without a usable As counts towards the quantity but is not padded. With a
  // quantity of 1, as in the Global Const row, even a lone declaration is a group, so the row
  // gives true where a quantity of 2 would give false.
  const Row rows[] = {
      {"a single declaration", "x = 1\nDim i As Integer\ny = 2\n", 2, {"x = 1", "Dim i As Integer", "y = 2"}, false},
      {"two declarations", "Dim i As Integer\nGlobal Count As Long\ny = 2\n", 2,
       {"Dim i        As Integer", "Global Count As Long", "y = 2"}, true},
      {"fewer than the quantity", "Dim i As Integer\nDim Count As Long\ny = 2\n", 3,
       {"Dim i As Integer", "Dim Count As Long", "y = 2"}, false},
      {"a group that ends the module", "x = 1\nDim i As Integer\nDim Count As Long\n", 2,
       {"x = 1", "Dim i As Integer", "Dim Count As Long"}, false},
      {"a blank line closes the group", "Dim i As Integer\n\nDim Count As Long\ny = 2\n", 2,
       {"Dim i As Integer", "", "Dim Count As Long", "y = 2"}, false},
      {"a declaration without As is a member that stays", "Dim i As Integer\nDim x\nDim Count As Long\ny = 1\n", 2,
       {"Dim i     As Integer", "Dim x", "Dim Count As Long", "y = 1"}, true},
      {"Global Const closes a group", "Dim i As Integer\nGlobal Const A = 1\nDim Count As Long\ny = 1\n", 1,
       {"Dim i As Integer", "Global Const A = 1", "Dim Count As Long", "y = 1"}, true},
      {"as in a comment is no As", "Dim x 'used as index\nDim Count As Long\ny = 1\n", 2,
       {"Dim x 'used as index", "Dim Count As Long", "y = 1"}, true},
      {"as in a literal is no As", "Dim i As Integer\nReDim s(5): s(0) = \" as \"\nDim Count As Long\ny = 1\n", 2,
       {"Dim i     As Integer", "ReDim s(5): s(0) = \" as \"", "Dim Count As Long", "y = 1"}, true},
      {"the comment moves with the As", "Dim i As Integer 'loop\nDim Count As Long\ny = 1\n", 2,
       {"Dim i     As Integer 'loop", "Dim Count As Long", "y = 1"}, true},
      // Dim lines are told by their first letters, other lines as every declaration is.
      {"a lone Dim closes the group", "Dim i As Integer\nDim   \nDim Count As Long\ny = 1\n", 2,
       {"Dim i As Integer", "Dim   ", "Dim Count As Long", "y = 1"}, false},
      {"a word that begins with Dim closes it", "Dim i As Integer\nDimension = 1\nDim Count As Long\ny = 1\n", 2,
       {"Dim i As Integer", "Dimension = 1", "Dim Count As Long", "y = 1"}, false},
      {"DIM and wide blanks are a Dim", "Dim i As Integer\nDIM   Count As Long\ny = 1\n", 2,
       {"Dim i       As Integer", "DIM   Count As Long", "y = 1"}, true},
      {"a Dim and a colon close it", "Dim i As Integer\nDim: Dim Count As Long\ny = 1\n", 2,
       {"Dim i As Integer", "Dim: Dim Count As Long", "y = 1"}, false},
  };
  for (const Row& row : rows) {
    const test::PassOutcome out = test::FormatPass(row.source, AlignSettings(row.groupQty), 1);
    EXPECT_EQ(out.lines, row.expected) << row.name;
    EXPECT_EQ(out.rewritten, row.rewritten) << row.name;
  }
}

// Each row is the first member of a group of two, and the position its As ends up in shows which
// As the scan took.
TEST(DimAsTest, TheAsIsFoundInTheCodeOnly) {
  // The « As » is looked for in one scan that stops at the comment: it must find what a search
  // of the code, once the comment and the blanks before it are gone, finds.
  struct Row {
    std::string_view line;
    std::string_view aligned;  // the line and «Dim Count As Long» after it, aligned
  };
  // «Dim Count » puts its As at offset 10, so an As found earlier moves right to 10: «Dim i » has
  // 6 characters and gets four more blanks. An As found later moves the second line instead: in
  // the row with «"' As "» it stands at offset 15, and Count gets six blanks. If neither line
  // moves, the row has no usable As or has it at 10 already, as «Dim Total As Currency» does. An
  // As needs a blank after it in the code: «Dim i As » qualifies, but «Dim i As 'no type» does
  // not, because the blank goes with the comment.
  const Row rows[] = {
      {"Dim i As Integer", "Dim i     As Integer | Dim Count As Long"},
      {"dim i as integer", "dim i     as integer | Dim Count As Long"},
      {"Dim i As 'no type", "Dim i As 'no type | Dim Count As Long"},
      {"Dim i As   'no type", "Dim i As   'no type | Dim Count As Long"},
      {"Dim i As ", "Dim i     As  | Dim Count As Long"},
      {"Dim i As  Long 'as x", "Dim i     As  Long 'as x | Dim Count As Long"},
      {"Dim i 'as x As y", "Dim i 'as x As y | Dim Count As Long"},
      {"Dim s(\"' As \") As Long", "Dim s(\"' As \") As Long | Dim Count      As Long"},
      {"Dim s(\" As \")", "Dim s(\" As \") | Dim Count As Long"},
      {"Dim d#, e As Date 'x", "Dim d#, e As Date 'x | Dim Count As Long"},
      {"Dim d(#1/2/2000 As#) As Date", "Dim d(#1/2/2000 As#) As Date | Dim Count            As Long"},
      {"Dim d(#1 As 2#) As Date", "Dim d(#1  As 2#) As Date | Dim Count As Long"},
      {"Dim d(#1 'As 2#) As Date", "Dim d(#1 'As 2#) As Date | Dim Count As Long"},
      {"Dim u As \"open", "Dim u     As \"open | Dim Count As Long"},
      {"Dim w\" As Long", "Dim w\" As Long | Dim Count As Long"},
      {"Dim Total As Currency", "Dim Total As Currency | Dim Count As Long"},
  };
  for (const Row& row : rows) {
    // The second declaration brings the group to the quantity of 2 and «y = 1» closes it; without
    // either, nothing would be aligned and the rows could not tell a found As from a missed one.
    const std::string source = std::string(row.line) + "\nDim Count As Long\ny = 1\n";
    const Lines lines = test::FormatPass(source, AlignSettings(), 1).lines;
    // Both lines are compared in one string, as a wrong As may show only in the padding of the
    // second.
    EXPECT_EQ(lines[0] + " | " + lines[1], row.aligned) << row.line;
  }
}

}  // namespace
}  // namespace tidemark
