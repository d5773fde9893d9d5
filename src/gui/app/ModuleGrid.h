// The project window's grid of modules (grdSelectModules): one row per module entry with its
// tick, kind icon, file name and "Processed" column. Every cell selection, by mouse or by
// keyboard, is reported (the window toggles the row's tick on it), and a mouse move with the
// left button held drags the grid's current row.
#pragma once

#include <QPoint>
#include <QTableWidget>

#include "app/ModulePictures.h"
#include "project/VBModule.h"

namespace tidemark::gui {

// The data a drag of the grid carries: only the main window accepts it.
inline constexpr char ModuleRowMimeType[] = "application/x-tidemark-grdSelectModules";

class TModuleGrid : public QTableWidget {
  Q_OBJECT

 public:
  enum Column { colTick = 0, colKind = 1, colFileName = 2, colTicked = 3, colKindName = 4, colProcessed = 5 };

  explicit TModuleGrid(QWidget* parent);

  // The module entry the row's first cell refers to (its TVBObject), or none.
  TVBModule* ModuleOfRow(int row) const;
  // Fills row row from module, ticked, and attaches module to its first cell.
  void SetRow(int row, TVBModule& module);

 signals:
  // A cell was selected: a press of the left mouse button on it, also on the current cell, or
  // a key that moved the current cell onto it.
  void cellSelected(int row, int column);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  TModulePictures pictures_;
  QPoint pressPos_;
  bool pressed_ = false;
};

}  // namespace tidemark::gui
