// Whole processing runs, project file read included: the example project, a generated project
// of 200 modules of 2,000 lines and one of 50 modules of 500 lines (where the file work weighs
// most), each in a temporary directory made once per setup. Format is the run with its copies
// and writing (backup mode "Copy all files in the .Mak file"); check is the dry run that only
// formats. Target: format of the 50 modules at most 1.5x check of them.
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

template <int kGeneratedModules, std::size_t kGeneratedLines>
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
    // Every format writes into an empty output directory: a run over its own earlier output
    // leaves the files that hold their bytes already alone, and would measure little.
    state.PauseTiming();
    fs::remove_all(project.mak.parent_path() / "STYLED");
    state.ResumeTiming();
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
void BM_GeneratedFormat(benchmark::State& state) { Run(state, GeneratedProject<200, 2'000>, false); }
void BM_GeneratedCheck(benchmark::State& state) { Run(state, GeneratedProject<200, 2'000>, true); }
void BM_Fifty500LineModulesFormat(benchmark::State& state) { Run(state, GeneratedProject<50, 500>, false); }
void BM_Fifty500LineModulesCheck(benchmark::State& state) { Run(state, GeneratedProject<50, 500>, true); }

}  // namespace

// Wall time: writing the styled files and copies is part of what a run costs.
BENCHMARK(BM_ExampleFormat)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExampleCheck)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GeneratedFormat)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_GeneratedCheck)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_Fifty500LineModulesFormat)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_Fifty500LineModulesCheck)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
