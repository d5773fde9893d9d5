// The memory one module's styling holds at its peak, the module's text as a run loads it (its
// bytes and a view of each line) and the passes together, against the bytes of the module's
// source and of its styled text. Deep nesting makes the styled text far larger than the source (each level
// indents every line below it by four more blanks: 100,000 nested If blocks make some 40 GB of
// blanks), so the figure that must stay small is the peak over source plus styled text. Every
// allocation of this program is counted.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "GeneratedModule.h"
#include "diff/DiffRows.h"
#include "formatter/VBSrcFmt.h"
#include "platform/SilentHost.h"
#include "platform/TextLines.h"
#include "project/ModuleText.h"

namespace {

std::atomic<std::size_t> liveBytes{0};
std::atomic<std::size_t> peakBytes{0};

// The size is kept in front of each block so that a delete without its size can count it.
constexpr std::size_t kHeader = alignof(std::max_align_t);

}  // namespace

void* operator new(std::size_t size) {
  auto* block = static_cast<char*>(std::malloc(size + kHeader));
  if (!block) throw std::bad_alloc();
  *reinterpret_cast<std::size_t*>(block) = size;
  const std::size_t live = liveBytes += size;
  for (std::size_t peak = peakBytes; live > peak && !peakBytes.compare_exchange_weak(peak, live);) {
  }
  return block + kHeader;
}
void operator delete(void* p) noexcept {
  if (!p) return;
  char* block = static_cast<char*>(p) - kHeader;
  liveBytes -= *reinterpret_cast<std::size_t*>(block);
  std::free(block);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

namespace {

using namespace tidemark;

std::vector<std::string> NestedIfs(std::size_t depth) {
  std::vector<std::string> lines{"Sub Deep ()"};
  for (std::size_t i = 0; i < depth; ++i) lines.emplace_back("If x Then");
  for (std::size_t i = 0; i < depth; ++i) lines.emplace_back("End If");
  lines.emplace_back("End Sub");
  return lines;
}

// One module loaded and through its passes as the run does it, and with counted, then the lines
// check and format count as changed; counters in bytes and the peak's multiple.
void PeakOfPasses(benchmark::State& state, const std::vector<std::string>& source, bool crlf = true,
                  bool counted = false) {
  TSettingsStore settings;
  TRunState run;
  TSilentHost host;
  std::string file = JoinLinesCRLF(source, [](const std::string& s) -> const std::string& { return s; });
  if (!crlf) std::erase(file, '\r');
  std::size_t styled = 0;
  std::size_t peak = 0;
  for (auto _ : state) {
    const std::size_t before = liveBytes;
    peakBytes = before;
    {
      const TModuleText text{std::string(file)};
      TVBSrcFormatter formatter(settings, run, host);
      formatter.FormatPasses(text.Lines(), "DEEP.BAS");
      styled = 0;
      for (const TLine& line : formatter.OutputLines) styled += line.Text.size() + 2;
      if (counted) {
        // As the report counts them: over the styled lines where they lie, in the matcher's
        // memory, which a thread keeps from one module to the next.
        benchmark::DoNotOptimize(ChangedRowCount(text.Lines(), formatter.OutputLines));
      }
    }
    peak = peakBytes - before;
  }
  const std::size_t input = file.size();
  state.counters["source"] = static_cast<double>(input);
  state.counters["styled"] = static_cast<double>(styled);
  state.counters["peak"] = static_cast<double>(peak);
  state.counters["peak/(source+styled)"] = static_cast<double>(peak) / static_cast<double>(input + styled);
  // What the module's styling holds besides its output, in multiples of the source (target: at
  // most 4).
  state.counters["(peak-styled)/source"] =
      (static_cast<double>(peak) - static_cast<double>(styled)) / static_cast<double>(input);
}

void BM_NestedIfs(benchmark::State& state) { PeakOfPasses(state, NestedIfs(static_cast<std::size_t>(state.range(0)))); }
void BM_GeneratedModule(benchmark::State& state) { PeakOfPasses(state, bench::GeneratedModule(100'000)); }
// The same module with lines ended by LF alone.
void BM_GeneratedModuleLF(benchmark::State& state) { PeakOfPasses(state, bench::GeneratedModule(100'000), false); }
// The same module with its changed lines counted, as check and format do. Run last, so that the
// matcher's memory is counted whole.
void BM_GeneratedModuleCounted(benchmark::State& state) {
  PeakOfPasses(state, bench::GeneratedModule(100'000), true, true);
}
// The counted module with a run of five comment lines after every range(0)-th line, each of which
// pass 0 frames with two more lines: more than the list's room for frames at one run every 50
// lines, within it at one every 5,000.
void BM_FramedModuleCounted(benchmark::State& state) {
  const std::vector<std::string> module = bench::GeneratedModule(100'000);
  const auto every = static_cast<std::size_t>(state.range(0));
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < module.size(); ++i) {
    lines.push_back(module[i]);
    if (i > 40 && i % every == 0) {
      for (int k = 0; k < 5; ++k) lines.push_back("' note " + std::to_string(k));
    }
  }
  PeakOfPasses(state, lines, true, true);
}

BENCHMARK(BM_NestedIfs)->Arg(1'000)->Arg(4'000)->Arg(8'000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_GeneratedModule)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_GeneratedModuleLF)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_GeneratedModuleCounted)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FramedModuleCounted)->Arg(50)->Arg(5'000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
