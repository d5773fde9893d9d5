// Every page of the options dialog as a window manager frames it: NAME-NN-PAGE.png beside the
// PNG named by the first argument, which gets all ten pages on one sheet. Run by
// scripts/screenshots.sh under Xvfb.
#include <QApplication>
#include <QFileInfo>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QTreeWidget>

#include <vector>

#include "app/MessageService.h"
#include "settings/OptionsPage.h"
#include "settings/frmOptions.h"
#include "settings/frmSaveOrLoad.h"
#include "settings/frmSelectDirectory.h"

using namespace tidemark;
using namespace tidemark::gui;

int main(int argc, char** argv) {
  QApplication qtApplication(argc, argv);
  if (argc < 2) return 2;
  const QFileInfo output(QString::fromLocal8Bit(argv[1]));
  TMessageBoxes messages;
  TSettingsStore store;
  TfrmSelectDirectory directories;
  TfrmSaveOrLoad saveOrLoad;
  TfrmOptions options(store, messages, directories);
  options.SetSaveOrLoad(saveOrLoad);
  options.show();

  auto* outline = options.findChild<QTreeWidget*>("outSelect");
  std::vector<QTreeWidgetItem*> pages;
  for (QTreeWidgetItemIterator it(outline); *it; ++it) {
    if ((*it)->childCount() == 0) pages.push_back(*it);
  }
  std::vector<QPixmap> shots;
  int failures = 0;
  // Time for the window manager to frame the window, then for each page to paint.
  std::function<void(std::size_t)> shoot = [&](std::size_t i) {
    if (i > 0) {
      const QRect frame = options.frameGeometry();
      QPixmap shot = options.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
      const QString name = QString("%1/%2-%3-%4.png")
                               .arg(output.path(), output.completeBaseName())
                               .arg(i, 2, 10, QChar('0'))
                               .arg(options.ActivePage()->Name().replace(' ', '-'));
      if (!shot.save(name)) ++failures;
      shots.push_back(shot);
    }
    if (i == pages.size()) {
      const QSize one = shots.front().size();
      QPixmap sheet(one.width() * 2, one.height() * 5);
      sheet.fill(Qt::white);
      QPainter painter(&sheet);
      for (std::size_t k = 0; k < shots.size(); ++k) {
        painter.drawPixmap(static_cast<int>(k % 2) * one.width(), static_cast<int>(k / 2) * one.height(), shots[k]);
      }
      painter.end();
      QApplication::exit(sheet.save(output.filePath()) && failures == 0 ? 0 : 1);
      return;
    }
    outline->setCurrentItem(pages[i]);
    QTimer::singleShot(i == 0 ? 1500 : 300, [&shoot, i] { shoot(i + 1); });
  };
  QTimer::singleShot(0, [&] { shoot(0); });
  return QApplication::exec();
}
