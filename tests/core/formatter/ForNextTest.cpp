// The loop variable after Next in the three modes, with the stack of open loops.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "FormatHarness.h"
#include "platform/SilentHost.h"

namespace tidemark {
namespace {

using Lines = std::vector<std::string>;

// The values are the item indexes stored in GrpForNextProcessing, so their order matters. An index
// of -1, no item chosen, leaves the lines as kIgnore does.
enum : int { kIgnore, kAddName, kRemoveName };

// Runs pass 0 only, with the given mode for Next. Pass indent as false when the expected lines
// should keep the layout of the source.
test::PassOutcome RunLoops(std::string_view source, int mode, bool indent = true) {
  TSettingsStore settings;
  settings.SetChecked(Setting::CodeIndentPerform, indent);
  settings.SetChecked(Setting::OptionExplicitInsert, false);
  settings.SetChecked(Setting::SingleLineCommentBlocks, false);
  settings.SetNumber(Setting::GrpInLineComments, 0);
  settings.SetNumber(Setting::GrpForNextProcessing, mode);
  return test::FormatPass(source, settings, 0);
}

// The inner Next has no name and the outer one has a name and a comment, so adding and removing
// each have a line whose name must change, and both must keep the comment.
constexpr std::string_view kNested =
    "For i = 1 To 3\n"
    "For j = 1 To 3\n"
    "Next\n"
    "Next i 'done\n";

TEST(ForNextTest, NestedLoopsInEachMode) {
  struct Row {
    const char* name;
    int mode;
    Lines expected;
  };
  // A rewritten Next is the word, a blank and the name, then four blanks, then the comment.
  // Removing the name drops its blank too: «Next i 'done» becomes «Next    'done», with four
  // blanks in all.
  const Row rows[] = {
      {"ignore", kIgnore, {"For i = 1 To 3", "    For j = 1 To 3", "    Next", "Next i 'done"}},
      {"add", kAddName, {"For i = 1 To 3", "    For j = 1 To 3", "    Next j    ", "Next i    'done"}},
      {"remove", kRemoveName, {"For i = 1 To 3", "    For j = 1 To 3", "    Next    ", "Next    'done"}},
      {"no item chosen", -1, {"For i = 1 To 3", "    For j = 1 To 3", "    Next", "Next i 'done"}},
  };
  for (const Row& row : rows) {
    const test::PassOutcome out = RunLoops(kNested, row.mode);
    EXPECT_EQ(out.lines, row.expected) << row.name;
    // Writing names in pass 0 does not count as a rewrite, even when the text of a Next changes.
    EXPECT_FALSE(out.rewritten) << row.name;
  }
}

TEST(ForNextTest, RewrittenNextIsMarkedByItsText) {
  // «Next i» followed by four blanks is the line as it was; the nameless Next is not.
  EXPECT_EQ(RunLoops("For i = 1 To 3\n    For j = 1 To 3\n    Next\nNext i\n", kAddName).marks, "UUCU");
  EXPECT_EQ(RunLoops("For i = 1 To 3\nNext i\n", kAddName).marks, "UU");
}

// Each For pushes its variable and each Next pops as many loops as it closes, so the names in
// later lines show whether the count was right.
TEST(ForNextTest, NamesFollowTheStack) {
  struct Row {
    const char* name;
    std::string_view source;
    Lines expected;
  };
  // Five blanks after Next mean an empty name: one blank, no name, four blanks. That is how a row
  // shows an empty stack: «Next j, i» closes both loops, so the Next after it finds none. A loop
  // opened and closed on one line must leave the outer one on top, which makes the following line
  // «Next i». A name found on the stack wins over the written one, so «next INDEX» becomes «Next
  // Index»; where the stack gives no name, the written one is kept.
  const Row rows[] = {
      // Lines as written: the names are the point here, not the indentation.
      {"Next without For", "Next 'x\n", {"Next     'x"}},
      {"a For closed on its own line pushes nothing",
       "For i = 1 To 2\nFor j = 1 To 3: s = s + j: Next j\nNext\n",
       {"For i = 1 To 2", "For j = 1 To 3: s = s + j: Next j", "Next i    "}},
      {"a For closed on its line with a comment", "For i = 1 To 2\nFor j = 1 To 3: Next 'inner\nNext\n",
       {"For i = 1 To 2", "For j = 1 To 3: Next 'inner", "Next i    "}},
      {"two loops, one closed on the line", "For i = 1 To 2: For j = 1 To 2: Next j\nNext\n",
       {"For i = 1 To 2: For j = 1 To 2: Next j", "Next i    "}},
      {"a Next closing two loops keeps its names", "For i = 1 To 2\nFor j = 1 To 2\nNext j, i\nNext\n",
       {"For i = 1 To 2", "For j = 1 To 2", "Next j, i", "Next     "}},
      {"statements after Next stay", "For i = 1 To 2\nFor j = 1 To 2\nNext j: Next i\nNext\n",
       {"For i = 1 To 2", "For j = 1 To 2", "Next j: Next i", "Next     "}},
      {"a name the stack does not know is kept", "For Each c In Controls\nNext c\n",
       {"For Each c In Controls", "Next c    "}},
      {"a For without blanks around = pushes no name", "For i=1 To 3\nNext i\n", {"For i=1 To 3", "Next i    "}},
      {"the same name in another case", "For Index = 1 To 3\nnext INDEX\n", {"For Index = 1 To 3", "Next Index    "}},
      {"a For after a colon is known to its Next", "x = 1: For i = 1 To 3\nNext\n",
       {"x = 1: For i = 1 To 3", "Next i    "}},
      {"a For straight after a colon, past one in a literal", "s = \"a: b\":for i = 1 To 3\nNext\n",
       {"s = \"a: b\":for i = 1 To 3", "Next i    "}},
      {"a Next after a label closes its loop", "For i = 1 To 2\nFor j = 1 To 2\nL1:   Next\nNext\n",
       {"For i = 1 To 2", "For j = 1 To 2", "L1:   Next", "Next i    "}},
      {"two loops opened on one line", "For i = 1 To 3: For j = 1 To 2\nNext\nNext\n",
       {"For i = 1 To 3: For j = 1 To 2", "Next j    ", "Next i    "}},
      {"a stack that ran empty", "For i = 1 To 2\nNext\nNext\n", {"For i = 1 To 2", "Next i    ", "Next     "}},
      // A line is one statement when none of its colons separates statements.
      {"a colon in a literal leaves one Next", "For i = 1 To 2\nFor j = 1 To 2\nNext \"a:b\"\nNext\n",
       {"For i = 1 To 2", "For j = 1 To 2", "Next \"a:b\"    ", "Next i    "}},
      {"a Next glued to its comment closes its loop unwritten", "For i = 1 To 2\nFor j = 1 To 2\nNext'j\nNext\n",
       {"For i = 1 To 2", "For j = 1 To 2", "Next'j", "Next i    "}},
      {"a rewritten Next closes the loops its new name lists", "For k = 1 To 2\nFor a, b = 1 To 2\nNext\nNext\n",
       {"For k = 1 To 2", "For a, b = 1 To 2", "Next a, b    ", "Next     "}},
  };
  for (const Row& row : rows) EXPECT_EQ(RunLoops(row.source, kAddName, false).lines, row.expected) << row.name;
}

// Removing the names from «Next j, i» would leave a Next that closes one loop instead of two, so
// the line stays. «Next i: x = 1» stays as well, because another statement follows on the line.
TEST(ForNextTest, RemoveLeavesNextsThatCloseMoreThanOneLoop) {
  EXPECT_EQ(RunLoops("For i = 1 To 2\nFor j = 1 To 2\nNext j, i\n", kRemoveName).lines,
            (Lines{"For i = 1 To 2", "    For j = 1 To 2", "    Next j, i"}));
  EXPECT_EQ(RunLoops("For i = 1 To 2\nNext i: x = 1\n", kRemoveName).lines,
            (Lines{"For i = 1 To 2", "Next i: x = 1"}));
}

TEST(ForNextTest, EveryPassStartsWithAnEmptyStack) {
  // A loop left open at the end of one module names no Next of the next pass.
  TSettingsStore settings;
  settings.SetChecked(Setting::OptionExplicitInsert, false);
  settings.SetNumber(Setting::GrpForNextProcessing, kAddName);
  TSilentHost host;
  TRunState run;
  // One formatter serves both calls on purpose: with a new one for each, the stack would be empty
  // anyway and the test would show nothing.
  TVBSrcFormatter formatter(settings, run, host);
  formatter.FormatModule({TLine{"For i = 1 To 3", NewUnchangedMark()}}, 0);
  // Leaves only the output of the second call to be checked below.
  formatter.OutputLines.clear();
  // This call is pass 1, so it also shows that Next is named outside pass 0. Had the open loop
  // survived, the line would read «Next i» and four blanks.
  formatter.FormatModule({TLine{"Next", NewUnchangedMark()}}, 1);
  // Must be an ASSERT: it ends the test on a wrong size, before the first element is read.
  ASSERT_EQ(formatter.OutputLines.size(), 1u);
  EXPECT_EQ(formatter.OutputLines[0].Text, "Next     ");
}

}  // namespace
}  // namespace tidemark
