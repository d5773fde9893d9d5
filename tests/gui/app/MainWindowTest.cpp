// The main window: start-up, menus, tool bar and process bar, opening projects (also bad ones
// and one over another), the client area, the about box and the general error message.
#include <algorithm>

#include <QLabel>
#include <QListView>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <stdexcept>

#include "DesktopFixture.h"
#include "app/AboutBox.h"
#include "app/ClientArea.h"
#include "app/ModuleGrid.h"
#include "app/frmAutoFormatSource.h"
#include "help/HelpWindow.h"
#include "settings/Settings.h"
#include "widgets/LastMenu.h"
#include "widgets/PanelClock.h"
#include "widgets/cGauge.h"

using namespace tidemark;
using namespace tidemark::test;
using gui::TfrmAutoFormatSource;

namespace {

// Turns a menu or menu bar into one comparable list, with "-" for a separator, so that order and
// grouping are checked together. The visibility of an action is not looked at: a hidden one would
// be listed too.
QStringList Captions(const QList<QAction*>& actions) {
  QStringList captions;
  for (const QAction* action : actions) captions << (action->isSeparator() ? "-" : action->text());
  return captions;
}

// Expected for a project file that is missing, unreadable, empty or binary. A readable text file
// that names no module gets a different message.
constexpr const char* kInvalid = "Invalid VB .MAK file.  Unable to proceed.";
// A project "file" that is a directory: no read of it succeeds, not even root's.
constexpr const char* kDirectory = "<a directory>";

}  // namespace

// Drives the main window through its actions, found by object name, or through OpenProject, and
// then reads back its public state. Message boxes are scripted: a case sets Answers and OnShow
// before the call that raises a box, looks at the state of the windows from inside OnShow, and
// reads Shown or Texts() afterwards. Modal dialogs block the call that opens them, so the code
// that inspects and closes them is queued on a timer first. The layout functions for tiling and
// for the background are also called directly with small sizes.
class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void startsWithTheMainWindowAndNoProject() {
    DesktopFixture desktop;
    gui::TfrmMain& main = desktop.main();
    QCOMPARE(main.windowTitle(), "Tidemark/VB");
    QCOMPARE(main.width(), 624);
    // The menu bar is taken off because its height follows the font and style of the platform;
    // what remains below it is fixed at 401.
    QCOMPARE(main.height() - main.menuBar()->height(), 401);
    QVERIFY(!main.Project && !main.ProjectWindow && main.ProjectFileName.empty() && main.ProjectPath.empty());
    QCOMPARE(gui::HelpContextOf(main.ClientArea()), 2);
    // The other long-lived windows exist from the start, hidden until they are needed.
    QVERIFY(desktop.application->RunWindows && desktop.application->frmSpellDialog);
    // Collects every visible top-level window, so that an unexpected extra one fails the
    // comparison as surely as a hidden main window does.
    QWidgetList shown;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->isVisible()) shown << window;
    }
    QCOMPARE(shown, QWidgetList({&main}));
  }

  void readsNoSettingsAtStartUp() {
    std::filesystem::create_directories(DesktopFixture::SettingsHome());
    // The file has to be there before the application is constructed; otherwise the checks below
    // would pass simply because there was nothing to read.
    WriteFileBytes(DesktopFixture::SettingsHome() / "TIDEMARK.INI", "[General]\r\nIfThenSplit=1\r\n");
    ScriptedMessages messages;
    gui::TApplication application(messages);
    // The file says 1, yet the option is still off. The recent files are another matter: a later
    // case finds them listed right after construction.
    QVERIFY(!application.Settings.Checked(Setting::IfThenSplit));
    QCOMPARE(application.Run.TabWidth, 4);
  }

  void showsTheMenusOfTheFrame() {
    DesktopFixture desktop;
    QMenuBar* bar = desktop.main().menuBar();
    QCOMPARE(Captions(bar->actions()), QStringList({"&File", "&View", "&Window", "&Help"}));
    QCOMPARE(Captions(bar->actions()[0]->menu()->actions()), QStringList({"&Open...", "-", "E&xit"}));
    QCOMPARE(Captions(bar->actions()[1]->menu()->actions()),
             QStringList({"&Options...", "-", "&Toolbar", "Process &Bar"}));
    // Opening a child window adds nothing to the Window menu.
    desktop.main().OpenProject(ExampleProject().string());
    // The open project puts its own menu at index 2, so Window has moved from 2 to 3 and Help from
    // 3 to 4. The separator that ends the Window list stays last, with no entry for the child
    // window after it.
    QCOMPARE(Captions(bar->actions()[3]->menu()->actions()), QStringList({"&Tile", "&Cascade", "-"}));
    QCOMPARE(Captions(bar->actions()[4]->menu()->actions()), QStringList({"&Contents", "-", "&About..."}));
  }

  void showsTheToolBarWithItsHints() {
    DesktopFixture desktop;
    QToolBar* tools = desktop.main().ToolBar();
    QCOMPARE(tools->windowTitle(), "Tools");
    QVERIFY(tools->isFloatable() && tools->isMovable());
    QCOMPARE(desktop.main().toolBarArea(tools), Qt::TopToolBarArea);
    QStringList hints;
    for (QAction* action : tools->actions()) {
      hints << action->toolTip();
      QCOMPARE(tools->widgetForAction(action)->size(), QSize(25, 25));
    }
    QCOMPARE(hints, QStringList({"Open VB Project", "Options", "Help"}));
  }

  void showsTheClockAndTheResourcesInTheProcessBar() {
    DesktopFixture desktop;
    auto* resources = desktop.main().findChild<gui::TPanelClock*>("pnlResources");
    auto* clock = desktop.main().findChild<gui::TPanelClock*>("pnlClock");
    QCOMPARE(resources->PanelMode(), gui::TPanelMode::pmResources);
    QCOMPARE(clock->PanelMode(), gui::TPanelMode::pmClock);
    // 160 is a minimum: if the figures need 130 pixels the panel is 160 wide, and if they need 175
    // it is 175. The needed width depends on the font, so it is asked of the panel instead of
    // being written here. The clock follows the same rule with 192.
    QCOMPARE(resources->width(), std::max(160, resources->ResourcesWidth()));  // every figure whole
    QCOMPARE(clock->width(), std::max(192, clock->ClockModeWidth()));  // every lock key whole
    QVERIFY(!resources->AllowClick() && !clock->AllowClick());
    QVERIFY(resources->toolTip().isEmpty() && clock->toolTip().isEmpty());
    // At the far right, the clock last.
    QCOMPARE(clock->geometry().right(), desktop.main().pnlBottom()->width() - 1);
    // QRect::right() is x + width - 1, the last column inside the rectangle. Adding 1 gives the
    // first column after it, so equality with the clock's x means that the panels touch with
    // neither gap nor overlap.
    QCOMPARE(resources->geometry().right() + 1, clock->x());
    QCOMPARE(desktop.main().pnlBottom()->height(), 19);
  }

  void togglesTheToolBarAndTheProcessBar() {
    DesktopFixture desktop;
    gui::TfrmMain& main = desktop.main();
    auto* toolbar = main.findChild<QAction*>("mnuViewToolbar");
    auto* processBar = main.findChild<QAction*>("mnuViewProcessBar");
    QVERIFY(toolbar->isChecked() && processBar->isChecked() && main.pnlBottom()->isVisible());
    // trigger() flips a checkable action just as a click on the menu entry does, so the check mark
    // and the visibility of the bar have to change together.
    toolbar->trigger();
    processBar->trigger();
    QVERIFY(!toolbar->isChecked() && !main.ToolBar()->isVisible());
    QVERIFY(!processBar->isChecked() && !main.pnlBottom()->isVisible());
    // isVisible() also takes the ancestors into account, so this asks whether the panels can be
    // seen, not whether they were hidden one by one.
    QVERIFY(!main.findChild<gui::TPanelClock*>("pnlClock")->isVisible());
    QVERIFY(!main.findChild<gui::TPanelClock*>("pnlResources")->isVisible());
    // A project still reads with the bar hidden.
    main.OpenProject(ExampleProject().string());
    QVERIFY(main.ProjectWindow);
    processBar->trigger();
    QVERIFY(processBar->isChecked() && main.pnlBottom()->isVisible());
  }

  void opensTheExampleThroughTheMenu() {
    DesktopFixture desktop;
    gui::TfrmMain& main = desktop.main();
    desktop.OpenThroughMenu(ExampleProject());
    QVERIFY(main.ProjectWindow);
    QCOMPARE(main.ProjectWindow->windowTitle(), "Project: LEDGER.MAK");
    QCOMPARE(main.ProjectFileName, "LEDGER.MAK");
    QCOMPARE(main.ProjectPath, ExampleProject().string());
    QCOMPARE(main.ProjectWindow->pos(), QPoint(0, 0));
    QCOMPARE(main.Project->Modules.size(), 4u);
    QVERIFY(desktop.messages.Shown.empty());
    // The project menu shows between View and Window while the project window is active.
    QCOMPARE(Captions(main.menuBar()->actions()), QStringList({"&File", "&View", "&Project", "&Window", "&Help"}));
  }

  void offersProjectFilesWhateverTheirLetterCase() {
    TempDir dir;
    for (const char* name : {"LOWER.mak", "UPPER.MAK", "MIXED.Mak", "OTHER.TXT"}) WriteFileBytes(dir / name, "A.BAS\r\n");
    DesktopFixture desktop;
    QStringList shown;
    // The trigger below does not return until the dialog closes. The timer is set first and fires
    // inside the dialog's own event loop, where the dialog is the active modal widget.
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      QCOMPARE(dialog->windowTitle(), "Open Project");
      QCOMPARE(dialog->nameFilters(), QStringList({"Visual Basic Projects (*.MAK)"}));
      QCOMPARE(dialog->defaultSuffix(), "MAK");
      QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFile);
      dialog->setDirectory(QString::fromStdString(dir.path().string()));
      // "listView" is the object name Qt gives the file list inside its own dialog. A native
      // platform dialog has no such child to find.
      auto* list = dialog->findChild<QListView*>("listView");
      // The file system model fills in the background, so the row count is polled. Four files were
      // written and three rows are expected, since OTHER.TXT does not pass the filter.
      QTRY_COMPARE(list->model()->rowCount(list->rootIndex()), 3);
      for (int row = 0; row < 3; ++row) shown << list->model()->index(row, 0, list->rootIndex()).data().toString();
      dialog->reject();
    });
    desktop.main().findChild<QAction*>("mnuFileOpen")->trigger();
    // Sorting makes the comparison independent of the order in which the model lists the files.
    shown.sort();
    QCOMPARE(shown, QStringList({"LOWER.mak", "MIXED.Mak", "UPPER.MAK"}));
    QVERIFY(!desktop.main().ProjectWindow);
  }

  // Each row gives the contents of the second project, the exact messages its opening must show,
  // and whether a project is open at the end. The refused rows show one message each.
  void replacesTheOpenProjectClosingItsWindowFirst_data() {
    QTest::addColumn<QByteArray>("mak");
    QTest::addColumn<QByteArray>("module");  // the bytes of ONE.BAS, none when absent
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("opens");
    const QString notText = "ONE.BAS is not an ASCII file.  It will not be added to the project.  Select Cancel "
                            "to quit loading the project or OK to continue.";
    QTest::newRow("valid") << QByteArray("ONE.BAS\r\n") << QByteArray("Sub A ()\r\nEnd Sub\r\n") << QStringList()
                           << true;
    QTest::newRow("unreadable: a directory") << QByteArray(kDirectory) << QByteArray() << QStringList({kInvalid})
                                             << false;
    QTest::newRow("empty file") << QByteArray() << QByteArray() << QStringList({kInvalid}) << false;
    // The explicit length keeps the zero byte at the end: without it the array would stop at the
    // terminator and hold 4 bytes instead of 5.
    QTest::newRow("binary file") << QByteArray("\x01\x02VB\x00", 5) << QByteArray() << QStringList({kInvalid})
                                 << false;
    // This file is readable text, but neither the setting nor the .VBX line counts as a module.
    // That is reported as an empty project, while a file of zero bytes counts as invalid.
    QTest::newRow("no modules") << QByteArray("Title=\"x\"\r\nC:\\WINDOWS\\GRID.VBX\r\n") << QByteArray()
                                << QStringList({".MAK file is empty."}) << false;
    // With the module column empty no ONE.BAS is written, so the project names a file that is not
    // there.
    QTest::newRow("missing module") << QByteArray("ONE.BAS\r\n") << QByteArray()
                                    << QStringList({"ONE.BAS does not exist.  It will not be added to the project.  "
                                                    "Select Cancel to quit loading the project or OK to continue."})
                                    << false;
    QTest::newRow("binary module") << QByteArray("ONE.BAS\r\n") << QByteArray("\xfc\x01\x02", 3)
                                   << QStringList({notText}) << false;
    // Seen from the project directory p, this name leads to the OUTSIDE.BAS that is written one
    // level up in every row. The file exists, so it is refused for where it lies and not for being
    // missing.
    QTest::newRow("module outside")
        << QByteArray("..\\OUTSIDE.BAS\r\n") << QByteArray("Sub A ()\r\nEnd Sub\r\n")
        << QStringList({"..\\OUTSIDE.BAS lies outside the project directory and the mapped drives.  It will not be "
                        "added to the project.  Select Cancel to quit loading the project or OK to continue."})
        << false;
  }

  void replacesTheOpenProjectClosingItsWindowFirst() {
    QFETCH(QByteArray, mak);
    QFETCH(QByteArray, module);
    QFETCH(QStringList, messages);
    QFETCH(bool, opens);
    TempDir dir;
    std::filesystem::create_directory(dir / "p");
    // The comparison is by content, not by pointer, so the marker text in the table selects a
    // directory named SECOND.MAK in place of a file.
    if (mak == kDirectory) std::filesystem::create_directory(dir / "p" / "SECOND.MAK");
    else WriteFileBytes(dir / "p" / "SECOND.MAK", mak.toStdString());
    if (!module.isEmpty()) WriteFileBytes(dir / "p" / "ONE.BAS", module.toStdString());
    WriteFileBytes(dir / "OUTSIDE.BAS", "Sub A ()\r\nEnd Sub\r\n");

    DesktopFixture desktop;
    gui::TfrmMain& main = desktop.main();
    main.OpenProject(ExampleProject().string());
    // A QPointer turns null when the window is deleted, so the checks below can ask about it
    // whether it was destroyed or merely hidden.
    QPointer<TfrmAutoFormatSource> first = main.ProjectWindow;
    QVERIFY(first);
    // The first window is closed before the new file is looked at: no question finds it open.
    bool firstOpenAtQuestion = false;
    // Set after the first project has been opened, so only boxes raised by the second opening are
    // observed. In the valid row no box is shown and the flag keeps its false; the check on the
    // first window after the call covers that row.
    desktop.messages.OnShow = [&] { firstOpenAtQuestion = first && first->isVisible(); };
    // Cancel quits loading at the question about a refused module, which is why those rows end
    // with no project at all. The valid row asks nothing and does not use the answer.
    desktop.messages.Answers = {TModalResult::Cancel};
    main.OpenProject((dir / "p" / "SECOND.MAK").string());
    QVERIFY(!firstOpenAtQuestion);
    QVERIFY(!first || !first->isVisible());

    QStringList shown;
    for (const std::string& text : desktop.messages.Texts()) shown << QString::fromStdString(text);
    QCOMPARE(shown, messages);
    // The window, the project, its file name and its path are set and cleared together. A refused
    // second project leaves all four empty; the first project does not come back.
    QCOMPARE(static_cast<bool>(main.ProjectWindow), opens);
    QCOMPARE(static_cast<bool>(main.Project), opens);
    QCOMPARE(main.ProjectFileName.empty(), !opens);
    QCOMPARE(main.ProjectPath.empty(), !opens);
    // One child after a successful replacement means that the subwindow of the first project has
    // left the client area as well.
    QCOMPARE(main.ClientArea()->subWindowList().size(), opens ? 1 : 0);
    QVERIFY(!main.guageMain()->isVisible());
  }

  void answersOkToAMissingModuleAndOpensTheRest() {
    TempDir dir;
    WriteFileBytes(dir / "P.MAK", "GONE.BAS\r\nTWO.BAS\r\n");
    WriteFileBytes(dir / "TWO.BAS", "Sub A ()\r\nEnd Sub\r\n");
    DesktopFixture desktop;
    gui::TcGauge& gauge = *desktop.main().guageMain();
    QString atQuestion;
    // Records visibility, progress and maximum as one string at the moment the question is up. "1
    // 0 of 2" reads: visible, no line finished, two lines in the file, because the question
    // concerns GONE.BAS on the first line.
    desktop.messages.OnShow = [&] {
      atQuestion = QString("%1 %2 of %3").arg(gauge.isVisible()).arg(gauge.Progress()).arg(gauge.MaxValue());
    };
    // OK drops the missing module and reads on, so the project ends with TWO.BAS as its single
    // module while the gauge still counts both lines.
    desktop.messages.Answers = {TModalResult::OK};
    desktop.main().OpenProject((dir / "P.MAK").string());
    // The gauge follows the reader's lines while it reads, and hides afterwards.
    QCOMPARE(atQuestion, "1 0 of 2");
    QCOMPARE(gauge.Progress(), 2);
    QVERIFY(!gauge.isVisible());
    QVERIFY(desktop.main().ProjectWindow);
    QCOMPARE(desktop.main().Project->Modules.size(), 1u);
    QCOMPARE(desktop.main().Project->Modules[0]->FileName, "TWO.BAS");
  }

  void opensAProjectOnAMappedDrive() {
    TempDir dir;
    std::filesystem::create_directories(dir / "c" / "proj");
    WriteFileBytes(dir / "c" / "proj" / "P.MAK", "ONE.BAS\r\n");
    WriteFileBytes(dir / "c" / "proj" / "ONE.BAS", "Sub A ()\r\nEnd Sub\r\n");
    DesktopFixture desktop;
    std::filesystem::create_directories(DesktopFixture::SettingsHome());
    // Written after the fixture has built the application, so the drive mapping has to be read
    // when the project is opened and not at start-up.
    WriteFileBytes(DesktopFixture::SettingsHome() / "TIDEMARK.INI", "[Drives]\r\nC=" + (dir / "c").string() + "\r\n");
    // C: stands for the directory c, and PROJ has to find the lower-case proj in it, so the lookup
    // must ignore letter case.
    desktop.main().OpenProject("C:\\PROJ\\P.MAK");
    QVERIFY(desktop.messages.Shown.empty());
    QVERIFY(desktop.main().ProjectWindow);
    QCOMPARE(desktop.main().ProjectWindow->windowTitle(), "Project: P.MAK");
    // The module keeps its path in drive form; the directory that C: is mapped to does not show in
    // it.
    QCOMPARE(desktop.main().Project->Modules[0]->SourcePath, "C:\\PROJ\\ONE.BAS");
  }

  void opensAMissingProjectFileWithItsMessage() {
    DesktopFixture desktop;
    desktop.main().OpenProject("/nonexistent/NOWHERE.MAK");
    QCOMPARE(desktop.messages.Texts(), std::vector<std::string>({kInvalid}));
    QCOMPARE(desktop.messages.Shown[0].Type, TMsgDlgType::Error);
    QVERIFY(!desktop.main().ProjectWindow && !desktop.main().Project);
  }

  void closingTheProjectWindowReleasesTheProject() {
    DesktopFixture desktop;
    gui::TfrmMain& main = desktop.main();
    main.OpenProject(ExampleProject().string());
    // Closing by the button must clear the same four members that opening set, and must also take
    // the Project menu off the menu bar again.
    main.ProjectWindow->findChild<QToolButton*>("btnClose")->click();
    QVERIFY(!main.ProjectWindow && !main.Project && main.ProjectFileName.empty() && main.ProjectPath.empty());
    QCOMPARE(Captions(main.menuBar()->actions()), QStringList({"&File", "&View", "&Window", "&Help"}));
  }

  void refusesADropThatIsNotTheModuleGrid() {
    DesktopFixture desktop;
    gui::TfrmMain& main = desktop.main();
    main.OpenProject(ExampleProject().string());
    QMimeData text;
    text.setText("LEDGER.BAS");
    // Both events have the same position, action and button, and differ in the format of their
    // data, so the format decides which is accepted. An event holds just a pointer to its
    // QMimeData, which therefore has to outlive it.
    QDragEnterEvent foreign(QPoint(50, 50), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&main, &foreign);
    QVERIFY(!foreign.isAccepted());
    QMimeData row;
    row.setData(gui::ModuleRowMimeType, "0");
    QDragEnterEvent fromGrid(QPoint(50, 50), Qt::CopyAction, &row, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&main, &fromGrid);
    QVERIFY(fromGrid.isAccepted());
  }

  void closeBoxWritesNothing() {
    DesktopFixture desktop;
    desktop.main().OpenProject(ExampleProject().string());
    // Closing the window releases the project but saves nothing. Saving belongs to the Exit
    // command, which the next case checks.
    desktop.main().close();
    QVERIFY(!desktop.main().Project);
    QVERIFY(!std::filesystem::exists(DesktopFixture::SettingsHome() / "TIDEMARK.INI"));
  }

  void exitWritesTheRecentFilesAndAnEntryOpensItsProject() {
    {
      // The inner block ends the first run before the second application is built. The settings
      // file has to outlast the fixture, as it is read after the block.
      DesktopFixture desktop;
      desktop.main().OpenProject(ExampleProject().string());
      desktop.main().findChild<QAction*>("mnuFileExit")->trigger();
      QVERIFY(!desktop.main().isVisible());
    }
    const std::string ini = ReadFileBytes(DesktopFixture::SettingsHome() / "TIDEMARK.INI");
    QVERIFY(ini.find("[RecentFiles]") != std::string::npos);
    QVERIFY(ini.find(ExampleProject().string()) != std::string::npos);

    // The next start lists it in the File menu, and choosing it opens the project.
    ScriptedMessages messages;
    gui::TApplication application(messages);
    gui::TfrmMain& main = *application.frmMain;
    // One project was opened before Exit, so exactly one entry is expected. It is there straight
    // after construction, without the File menu being opened.
    QCOMPARE(main.LastFiles->Entries().size(), 1);
    main.LastFiles->Entries()[0]->trigger();
    QVERIFY(main.ProjectWindow);
    QCOMPARE(main.ProjectPath, ExampleProject().string());
  }

  void exitThatCannotWriteKeepsTheProgramOpen() {
    DesktopFixture desktop;
    // A directory where the settings file should be: no write can replace it, not even root's.
    std::filesystem::create_directories(DesktopFixture::SettingsHome() / "TIDEMARK.INI");
    desktop.main().OpenProject(ExampleProject().string());
    desktop.main().findChild<QAction*>("mnuFileExit")->trigger();
    // The failed write is reported once. The window and the project then stay open, whereas an
    // Exit that succeeds hides the main window.
    QCOMPARE(desktop.messages.Shown.size(), 1u);
    QVERIFY(QString::fromStdString(desktop.messages.Shown[0].Text).startsWith("Unable to write to "));
    QVERIFY(desktop.main().isVisible() && desktop.main().ProjectWindow);
  }

  void showsAnErrorNoHandlerCaught() {
    ScriptedMessages messages;
    // RunCommand has to catch the exception and show its text unchanged in an error box under the
    // program's name. If the exception got through, it would end this case before the checks.
    gui::RunCommand(messages, [] { throw std::runtime_error("Unable to create C:\\STYLED\\A.BAS"); });
    QCOMPARE(messages.Shown.size(), 1u);
    QCOMPARE(messages.Shown[0].Text, "Unable to create C:\\STYLED\\A.BAS");
    QCOMPARE(messages.Shown[0].Caption, "Tidemark/VB");
    QCOMPARE(messages.Shown[0].Type, TMsgDlgType::Error);
  }

  void tilesTheChildrenSideBySide() {
    DesktopFixture desktop;
    gui::TClientArea& area = *desktop.main().ClientArea();
    // addSubWindow wraps each plain widget in a QMdiSubWindow that belongs to the area, so nothing
    // has to be deleted here.
    for (int i = 0; i < 3; ++i) area.addSubWindow(new QWidget)->show();
    desktop.main().findChild<QAction*>("mnuWindowTile")->trigger();
    // Creation order stays the same whichever child is active or on top, so index i here matches
    // place i in the tiling.
    const QList<QMdiSubWindow*> children = area.subWindowList(QMdiArea::CreationOrder);
    for (int i = 0; i < 3; ++i) {
      // The places are worked out from the viewport, because child windows are positioned in its
      // coordinates and the frame of the area is not part of it.
      QCOMPARE(children[i]->geometry(), gui::TileSideBySide(area.viewport()->size(), 3)[static_cast<std::size_t>(i)]);
    }
    QCOMPARE(children[1]->y(), 0);
    QVERIFY(children[0]->x() < children[1]->x() && children[1]->x() < children[2]->x());
  }

  void placesSideBySide_data() {
    QTest::addColumn<QSize>("area");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<QRect>>("places");
    // A count of zero must give an empty list, so the width may not be divided by the count before
    // that is dealt with.
    QTest::newRow("none") << QSize(600, 400) << 0 << QList<QRect>();
    QTest::newRow("one") << QSize(600, 400) << 1 << QList<QRect>({QRect(0, 0, 600, 400)});
    // 100 / 3 is 33 with 1 left over, and the leftmost place takes the extra pixel. The widths 34,
    // 33 and 33 start at 0, 34 and 67, and 67 + 33 = 100 leaves no uncovered strip.
    QTest::newRow("remainder left") << QSize(100, 50) << 3
                                    << QList<QRect>({QRect(0, 0, 34, 50), QRect(34, 0, 33, 50), QRect(67, 0, 33, 50)});
  }

  void placesSideBySide() {
    QFETCH(QSize, area);
    QFETCH(int, count);
    QFETCH(QList<QRect>, places);
    const std::vector<QRect> actual = gui::TileSideBySide(area, count);
    QCOMPARE(QList<QRect>(actual.begin(), actual.end()), places);
  }

  void coversTheClientAreaWithWholeCopiesOfThePicture() {
    const std::vector<QPoint> tiles = gui::BackgroundTiles(QSize(302, 135), QSize(151, 134));
    // 302 / 151 = 2 and 135 / 134 = 1: three columns and two rows, the last ones cut.
    QCOMPARE(tiles.size(), 6u);
    // The list ends with the bottom right copy: column 2 starts at 2 * 151 = 302 and row 1 at 134.
    QCOMPARE(tiles.back(), QPoint(302, 134));

    DesktopFixture desktop;
    QWidget* viewport = desktop.main().ClientArea()->viewport();
    const QImage shot = viewport->grab().toImage();
    const QImage picture = gui::BackgroundPicture().toImage();
    QCOMPARE(picture.size(), QSize(151, 134));
    // Each point is compared in the first copy, the one to its right and the one diagonally below.
    // (150, 133) is the last pixel of the 151 by 134 picture, so a step that is off by one would
    // show at the seams.
    for (const QPoint& at : {QPoint(10, 20), QPoint(100, 70), QPoint(150, 133)}) {
      QCOMPARE(shot.pixel(at), picture.pixel(at));
      QCOMPARE(shot.pixel(at + QPoint(151, 0)), picture.pixel(at));
      QCOMPARE(shot.pixel(at + QPoint(151, 134)), picture.pixel(at));
    }
  }

  void opensTheAboutBox() {
    DesktopFixture desktop;
    // Queued before the trigger, which blocks until accept() closes the box.
    QTimer::singleShot(0, [] {
      auto* about = qobject_cast<gui::TAboutBox*>(QApplication::activeModalWidget());
      QVERIFY(about);
      QCOMPARE(about->windowTitle(), "About Tidemark/VB");
      // The labels are found by object names that equal their captions. The amounts differ between
      // machines, so just the unit at the end is compared.
      QVERIFY(about->findChild<QLabel*>("Free Disk Space:")->text().endsWith(" MB"));
      QVERIFY(about->findChild<QLabel*>("Free Memory:")->text().endsWith(" KB"));
      about->accept();
    });
    desktop.main().findChild<QAction*>("mnuHelpAbout")->trigger();
    // Once the command returns, no closed box may be left behind as a child of the main window, or
    // each use would add another.
    QVERIFY(!desktop.main().findChild<gui::TAboutBox*>());
  }
};

// These cases create real widgets, so they need the QApplication that this macro builds.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
