// How quickly the desktop program answers during a run over a 26,000-line module, offscreen:
// from a click on Cancel in the progress dialog during a pass to the pass stopping (target
// 100 ms), and from the preview being asked for to its panes being painted (target 300 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <chrono>
#include <cstdlib>

#include "../GeneratedModule.h"
#include "app/GuiHost.h"
#include "app/MessageService.h"
#include "app/frmProcessing.h"
#include "formatter/ModuleStyler.h"
#include "platform/SilentHost.h"
#include "view/BigText.h"
#include "view/DualPanes.h"
#include "view/frmViewDual.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace tidemark;

constexpr std::size_t kModuleLines = 26000;

class TNoMessages : public gui::TMessageService {
 public:
  TModalResult Show(std::string_view, std::string_view, TMsgDlgType, TMsgDlgButtons) override {
    return TModalResult::OK;
  }
};

const std::vector<std::string>& Source() {
  static const std::vector<std::string> lines = bench::GeneratedModule(kModuleLines);
  return lines;
}

// A press and a release on the button, queued as the window system would deliver them.
void PostClick(QPushButton& button) {
  const QPointF centre = QRectF(button.rect()).center();
  const QPointF global = button.mapToGlobal(centre);
  QCoreApplication::postEvent(&button, new QMouseEvent(QEvent::MouseButtonPress, centre, global, Qt::LeftButton,
                                                       Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(&button, new QMouseEvent(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton,
                                                       Qt::NoButton, Qt::NoModifier));
}

// The click comes a little into pass 1; the time runs from the click being queued.
void BM_CancelDuringPass(benchmark::State& state) {
  TNoMessages messages;
  gui::TGuiHost host(messages);
  TRunState run;
  gui::TfrmProcessing dialog(run);
  host.AddProgressDialog("Processing...", dialog);
  const TSettingsStore settings;
  auto* cancel = dialog.findChild<QPushButton*>("btnCancel");
  for (auto _ : state) {
    run.RunCancelled = false;
    TModuleStyler styler(settings, run, host);
    host.ShowProgress("Processing...");
    Clock::time_point clicked;
    QTimer::singleShot(30, [&] {
      clicked = Clock::now();
      PostClick(*cancel);
    });
    styler.Style(Source(), VB_MODULE, "BIG.BAS");
    const auto stopped = Clock::now();
    host.HideProgress();
    if (!run.RunCancelled) state.SkipWithError("the pass ended before Cancel came");
    state.SetIterationTime(std::chrono::duration<double>(stopped - clicked).count());
  }
}
BENCHMARK(BM_CancelDuringPass)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// Watches a pane's first paint and then closes the preview.
class TFirstPaint : public QObject {
 public:
  explicit TFirstPaint(gui::TfrmViewDual& preview) : preview_(preview) {}
  Clock::time_point painted;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !done_) {
      done_ = true;
      painted = Clock::now();
      QTimer::singleShot(0, &preview_, [this] { preview_.findChild<QPushButton*>("btnClose")->click(); });
    }
    return false;
  }
  void Reset() { done_ = false; }

 private:
  gui::TfrmViewDual& preview_;
  bool done_ = false;
};

void BM_OpenPreview(benchmark::State& state) {
  TNoMessages messages;
  gui::TfrmViewDual preview(messages);
  TLines before;
  for (const std::string& line : Source()) before.push_back({line, NewUnchangedMark()});
  TSilentHost silent;
  TRunState run;
  const TSettingsStore settings;
  const TLines after = TModuleStyler(settings, run, silent).Style(Source(), VB_MODULE, "BIG.BAS").Lines;
  TFirstPaint watch(preview);
  preview.Panes().memoCodeAfter().viewport()->installEventFilter(&watch);
  for (auto _ : state) {
    watch.Reset();
    const auto asked = Clock::now();
    preview.ShowPreview("File: BIG.BAS", before, after);
    state.SetIterationTime(std::chrono::duration<double>(watch.painted - asked).count());
  }
  state.counters["after_lines"] = double(after.size());
}
BENCHMARK(BM_OpenPreview)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
