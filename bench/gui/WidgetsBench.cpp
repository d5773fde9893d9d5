// The viewer and the gauge, offscreen: loading 100,000 and 1,000,000 lines, painting one
// screen, scrolling, the memory a loaded text takes, and a gauge driven once per line.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>

#include <cstdlib>
#include <fstream>
#include <string>
#include <malloc.h>
#include <map>

#include "../GeneratedModule.h"
#include "TestSupport.h"
#include "view/BigText.h"
#include "widgets/cGauge.h"

namespace {

using tidemark::gui::TBigText;
using tidemark::gui::TcGauge;

// A generated module of `lines` lines with CR LF line ends, written once per size.
const std::string& ModuleFile(std::size_t lines) {
  static tidemark::test::TempDir dir;
  static std::map<std::size_t, std::string> files;
  auto [it, added] = files.try_emplace(lines);
  if (added) {
    std::string name = "M";
    name += std::to_string(lines);
    name += ".BAS";
    it->second = (dir / name).string();
    std::ofstream out(it->second, std::ios::binary);
    for (const std::string& line : tidemark::bench::GeneratedModule(lines)) out << line << "\r\n";
  }
  return it->second;
}

// Heap bytes in use, large mapped blocks included.
double HeapBytes() {
  const struct mallinfo2 info = mallinfo2();
  return double(info.uordblks + info.hblkhd);
}

void PaintScreen(TBigText& view, QPixmap& target) { view.viewport()->render(&target); }

void BM_ViewerLoad(benchmark::State& state) {
  const std::string& file = ModuleFile(std::size_t(state.range(0)));
  const double fileBytes = double(std::filesystem::file_size(file));
  double heapBytes = 0;
  for (auto _ : state) {
    TBigText view;
    view.resize(800, 600);
    const double before = HeapBytes();
    view.LoadFromFile(file);
    heapBytes = HeapBytes() - before;
    benchmark::DoNotOptimize(view.Count());
  }
  state.counters["file_MB"] = fileBytes / 1e6;
  state.counters["heap_per_file_byte"] = heapBytes / fileBytes;
}
BENCHMARK(BM_ViewerLoad)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_ViewerPaintOneScreen(benchmark::State& state) {
  TBigText view;
  view.resize(800, 600);
  view.SetFillBack(true);
  view.LoadFromFile(ModuleFile(100000));
  view.ScrollTo(0, 50000);
  QPixmap target(view.viewport()->size());
  for (auto _ : state) PaintScreen(view, target);
  state.counters["lines_per_screen"] = view.VisibleLines() + 1;
}
BENCHMARK(BM_ViewerPaintOneScreen)->Unit(benchmark::kMicrosecond);

// Scrolling a million-line text page by page through its whole range, each screen painted.
void BM_ViewerScrollMillion(benchmark::State& state) {
  TBigText view;
  view.resize(800, 600);
  view.LoadFromFile(ModuleFile(1000000));
  QPixmap target(view.viewport()->size());
  for (auto _ : state) {
    for (int top = 0; top <= view.VertRange(); top += view.VertRange() / 100) {
      view.ScrollTo(0, top);
      PaintScreen(view, target);
    }
    view.ScrollTo(0, view.VertRange());
    PaintScreen(view, target);
  }
  state.counters["last_top_line"] = view.TopLine();
}
BENCHMARK(BM_ViewerScrollMillion)->Unit(benchmark::kMillisecond);

// As the run drives it: one Progress per line, window messages let through after each.
void BM_Gauge26000Steps(benchmark::State& state) {
  TcGauge gauge;
  gauge.resize(289, 17);
  gauge.SetBoxWidth(8);
  gauge.SetMaxValue(26000);
  gauge.show();
  for (auto _ : state) {
    gauge.SetProgress(0);
    for (int line = 1; line <= 26000; ++line) {
      gauge.SetProgress(line);
      QCoreApplication::processEvents();
    }
  }
}
BENCHMARK(BM_Gauge26000Steps)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
