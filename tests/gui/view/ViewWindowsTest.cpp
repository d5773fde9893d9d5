// The view windows: the shared scroll bar of the dual views, Diff, the search, the preview's
// showing, and windows whose files cannot be read.
#include <QCheckBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include "EventCounter.h"
#include "ScriptedMessages.h"
#include "TestSupport.h"
#include "app/GuiHost.h"
#include "help/HelpWindow.h"
#include "view/BigText.h"
#include "view/DualPanes.h"
#include "view/FindDialog.h"
#include "view/GrabBar.h"
#include "view/OpenViews.h"
#include "view/PaneSearch.h"
#include "view/SharedScrollRange.h"
#include "view/frmStaticProcessing.h"
#include "view/frmViewDual.h"
#include "view/frmViewDualMDI.h"
#include "view/frmViewSingleMDI.h"

namespace tidemark::test {
namespace {

std::string NumberedLines(const std::string& prefix, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += prefix + std::to_string(i) + "\r\n";
  return text;
}

}  // namespace

// All tests share these members, and QtTest runs init and cleanup around each test and each data
// row. A test that needs module in a certain state sets it first, because init leaves module as
// the last test left it.
class ViewWindowsTest : public QObject {
  Q_OBJECT

  TempDir tmp;
  // Declared ahead of host, which is constructed from it: members are built in the order of
  // declaration and destroyed in reverse.
  ScriptedMessages messages;
  gui::TGuiHost host{messages};
  gui::TfrmStaticProcessing banner;
  QMdiArea area;
  TSourceMgt project;
  TVBModule module;

  gui::TViewServices Services() { return {messages, host, banner}; }

  // A module of 120 lines styled into 80, or into what styled holds.
  gui::TfrmViewDualMDI& OpenDual(const std::string& styled = NumberedLines("line ", 80)) {
    // Both files must be on disk before the view is opened. The source has 120 lines in each test,
    // so only the styled side varies.
    WriteFileBytes(tmp / "MOD.BAS", NumberedLines("line ", 120));
    WriteFileBytes(tmp / "out" / "MOD.BAS", styled);
    module.SourcePath = (tmp / "MOD.BAS").string();
    module.OutputPath = (tmp / "out" / "MOD.BAS").string();
    // This flag picks the kind of window: true opens the dual view, and false, as in
    // singleViewOfAFileThatCannotBeRead, the single one.
    module.Processed = true;
    auto* view = gui::OpenModuleView(area, project, module, Services());
    auto* dual = qobject_cast<gui::TfrmViewDualMDI*>(view);
    // A QVERIFY can't stand here, because on failure it returns without a value and this method
    // must return a reference. qFatal ends the whole run instead.
    if (!dual) qFatal("a processed module opens the dual view");
    return *dual;
  }

  // Makes the panes show exactly lines whole lines.
  static void ShowLines(gui::TfrmViewDualMDI& view, int lines) {
    // The height is corrected by the lines that are missing, which may be negative: with 26
    // visible lines, 20 wanted and a line height of 16 the window shrinks by 96. Events are
    // processed so that the layout settles before the next measurement. After five attempts the
    // loop gives up without a word, so a test that depends on the count should check VisibleLines
    // itself.
    for (int attempt = 0; attempt < 5 && view.Panes().memoCodeAfter().VisibleLines() != lines; ++attempt) {
      const int missing = lines - view.Panes().memoCodeAfter().VisibleLines();
      view.resize(view.width(), view.height() + missing * view.Panes().memoCodeAfter().LineHeight());
      QCoreApplication::processEvents();
    }
  }

 private slots:
  void init() {
    std::filesystem::create_directories(tmp / "out");
    project.Paths.AllowRoot(tmp.path());
    area.resize(900, 700);
    area.show();
    messages.Shown.clear();
    // diffThatCannotReadAFile installs a callback that captures its own local variables by
    // reference. Once that test has returned, a later message would call into dead variables
    // unless the callback is dropped here.
    messages.OnShow = nullptr;
  }

  // The area outlives each test, so the windows a test opened are closed before the next one
  // starts.
  void cleanup() { area.closeAllSubWindows(); }

  void sharedRange_data() {
    QTest::addColumn<int>("countBefore");
    QTest::addColumn<int>("countAfter");
    QTest::addColumn<int>("visible");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("page");
    // The longer pane sets the range: 120 lines less 20 visible give a maximum of 100. A page is
    // one line less than is visible, 19.
    QTest::newRow("the longer before pane") << 120 << 80 << 20 << 100 << 19;
    QTest::newRow("the longer after pane") << 80 << 120 << 20 << 100 << 19;
    // 10 - 20 is negative, yet the maximum stays at 1 rather than 0. The next row reaches the same
    // 1 by arithmetic, 21 - 20.
    QTest::newRow("both panes shorter than the view") << 10 << 5 << 20 << 1 << 19;
    QTest::newRow("one line more than fits") << 21 << 0 << 20 << 1 << 19;
    QTest::newRow("empty panes") << 0 << 0 << 20 << 1 << 19;
  }

  void sharedRange() {
    QFETCH(int, countBefore);
    QFETCH(int, countAfter);
    QFETCH(int, visible);
    const gui::TSharedScrollRange range = gui::SharedScrollRange(countBefore, visible, countAfter, visible);
    QCOMPARE(range.Minimum, 0);
    // QTEST compares with the column of that name in the current data row, so no QFETCH is needed
    // for it.
    QTEST(range.Maximum, "maximum");
    QTEST(range.PageStep, "page");
    QCOMPARE(range.SingleStep, 1);
  }

  void dualViewScrollsBothPanes() {
    auto& view = OpenDual();
    // The range and the page step depend on how many lines are visible, so the panes are brought
    // to 20 before any figure is checked.
    ShowLines(view, 20);
    auto& before = view.Panes().memoCodeBefore();
    auto& after = view.Panes().memoCodeAfter();
    QScrollBar& shared = view.Panes().ScrollBothBar();
    QCOMPARE(view.windowTitle(), QString::fromStdString("File: " + module.SourcePath));
    QCOMPARE(before.Count(), 120);
    QCOMPARE(after.Count(), 80);
    QCOMPARE(after.VisibleLines(), 20);
    QCOMPARE(gui::HelpContextOf(&before), 64);
    QCOMPARE(shared.minimum(), 0);
    QCOMPARE(shared.maximum(), 100);
    QCOMPARE(shared.pageStep(), 19);

    // The last page of the longer pane starts at 120 - 20 = 100, so it can follow to 90. That of
    // the shorter one starts at 80 - 20 = 60.
    shared.setValue(90);
    QCOMPARE(before.TopLine(), 90);
    QCOMPARE(after.TopLine(), 60);  // the shorter pane stops at its own last page

    // A pane's own bar moves that pane alone. The shared bar keeps its 90 and the other pane its
    // 60, so the panes may be out of step until the shared bar is moved again.
    before.verticalScrollBar()->setValue(10);
    QCOMPARE(before.TopLine(), 10);
    QCOMPARE(after.TopLine(), 60);
    QCOMPARE(shared.value(), 90);
  }

  void splitterSharesTheWidth() {
    auto& view = OpenDual();
    auto& before = view.Panes().memoCodeBefore();
    auto& after = view.Panes().memoCodeAfter();
    gui::TGrabBar& splitter = view.Panes().Splitter();
    QWidget* panes = splitter.parentWidget();
    QCOMPARE(splitter.width(), 5);
    QCOMPARE(splitter.cursor().shape(), Qt::SplitHCursor);
    QCOMPARE(before.width() + 5 + after.width(), panes->width());

    // Moving the bar is enough to resize both panes: the left one ends at 100 and the right one
    // starts at 100 + 5. QRect::right is inclusive, which is why the edge is compared with the
    // width less 1.
    splitter.move(100, 0);  // where a drag drops it
    QCOMPARE(before.width(), 100);
    QCOMPARE(after.x(), 105);
    QCOMPARE(after.geometry().right(), panes->width() - 1);

    // Growing the window gives the extra width to the right pane, while the left one keeps the 100
    // it was given.
    view.resize(view.width() + 60, view.height() + 40);
    QCoreApplication::processEvents();
    // The casts give the list one element type, as the three pointers are of different classes.
    for (QWidget* part : {static_cast<QWidget*>(&before), static_cast<QWidget*>(&splitter), static_cast<QWidget*>(&after)}) {
      QCOMPARE(part->height(), panes->height());
    }
    QCOMPARE(before.width(), 100);
    QCOMPARE(after.geometry().right(), panes->width() - 1);
  }

  void diffMakesBothPanesTheSameLength() {
    // The styled file has 60 + 1 + 70 = 131 lines against 120 in the source, of which the first 60
    // agree.
    std::string styled = NumberedLines("line ", 60);
    styled += "new line\r\n" + NumberedLines("changed ", 70);
    auto& view = OpenDual(styled);
    ShowLines(view, 20);
    // The banner comes up and goes down again within the click, so afterwards it looks as if it
    // had never been shown. Only a counter installed beforehand can tell.
    EventCounter shown(banner, QEvent::Show);
    view.findChild<QPushButton*>("btnDiff")->click();

    // 60 equal rows, then 60 replaced ones and 11 only in the styled file.
    QCOMPARE(view.Panes().memoCodeBefore().Count(), 131);
    QCOMPARE(view.Panes().memoCodeAfter().Count(), 131);
    // The shared range is worked out anew from the padded panes: 131 - 20 = 111.
    QCOMPARE(view.Panes().ScrollBothBar().maximum(), 111);
    QCOMPARE(shown.Count, 1);
    QVERIFY(!banner.isVisible());
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QVERIFY(messages.Shown.empty());
  }

  void panesOfferDiffAndSearch() {
    auto& view = OpenDual();
    QStringList items;
    // The callback is queued before the event is sent, because the menu runs its own event loop
    // and sendEvent returns only when it is closed. If no menu comes up, items stays empty and the
    // comparison fails.
    QTimer::singleShot(0, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return;
      for (QAction* action : menu->actions()) items << action->text();
      menu->close();
    });
    // In a scroll area the mouse and context menu events arrive at the viewport, not at the pane
    // itself.
    QWidget* viewport = view.Panes().memoCodeAfter().viewport();
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), viewport->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(viewport, &event);
    QCOMPARE(items, QStringList({"&Diff", "&Search"}));
  }

  void diffThatCannotReadAFile() {
    auto& view = OpenDual();
    // The file goes only after the view has loaded it, so the failure comes from Diff reading it
    // again.
    std::filesystem::remove(tmp / "out" / "MOD.BAS");
    // Both flags start as true, so the test also fails when no message is shown and the callback
    // never runs.
    bool bannerUp = true;
    bool hourglass = true;
    // The state is taken while the message is up: the banner and the wait cursor must be gone by
    // then, not just after Diff has returned.
    messages.OnShow = [&] {
      bannerUp = banner.isVisible();
      hourglass = QApplication::overrideCursor() != nullptr;
    };
    view.findChild<QAction*>("mnuDiff")->trigger();

    QCOMPARE(messages.Texts().size(), std::size_t(1));
    QVERIFY(messages.Texts()[0].rfind("Unable to read ", 0) == 0);
    QVERIFY(!bannerUp);
    QVERIFY(!hourglass);
    // A failed Diff leaves the panes as they were, without padding lines.
    QCOMPARE(view.Panes().memoCodeBefore().Count(), 120);
    QCOMPARE(view.Panes().memoCodeAfter().Count(), 80);
  }

  void searchFromTheTopVisibleLine() {
    auto& view = OpenDual();
    ShowLines(view, 20);
    auto& before = view.Panes().memoCodeBefore();
    before.findChild<QAction*>("mnuSearch")->trigger();
    // The menu belongs to one pane, and that pane becomes the target of the search.
    QCOMPARE(view.Search().SearchTarget(), &before);
    gui::TFindDialog* find = view.Search().FindDialog();
    QVERIFY(find && find->isVisible());
    QCOMPARE(find->parentWidget(), &view);
    find->findChild<QLineEdit*>("edtFind")->setText("LINE 3");
    find->findChild<QCheckBox*>("chkWholeWord")->setChecked(true);  // has no effect
    QPushButton* findNext = find->findChild<QPushButton*>("btnFindNext");

    findNext->click();
    QCOMPARE(before.TopLine(), 3);
    findNext->click();
    QCOMPARE(before.TopLine(), 30);  // "line 30" after the top line 3, not the top line itself
    QCOMPARE(view.Panes().memoCodeAfter().TopLine(), 0);
    QVERIFY(messages.Shown.empty());

    // With case respected no line holds the capitals, so the message appears and the pane stays
    // where it was.
    find->findChild<QCheckBox*>("chkMatchCase")->setChecked(true);
    findNext->click();
    QCOMPARE(messages.Texts(), std::vector<std::string>{"Not Found"});
    QCOMPARE(before.TopLine(), 30);
  }

  void singleViewOfAFileThatCannotBeRead() {
    const auto path = tmp / "PROJ.MAK";
    WriteFileBytes(path, "A.BAS\r\nB.BAS\r\n");
    auto* view = qobject_cast<gui::TfrmViewSingleMDI*>(gui::OpenSingleView(area, ".MAK File: PROJ.MAK", path, Services()));
    QVERIFY(view);
    QCOMPARE(view->windowTitle(), QString(".MAK File: PROJ.MAK"));
    // The line end after B.BAS doesn't count as the start of a third, empty line.
    QCOMPARE(view->memoSource().Count(), 2);
    QCOMPARE(gui::HelpContextOf(&view->memoSource()), 64);
    QVERIFY(messages.Shown.empty());

    module.SourcePath = (tmp / "MISSING.BAS").string();
    module.Processed = false;
    auto* missing = gui::OpenModuleView(area, project, module, Services());
    QVERIFY(qobject_cast<gui::TfrmViewSingleMDI*>(missing));
    // A file that can't be read gives one message, and its window still opens and stays in the
    // area.
    QCOMPARE(messages.Texts().size(), std::size_t(1));
    QVERIFY(area.subWindowList().contains(missing));
    QVERIFY(missing->isVisible());
  }

  void previewStartsAtTheTopEachTime() {
    gui::TfrmViewDual preview(messages);
    TLines lines;
    for (int i = 0; i < 200; ++i) lines.push_back({"x = " + std::to_string(i), i % 2 ? NewChangedMark() : NewUnchangedMark()});
    // The tab is shown as blanks: the last check finds seven of them before the x.
    lines[0].Text = "\tx = 0";
    // The shared bar and each pane's top line when the preview comes up.
    std::vector<std::vector<int>> atShow;
    const auto look = [&] {
      const auto& panes = preview.Panes();
      atShow.push_back({panes.ScrollBothBar().value(), panes.memoCodeBefore().TopLine(), panes.memoCodeAfter().TopLine()});
    };
    // The results are kept in variables and compared after the preview has closed, because a
    // QCOMPARE that fails inside a lambda would leave only the lambda.
    QWidget* findParent = nullptr;
    int foundTop = -1;
    // Queued beforehand, since ShowPreview returns only when the preview is closed. The callback
    // runs inside its event loop and must close it, or the test would hang.
    QTimer::singleShot(0, [&] {
      look();
      // The find dialog of the modal preview is its child, so that the modality leaves it usable.
      preview.Panes().memoCodeAfter().findChild<QAction*>("mnuSearch")->trigger();
      gui::TFindDialog* find = preview.Search().FindDialog();
      findParent = find->parentWidget();
      find->findChild<QLineEdit*>("edtFind")->setText("x = 150");
      find->findChild<QPushButton*>("btnFindNext")->click();
      foundTop = preview.Panes().memoCodeAfter().TopLine();
      find->close();
      // The shared bar and one pane are left away from the top, so the second look finds zeros
      // only if each showing resets them.
      preview.Panes().ScrollBothBar().setValue(50);
      preview.Panes().memoCodeAfter().verticalScrollBar()->setValue(120);
      QTest::keyClick(&preview, Qt::Key_Escape);  // as Close: the run goes on
    });
    QVERIFY(!preview.ShowPreview("File: A.BAS", lines, lines));
    QTimer::singleShot(0, [&] {
      look();
      preview.findChild<QPushButton*>("btnCancel")->click();
    });
    // The Cancel button makes ShowPreview return true, while Escape above gave false.
    QVERIFY(preview.ShowPreview("File: B.BAS", lines, lines));
    QCOMPARE(atShow, (std::vector<std::vector<int>>{{0, 0, 0}, {0, 0, 0}}));
    QCOMPARE(findParent, &preview);
    QCOMPARE(foundTop, 150);
    QCOMPARE(preview.windowTitle(), QString("File: B.BAS"));
    QCOMPARE(gui::HelpContextOf(&preview.Panes().memoCodeAfter()), 64);
    QCOMPARE(preview.Panes().memoCodeAfter().LineAttributes(1).BackColor, clYellow);
    QCOMPARE(preview.Panes().memoCodeBefore().LineAttributes(1).BackColor, clWindow);
    QCOMPARE(preview.Panes().memoCodeBefore().LineText(0), std::string_view("       x = 0"));
  }
};

}  // namespace tidemark::test

// QTEST_MAIN supplies main and the application object and runs the private slots in order. The moc
// file is included after it because the Q_OBJECT class is defined in this source file, not in a
// header.
QTEST_MAIN(tidemark::test::ViewWindowsTest)
#include "ViewWindowsTest.moc"
