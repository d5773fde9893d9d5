// The desktop program's components in one window, as a window manager shows it: the viewer with
// coloured lines and a found line, the gauge at 60 % and both panels, Num Lock and Caps Lock
// locked on the display. Saved as the PNG named by the first argument; run by
// scripts/screenshots.sh under Xvfb.
#include <algorithm>

#include <QApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include "view/BigText.h"
#include "widgets/Colors.h"
#include "widgets/Fonts.h"
#include "widgets/Icons.h"
#include "widgets/PanelClock.h"
#include "widgets/cGauge.h"

// Last: its macros (None, Bool) would clash with the names above.
#include <X11/XKBlib.h>

using namespace tidemark;
using namespace tidemark::gui;

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc < 2) return 2;
  const QString output = argv[1];

  if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
    XkbLockModifiers(x11->display(), XkbUseCoreKbd, LockMask | Mod2Mask, LockMask | Mod2Mask);
  }

  QWidget window;
  window.setWindowTitle("Tidemark/VB components");
  window.setWindowIcon(ProgramIcon());
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  auto* view = new TBigText(&window);
  view->setFont(CodeFont());
  view->SetFillBack(true);
  view->SetScrollBars(TBigText::TScrollBars::Both);
  const struct {
    const char* text;
    bool changed;
  } lines[] = {
      {"Option Explicit", true},
      {"", false},
      {"' Posts one batch of ledger entries", false},
      {"Sub PostBatch (BatchNo As Integer, Amount As Currency)", false},
      {"    Dim i As Integer", true},
      {"    Dim j As Integer", true},
      {"    Dim Total As Currency                   'running total", false},
      {"    If BatchNo < MIN_LINES Then", true},
      {"        Exit Sub", true},
      {"    End If", true},
      {"    For i = 1 To MAX_LINES", false},
      {"        Total = Total + Amount * i          ' accumulate", false},
      {"    Next i", true},
      {"    Msg = \"Caf\xE9 \x93quoted\x94 \x80 5\"", false},
      {"End Sub", false},
  };
  for (int copy = 0; copy < 4; ++copy) {
    for (const auto& line : lines) {
      view->AddLine(line.text, clBlack, line.changed ? clYellow : clWindow);
    }
  }
  // Lines of a difference, in view below the found line: removed in red, a filler in silver.
  view->SetLineColors(17, clWhite, 0x000000C0);
  view->SetLineColors(18, clBlack, clSilver);
  view->RecalcRange();

  auto* bar = new QWidget(&window);
  auto* barLayout = new QHBoxLayout(bar);
  barLayout->setContentsMargins(2, 2, 2, 2);
  barLayout->setSpacing(2);
  auto* gauge = new TcGauge(bar);
  gauge->SetBoxWidth(8);
  gauge->setFixedHeight(17);
  gauge->SetProgress(60);
  auto* resources = new TPanelClock(bar);
  resources->SetPanelMode(TPanelMode::pmResources);
  resources->SetAllowClick(false);
  // As the main window's status bar has them: its face, and room for "SYS:100%" and "CAPS".
  resources->setFont(MakeFont("Arial", 11));
  resources->setFixedSize(std::max(160, resources->ResourcesWidth()), 17);
  auto* clock = new TPanelClock(bar);
  clock->SetAllowClick(false);
  clock->setFont(MakeFont("Arial", 11));
  clock->setFixedSize(std::max(192, clock->ClockModeWidth()), 17);
  barLayout->addWidget(gauge, 1);
  barLayout->addWidget(resources);
  barLayout->addWidget(clock);

  layout->addWidget(view, 1);
  layout->addWidget(bar);
  window.resize(640, 400);
  window.show();

  QTimer::singleShot(1000, [&] { view->FindText("Total = Total + Amount", true, true); });
  // Time for the window manager to frame the window and for the found line to be painted.
  QTimer::singleShot(1800, [&] {
    const QRect frame = window.frameGeometry();
    const QPixmap shot =
        window.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    QApplication::exit(shot.save(output) ? 0 : 1);
  });
  return QApplication::exec();
}
