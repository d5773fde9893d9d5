// The main window with the example project open, as a window manager shows it: saved as the
// PNG named by the first argument. Run by scripts/screenshots.sh under Xvfb.
#include <QApplication>
#include <QScreen>
#include <QTimer>

#include "app/Application.h"
#include "app/frmMain.h"

int main(int argc, char** argv) {
  QApplication qtApplication(argc, argv);
  if (argc < 3) return 2;
  const QString output = argv[1];
  tidemark::gui::TMessageBoxes messages;
  tidemark::gui::TApplication application(messages);
  tidemark::gui::TfrmMain& main = *application.frmMain;
  main.show();
  main.OpenProject(argv[2]);
  // Time for the window manager to frame and place the window.
  QTimer::singleShot(1500, [&] {
    const QRect frame = main.frameGeometry();
    const QPixmap shot = main.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    QApplication::exit(shot.save(output) ? 0 : 1);
  });
  return QApplication::exec();
}
