// Whole processing runs, project file read included: the example project and a generated
// project of 200 modules of 2,000 lines, each in a temporary directory made once per setup.
// Format is the run with its copies and writing (backup mode "Copy all files in the .Mak
// file"); check is the dry run that only formats.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "GeneratedModule.h"
#include "TestSupport.h"
#include "platform/SilentHost.h"
#include "platform/TextLines.h"
#include "project/ReadProject.h"
#include "run/ProcessingRun.h"

namespace {

using namespace tidemark;
namespace fs = std::filesystem;

constexpr int kGeneratedModules = 200;
constexpr std::size_t kGeneratedLines = 2'000;

struct BenchProject {
  test::TempDir dir;
  fs::path mak;
  double modules = 0;
  double lines = 0;  // source lines of all modules
};

void CountModules(BenchProject& project) {
  TSilentHost host;
  auto read = ReadProject(project.mak.string(), host);
  if (!read) return;
  for (const auto& module : read->Modules) {
    read->LoadText(*module);
    project.modules += 1;
    project.lines += static_cast<double>(module->Text.size());
    TSourceMgt::UnloadText(*module);
  }
}

void ExampleProject(BenchProject& project) {
  fs::copy(fs::path(TIDEMARK_EXAMPLES_DIR) / "ledger", project.dir.path(), fs::copy_options::recursive);
  project.mak = project.dir / "LEDGER.MAK";
  CountModules(project);
}

void GeneratedProject(BenchProject& project) {
  const std::vector<std::string> module = bench::GeneratedModule(kGeneratedLines);
  const auto same = [](const std::string& s) -> const std::string& { return s; };
  const std::string bytes = JoinLinesCRLF(module, same);
  std::vector<std::string> makLines;
  for (int i = 1; i <= kGeneratedModules; ++i) {
    const std::string name = "MOD" + std::to_string(i) + ".BAS";
    test::WriteFileBytes(project.dir / name, bytes);
    makLines.push_back(name);
  }
  makLines.push_back("ProjWinSize=152,402,248,215");
  project.mak = project.dir / "GEN.MAK";
  test::WriteFileBytes(project.mak, JoinLinesCRLF(makLines, same));
  CountModules(project);
}

void Run(benchmark::State& state, void (*make)(BenchProject&), bool dryRun) {
  BenchProject project;
  make(project);
  if (project.modules == 0) {
    state.SkipWithError("the project has no module");
    return;
  }
  const TSettingsStore settings;
  TSilentHost host;
  TRunOptions options;
  options.DryRun = dryRun;
  options.HeaderDate = "12/22/94";
  for (auto _ : state) {
    auto read = ReadProject(project.mak.string(), host);
    TRunState run;
    ProcessingRun(*read, settings, run, host, options);
    benchmark::DoNotOptimize(read->Modules.back()->Processed);
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["modules/s"] = benchmark::Counter(project.modules * iterations, benchmark::Counter::kIsRate);
  state.counters["lines/s"] = benchmark::Counter(project.lines * iterations, benchmark::Counter::kIsRate);
}

void BM_ExampleFormat(benchmark::State& state) { Run(state, ExampleProject, false); }
void BM_ExampleCheck(benchmark::State& state) { Run(state, ExampleProject, true); }
void BM_GeneratedFormat(benchmark::State& state) { Run(state, GeneratedProject, false); }
void BM_GeneratedCheck(benchmark::State& state) { Run(state, GeneratedProject, true); }

}  // namespace

// Wall time: writing the styled files and copies is part of what a run costs.
BENCHMARK(BM_ExampleFormat)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExampleCheck)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GeneratedFormat)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_GeneratedCheck)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
