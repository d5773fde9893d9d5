// Reading a project file of 100,000 module lines, each naming a file of its own in one of ten
// subdirectories, half of them in another letter case than on disk (so that each is looked up
// without regard to case), plus their setting lines: the reader's path lookup and text test
// per line. Target: under 1 s.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "TestSupport.h"
#include "platform/SilentHost.h"
#include "project/ReadProject.h"

namespace {

using namespace tidemark;

constexpr int kDirectories = 10;
constexpr int kModulesPerDirectory = 10'000;

struct BigProject {
  test::TempDir dir;
  std::string mak;
};

const BigProject& Project() {
  static const BigProject* project = [] {
    auto* made = new BigProject;
    std::string lines;
    for (int d = 0; d < kDirectories; ++d) {
      const std::string sub = "Sub" + std::to_string(d);
      std::filesystem::create_directories(made->dir / sub);
      for (int m = 0; m < kModulesPerDirectory; ++m) {
        const std::string name = "Mod" + std::to_string(m) + ".bas";
        test::WriteFileBytes(made->dir / sub / name, "Sub M ()\r\nEnd Sub\r\n");
        lines += m % 2 == 0 ? sub + "\\" + name : "SUB" + std::to_string(d) + "\\MOD" + std::to_string(m) + ".BAS";
        lines += "\r\n";
      }
    }
    lines += "ProjWinSize=152,402,248,215\r\nTitle=\"Big\"\r\n";
    made->mak = (made->dir / "BIG.MAK").string();
    test::WriteFileBytes(made->mak, lines);
    return made;
  }();
  return *project;
}

void BM_ReadProject100kLines(benchmark::State& state) {
  const BigProject& project = Project();
  TSilentHost host;
  std::size_t modules = 0;
  for (auto _ : state) {
    const auto read = ReadProject(project.mak, host);
    modules = read ? read->Modules.size() : 0;
    benchmark::DoNotOptimize(modules);
  }
  if (modules != static_cast<std::size_t>(kDirectories * kModulesPerDirectory)) {
    state.SkipWithError("not every module was read");
  }
  state.counters["lines/s"] =
      benchmark::Counter(static_cast<double>(modules) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_ReadProject100kLines)->Unit(benchmark::kMillisecond)->UseRealTime();
