// check --spelling end to end with the real dictionary, and the commands that ignore the
// spelling switches.
#include <gtest/gtest.h>

#include "CliRunner.h"
#include "TestSupport.h"

namespace tidemark::test {
namespace {

// Both as the default settings style them, so that check finds nothing else to report.
constexpr std::string_view kModule =
    "Sub S ()\r\n' a coment\r\n    MsgBox \"Helo\"                       'fine\r\nEnd Sub\r\n";
constexpr std::string_view kClean = "Sub S ()\r\n' a comment\r\nEnd Sub\r\n";
// Tests compare this with the whole of stderr, so a second copy or any other message there fails
// them.
constexpr std::string_view kNote =
    "Spelling is not checked: correcting needs a person (check --spelling lists the questioned words).\n";

// A project of one misspelled and one clean module, built anew for each test. Commands run in the
// work directory, which lets tests name the files without a path.
class SpellingReport : public ::testing::Test {
 protected:
  SpellingReport() {
    WriteFileBytes(work / "PROJ.MAK", "A.BAS\r\nB.BAS\r\n");
    WriteFileBytes(work / "A.BAS", kModule);
    WriteFileBytes(work / "B.BAS", kClean);
  }
  CliResult Run(std::vector<std::string> args) {
    // Neither text has an Option Explicit line, so its insertion is turned off; otherwise check
    // could report a styling change as well.
    args.insert(args.end(), {"--defaults", "--set", "OptionExplicitInsert=0"});
    return RunCli(args, home.path(), {}, work.path());
  }
  TempDir home;
  TempDir work;
};

TEST_F(SpellingReport, ListsEveryQuestionedWordAndChangesNothing) {
  const auto before = SnapshotFiles(work.path());
  for (const auto& input : {"PROJ.MAK", "A.BAS"}) {
    const CliResult r = Run({"check", "--spelling", input});
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_NE(r.out.find("A.BAS:2: \"coment\" is not in the dictionary (suggestions: "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("A.BAS:3: \"Helo\" is not in the dictionary (suggestions: "), std::string::npos) << r.out;
    // "coment" does not contain "comment", so a match here must come from the suggestions.
    EXPECT_NE(r.out.find("comment"), std::string::npos);
    EXPECT_EQ(r.out.find("would change"), std::string::npos) << r.out;
    EXPECT_EQ(r.err, "");
  }
  EXPECT_EQ(SnapshotFiles(work.path()), before);
}

TEST_F(SpellingReport, AWellSpelledModulePasses) {
  const CliResult r = Run({"check", "--spelling", "B.BAS"});
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_EQ(r.out, "");
}

TEST_F(SpellingReport, TheSettingsChooseLiteralsOrComments) {
  const CliResult r = Run({"check", "A.BAS", "--spelling", "--set", "SpellingLiterals=1"});
  EXPECT_EQ(r.exitCode, 1);
  // Choosing literals alone drops the comment's word, which the test above finds when neither
  // setting is given.
  EXPECT_EQ(r.out.find("coment"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Helo"), std::string::npos) << r.out;
}

TEST_F(SpellingReport, OtherCommandsSayOnceThatTheyCheckNoSpelling) {
  const CliResult plain = Run({"format-file", "A.BAS"});
  // The switch and the setting together still give one note, on stderr, leaving the styled text on
  // stdout unchanged.
  const CliResult asked = Run({"format-file", "A.BAS", "--spelling", "--set", "SpellingPerform=1"});
  EXPECT_EQ(asked.exitCode, 0);
  EXPECT_EQ(asked.out, plain.out);
  EXPECT_EQ(asked.err, kNote);

  // The note appears even with --quiet.
  const CliResult format = Run({"format", "PROJ.MAK", "--set", "SpellingPerform=1", "--quiet"});
  EXPECT_EQ(format.exitCode, 0) << format.err;
  EXPECT_EQ(format.err, kNote);
  EXPECT_EQ(ReadFileBytes(work / "STYLED" / "B.BAS"), kClean);

  // The setting without --spelling does not make check look at words.
  const CliResult check = Run({"check", "A.BAS", "--set", "SpellingPerform=1"});
  EXPECT_EQ(check.err, kNote);
  EXPECT_EQ(check.out.find("coment"), std::string::npos);
}

}  // namespace
}  // namespace tidemark::test
