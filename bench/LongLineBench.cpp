// A pathological module: one line of a megabyte of «x = 1: » statements. Every scan of a line
// must read it once: the pass sequence with the defaults stays far below 100 ms; the meaning
// check reads the source and the styled text, two megabytes, in linear time too.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "formatter/ModuleStyler.h"
#include "platform/SilentHost.h"
#include "verify/MeaningCheck.h"

namespace {

using namespace tidemark;

std::vector<std::string> LongLineModule() {
  std::string line;
  while (line.size() < 1'000'000) line += "x = 1: ";
  line += "x = 1";
  return {"Sub S ()", line, "End Sub"};
}

void Passes(benchmark::State& state, const TSettingsStore& settings,
            const std::vector<std::string>& source = LongLineModule()) {
  TRunState run;
  TSilentHost host;
  for (auto _ : state) {
    const TStyledModule styled = TModuleStyler(settings, run, host, "12/22/2026").Style(source, VB_MODULE, "LONG.BAS");
    benchmark::DoNotOptimize(styled.Lines.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(source[1].size()) * state.iterations());
}

void BM_LongLineDefaults(benchmark::State& state) { Passes(state, TSettingsStore()); }

// The statement split on: the line becomes 142,858 lines, each styled by the later passes.
void BM_LongLineSplit(benchmark::State& state) {
  TSettingsStore settings;
  settings.SetChecked(Setting::MultiStatementSplit, true);
  Passes(state, settings);
}

// A number of a megabyte before the Then: the word searches of the If split read it once.
void BM_LongNumberIfSplit(benchmark::State& state) {
  TSettingsStore settings;
  settings.SetChecked(Setting::IfThenSplit, true);
  Passes(state, settings,
         {"Sub S ()", "If x = " + std::string(1'000'000, '1') + " Then y = 1 Else y = 2", "End Sub"});
}

void BM_LongLineMeaningCheck(benchmark::State& state) {
  const auto source = LongLineModule();
  for (auto _ : state) benchmark::DoNotOptimize(CompareMeaning(source, source, VB_MODULE));
  state.SetBytesProcessed(static_cast<std::int64_t>(source[1].size()) * state.iterations());
}

BENCHMARK(BM_LongLineDefaults)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongLineSplit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongNumberIfSplit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongLineMeaningCheck)->Unit(benchmark::kMillisecond);

}  // namespace
