// Passes 1 and 2 write their lines over the input lines they have read. Whatever a pass adds,
// aligns or holds back, the lines and marks must be those of the same pass into a list of its
// own.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "FormatHarness.h"
#include "platform/TextLines.h"

namespace tidemark {
namespace {

TLines LinesOf(std::string_view source) {
  TLines lines;
  for (std::string& text : SplitLines(source)) lines.push_back(TLine{std::move(text), NewUnchangedMark()});
  return lines;
}

TLines LinesOf(const test::PassOutcome& out) {
  TLines lines;
  for (std::size_t i = 0; i < out.lines.size(); ++i) {
    lines.push_back(TLine{out.lines[i], out.marks[i] == 'C' ? NewChangedMark() : NewUnchangedMark()});
  }
  return lines;
}

TEST(PassLinesTest, APassOverItsInputMakesWhatAPassIntoANewListMakes) {
  // Pass 1 reads the source here, so that it does the work pass 0 does, and adds lines.
  enum Setup { kDefaults, kSplits, kCommentAbove };
  struct Row {
    const char* name;
    Setup setup;
    bool explicitLine;  // Option Explicit inserted
    TModuleKind kind;
    std::string_view source;
    bool adds;  // pass 1 makes more lines than it reads
  };
  constexpr std::string_view form = "VERSION 4.00\nBegin VB.Form Form1\n   Caption = \"F\"\nEnd\nSub S ()\nx = 1\nEnd Sub\n";
  const Row rows[] = {
      {"an aligned Dim group", kDefaults, false, VB_MODULE,
       "Sub S ()\nDim i As Integer\nDim Total As Long\n  x = 1\nEnd Sub\n", false},
      {"a Dim group still open at the end", kDefaults, false, VB_MODULE,
       "Sub S ()\nx = 1\nDim i As Integer\nDim Total As Long\n", false},
      {"Option Explicit put before the first line", kDefaults, true, VB_MODULE, "Sub S ()\nx = 1\nEnd Sub\n", true},
      {"a split on the first line", kSplits, false, VB_MODULE, "x = 1: y = 2\nz = 3\n", true},
      {"a split after lines in place", kSplits, false, VB_MODULE,
       "a = 1\nb = 2\nc = 3\nx = 1: y = 2\nd = 4\nIf a Then b\n", true},
      {"a split inside a Dim group left open", kSplits, false, VB_MODULE,
       "x = 1\nDim a As Integer\nDim b, c As Long\n", true},
      {"a comment put on the line above", kCommentAbove, false, VB_MODULE,
       "Sub S ()\nx = 1\nSomeLongName = AnotherLongName + YetAnotherLongName ' why\ny = 2\nEnd Sub\n", true},
      {"a form description", kDefaults, false, VB_FORM, form, false},
      {"a form description and Option Explicit after it", kDefaults, true, VB_FORM, form, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TSettingsStore settings;
    settings.SetChecked(Setting::OptionExplicitInsert, row.explicitLine);
    if (row.setup == kSplits) {
      settings.SetChecked(Setting::MultiVarSplit, true);
      settings.SetChecked(Setting::MultiStatementSplit, true);
      settings.SetChecked(Setting::IfThenSplit, true);
    }
    if (row.setup == kCommentAbove) settings.SetNumber(Setting::GrpInLineCommentsFixedColUnavail, 1);
    const TLines source = LinesOf(row.source);
    const test::PassOutcome apart = test::FormatPass(source, settings, 1, row.kind, false);
    EXPECT_EQ(test::FormatPass(source, settings, 1, row.kind, true), apart);
    EXPECT_EQ(apart.lines.size() > source.size(), row.adds);
    // Pass 2 reads pass 1's lines and their marks.
    const TLines second = LinesOf(apart);
    EXPECT_EQ(test::FormatPass(second, settings, 2, row.kind, true), test::FormatPass(second, settings, 2, row.kind, false));
  }
}

}  // namespace
}  // namespace tidemark
