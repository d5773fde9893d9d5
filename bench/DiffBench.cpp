// The line difference on the two sizes that matter: a generated module of 30,000 lines against
// its styled version, and the worst case of the direct method, 5,000 blank lines against 5,000
// blank lines with a few changes. With TIDEMARK_DIFF_BENCH_DIR set, the texts are also written
// there (CR LF line ends) so that other tools can be timed on the same files.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "GeneratedModule.h"
#include "diff/DiffRows.h"
#include "formatter/ModuleStyler.h"
#include "platform/SilentHost.h"
#include "platform/TextLines.h"

namespace {

using namespace tidemark;
using Lines = std::vector<std::string>;

constexpr std::size_t kModuleLines = 30'000;
constexpr std::size_t kBlankLines = 5'000;

// Every procedure of the generated module under its own name, as in a real module.
Lines Module() {
  Lines lines = bench::GeneratedModule(kModuleLines);
  int procedure = 0;
  for (auto& line : lines) {
    if (line.starts_with("Sub PostBatch ")) line.insert(13, std::to_string(++procedure));
  }
  return lines;
}

Lines Styled(const Lines& source) {
  TSettingsStore settings;
  settings.SetChecked(Setting::MultiVarSplit, true);
  settings.SetChecked(Setting::IfThenSplit, true);
  TRunState run;
  TSilentHost host;
  return TextsOf(TModuleStyler(settings, run, host, "12/22/2026").Style(source, VB_MODULE, "BENCH.BAS").Lines);
}

Lines FewChanges(Lines text) {
  text[1000] = "x = 1";
  text[2500] = "End If";
  text.insert(text.begin() + 4000, "' inserted");
  text.erase(text.begin() + 4500);
  return text;
}

void Dump(const char* name, const Lines& lines) {
  const char* dir = std::getenv("TIDEMARK_DIFF_BENCH_DIR");
  if (dir == nullptr) return;
  std::ofstream(std::filesystem::path(dir) / name, std::ios::binary)
      << JoinLinesCRLF(lines, [](const std::string& line) { return line; });
}

void RowsOf(benchmark::State& state, const Lines& a, const Lines& b) {
  std::size_t rows = 0;
  for (auto _ : state) {
    const auto result = DiffRows(a, b, false);
    rows = result.size();
    benchmark::DoNotOptimize(result.data());
  }
  std::size_t equal = 0;
  for (const auto& row : DiffRows(a, b, false)) equal += row.Kind == TDiffKind::Equal ? 1 : 0;
  state.counters["rows"] = static_cast<double>(rows);
  state.counters["equal"] = static_cast<double>(equal);
}

void BM_ModuleAgainstStyled(benchmark::State& state) {
  const Lines module = Module();
  const Lines styled = Styled(module);
  Dump("module.bas", module);
  Dump("styled.bas", styled);
  state.counters["linesA"] = static_cast<double>(module.size());
  state.counters["linesB"] = static_cast<double>(styled.size());
  RowsOf(state, module, styled);
}

void BM_BlankLinesWithFewChanges(benchmark::State& state) {
  const Lines blank(kBlankLines, "");
  const Lines changed = FewChanges(blank);
  Dump("blank.txt", blank);
  Dump("blank-changed.txt", changed);
  RowsOf(state, blank, changed);
}

BENCHMARK(BM_ModuleAgainstStyled)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlankLinesWithFewChanges)->Unit(benchmark::kMillisecond);

}  // namespace
