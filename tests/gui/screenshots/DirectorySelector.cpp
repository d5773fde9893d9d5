// The directory chooser, at the example project's directory, and the save-or-load question
// beside it, as a window manager frames them: saved as the PNG named by the first argument.
// Run by scripts/screenshots.sh under Xvfb.
#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <filesystem>

#include "settings/frmSaveOrLoad.h"
#include "settings/frmSelectDirectory.h"

using namespace tidemark::gui;

int main(int argc, char** argv) {
  QApplication qtApplication(argc, argv);
  if (argc < 3) return 2;
  const QString output = QString::fromLocal8Bit(argv[1]);
  TfrmSelectDirectory chooser;
  TfrmSaveOrLoad question;
  chooser.show();
  chooser.ChangeDirectory(std::filesystem::path(argv[2]).parent_path());
  chooser.move(40, 40);
  question.show();
  question.move(40 + chooser.frameGeometry().width() + 20, 40);
  QTimer::singleShot(1500, [&] {
    const QRect all = chooser.frameGeometry().united(question.frameGeometry());
    const QPixmap shot = chooser.screen()->grabWindow(0, all.x(), all.y(), all.width(), all.height());
    QApplication::exit(shot.save(output) ? 0 : 1);
  });
  return QApplication::exec();
}
