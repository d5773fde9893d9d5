// tidemark-vb format-file end to end: settings sources, marks, line ends and bad usage.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "CliRunner.h"
#include "TestSupport.h"

namespace tidemark::test {
namespace {

// The lines end in LF alone and carry no indentation, so the CR LF and the blanks that the tests
// expect must come from the program.
constexpr const char* kModule = "Sub Main ()\nIf x Then\ny = 1\nEnd If\nEnd Sub\n";
// The inserted statement as pass 1 leaves it: its comment moved to the default column 40.
const std::string kOptionExplicit =
    "Option Explicit" + std::string(25, ' ') + "'Force all variables to be declared before their use\r\n\r\n";

// gtest builds a new fixture for each test, so both directories start afresh. home is passed to
// RunCli as the program's home and has no TIDEMARK.INI unless the test writes one; work holds the
// source files and other settings files.
class FormatFile : public ::testing::Test {
 protected:
  TempDir home;
  TempDir work;
};

// No file is named, so the module arrives on standard input. The defaults indent by 4 per level,
// which puts the If at 4 and its body at 8. The exit code is asserted first, so that a failed run
// reports its error text and not a difference in the output.
TEST_F(FormatFile, StylesStandardInputWithCrLfLineEnds) {
  const CliResult r = RunCli({"format-file", "--defaults"}, home.path(), kModule);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, kOptionExplicit +
            "Sub Main ()\r\n    If x Then\r\n        y = 1\r\n    End If\r\nEnd Sub\r\n");
}

// The line already at four blanks keeps its place and is marked U, while "y = 2" has to move and
// is marked C. The source's last line has no line end, yet the output gives it one.
TEST_F(FormatFile, MarksShowWhatChanged) {
  const CliResult r = RunCli({"format-file", "--defaults", "--marks", "--set", "OptionExplicitInsert=0"},
                             home.path(), "Sub Main ()\n    x = 1\ny = 2\nEnd Sub");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "U Sub Main ()\r\nU     x = 1\r\nC     y = 2\r\nU End Sub\r\n");
}

// Three runs tell the settings sources apart by the depth of "y = 1". The home file sets
// IfThenElseIndent to 2, giving 4 + 2 = 6 blanks.
TEST_F(FormatFile, ReadsTidemarkIniUnlessTold) {
  WriteFileBytes(home / "TIDEMARK.INI", "[Indents]\r\nIfThenElseIndent=2\r\n[General]\r\nOptionExplicitInsert=0\r\n");
  WriteFileBytes(work / "OTHER.INI", "[General]\nOptionExplicitInsert=0\n[Indents]\nDefaultLineIndent=1\n");
  WriteFileBytes(work / "A.BAS", kModule);

  const CliResult fromHome = RunCli({"format-file", (work / "A.BAS").string()}, home.path());
  ASSERT_EQ(fromHome.exitCode, 0) << fromHome.err;
  EXPECT_EQ(fromHome.out, "Sub Main ()\r\n    If x Then\r\n      y = 1\r\n    End If\r\nEnd Sub\r\n");

  // The named file replaces the one in home: its line indent of 1 plus the default 4 gives 5
  // blanks, where a leftover IfThenElseIndent of 2 would give 3. Both names are relative and are
  // found through the working directory passed last.
  const CliResult fromFile = RunCli({"format-file", "A.BAS", "--settings", "OTHER.INI"}, home.path(), {}, work.path());
  ASSERT_EQ(fromFile.exitCode, 0) << fromFile.err;
  EXPECT_EQ(fromFile.out, "Sub Main ()\r\n If x Then\r\n     y = 1\r\n End If\r\nEnd Sub\r\n");

  // TIDEMARK.INI still lies in home, but the body stands at 8 blanks and not at 6, so --defaults
  // has passed it over.
  const CliResult defaults = RunCli({"format-file", "--defaults", "--set", "OptionExplicitInsert=0"}, home.path(), kModule);
  ASSERT_EQ(defaults.exitCode, 0) << defaults.err;
  EXPECT_EQ(defaults.out, "Sub Main ()\r\n    If x Then\r\n        y = 1\r\n    End If\r\nEnd Sub\r\n");
}

// The form check uses rfind from position 0, which can match only at the very start of the output;
// the code after the description is left open. The second half runs one .bas file twice and looks
// for the Sub header in the result.
TEST_F(FormatFile, TabWidthAndKindOptions) {
  WriteFileBytes(work / "f.frm", "VERSION 2.00\nBegin Form F\n\tCaption = \"x\"\nEnd\nSub S ()\nx = 1\nEnd Sub\n");
  const CliResult form = RunCli({"format-file", "--defaults", "--tab-width", "2", (work / "f.frm").string()}, home.path());
  ASSERT_EQ(form.exitCode, 0) << form.err;
  // A form's description is only normalised: the tab becomes two blanks, nothing is indented.
  EXPECT_EQ(form.out.rfind("VERSION 2.00\r\nBegin Form F\r\n  Caption = \"x\"\r\nEnd\r\n", 0), 0u) << form.out;

  // Sub headers for forms only: --kind decides over the extension.
  WriteFileBytes(work / "m.bas", "Sub S ()\nEnd Sub\n");
  // The date is fixed, so the expected header does not depend on the day of the run.
  const std::vector<std::string> formsOnly = {"--defaults", "--set", "SubLevelCommentsPerform=1", "--set",
                                              "GrpSubLevelComments=0", "--date", "1/2/94", (work / "m.bas").string()};
  std::vector<std::string> args = {"format-file"};
  args.insert(args.end(), formsOnly.begin(), formsOnly.end());
  const CliResult asModule = RunCli(args, home.path());
  // Goes in right after the subcommand, so the two runs differ in --kind alone.
  args.insert(args.begin() + 1, {"--kind", "form"});
  const CliResult asForm = RunCli(args, home.path());
  ASSERT_EQ(asModule.exitCode, 0) << asModule.err;
  ASSERT_EQ(asForm.exitCode, 0) << asForm.err;
  EXPECT_EQ(asModule.out.find("%n"), std::string::npos);
  EXPECT_EQ(asModule.out.find("Name   :  S"), std::string::npos) << asModule.out;
  EXPECT_NE(asForm.out.find("Name   :  S"), std::string::npos) << asForm.out;
  EXPECT_NE(asForm.out.find("Date   :  1/2/94"), std::string::npos) << asForm.out;
}

// Each case pairs an argument list with a piece of the expected error text. MISSING.BAS and
// NONE.INI are never created, and the second case passes a directory as the file. The table needs
// only the paths, so the two files that must exist are written after it. BINARY.FRM gives its
// length of 21 explicitly, because a plain C string would end at the zero byte.
TEST_F(FormatFile, BadUsageAndUnreadableInputExitWithTwo) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"format-file", (work / "MISSING.BAS").string()}, "Unable to read"},
      {{"format-file", work.path().string()}, "Unable to read"},
      {{"format-file", "--set", "NoSuchKey=1"}, "NoSuchKey"},
      {{"format-file", "--set", "IfThenSplit"}, "KEY=VALUE"},
      {{"format-file", "--kind", "class"}, "kind"},
      {{"format-file", "--defaults", "--settings", "X.INI"}, "excludes"},
      {{"format-file", "--settings", (work / "NONE.INI").string()}, "NONE.INI"},
      {{"format-file", "--set", "GrpSingleLineComments=99"}, "Setting \"GrpSingleLineComments\" takes -1 to 4, not 99"},
      {{"format-file", "--set", "DefaultLineIndent=81"}, "Setting \"DefaultLineIndent\" takes 0 to 80, not 81"},
      {{"format-file", "--set", "IfThenSplit=yes"}, "needs a number"},
      {{"format-file", (work / "BINARY.FRM").string()}, "BINARY.FRM is not an ASCII file."},
      {{"format-file", (work / "EMPTY.BAS").string()}, "EMPTY.BAS is empty."},
      {{"format-file", "--defaults"}, "The standard input is not an ASCII file."},
      {{"no-such-command"}, "subcommand"},
  };
  // The binary form of the first versions: "#" passes the first-byte test, the bytes after do not.
  WriteFileBytes(work / "BINARY.FRM", std::string("#\x02\x00\x10" "Form1\r\nSub A ()\r\n", 21));
  WriteFileBytes(work / "EMPTY.BAS", "");
  for (const auto& c : cases) {
    // Only the case whose last argument is --defaults is fed control bytes; the others get an
    // empty standard input. A new case ending in --defaults would be fed them too.
    const CliResult r = RunCli(c.args, home.path(), c.args.back() == "--defaults" ? std::string("\x01\x02x\r\n") : "");
    EXPECT_EQ(r.exitCode, 2) << c.args.back();
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    // Nothing may reach standard output on an error, so a caller cannot take a partial text for a
    // result.
    EXPECT_TRUE(r.out.empty());
  }
}

// A write that fails (here a full device) is said and ends with 2, at the end of the text and
// in its middle: the module is larger than any buffer of the output.
TEST_F(FormatFile, AFailedWriteIsSaidWhereverItFails) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  std::string large;
  // 20,000 lines of 7 bytes make 140,000 bytes of source.
  for (int i = 0; i < 20'000; ++i) large += "x = 1\r\n";
  WriteFileBytes(work / "SMALL.BAS", kModule);
  WriteFileBytes(work / "LARGE.BAS", large);
  for (const char* name : {"SMALL.BAS", "LARGE.BAS"}) {
    // Built as a shell command because standard output has to be redirected to the device. The
    // single quotes keep paths with blanks whole, so a path must not contain one itself. The
    // redirection empties err.txt at each run, so the second check cannot pass on the first run's
    // message.
    const std::string command = "TIDEMARK_HOME='" + home.path().string() + "' '" TIDEMARK_CLI_PATH "' format-file '" +
                                (work / name).string() + "' >/dev/full 2>'" + (work / "err.txt").string() + "'";
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not an exit code; WEXITSTATUS has a meaning only once
    // WIFEXITED holds.
    ASSERT_TRUE(WIFEXITED(status)) << name;
    EXPECT_EQ(WEXITSTATUS(status), 2) << name;
    EXPECT_NE(ReadFileBytes(work / "err.txt").find("Unable to write the styled text"), std::string::npos) << name;
  }
}

// Options before or after the file, each --set taking one setting.
TEST_F(FormatFile, OptionsGoBeforeOrAfterTheFile) {
  WriteFileBytes(work / "A.BAS", kModule);
  // Both indents are set to 2, so the If stands at 2 and its body at 4; a --set that was lost
  // would leave one of them at 4 or bring in the Option Explicit line.
  const std::string expected = "Sub Main ()\r\n  If x Then\r\n    y = 1\r\n  End If\r\nEnd Sub\r\n";
  // In the last order the file name follows a --set and its value: if --set took more than one
  // value, it would swallow A.BAS as a setting.
  const std::vector<std::vector<std::string>> orders = {
      {"format-file", "--defaults", "--set", "OptionExplicitInsert=0", "--set", "DefaultLineIndent=2", "--set",
       "IfThenElseIndent=2", "A.BAS"},
      {"format-file", "A.BAS", "--defaults", "--set", "OptionExplicitInsert=0", "--set", "DefaultLineIndent=2",
       "--set", "IfThenElseIndent=2"},
      {"format-file", "--set", "OptionExplicitInsert=0", "A.BAS", "--set", "DefaultLineIndent=2", "--defaults",
       "--set", "IfThenElseIndent=2"},
  };
  for (const auto& args : orders) {
    const CliResult r = RunCli(args, home.path(), {}, work.path());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, expected);
  }
}

// Clamped, the item beyond the last would be "Remove" and every comment would be lost.
TEST_F(FormatFile, ARadioItemOutOfRangeInTheFileKeepsItsValueWithOneWarning) {
  // The same value given through --set is an error that ends with 2; from the settings file it
  // costs only a warning, and the run still succeeds.
  WriteFileBytes(home / "TIDEMARK.INI", "[General]\r\nOptionExplicitInsert=0\r\n[SingleLineComments]\r\n"
                                        "GrpSingleLineComments=99\r\nSingleLineCommentBlocks=0\r\n");
  const CliResult r = RunCli({"format-file"}, home.path(), "Sub Main ()\n' keep me\nx = 1\nEnd Sub\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "Sub Main ()\r\n' keep me\r\n    x = 1\r\nEnd Sub\r\n");
  // Comparing the whole error output, not a part of it, is what proves that there is exactly one
  // warning.
  EXPECT_EQ(r.err, "TIDEMARK.INI: GrpSingleLineComments=99 is out of range (-1 to 4); the setting keeps its value\n");
}

// Needs no work directory and so does without the fixture. The expected number comes from the
// TIDEMARK_VERSION macro, so a new version needs no change here.
TEST(Version, PrintsTheProgramAndItsVersion) {
  TempDir home;
  const CliResult cli = RunCli({"--version"}, home.path());
  EXPECT_EQ(cli.exitCode, 0);
  EXPECT_EQ(cli.out, std::string("tidemark-vb ") + TIDEMARK_VERSION + "\n");
}

TEST_F(FormatFile, MarksEveryCreatedLineAndKeepsAnAlignedDeclarationsMark) {
  // The group of three comment lines is framed, the long line's comment goes to the line
  // before it, and the two declarations at the top get one As column in the second pass.
  constexpr const char* source = R"(Sub Main ()
    Dim a As Integer
Dim bbbb As String
    ' one
    ' two
    ' three
    x = 1: y = 2
    If x Then y = 3 Else y = 4
    Dim c, d
    zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz = 1 ' moves up
End Sub
)";
  // The options switch on the splits the source is written for. Its 11 lines become 20: two frame
  // lines, one more for the second statement, four for the one-line If, one for the second
  // variable and one for the comment that moves up. The group quantity of 3 is just met by the
  // three comment lines.
  const CliResult r = RunCli({"format-file", "--defaults", "--marks", "--set", "OptionExplicitInsert=0", "--set",
                              "MultiVarSplit=1", "--set", "IfThenSplit=1", "--set", "MultiStatementSplit=1", "--set",
                              "GrpInLineCommentsFixedColUnavail=1", "--set", "SingleLineCommentGroupQty=3"},
                             home.path(), source);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // Each output line as its mark and its text without the surrounding blanks.
  std::vector<std::string> rows;
  // The loop steps past each CR LF itself. The assertion stops the test at a line without one,
  // where end would be no usable position.
  for (std::size_t at = 0; at < r.out.size();) {
    const std::size_t end = r.out.find("\r\n", at);
    ASSERT_NE(end, std::string::npos) << r.out;
    const std::string line = r.out.substr(at, end - at);
    // The search starts at 2, behind the mark and its blank, so "C     y = 2" becomes "C y = 2"
    // and the indentation plays no part in the comparison. A line must hold some text after its
    // mark: for a blank one, first would be npos and substr would throw.
    const std::size_t first = line.find_first_not_of(' ', 2);
    rows.push_back(line.substr(0, 2) + line.substr(first, line.find_last_not_of(' ') + 1 - first));
    at = end + 2;
  }
  // The frame line is a comment sign followed by 50 asterisks, the same above and below the group.
  const std::string block(50, '*');
  EXPECT_EQ(rows, (std::vector<std::string>{
                      "U Sub Main ()",
                      "U Dim a    As Integer",   // aligned only: unchanged as it was
                      "C Dim bbbb As String",    // indented in the first pass
                      "C '" + block,
                      "U ' one",
                      "U ' two",
                      "U ' three",
                      "C '" + block,
                      "C x = 1",
                      "C y = 2",
                      "C If x Then",
                      "C y = 3",
                      "C Else",
                      "C y = 4",
                      "C End If",
                      "C Dim c",
                      "C Dim d",
                      "C ' moves up",
                      "C zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz = 1",
                      "U End Sub",
                  }))
      << r.out;
}

}  // namespace
}  // namespace tidemark::test
