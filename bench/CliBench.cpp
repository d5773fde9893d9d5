// Whole runs of the tidemark-vb program as a user starts them, each timed against a baseline
// started in the same iteration, so that a shared, loaded machine slows both alike: check of
// 2,000 modules against cat of the same files, check and format with --jobs N against --jobs 1,
// format of a 50-module project against check of it, and format-file of a 26,000-line module.
// The modules are the generated ones of bench/ at sizes from 100 to 600 lines and, every
// tenth, a module or form of the example project. The
// counter "load" is the machine's one-minute load average when the benchmark ended; on a shared
// machine BM_IndependentChecks tells how many cores the benchmark really gets: N processes of
// check --jobs 1 side by side against one, which no sharing inside the program slows.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>

#include "GeneratedModule.h"
#include "TestSupport.h"
#include "platform/TextLines.h"

extern char** environ;

namespace {

using namespace tidemark;
namespace fs = std::filesystem;

const auto kSame = [](const std::string& s) -> const std::string& { return s; };

struct BenchProject {
  test::TempDir dir;
  std::vector<std::string> files;  // host paths of the modules
  std::string mak;
};

// count modules: generated ones of 100 to 600 lines, and the example's three every tenth.
std::unique_ptr<BenchProject> MakeProject(int count) {
  auto project = std::make_unique<BenchProject>();
  const fs::path examples = fs::path(TIDEMARK_EXAMPLES_DIR) / "ledger";
  const char* const exampleModules[] = {"LEDGER.BAS", "ENTRY.FRM", "MAIN.FRM"};
  std::vector<std::string> makLines;
  for (int i = 0; i < count; ++i) {
    std::string name;
    if (i % 10 == 9) {
      const fs::path example = examples / exampleModules[(i / 10) % 3];
      name = "X" + std::to_string(i) + example.extension().string();
      fs::copy_file(example, project->dir / name);
    } else {
      name = "MOD" + std::to_string(i) + ".BAS";
      const std::size_t lines = 100 + static_cast<std::size_t>(i * 37 % 500);
      test::WriteFileBytes(project->dir / name, JoinLinesCRLF(bench::GeneratedModule(lines), kSame));
    }
    makLines.push_back(name);
    project->files.push_back((project->dir / name).string());
  }
  makLines.push_back("ProjWinSize=152,402,248,215");
  project->mak = (project->dir / "BENCH.MAK").string();
  test::WriteFileBytes(project->mak, JoinLinesCRLF(makLines, kSame));
  return project;
}

// An empty settings directory: no VB.INI of the user's changes the tab width.
void UseEmptySettings() {
  static const test::TempDir home;
  setenv("TIDEMARK_HOME", home.path().c_str(), 1);
}

const BenchProject& Project(int count) {
  UseEmptySettings();
  static std::map<int, std::unique_ptr<BenchProject>> made;
  auto& project = made[count];
  if (!project) project = MakeProject(count);
  return *project;
}

// Starts the program with its output thrown away.
pid_t Start(std::vector<std::string> argv) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<char*> args;
  for (auto& arg : argv) args.push_back(arg.data());
  args.push_back(nullptr);
  pid_t pid = 0;
  const int failed = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed) throw std::runtime_error("cannot start " + argv[0]);
  return pid;
}

void Wait(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  // check exits 1 when a module would change; anything else means the run did not happen.
  if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) throw std::runtime_error("a run failed");
}

// Runs the program count times side by side and returns the wall time until the last ended.
double Seconds(const std::vector<std::string>& argv, int count = 1) {
  const auto start = std::chrono::steady_clock::now();
  std::vector<pid_t> started;
  for (int i = 0; i < count; ++i) started.push_back(Start(argv));
  for (const pid_t pid : started) Wait(pid);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::vector<std::string> Cli(std::vector<std::string> args, const std::vector<std::string>& settings) {
  args.insert(args.begin(), TIDEMARK_CLI_PATH);
  args.insert(args.end(), {"--defaults", "--date", "12/22/94", "--quiet"});
  for (const std::string& setting : settings) args.insert(args.end(), {"--set", setting});
  return args;
}

// The steps that are off by default, all on.
const std::vector<std::string> kEveryStep = {
    "MultiVarSplit=1",         "MultiConstSplit=1",          "IfThenSplit=1",          "MultiStatementSplit=1",
    "SubLevelCommentsPerform=1", "FunctionLevelCommentsPerform=1", "GrpForNextProcessing=1", "GrpBlankLines=1"};

double LoadAverage() {
  std::ifstream in("/proc/loadavg");
  double load = 0;
  in >> load;
  return load;
}

// Times measured against base, both once per iteration; reports measured's time and the ratio.
template <typename Measured, typename Base>
void Against(benchmark::State& state, const char* ratio, Measured measured, Base base) {
  double measuredTotal = 0;
  double baseTotal = 0;
  try {
    for (auto _ : state) {
      baseTotal += base();
      const double seconds = measured();
      measuredTotal += seconds;
      state.SetIterationTime(seconds);
    }
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return;
  }
  state.counters["base_ms"] = 1000 * baseTotal / static_cast<double>(state.iterations());
  state.counters[ratio] = measuredTotal / baseTotal;
  state.counters["load"] = LoadAverage();
}

void CheckAgainstCat(benchmark::State& state, const std::vector<std::string>& settings) {
  const BenchProject& project = Project(2'000);
  std::vector<std::string> cat = {"cat"};
  cat.insert(cat.end(), project.files.begin(), project.files.end());
  Against(
      state, "x_cat", [&] { return Seconds(Cli({"check", project.mak, "--jobs", "1"}, settings)); },
      [&] { return Seconds(cat); });
}

void BM_CheckAgainstCatDefaults(benchmark::State& state) { CheckAgainstCat(state, {}); }
void BM_CheckAgainstCatEveryStep(benchmark::State& state) { CheckAgainstCat(state, kEveryStep); }

// range(0) jobs; "speedup" is the time of --jobs 1 over the time of --jobs N.
void BM_CheckJobs(benchmark::State& state) {
  const BenchProject& project = Project(2'000);
  const std::string jobs = std::to_string(state.range(0));
  Against(
      state, "x_jobs1", [&] { return Seconds(Cli({"check", project.mak, "--jobs", jobs}, {})); },
      [&] { return Seconds(Cli({"check", project.mak, "--jobs", "1"}, {})); });
  state.counters["speedup"] = 1 / state.counters["x_jobs1"];
  state.counters.erase("x_jobs1");
}

// range(0) processes of check --jobs 1 at once; "cores" is how many runs' worth of work the
// machine did in the time of one: what --jobs range(0) can reach at most here and now.
void BM_IndependentChecks(benchmark::State& state) {
  const BenchProject& project = Project(2'000);
  const auto check = Cli({"check", project.mak, "--jobs", "1"}, {});
  const int count = static_cast<int>(state.range(0));
  Against(
      state, "x_one", [&] { return Seconds(check, count); }, [&] { return Seconds(check); });
  state.counters["cores"] = count / state.counters["x_one"];
  state.counters.erase("x_one");
}

// format into an empty output directory (a file that holds its bytes already is left alone).
double FormatSeconds(const BenchProject& project, const std::string& jobs) {
  const fs::path output = project.dir / "STYLED";
  fs::remove_all(output);
  return Seconds(Cli({"format", project.mak, "--output", output.string(), "--jobs", jobs}, {}));
}

// Both on one job: the difference is the cost of the writing.
void BM_FormatAgainstCheck(benchmark::State& state) {
  const BenchProject& project = Project(50);
  Against(
      state, "x_check", [&] { return FormatSeconds(project, "1"); },
      [&] { return Seconds(Cli({"check", project.mak, "--jobs", "1"}, {})); });
}

// range(0) jobs of format against one, as BM_CheckJobs.
void BM_FormatJobs(benchmark::State& state) {
  const BenchProject& project = Project(2'000);
  const std::string jobs = std::to_string(state.range(0));
  Against(
      state, "x_jobs1", [&] { return FormatSeconds(project, jobs); }, [&] { return FormatSeconds(project, "1"); });
  state.counters["speedup"] = 1 / state.counters["x_jobs1"];
  state.counters.erase("x_jobs1");
}

// The whole process of format-file on a generated module of 26,000 lines, all its passes,
// against cat of the same file.
void BM_FormatFileLargeModule(benchmark::State& state) {
  static const test::TempDir dir;
  const std::string file = (dir.path() / "LARGE.BAS").string();
  test::WriteFileBytes(file, JoinLinesCRLF(bench::GeneratedModule(26'000), kSame));
  UseEmptySettings();
  Against(
      state, "x_cat", [&] { return Seconds(Cli({"format-file", file}, {})); }, [&] { return Seconds({"cat", file}); });
}

}  // namespace

BENCHMARK(BM_CheckAgainstCatDefaults)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(5.0);
BENCHMARK(BM_CheckAgainstCatEveryStep)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(5.0);
BENCHMARK(BM_CheckJobs)->Arg(2)->Arg(4)->Arg(8)->Arg(15)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(5.0);
BENCHMARK(BM_IndependentChecks)->Arg(2)->Arg(4)->Arg(8)->Arg(15)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(5.0);
BENCHMARK(BM_FormatAgainstCheck)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3.0);
BENCHMARK(BM_FormatJobs)->Arg(15)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(5.0);
BENCHMARK(BM_FormatFileLargeModule)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3.0);
