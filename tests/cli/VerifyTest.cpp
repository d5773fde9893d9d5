// --verify end to end: format, check and format-file refuse a module whose styled text would
// change what the program does, name the line, and exit with 2; everything else goes on.
#include <gtest/gtest.h>

#include <filesystem>

#include "CliRunner.h"
#include "EverySwitchOn.h"
#include "TestSupport.h"
#include "settings/INIControls.h"

namespace tidemark::test {
namespace {

namespace fs = std::filesystem;

// A For that Visual Basic refuses (a quote before its variable): the Next that takes its text
// opens a literal.
constexpr const char* kStrayQuote = "Sub S ()\r\n    For \"n = 1 To 2\r\n    Next\r\nEnd Sub\r\n";
constexpr const char* kPlain = "Sub T ()\r\nIf a Then b = 1: c = 2\r\nEnd Sub\r\n";
const std::vector<std::string> kAddNextNames = {"--defaults", "--set", "GrpForNextProcessing=1", "--set",
                                                        "IfThenSplit=1", "--set", "MultiStatementSplit=1"};

// The first list is taken by value, so appending to it touches neither the caller's list nor the
// shared constant. The extra options end up behind the command and its paths.
std::vector<std::string> Args(std::vector<std::string> args, const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

class Verify : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteFileBytes(work / "P.MAK", "ODD.BAS\r\nPLAIN.BAS\r\n");
    WriteFileBytes(work / "ODD.BAS", kStrayQuote);
    WriteFileBytes(work / "PLAIN.BAS", kPlain);
  }

  TempDir home;
  TempDir work;
};

TEST_F(Verify, FormatWritesNoModuleWhoseMeaningChanged) {
  const fs::path out = work / "OUT";
  const CliResult r = RunCli(Args({"format", (work / "P.MAK").string(), "--verify", "--output", out.string()},
                                  kAddNextNames),
                             home.path());
  EXPECT_EQ(r.exitCode, 2) << r.err;
  EXPECT_NE(r.err.find("ODD.BAS: not written, the styled text changes the meaning at line 3: \"Next\" became \"Next \"n\""),
            std::string::npos)
      << r.err;
  // The refused module has no file there, neither styled nor raw, and is named.
  EXPECT_FALSE(fs::exists(out / "ODD.BAS"));
  EXPECT_NE(r.err.find("Not written: ODD.BAS\n"), std::string::npos) << r.err;
  const std::string plain = ReadFileBytes(out / "PLAIN.BAS");
  EXPECT_NE(plain.find("        b = 1\r\n        c = 2\r\n    End If\r\n"), std::string::npos) << plain;
  EXPECT_NE(r.out.find("PLAIN.BAS: 3 passes"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("ODD.BAS:"), std::string::npos) << r.out;
  // The project file there lists what the directory holds, so that it loads.
  EXPECT_NE(r.err.find("ODD.BAS is not in the output directory; the project file there leaves it out.\n"),
            std::string::npos)
      << r.err;
  EXPECT_EQ(ReadFileBytes(out / "P.MAK"), "PLAIN.BAS\r\n");

  // Over an earlier run's output, the refused module keeps its earlier file and its line.
  WriteFileBytes(out / "ODD.BAS", "ODD as an earlier run styled it\r\n");
  const CliResult again = RunCli(
      Args({"format", (work / "P.MAK").string(), "--verify", "--output", out.string()}, kAddNextNames), home.path());
  EXPECT_EQ(again.exitCode, 2) << again.err;
  EXPECT_NE(again.err.find("Not written: ODD.BAS\n"), std::string::npos) << again.err;
  EXPECT_EQ(ReadFileBytes(out / "ODD.BAS"), "ODD as an earlier run styled it\r\n");
  EXPECT_EQ(ReadFileBytes(out / "P.MAK"), "ODD.BAS\r\nPLAIN.BAS\r\n");
}

TEST_F(Verify, FormatWithoutVerifyWritesIt) {
  const fs::path out = work / "OUT";
  const CliResult r = RunCli(Args({"format", (work / "P.MAK").string(), "--output", out.string()}, kAddNextNames),
                             home.path());
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(ReadFileBytes(out / "ODD.BAS").find("Next \"n"), std::string::npos);
}

TEST_F(Verify, CheckNamesTheModuleAndExitsWithTwo) {
  const CliResult project = RunCli(Args({"check", (work / "P.MAK").string(), "--verify"}, kAddNextNames),
                                   home.path());
  EXPECT_EQ(project.exitCode, 2) << project.err;
  EXPECT_NE(project.err.find("ODD.BAS: the styled text changes the meaning at line 3"), std::string::npos)
      << project.err;
  EXPECT_NE(project.out.find("PLAIN.BAS: would change"), std::string::npos) << project.out;

  const std::string file = (work / "ODD.BAS").string();
  const CliResult module = RunCli(Args({"check", file, "--verify"}, kAddNextNames), home.path());
  EXPECT_EQ(module.exitCode, 2) << module.err;
  EXPECT_NE(module.err.find(file + ": the styled text changes the meaning at line 3: \"Next\" became \"Next \"n\""),
            std::string::npos)
      << module.err;

  const CliResult plain = RunCli(Args({"check", (work / "PLAIN.BAS").string(), "--verify"}, kAddNextNames),
                                 home.path());
  EXPECT_EQ(plain.exitCode, 1) << plain.err;
  EXPECT_EQ(plain.err, "");
}

TEST_F(Verify, FormatFileWritesNothing) {
  const std::string file = (work / "ODD.BAS").string();
  const CliResult refused = RunCli(Args({"format-file", file, "--verify"}, kAddNextNames), home.path());
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err, "tidemark-vb: " + file + ": not written, the styled text changes the meaning at line 3: "
                         "\"Next\" became \"Next \"n\"\n");

  const std::string plain = (work / "PLAIN.BAS").string();
  const CliResult verified = RunCli(Args({"format-file", plain, "--verify"}, kAddNextNames), home.path());
  const CliResult unverified = RunCli(Args({"format-file", plain}, kAddNextNames), home.path());
  EXPECT_EQ(verified.exitCode, 0) << verified.err;
  EXPECT_EQ(verified.out, unverified.out);
}

// The example project with its own settings and with the splits, comments and headers on.
TEST_F(Verify, TheExampleProjectPasses) {
  const fs::path example = fs::path(TIDEMARK_EXAMPLES_DIR);
  // The run below names no settings of its own, so the INI file has to be in the home directory
  // before the program starts.
  fs::copy(example / "TIDEMARK.INI", home / "TIDEMARK.INI");
  const std::string project = (example / "ledger" / "LEDGER.MAK").string();
  const CliResult own = RunCli({"check", project, "--verify"}, home.path());
  EXPECT_EQ(own.exitCode, 1) << own.err;
  EXPECT_EQ(own.err.find("meaning"), std::string::npos) << own.err;

  const CliResult everything =
      RunCli({"format", project, "--verify", "--output", (work / "STYLED").string(), "--set", "AlignMultiDimAs=1",
              "--set", "SingleLineCommentGroupQty=2", "--set", "GrpInLineComments=1", "--set",
              "GrpInLineCommentsFixedColUnavail=2", "--set", "SubLevelCommentsPerform=1", "--set",
              "FunctionLevelCommentsPerform=1", "--set", "GrpBlankLines=1", "--set", "GrpSingleLineComments=1"},
             home.path());
  EXPECT_EQ(everything.exitCode, 0) << everything.err;
  EXPECT_EQ(everything.err.find("meaning"), std::string::npos) << everything.err;
  // Output equal to the source would pass --verify trivially, so each module must differ.
  // SUMMARY.FRM is read from the REPORTS folder but written straight into STYLED, which is why its
  // source path is chosen separately.
  for (const char* name : {"LEDGER.BAS", "MAIN.FRM", "ENTRY.FRM", "SUMMARY.FRM"}) {
    EXPECT_NE(ReadFileBytes(work / "STYLED" / name), ReadFileBytes(name == std::string("SUMMARY.FRM")
                                                                        ? example / "ledger" / "REPORTS" / name
                                                                        : example / "ledger" / name))
        << name;
  }
}

// Code of later versions that the splits, the Next names and the comment frames once broke: a
// date literal with colons, a Type member named Next, comments continued onto the next line.
// With every setting on, --verify refuses none of them, and the styled text keeps each whole.
TEST_F(Verify, RefusesNoneOfTheLaterVersionsCodeWithEverySettingOn) {
  WriteINIControls(EverySwitchOn(), (home / "TIDEMARK.INI").string());
  fs::copy_file(FixturePath("split-date-literals.in.bas"), work / "DATES.BAS");
  fs::copy_file(FixturePath("continued-comments.in.bas"), work / "NODE.BAS");
  WriteFileBytes(work / "LATER.MAK", "DATES.BAS\r\nNODE.BAS\r\n");
  const std::string project = (work / "LATER.MAK").string();

  const CliResult check = RunCli({"check", project, "--verify"}, home.path());
  EXPECT_EQ(check.exitCode, 1) << check.err;
  EXPECT_EQ(check.err.find("meaning"), std::string::npos) << check.err;

  const CliResult format = RunCli({"format", project, "--verify", "--output", (work / "OUT").string()}, home.path());
  ASSERT_EQ(format.exitCode, 0) << format.err;
  const std::string dates = ReadFileBytes(work / "OUT" / "DATES.BAS");
  const std::string node = ReadFileBytes(work / "OUT" / "NODE.BAS");
  for (const char* line : {"d = #2/2/2004 3:00:00 PM#\r\n", "t = #10:30 PM#\r\n", "If t > #9:00# Then"}) {
    EXPECT_NE(dates.find(line), std::string::npos) << line << " in\n" << dates;
  }
  EXPECT_NE(node.find("    Next As Long\r\n"), std::string::npos) << node;
  EXPECT_NE(node.find("' so this one is the comment's too _\r\nx = 1: y = 2\r\n"), std::string::npos) << node;
  EXPECT_NE(node.find("' the loop's own comment _\r\n        If j Then k = 1: Stop\r\n"), std::string::npos) << node;
}

}  // namespace
}  // namespace tidemark::test
