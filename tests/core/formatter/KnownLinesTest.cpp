// The pass sequence hands each pass what the pass before learnt of the lines it made, and a line
// known to stay as it is is made without being read again. Whatever the steps of the pass before
// added, framed or removed, and however the next pass indents, the sequence must make what its
// passes make one by one, each reading every line.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "FormatHarness.h"
#include "text/Literals.h"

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

// The pass expands the tabs of a line's indentation by itself and leaves the rest of the line to
// the full expansion only when it holds a tab too: either way a module is styled as the same
// module with its tabs expanded beforehand.
TEST(KnownLinesTest, ALineWithTabsIsStyledAsItsTabsExpanded) {
  constexpr std::string_view source =
      "Sub S ()\n\tx = 1\n \t y = 2\n\t\n\t\t\n\tIf a Then\n\t\ts = \"a\tb\"\n\tEnd If\n"
      "\tz = 3\t' c\td\n\t' note\tmore\n\tw = 1 ' plain\n\t_\nEnd Sub\n";
  for (const int width : {4, 1, 3}) {
    SCOPED_TRACE(width);
    std::string expanded;
    for (std::size_t at = 0; at < source.size();) {
      const std::size_t end = source.find('\n', at);
      expanded += NormalizeLine(source.substr(at, end - at), width) + "\n";
      at = end + 1;
    }
    TSettingsStore settings;
    test::FormatOptions options;
    options.tabWidth = width;
    EXPECT_EQ(test::FormatText(source, settings, options).text, test::FormatText(expanded, settings, options).text);
  }
}

}  // namespace
}  // namespace tidemark
