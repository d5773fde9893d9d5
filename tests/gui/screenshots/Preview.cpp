// The preview before saving of the example project's first module, changed lines in yellow,
// saved as the PNG named by the first argument. Run by scripts/screenshots.sh under Xvfb.
#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include "ShotSupport.h"
#include "app/Application.h"
#include "app/RunWindows.h"
#include "app/frmMain.h"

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
  tidemark::gui::TfrmViewDual& preview = application.RunWindows->frmViewDual;
  bool saved = false;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (!preview.isVisible()) return;
    watch.stop();
    preview.resize(760, 520);
    tidemark::shots::Settle(1500);
    saved = tidemark::shots::SaveFrame(preview, output);
    preview.findChild<QPushButton*>("btnCancel")->click();
  });
  watch.start(0);
  QTimer::singleShot(500, [&] {
    application.RunWindows->Run.BeginProcessing(*main.Project);
    QApplication::exit(saved ? 0 : 1);
  });
  return QApplication::exec();
}
