// The before-and-after view of a styled form of the example project after Diff, inside the main
// window, saved as the PNG named by the first argument. Run by scripts/screenshots.sh under Xvfb.
#include <algorithm>

#include <QApplication>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include "ShotSupport.h"
#include "app/Application.h"
#include "app/ClientArea.h"
#include "app/ModuleGrid.h"
#include "app/RunWindows.h"
#include "app/frmAutoFormatSource.h"
#include "app/frmMain.h"
#include "view/BigText.h"
#include "view/DualPanes.h"
#include "view/frmViewDualMDI.h"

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
  QTimer::singleShot(500, [&] {
    main.resize(1000, 700);
    application.RunWindows->Run.BeginProcessing(*main.Project);
    tidemark::gui::TfrmAutoFormatSource& project = *main.ProjectWindow;
    project.grdSelectModules()->setCurrentCell(1, 2);  // MAIN.FRM
    project.btnViewSourceClick();
    QMdiSubWindow* view = main.ClientArea()->activeSubWindow();
    view->setGeometry(260, 0, 720, 560);
    view->findChild<QPushButton*>("btnDiff")->click();
    // The first rows Diff coloured, a few lines down from the top.
    auto& panes = qobject_cast<tidemark::gui::TfrmViewDualMDI*>(view)->Panes();
    int row = 0;
    while (row < panes.memoCodeAfter().Count() &&
           panes.memoCodeAfter().LineAttributes(row).BackColor == tidemark::clWindow) {
      ++row;
    }
    panes.ScrollBothBar().setValue(std::max(0, row - 4));
    tidemark::shots::Settle(1500);
    QApplication::exit(tidemark::shots::SaveFrame(main, output) ? 0 : 1);
  });
  return QApplication::exec();
}
