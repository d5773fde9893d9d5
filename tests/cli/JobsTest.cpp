// check, diff and format on several jobs print (and format writes) what one job prints, byte
// for byte and in the same order, on a project whose modules differ in size (a large one
// early, so later ones finish first) and include modules the reader refuses and modules
// --verify refuses, and check and diff on the same modules given as files.
#include <gtest/gtest.h>

#include <cstdio>

#include "CliRunner.h"
#include "TestSupport.h"

namespace tidemark::test {
namespace {

namespace fs = std::filesystem;

// A For whose styled Next would open a literal: --verify refuses it (see VerifyTest).
constexpr const char* kStrayQuote = "Sub S ()\r\n    For \"n = 1 To 2\r\n    Next\r\nEnd Sub\r\n";

std::string ModuleName(int i) { return "M" + std::to_string(i) + ".BAS"; }

std::string Module(int i, int lines) {
  std::string text = "Sub P" + std::to_string(i) + " ()\r\n";
  for (int k = 0; k < lines; ++k) {
    text += k % 3 == 0 ? "If a Then b = " + std::to_string(k) + ": c = 2\r\n" : "  x = x + 1 ' note\r\n";
  }
  return text + "End Sub\r\n";
}

class Jobs : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string mak;
    for (int i = 0; i < 60; ++i) {
      const std::string name = ModuleName(i);
      mak += name + "\r\n";
      if (i % 17 == 5) {
        WriteFileBytes(work / name, kStrayQuote);
      } else if (i == 23) {
        WriteFileBytes(work / name, std::string("\x01\x02 not text", 11));
      } else if (i == 41) {
        continue;  // listed, missing
      } else if (i == 50) {
        WriteFileBytes(work / name, "Sub Tidy ()\r\nEnd Sub\r\n");  // unchanged
      } else {
        WriteFileBytes(work / name, Module(i, i == 1 ? 20'000 : 5 + i * 7 % 40));
      }
    }
    WriteFileBytes(work / "P.MAK", mak);
  }

  // The command over the project, or over its module files that exist.
  std::vector<std::string> Args(std::vector<std::string> args, const std::string& jobs) const {
    if (args.back() == "files") {
      args.pop_back();
      for (int i = 0; i < 60; ++i) {
        if (i != 41) args.push_back((work / ModuleName(i)).string());
      }
    } else {
      args.insert(args.begin() + 1, (work / "P.MAK").string());
    }
    args.insert(args.end(), {"--defaults", "--set", "GrpForNextProcessing=1", "--set", "IfThenSplit=1", "--set",
                             "MultiStatementSplit=1", "--jobs", jobs});
    return args;
  }

  // Standard output and standard error through one pipe, as a terminal or a log shows them.
  std::string Merged(const std::vector<std::string>& args) const {
    std::string command = "TIDEMARK_HOME='" + home.path().string() + "' '" + TIDEMARK_CLI_PATH + "'";
    for (const std::string& arg : args) command += " '" + arg + "'";
    std::FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    std::string text;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
    pclose(pipe);
    return text;
  }

  TempDir home;
  TempDir work;
};

TEST_F(Jobs, FourJobsPrintWhatOneJobPrints) {
  const std::vector<std::vector<std::string>> commands = {
      {"check"}, {"check", "--verify"}, {"diff"}, {"diff", "--side-by-side"}, {"check", "--verify", "files"},
      {"diff", "files"}};
  for (const auto& command : commands) {
    SCOPED_TRACE(command.back());
    const CliResult one = RunCli(Args(command, "1"), home.path());
    const CliResult four = RunCli(Args(command, "4"), home.path());
    EXPECT_EQ(four.exitCode, one.exitCode);
    EXPECT_EQ(four.out, one.out);
    EXPECT_EQ(four.err, one.err);
    EXPECT_EQ(Merged(Args(command, "4")), Merged(Args(command, "1")));
    // What is compared is a real run: the refused modules are named, the changed ones shown.
    EXPECT_EQ(one.exitCode, 2) << one.err;
    EXPECT_NE(one.err.find("Not "), std::string::npos) << one.err;
    EXPECT_NE(one.out.find("M59.BAS"), std::string::npos);
    EXPECT_LT(one.out.find("M1.BAS"), one.out.find("M2.BAS"));
  }
}

TEST_F(Jobs, FormatOnFourJobsWritesWhatOneJobWrites) {
  // Both runs write into the same directory, since the messages name it; the first is moved away.
  const fs::path output = work / "STYLED";
  const fs::path first = work / "FIRST";
  const auto args = [&](const char* jobs) { return Args({"format", "--verify", "--output", output.string()}, jobs); };
  const CliResult one = RunCli(args("1"), home.path());
  fs::rename(output, first);
  const CliResult four = RunCli(args("4"), home.path());
  EXPECT_EQ(four.exitCode, one.exitCode);
  EXPECT_EQ(four.out, one.out);
  EXPECT_EQ(four.err, one.err);
  EXPECT_EQ(SnapshotFiles(output), SnapshotFiles(first));
  // A real run: the modules refused or unreadable are named, the others written.
  EXPECT_EQ(one.exitCode, 2) << one.err;
  EXPECT_NE(one.err.find("Not written: "), std::string::npos) << one.err;
  EXPECT_TRUE(fs::exists(first / "M59.BAS"));
  EXPECT_FALSE(fs::exists(first / ModuleName(5)));
  EXPECT_LT(one.out.find("M1.BAS"), one.out.find("M2.BAS"));
}

TEST_F(Jobs, JobsOutOfRangeIsBadUsage) {
  for (const char* jobs : {"0", "x"}) {
    const CliResult r = RunCli(Args({"check"}, jobs), home.path());
    EXPECT_EQ(r.exitCode, 2) << jobs;
    EXPECT_NE(r.err.find("--jobs"), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace tidemark::test
