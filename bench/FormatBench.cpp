// Lines per second of the formatting pass on a generated module of 100,000 lines: one pass
// with the defaults, the whole pass sequence with the defaults, and the sequence with every
// step switched on.
#include <benchmark/benchmark.h>

#include "GeneratedModule.h"
#include "formatter/ModuleStyler.h"
#include "platform/SilentHost.h"

namespace {

using namespace tidemark;

// Both the size asked of the generator and the numerator of lines/s: the rates count this number,
// not the size of what GeneratedModule returned.
constexpr std::size_t kLines = 100'000;

// The first six settings are switched through SetChecked, the two Grp ones take the number 1
// through SetNumber.
TSettingsStore EverythingOn() {
  TSettingsStore s;
  for (Setting id : {Setting::MultiVarSplit, Setting::MultiConstSplit, Setting::IfThenSplit,
                     Setting::MultiStatementSplit, Setting::SubLevelCommentsPerform,
                     Setting::FunctionLevelCommentsPerform}) {
    s.SetChecked(id, true);
  }
  s.SetNumber(Setting::GrpForNextProcessing, 1);
  s.SetNumber(Setting::GrpBlankLines, 1);
  return s;
}

void BM_OnePass(benchmark::State& state) {
  const auto source = bench::GeneratedModule(kLines);
  TLines input;
  // Built before the timed loop and reused by each iteration, so wrapping the strings with their
  // marks costs the figure nothing.
  for (const auto& line : source) input.push_back(TLine{line, NewUnchangedMark()});
  const TSettingsStore settings;
  TRunState run;
  TSilentHost host;
  for (auto _ : state) {
    // A new formatter per iteration keeps OutputLines from carrying over; its construction is
    // timed too, while run and host are shared by the iterations.
    TVBSrcFormatter formatter(settings, run, host);
    formatter.FormatModule(input, 0);
    benchmark::DoNotOptimize(formatter.OutputLines.data());
  }
  // kIsRate divides by the elapsed time: 10 iterations in 2 s give 100,000 * 10 / 2 = 500,000
  // lines/s.
  state.counters["lines/s"] = benchmark::Counter(static_cast<double>(kLines) * static_cast<double>(state.iterations()),
                                                 benchmark::Counter::kIsRate);
}

void PassSequence(benchmark::State& state, const TSettingsStore& settings) {
  const auto source = bench::GeneratedModule(kLines);
  TRunState run;
  TSilentHost host;
  int passes = 0;
  for (auto _ : state) {
    const TStyledModule styled = TModuleStyler(settings, run, host, "12/22/2026").Style(source, VB_MODULE, "BENCH.BAS");
    // Overwritten, not summed, so the counter shows the passes of the last iteration alone.
    passes = styled.Passes;
    benchmark::DoNotOptimize(styled.Lines.data());
  }
  state.counters["passes"] = passes;
  // Input lines of the module per second, all passes together.
  state.counters["lines/s"] = benchmark::Counter(static_cast<double>(kLines) * static_cast<double>(state.iterations()),
                                                 benchmark::Counter::kIsRate);
}

// The temporary store outlives the reference parameter's use, since it lasts until PassSequence
// returns.
void BM_PassSequenceDefaults(benchmark::State& state) { PassSequence(state, TSettingsStore()); }
void BM_PassSequenceEverythingOn(benchmark::State& state) { PassSequence(state, EverythingOn()); }

BENCHMARK(BM_OnePass)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PassSequenceDefaults)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PassSequenceEverythingOn)->Unit(benchmark::kMillisecond);

}  // namespace
