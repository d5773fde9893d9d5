/*
 * Shows the modules as table rows and turns mouse and keyboard input into cell selections and row
 * drags. SetRow stores a pointer to the module in the first cell and its tick and kind as text in
 * two hidden columns. The delegate reads these back at each repaint to choose pictures and the
 * processed text. A press arms a drag, enough movement starts it, and a release disarms it.
 */
#include "app/ModuleGrid.h"

#include <QApplication>
#include <QDrag>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include "widgets/Fonts.h"
#include "widgets/Windows1252.h"

namespace tidemark::gui {
namespace {

constexpr int kModuleRole = Qt::UserRole;
const QColor kNotProcessed(0, 0, 255);

// Draws the tick, the kind icon and the "Processed" column over the grid's own drawing; the
// "Processed" text comes from the entry at each repaint, the grid keeps no copy of it.
class TModuleCells : public QStyledItemDelegate {
 public:
  // The grid is the delegate's parent and holds the pictures, so both references stay valid while
  // cells are painted.
  TModuleCells(TModuleGrid& grid, const TModulePictures& pictures)
      : QStyledItemDelegate(&grid), grid_(grid), pictures_(pictures) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QPoint corner = option.rect.topLeft();
    switch (index.column()) {
      case TModuleGrid::colTick:
        QStyledItemDelegate::paint(painter, option, index);
        // Only the exact text "1" in the hidden column shows a tick; anything else, even a missing
        // cell, shows an empty box.
        painter->drawPixmap(corner, pictures_.Tick(index.siblingAtColumn(TModuleGrid::colTicked).data().toString() == "1"));
        break;
      case TModuleGrid::colKind:
        QStyledItemDelegate::paint(painter, option, index);
        painter->drawPixmap(
            corner, pictures_.Kind(index.siblingAtColumn(TModuleGrid::colKindName).data().toString().toStdString()));
        break;
      case TModuleGrid::colProcessed: {
        // The base drawing is left out here, so this column shows no selection highlight. A row
        // without a module reads "Not Processed".
        painter->fillRect(option.rect, option.palette.color(QPalette::Base));
        const TVBModule* module = grid_.ModuleOfRow(index.row());
        const bool processed = module && module->Processed;
        painter->setFont(option.font);
        painter->setPen(processed ? QColor(Qt::black) : kNotProcessed);
        painter->drawText(option.rect, Qt::AlignLeft | Qt::AlignTop, processed ? "Processed" : "Not Processed");
        break;
      }
      default:
        QStyledItemDelegate::paint(painter, option, index);
    }
  }

 private:
  const TModuleGrid& grid_;
  const TModulePictures& pictures_;
};

// The flags leave out editing and Qt's own item dragging. The caller hands the item to the grid
// with setItem, which then owns it.
QTableWidgetItem* Cell(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

}  // namespace

TModuleGrid::TModuleGrid(QWidget* parent) : QTableWidget(parent) {
  setObjectName("grdSelectModules");
  setItemDelegate(new TModuleCells(*this, pictures_));
  horizontalHeader()->hide();
  horizontalHeader()->setMinimumSectionSize(0);
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // The same 18 pixels as the tick and kind pictures, which are drawn unscaled from the cell's
  // corner.
  verticalHeader()->setDefaultSectionSize(18);
  verticalHeader()->setMinimumSectionSize(18);
  setShowGrid(false);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setTabKeyNavigation(false);  // Tab leaves the grid rather than selecting a cell
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setWordWrap(false);
  setFrameShape(QFrame::NoFrame);
  setFont(MakeFont("Arial", 11));
  setColumnCount(6);
  // The two zeros belong to the hidden columns; the visible ones add up to 244 pixels.
  const int widths[] = {18, 18, 128, 0, 0, 80};
  for (int column = 0; column < 6; ++column) setColumnWidth(column, widths[column]);
  setColumnHidden(colTicked, true);
  setColumnHidden(colKindName, true);
}

// Returns null for a row out of range or one whose first cell was never set.
TVBModule* TModuleGrid::ModuleOfRow(int row) const {
  const QTableWidgetItem* first = item(row, colTick);
  return first ? static_cast<TVBModule*>(first->data(kModuleRole).value<void*>()) : nullptr;
}

// The grid grows when needed but never shrinks here: row 5 in a grid of 3 rows makes 6, with rows
// 3 and 4 left empty. Existing cells are replaced. The module is not owned, so it has to outlive
// the row.
void TModuleGrid::SetRow(int row, TVBModule& module) {
  if (rowCount() < row + 1) setRowCount(row + 1);
  auto* first = Cell(" ");
  // The pointer travels as void*, so ModuleOfRow has to cast it back to exactly this type.
  first->setData(kModuleRole, QVariant::fromValue(static_cast<void*>(&module)));
  setItem(row, colTick, first);
  setItem(row, colKind, Cell(" "));
  setItem(row, colFileName, Cell(FromWindows1252(module.FileName)));
  setItem(row, colTicked, Cell("1"));
  setItem(row, colKindName, Cell(FromWindows1252(KindName(module.Kind))));
  setItem(row, colProcessed, Cell(QString()));
}

void TModuleGrid::mousePressEvent(QMouseEvent* event) {
  // The base class goes first, so that the pressed cell is already current when cellSelected is
  // emitted.
  QTableWidget::mousePressEvent(event);
  if (event->button() != Qt::LeftButton) return;
  const QModelIndex index = indexAt(event->position().toPoint());
  // A press beside the cells neither reports a selection nor arms a drag.
  if (!index.isValid()) return;
  pressed_ = true;
  pressPos_ = event->position().toPoint();
  emit cellSelected(index.row(), index.column());
}

void TModuleGrid::mouseMoveEvent(QMouseEvent* event) {
  // The grid's own move handling would drag the selection along; here the move drags the row.
  if (!pressed_ || !(event->buttons() & Qt::LeftButton)) return;
  // The horizontal and vertical distances are added: with a start distance of 10, moving 6 right
  // and 5 down makes 11 and starts the drag, 6 and 3 does not.
  if ((event->position().toPoint() - pressPos_).manhattanLength() < QApplication::startDragDistance()) return;
  // Cleared before exec, which blocks until the drop; the release that ends the drag may not reach
  // mouseReleaseEvent.
  pressed_ = false;
  auto* rowData = new QMimeData;
  // The row goes as decimal text, row 12 as "12". It is the current row, not the one under the
  // pointer.
  rowData->setData(ModuleRowMimeType, QByteArray::number(currentRow()));
  auto* drag = new QDrag(this);
  drag->setMimeData(rowData);
  drag->exec(Qt::CopyAction);
}

void TModuleGrid::mouseReleaseEvent(QMouseEvent* event) {
  pressed_ = false;
  QTableWidget::mouseReleaseEvent(event);
}

// Compares the current cell before and after the base class has handled the key, so a key that
// moves nothing, such as Up in the first row, reports nothing.
void TModuleGrid::keyPressEvent(QKeyEvent* event) {
  const QModelIndex before = currentIndex();
  QTableWidget::keyPressEvent(event);
  const QModelIndex after = currentIndex();
  if (after.isValid() && after != before) emit cellSelected(after.row(), after.column());
}

}  // namespace tidemark::gui
