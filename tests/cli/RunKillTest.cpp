// A run of tidemark-vb format killed at random moments: every file of the output directory is
// then absent, the previous run's version or the new version complete, never a part of one and
// never a styled module's raw source; what a kill leaves behind is removed by the next run.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <random>
#include <set>
#include <thread>

#include "CliRunner.h"
#include "TestSupport.h"

namespace tidemark::test {
namespace {

namespace fs = std::filesystem;

constexpr int kModules = 60;
constexpr int kKills = 12;

// Modules of 1,800 lines that the splits take apart, a few with a companion.
void WriteLargeProject(const fs::path& dir) {
  std::string mak;
  for (int m = 0; m < kModules; ++m) {
    const std::string name = std::string("M").append(std::to_string(100 + m));
    std::string text;
    for (int p = 0; p < 100; ++p) {
      text.append("Sub P").append(std::to_string(p)).append(" ()\r\nDim a As Integer, b As Long\r\n");
      text.append("If a Then b = 1: a = 2 Else a = 3\r\nFor i = 1 To 10\r\nx = x + i ' add\r\nNext\r\n");
      for (int k = 0; k < 11; ++k) text.append("    s = s & \"").append(std::to_string(k)).append("\": t = t + 1\r\n");
      text.append("End Sub\r\n");
    }
    WriteFileBytes(dir / (name + ".BAS"), text);
    if (m % 10 == 0) WriteFileBytes(dir / (name + ".FRX"), std::string(5000, static_cast<char>('a' + m % 26)));
    mak += name + ".BAS\r\n";
  }
  WriteFileBytes(dir / "P.MAK", mak);
}

const std::vector<std::string> kSplitsOn = {"--defaults", "--quiet", "--set", "MultiVarSplit=1", "--set",
                                            "IfThenSplit=1", "--set", "MultiStatementSplit=1", "--set",
                                            "GrpForNextProcessing=1"};

std::vector<std::string> FormatArgs(const fs::path& project, const fs::path& out, std::vector<std::string> settings) {
  std::vector<std::string> args = {"format", project.string(), "--output", out.string()};
  args.insert(args.end(), settings.begin(), settings.end());
  return args;
}

pid_t Start(const std::vector<std::string>& args, const fs::path& home) {
  const pid_t pid = fork();
  if (pid == 0) {
    const int null = ::open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    setenv("TIDEMARK_HOME", home.c_str(), 1);
    std::string program = TIDEMARK_CLI_PATH;
    std::vector<std::string> copies(args);
    std::vector<char*> argv = {program.data()};
    for (auto& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  return pid;
}

bool IsLeftTemporary(const std::string& name) {
  return name.size() > 1 && name.front() == '.' && name.find(".tmp-") != std::string::npos;
}

TEST(RunKill, EveryOutputFileIsWholeWhereverTheRunIsKilled) {
  TempDir home;
  TempDir work;
  const fs::path project = work / "proj";
  WriteLargeProject(project);
  const auto sources = SnapshotFiles(project);

  // The previous version: a complete run with the defaults; the new one: the splits on.
  const fs::path out = work / "OUT";
  const CliResult previous = RunCli(FormatArgs(project / "P.MAK", out, {"--defaults", "--quiet"}), home.path());
  ASSERT_EQ(previous.exitCode, 0) << previous.err;
  const auto before = SnapshotFiles(out);
  const auto started = std::chrono::steady_clock::now();
  const CliResult complete = RunCli(FormatArgs(project / "P.MAK", work / "NEW", kSplitsOn), home.path());
  const auto duration = std::chrono::steady_clock::now() - started;
  ASSERT_EQ(complete.exitCode, 0) << complete.err;
  const auto after = SnapshotFiles(work / "NEW");
  ASSERT_EQ(after.size(), before.size());
  ASSERT_NE(after.at("M100.BAS"), before.at("M100.BAS"));

  std::mt19937 random{std::random_device{}()};
  const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(duration).count();
  std::uniform_int_distribution<long long> moment(0, micros + micros / 5);
  std::map<std::string, int> seen;  // how often a file was found in each state, for the trace
  std::set<std::string> leftovers;
  for (int kill = 0; kill < kKills; ++kill) {
    const long long at = moment(random);
    SCOPED_TRACE("killed after " + std::to_string(at) + " us of " + std::to_string(micros));
    const pid_t pid = Start(FormatArgs(project / "P.MAK", out, kSplitsOn), home.path());
    ASSERT_GT(pid, 0);
    std::this_thread::sleep_for(std::chrono::microseconds(at));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);

    for (const auto& [name, bytes] : SnapshotFiles(out)) {
      if (IsLeftTemporary(name)) {
        leftovers.insert(name);
        continue;
      }
      ASSERT_TRUE(after.count(name)) << name << " is no file of the project";
      const bool whole = bytes == before.at(name) || bytes == after.at(name);
      EXPECT_TRUE(whole) << name << " holds " << bytes.size() << " bytes, neither the previous version nor the new one"
                         << (bytes == sources.at(name) ? " but the raw source" : "");
      ++seen[bytes == after.at(name) ? "new" : "previous"];
    }
  }
  RecordProperty("states", std::to_string(seen["previous"]) + " previous, " + std::to_string(seen["new"]) + " new");
  RecordProperty("leftovers", std::to_string(leftovers.size()));

  // The next run completes and removes what the killed ones left behind.
  const CliResult last = RunCli(FormatArgs(project / "P.MAK", out, kSplitsOn), home.path());
  ASSERT_EQ(last.exitCode, 0) << last.err;
  EXPECT_EQ(SnapshotFiles(out), after);
  EXPECT_EQ(SnapshotFiles(project), sources);
}

}  // namespace
}  // namespace tidemark::test
