// The views of the project window's buttons and of rows dropped on the main window, before and
// after a run, and which of them close with the project window.
#include <QMenuBar>
#include <QMimeData>
#include <QToolButton>
#include <QtTest>

#include "DesktopFixture.h"
#include "app/ClientArea.h"
#include "app/ModuleGrid.h"
#include "app/frmAutoFormatSource.h"
#include "view/BigText.h"
#include "view/frmViewDualMDI.h"
#include "view/frmViewSingleMDI.h"

using namespace tidemark;
using namespace tidemark::test;
using gui::TModuleGrid;

class ProjectViewsTest : public QObject {
  Q_OBJECT

 private:
  static QString ViewKind(QMdiSubWindow* view) {
    if (qobject_cast<gui::TfrmViewDualMDI*>(view)) return "dual " + view->windowTitle();
    if (qobject_cast<gui::TfrmViewSingleMDI*>(view)) return "single " + view->windowTitle();
    return "other";
  }

  // The child window opened by what happens in open, or none.
  template <typename Open>
  static QMdiSubWindow* NewChild(gui::TfrmMain& main, Open open) {
    const QList<QMdiSubWindow*> before = main.ClientArea()->subWindowList();
    open();
    for (QMdiSubWindow* child : main.ClientArea()->subWindowList()) {
      if (!before.contains(child)) return child;
    }
    return nullptr;
  }

  static void DropRow(gui::TfrmMain& main) {
    QMimeData row;
    row.setData(gui::ModuleRowMimeType, "0");
    QDragEnterEvent enter(QPoint(300, 200), Qt::CopyAction, &row, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&main, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(300, 200), Qt::CopyAction, &row, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&main, &drop);
    QVERIFY(drop.isAccepted());
  }

 private slots:
  void runsAndViewsTheModules() {
    TempDir dir;
    std::filesystem::copy(std::filesystem::path(TIDEMARK_EXAMPLES_DIR) / "ledger", dir / "ledger",
                          std::filesystem::copy_options::recursive);
    DesktopFixture desktop;
    gui::TfrmMain& main = desktop.main();
    std::filesystem::create_directories(DesktopFixture::SettingsHome());
    WriteFileBytes(DesktopFixture::SettingsHome() / "TIDEMARK.INI", "[General]\r\nPreviewBeforeSaving=0\r\n");
    main.OpenProject((dir / "ledger" / "LEDGER.MAK").string());
    gui::TfrmAutoFormatSource* window = main.ProjectWindow;
    QVERIFY(window);
    TModuleGrid& grid = *window->grdSelectModules();
    const TSourceMgt& project = *main.Project;

    // Single views before the run, from the buttons and from a drop.
    grid.setCurrentCell(1, TModuleGrid::colFileName);
    const QString mainForm = "File: " + QString::fromStdString(project.Modules[1]->SourcePath);
    QCOMPARE(ViewKind(NewChild(main, [&] { window->findChild<QToolButton*>("btnViewSource")->click(); })),
             "single " + mainForm);
    QMdiSubWindow* droppedBefore = NewChild(main, [&] { DropRow(main); });
    QCOMPARE(ViewKind(droppedBefore), "single " + mainForm);
    QMdiSubWindow* makView = NewChild(main, [&] { window->findChild<QToolButton*>("btnViewMAK")->click(); });
    QCOMPARE(ViewKind(makView), "single .MAK File: LEDGER.MAK");
    QCOMPARE(makView->findChild<gui::TBigText*>()->Count(), 11);
    // The project menu shows only while the project window is the active child.
    const auto hasProjectMenu = [&main] {
      for (QAction* menu : main.menuBar()->actions()) {
        if (menu->text() == "&Project") return true;
      }
      return false;
    };
    QVERIFY(!hasProjectMenu());
    main.ClientArea()->setActiveSubWindow(window);
    QVERIFY(hasProjectMenu());

    // Untick MAIN.FRM and run.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(1, 2)).center());
    window->findChild<QToolButton*>("btnBegin")->click();
    QCOMPARE(desktop.messages.Texts().back(), "Conversion Completed.");
    std::vector<bool> processed;
    for (const auto& module : project.Modules) processed.push_back(module->Processed);
    QCOMPARE(processed, (std::vector<bool>{true, false, true, true}));
    QVERIFY(main.isEnabled());

    // After the run a processed module opens before and after.
    grid.setCurrentCell(0, TModuleGrid::colFileName);
    const QString ledger = "File: " + QString::fromStdString(project.Modules[0]->SourcePath);
    QMdiSubWindow* fromButton = NewChild(main, [&] { window->findChild<QToolButton*>("btnViewSource")->click(); });
    QCOMPARE(ViewKind(fromButton), "dual " + ledger);
    QPointer<QMdiSubWindow> droppedAfter = NewChild(main, [&] { DropRow(main); });
    QCOMPARE(ViewKind(droppedAfter), "dual " + ledger);

    // Closing the project closes the views of its buttons; the dropped ones stay.
    QPointer<QMdiSubWindow> buttonView = fromButton;
    QPointer<QMdiSubWindow> makViewAlive = makView;
    window->findChild<QToolButton*>("btnClose")->click();
    QVERIFY(!main.Project && !main.ProjectWindow);
    QVERIFY(!buttonView || !buttonView->isVisible());
    QVERIFY(!makViewAlive || !makViewAlive->isVisible());
    QVERIFY(droppedAfter && droppedAfter->isVisible());
    QVERIFY(droppedBefore->isVisible());
  }
};

QTEST_MAIN(ProjectViewsTest)
#include "ProjectViewsTest.moc"
