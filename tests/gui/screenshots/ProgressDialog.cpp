// The run's progress dialog during the first pass over a form of the example project, saved as
// the PNG named by the first argument. Run by scripts/screenshots.sh under Xvfb.
#include <QApplication>
#include <QTimer>

#include "ShotSupport.h"
#include "app/Application.h"
#include "app/RunWindows.h"
#include "app/frmMain.h"
#include "widgets/cGauge.h"

int main(int argc, char** argv) {
  QApplication qtApplication(argc, argv);
  if (argc < 3) return 2;
  const QString output = argv[1];
  QTemporaryDir dir;
  tidemark::shots::TAnsweringMessages messages;
  tidemark::gui::TApplication application(messages);
  tidemark::gui::TfrmMain& main = *application.frmMain;
  main.show();
  main.OpenProject(tidemark::shots::CopyProject(argv[2], dir));
  application.Settings.SetChecked(tidemark::Setting::PreviewBeforeSaving, false);
  tidemark::gui::TfrmProcessing& dialog = application.RunWindows->frmProcessing;
  bool saved = false;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (dialog.LabelText() != "MAIN.FRM (Pass 1)" || dialog.Gauge().FilledBoxCount() < 14) return;
    watch.stop();
    tidemark::shots::Settle(1500);  // the pass waits here while the window manager frames the dialog
    saved = tidemark::shots::SaveFrame(dialog, output);
  });
  watch.start(0);
  QTimer::singleShot(500, [&] {
    application.RunWindows->Run.BeginProcessing(*main.Project);
    QApplication::exit(saved ? 0 : 1);
  });
  return QApplication::exec();
}
