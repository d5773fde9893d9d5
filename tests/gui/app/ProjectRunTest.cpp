// The processing run from the project window of the whole program: Cancel during pass 1 of the
// third module, the deletion question, the "Processed" column and the views afterwards, and a
// main window that does not close under a run.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include "DesktopFixture.h"
#include "EventCounter.h"
#include "Pixels.h"
#include "WhileRunning.h"
#include "app/ClientArea.h"
#include "app/ModuleGrid.h"
#include "app/RunWindows.h"
#include "app/frmAutoFormatSource.h"
#include "view/frmViewDualMDI.h"
#include "view/frmViewSingleMDI.h"

namespace tidemark::test {

namespace fs = std::filesystem;

class ProjectRunTest : public QObject {
  Q_OBJECT

  TempDir tmp;
  std::unique_ptr<DesktopFixture> desktop;

  fs::path Ledger() const { return tmp / "ledger"; }
  gui::TRunWindows& Windows() { return *desktop->application->RunWindows; }
  gui::TfrmAutoFormatSource& ProjectWindow() { return *desktop->main().ProjectWindow; }

 private slots:
  void init() {
    fs::remove_all(Ledger());
    fs::copy(fs::path(TIDEMARK_EXAMPLES_DIR) / "ledger", Ledger(), fs::copy_options::recursive);
    desktop = std::make_unique<DesktopFixture>();
    desktop->main().OpenProject((Ledger() / "LEDGER.MAK").string());
    QVERIFY(desktop->main().ProjectWindow);
    desktop->application->Settings.SetChecked(Setting::PreviewBeforeSaving, false);
  }

  void cleanup() { desktop.reset(); }

  void cancelDuringPassOneOfTheThirdModule_data() {
    QTest::addColumn<QString>("cancelBy");
    QTest::addColumn<bool>("deleteFiles");
    QTest::newRow("Cancel, then No") << "btnCancel" << false;
    QTest::newRow("Escape, then Yes") << "Escape" << true;
    QTest::newRow("a close of the dialog, then No") << "close" << false;
  }

  void cancelDuringPassOneOfTheThirdModule() {
    QFETCH(QString, cancelBy);
    QFETCH(bool, deleteFiles);
    fs::create_directories(Ledger() / "STYLED");
    WriteFileBytes(Ledger() / "STYLED" / "OLD.TXT", "there before the run");
    gui::TfrmProcessing& dialog = Windows().frmProcessing;
    bool mainDisabled = false;
    WhileRunning(dialog, [&] {
      if (dialog.LabelText() != "ENTRY.FRM (Pass 1)") return false;
      mainDisabled = !desktop->main().isEnabled() && !ProjectWindow().isEnabled() && QApplication::overrideCursor() &&
                     QApplication::overrideCursor()->shape() == Qt::WaitCursor;
      if (cancelBy == "btnCancel") dialog.findChild<QPushButton*>("btnCancel")->click();
      if (cancelBy == "Escape") QTest::keyClick(&dialog, Qt::Key_Escape);
      if (cancelBy == "close") dialog.close();
      return true;
    });
    desktop->messages.Answers = {deleteFiles ? TModalResult::Yes : TModalResult::No};
    // "Conversion Completed." stands over the enabled main window and the new Processed marks.
    gui::TModuleGrid& grid = *ProjectWindow().grdSelectModules();
    EventCounter gridPaints(*grid.viewport(), QEvent::Paint);
    bool enabledAtQuestion = false;
    bool enabledAtCompletion = false;
    int paintsBeforeCompletion = 0;
    desktop->messages.OnShow = [&] {
      const std::string& text = desktop->messages.Shown.back().Text;
      if (text.rfind("Delete all files", 0) == 0) {
        enabledAtQuestion = desktop->main().isEnabled();
        gridPaints.Count = 0;  // the marks are final after it
      }
      if (text != "Conversion Completed.") return;
      enabledAtCompletion = desktop->main().isEnabled();
      paintsBeforeCompletion = gridPaints.Count;
    };

    ProjectWindow().findChild<QToolButton*>("btnBegin")->click();

    QVERIFY(mainDisabled);
    QVERIFY(QApplication::overrideCursor() == nullptr);
    const std::string OutputDir = (Ledger() / "").string() + ".\\STYLED\\";
    QCOMPARE(desktop->messages.Texts(),
             (std::vector<std::string>{"Delete all files in " + OutputDir + "?", "Conversion Completed."}));
    std::vector<bool> processed;
    for (const auto& module : desktop->main().Project->Modules) processed.push_back(module->Processed);
    QCOMPARE(processed, (std::vector<bool>{!deleteFiles, !deleteFiles, false, false}));
    QVERIFY(desktop->main().isEnabled());
    QVERIFY(dialog.isHidden());
    if (deleteFiles) {
      QVERIFY(fs::is_empty(Ledger() / "STYLED"));  // what was there before the run goes too
    } else {
      QVERIFY(fs::exists(Ledger() / "STYLED" / "OLD.TXT"));
      QVERIFY(ReadFileBytes(Ledger() / "STYLED" / "MAIN.FRM") != ReadFileBytes(Ledger() / "MAIN.FRM"));
      // The module in hand when Cancel came has no file there: a ticked module is never
      // copied raw under its styled name.
      QVERIFY(!fs::exists(Ledger() / "STYLED" / "ENTRY.FRM"));
    }

    // The column shows what the run left: black "Processed", blue "Not Processed".
    QVERIFY(enabledAtQuestion);
    QVERIFY(enabledAtCompletion);
    QVERIFY(paintsBeforeCompletion > 0);
    const QImage shot = grid.viewport()->grab().toImage();
    const QRect first = grid.visualRect(grid.model()->index(0, 5));
    const QRect third = grid.visualRect(grid.model()->index(2, 5));
    QCOMPARE(PixelsOf(shot, first, Qt::black) > 10, !deleteFiles);
    QCOMPARE(PixelsOf(shot, first, Qt::blue) > 10, deleteFiles);
    QVERIFY(PixelsOf(shot, third, Qt::blue) > 10);

    // View Selected File on the first row: before and after once it is processed.
    grid.setCurrentCell(0, 2);
    ProjectWindow().findChild<QToolButton*>("btnViewSource")->click();
    QMdiSubWindow* view = desktop->main().ClientArea()->activeSubWindow();
    QCOMPARE(qobject_cast<gui::TfrmViewDualMDI*>(view) != nullptr, !deleteFiles);
    QCOMPARE(qobject_cast<gui::TfrmViewSingleMDI*>(view) != nullptr, deleteFiles);
  }

  void theMainWindowStaysOpenDuringARun() {
    gui::TfrmProcessing& dialog = Windows().frmProcessing;
    bool closed = true;
    WhileRunning(dialog, [&] {
      if (dialog.LabelText() != "MAIN.FRM (Pass 2)") return false;
      closed = desktop->main().close();
      dialog.findChild<QPushButton*>("btnCancel")->click();
      return true;
    });
    desktop->messages.Answers = {TModalResult::No};
    ProjectWindow().findChild<QToolButton*>("btnBegin")->click();
    QVERIFY(!closed);
    QVERIFY(desktop->main().isVisible());
    QVERIFY(desktop->main().Project);
    QVERIFY(desktop->main().close());
  }
};

}  // namespace tidemark::test

QTEST_MAIN(tidemark::test::ProjectRunTest)
#include "ProjectRunTest.moc"
