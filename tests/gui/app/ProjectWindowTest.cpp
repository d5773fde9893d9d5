// The project window over the example project: its grid's rows, ticks, icons and "Processed"
// column, the tick toggling of every cell selection, its buttons and its menu.
#include <QHeaderView>
#include <QMenu>
#include <QToolButton>
#include <QtTest>

#include "DesktopFixture.h"
#include "Pixels.h"
#include "app/ModuleGrid.h"
#include "app/ModulePictures.h"
#include "app/frmAutoFormatSource.h"
#include "help/HelpWindow.h"

using namespace tidemark;
using namespace tidemark::test;
using gui::TModuleGrid;

namespace {

// Needs an item in every row of the column, since item() returns null for an empty cell and the
// text is read without a check.
QStringList Column(const TModuleGrid& grid, int column) {
  QStringList texts;
  for (int row = 0; row < grid.rowCount(); ++row) texts << grid.item(row, column)->text();
  return texts;
}

// One character per row, top to bottom: "1011" means that only the second row is unticked.
QString Ticks(const TModuleGrid& grid) { return Column(grid, TModuleGrid::colTicked).join(""); }

// The same string built from the modules instead of the grid, so comparing it with Ticks shows
// whether a tick also reached the project.
QString Selected(const TSourceMgt& project) {
  QString ticks;
  for (const auto& module : project.Modules) ticks += module->Selected ? "1" : "0";
  return ticks;
}

// visualRect gives viewport coordinates, so mouse events at this point must go to grid.viewport()
// and not to the grid itself.
QPoint CellCentre(const TModuleGrid& grid, int row, int column) {
  return grid.visualRect(grid.model()->index(row, column)).center();
}

// Whether every opaque pixel of picture is drawn at the cell's top left corner.
bool ShowsPicture(const QImage& shot, const QRect& cell, const QPixmap& picture) {
  // A fixed 32-bit format with alpha makes the opacity test below independent of how the pixmap is
  // stored.
  const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
  int opaque = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // Partly transparent pixels blend with the cell's background, so their colour in the shot
      // cannot be predicted.
      if (qAlpha(image.pixel(x, y)) != 255) continue;
      ++opaque;
      // The mask drops the alpha byte and compares red, green and blue only.
      if ((shot.pixel(cell.topLeft() + QPoint(x, y)) & 0xffffff) != (image.pixel(x, y) & 0xffffff)) return false;
    }
  }
  // An empty or fully transparent picture would pass the loop without one comparison; the minimum
  // count rejects it.
  return opaque > 20;
}

}  // namespace

class ProjectWindowTest : public QObject {
  Q_OBJECT

 private:
  // Owns the windows that window_ and grid_ point into. Both raw pointers are set again by init()
  // and must not be used once cleanup() has reset the fixture.
  std::unique_ptr<DesktopFixture> desktop_;
  gui::TfrmAutoFormatSource* window_ = nullptr;
  TModuleGrid* grid_ = nullptr;

 private slots:
  // Qt Test runs this before every test, so each one starts with a newly opened project. The
  // project must be open before its window can be fetched, and the wait lets the main window
  // appear before tests click or grab.
  void init() {
    desktop_ = std::make_unique<DesktopFixture>();
    desktop_->main().OpenProject(ExampleProject().string());
    window_ = desktop_->main().ProjectWindow;
    QVERIFY(window_);
    grid_ = window_->grdSelectModules();
    QVERIFY(QTest::qWaitForWindowExposed(&desktop_->main()));
  }

  void cleanup() { desktop_.reset(); }

  void hasTheWindowsSettings() {
    QCOMPARE(window_->widget()->size(), QSize(253, 253));
    // Equal minimum and maximum sizes mean the client area cannot be resized.
    QCOMPARE(window_->widget()->minimumSize(), window_->widget()->maximumSize());
    QCOMPARE(gui::HelpContextOf(window_->grdSelectModules()), 63);
    QVERIFY(!(window_->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(grid_->columnCount(), 6);
    QVERIFY(grid_->horizontalHeader()->isHidden() && grid_->verticalHeader()->isHidden());
    QCOMPARE(grid_->rowHeight(0), 18);
    QVERIFY(!grid_->showGrid());
    QCOMPARE(grid_->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(grid_->selectionMode(), QAbstractItemView::SingleSelection);
    QList<int> widths;
    // Columns 3 and 4 are left out because Qt reports a width of 0 for hidden columns; they are
    // checked by isColumnHidden instead.
    for (int column : {0, 1, 2, 5}) widths << grid_->columnWidth(column);
    QCOMPARE(widths, QList<int>({18, 18, 128, 80}));
    QVERIFY(grid_->isColumnHidden(3) && grid_->isColumnHidden(4));

    QStringList buttons;
    for (const char* name : {"btnBegin", "btnViewMAK", "btnViewSource", "btnSelectAll", "btnSelectNode", "btnClose"}) {
      auto* button = window_->findChild<QToolButton*>(name);
      // Each entry joins the x position and the tooltip, so one list checks order, place and text.
      // Neighbours in a group stand 24 apart and share a pixel column, being 25 wide; groups start
      // 32 apart, which leaves a gap of 7.
      buttons << QString("%1 %2").arg(button->x()).arg(button->toolTip());
      QCOMPARE(button->size(), QSize(25, 25));
    }
    QCOMPARE(buttons, QStringList({"4 Begin Processing", "36 View .MAK file", "60 View Selected File",
                                   "92 Select All Items", "116 Deselect All Items", "148 Close Project"}));
    QStringList items;
    for (QAction* action : window_->ProjectMenu()->actions()) items << (action->isSeparator() ? "-" : action->text());
    QCOMPARE(window_->ProjectMenu()->title(), "&Project");
    QCOMPARE(items, QStringList({"&View .MAK File", "View &File Source", "-", "&Begin Processing", "&Close Project",
                                 "-", "&Select All", "&Deselect All"}));
  }

  void listsTheModulesTickedAndNotProcessed() {
    QCOMPARE(Column(*grid_, TModuleGrid::colFileName),
             QStringList({"LEDGER.BAS", "MAIN.FRM", "ENTRY.FRM", "SUMMARY.FRM"}));
    QCOMPARE(Column(*grid_, TModuleGrid::colKindName), QStringList({"VB_MODULE", "VB_FORM", "VB_FORM", "VB_FORM"}));
    QCOMPARE(Ticks(*grid_), "1111");
    for (int row = 0; row < 4; ++row) {
      // Compares addresses: the row must lead to the project's own module object, not to an equal
      // copy.
      QCOMPARE(grid_->ModuleOfRow(row), desktop_->main().Project->Modules[static_cast<std::size_t>(row)].get());
    }

    const gui::TModulePictures pictures;
    const QImage shot = grid_->viewport()->grab().toImage();
    const auto cell = [this](int row, int column) { return grid_->visualRect(grid_->model()->index(row, column)); };
    QVERIFY(ShowsPicture(shot, cell(0, 0), pictures.Tick(true)));
    QVERIFY(ShowsPicture(shot, cell(0, 1), pictures.Kind("VB_MODULE")));
    QVERIFY(ShowsPicture(shot, cell(1, 1), pictures.Kind("VB_FORM")));
    // The counter-check: it shows that the two kind pictures differ enough for ShowsPicture to
    // tell them apart.
    QVERIFY(!ShowsPicture(shot, cell(1, 1), pictures.Kind("VB_MODULE")));
    QVERIFY(PixelsOf(shot, cell(2, 5), QColor(0, 0, 255)) > 10);
    QCOMPARE(PixelsOf(shot, cell(2, 5), QColor(0, 0, 0)), 0);
  }

  void drawsProcessedInBlackAtEachRepaint() {
    // Sets the flag behind the grid's back. The grab paints the cell anew, so black text proves
    // that the state is read from the module while painting.
    desktop_->main().Project->Modules[2]->Processed = true;
    const QImage shot = grid_->viewport()->grab().toImage();
    const QRect cell = grid_->visualRect(grid_->model()->index(2, 5));
    QVERIFY(PixelsOf(shot, cell, QColor(0, 0, 0)) > 10);
    QCOMPARE(PixelsOf(shot, cell, QColor(0, 0, 255)), 0);
  }

  void togglesTheTickOfEveryCellSelected() {
    QWidget* viewport = grid_->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, CellCentre(*grid_, 1, 2));
    QCOMPARE(Ticks(*grid_), "1011");
    // The cell is already the current one, so a click must toggle even when the current cell does
    // not change.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, CellCentre(*grid_, 1, 2));
    QCOMPARE(Ticks(*grid_), "1111");
    QTest::mouseClick(viewport, Qt::LeftButton, {}, CellCentre(*grid_, 3, 5));
    QCOMPARE(Ticks(*grid_), "1110");
    QCOMPARE(Selected(*desktop_->main().Project), "1110");
    // The arrow keys toggle the row they land on, also when moving within a row.
    QTest::keyClick(grid_, Qt::Key_Up);
    // From row 3, column 5, Up lands on row 2 and clears its tick. Left then stays in row 2,
    // passing over the hidden columns, and sets the tick again.
    QCOMPARE(Ticks(*grid_), "1100");
    QTest::keyClick(grid_, Qt::Key_Left);
    QCOMPARE(Ticks(*grid_), "1110");
    // A key that moves nothing selects nothing.
    QTest::keyClick(grid_, Qt::Key_PageDown);
    QTest::keyClick(grid_, Qt::Key_PageDown);
    // Taken from the grid rather than written out, because the ticks passed on the way depend on
    // how far each Page Down moves.
    const QString atBottom = Ticks(*grid_);
    QTest::keyClick(grid_, Qt::Key_Down);
    QCOMPARE(Ticks(*grid_), atBottom);
    QCOMPARE(Selected(*desktop_->main().Project), Ticks(*grid_));
    // A press that may start a drag selects its cell too.
    QTest::mousePress(viewport, Qt::LeftButton, {}, CellCentre(*grid_, 0, 0));
    // Checked before the release, so it is the press alone that toggles. Only the first character
    // counts, as the keys above may have changed other rows.
    QCOMPARE(Ticks(*grid_).left(1), "0");
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, CellCentre(*grid_, 0, 0));
  }

  void selectsAndDeselectsAll() {
    // Deselecting comes first because a new project has every row ticked, and selecting all would
    // then change nothing.
    window_->findChild<QToolButton*>("btnSelectNode")->click();
    QCOMPARE(Ticks(*grid_), "0000");
    QCOMPARE(Selected(*desktop_->main().Project), "0000");
    window_->findChild<QToolButton*>("btnSelectAll")->click();
    QCOMPARE(Ticks(*grid_), "1111");
    QCOMPARE(Selected(*desktop_->main().Project), "1111");
  }
};

QTEST_MAIN(ProjectWindowTest)
#include "ProjectWindowTest.moc"
