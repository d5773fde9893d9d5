// The pass sequence hands each pass what the pass before learnt of the lines it made, and a line
// known to stay as it is is made without being read again. Whatever the steps of the pass before
// added, framed or removed, and however the next pass indents, the sequence must make what its
// passes make one by one, each reading every line.
#include <gtest/gtest.h>

#include <string_view>

#include "FormatHarness.h"

namespace tidemark {
namespace {

void Splits(TSettingsStore& s) {
  s.SetChecked(Setting::MultiVarSplit, true);
  s.SetChecked(Setting::MultiStatementSplit, true);
  s.SetChecked(Setting::IfThenSplit, true);
}

TEST(KnownLinesTest, TheSequenceMakesWhatItsPassesMakeOneByOne) {
  struct Row {
    const char* name;
    void (*setup)(TSettingsStore&);
    std::string_view source;
  };
  // A For split off its line in pass 0 opens a block only from pass 1 on: the lines after it are
  // indented otherwise there.
  constexpr std::string_view forAfterColon =
      "Sub S ()\nx = 1: For i = 1 To 3\n\n' counts\nIf i > 1 Then\ny = 2\nEnd If\nNext i\nEnd Sub\n";
  const Row rows[] = {
      {"framed headers before known lines",
       [](TSettingsStore& s) { s.SetChecked(Setting::SubLevelCommentsPerform, true); },
       "Sub First ()\nIf a Then\nb = 1\nEnd If\nEnd Sub\nSub Second ()\nIf a Then\nb = 1\nEnd If\nEnd Sub\n"},
      {"known lines indented otherwise by the next pass", Splits, forAfterColon},
      {"lines the splits decline, after a line that continues too", Splits,
       "Sub S ()\nIf a Then\nCall F(a, b)\nx = F(a, _\nb): y = 2\nz = 1: If b Then c = 1\nEnd If\nEnd Sub\n"},
      {"comment lines at the level of the code after them",
       [](TSettingsStore& s) {
         Splits(s);
         s.SetNumber(Setting::GrpSingleLineComments, 3);
       },
       forAfterColon},
      {"blank lines the rules add, indented by the next pass",
       [](TSettingsStore& s) { s.SetNumber(Setting::GrpBlankLines, 1); },
       "Sub S ()\nFor i = 1 To 3\nIf i > 1 Then\ny = 2\nEnd If\nNext i\nEnd Sub\n"},
      {"comment lines the comment step removes",
       [](TSettingsStore& s) { s.SetNumber(Setting::GrpSingleLineComments, 4); },
       "Sub S ()\n' gone\nx = 1\n    ' gone too\nEnd Sub\n"},
      {"a comment line with a tab", [](TSettingsStore&) {}, "Sub S ()\n\t' a\tb\nx = 1\nEnd Sub\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TSettingsStore settings;
    row.setup(settings);
    const test::FormatOutcome sequence = test::FormatText(row.source, settings);
    const test::FormatOutcome apart = test::FormatTextPassByPass(row.source, settings);
    EXPECT_EQ(sequence.text, apart.text);
    EXPECT_EQ(sequence.marks, apart.marks);
    EXPECT_EQ(sequence.passes, apart.passes);
  }
}

}  // namespace
}  // namespace tidemark
