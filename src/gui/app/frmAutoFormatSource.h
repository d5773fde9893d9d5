// The project window: a child of the main window that exists as long as the project is open.
// It lists the modules with their ticks, opens views of the project file and the modules, and
// starts the processing run.
#pragma once

#include <vector>

#include <QMdiSubWindow>
#include <QPointer>

#include "project/SourceMgt.h"

class QMenu;
class QToolButton;

namespace tidemark::gui {

class TfrmMain;
class TModuleGrid;

class TfrmAutoFormatSource : public QMdiSubWindow {
  Q_OBJECT

 public:
  static constexpr int HelpContext = 63;

  TfrmAutoFormatSource(TfrmMain& main, TSourceMgt& project);
  ~TfrmAutoFormatSource() override;

  TModuleGrid* grdSelectModules() const { return grid_; }
  QMenu* ProjectMenu() const { return mnuProject_; }
  // The module entry of the grid's current row, or none.
  TVBModule* CurrentModule() const;

  // A view opened from this window's buttons or menu: closed with the window.
  void AddView(QMdiSubWindow* view);

 public slots:
  void FormShow();
  void SelectAll();
  void DeselectAll();
  void btnViewMAKClick();
  void btnViewSourceClick();
  void BeginProcessing();
  void CloseProject();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void grdSelectModulesSelectCell(int row);
  void SetTicks(bool ticked);
  QToolButton* AddButton(int x, const char* name, const QString& hint, const QIcon& icon);

  TfrmMain& main_;
  TSourceMgt& project_;
  TModuleGrid* grid_ = nullptr;
  QWidget* pnlTop_ = nullptr;
  QMenu* mnuProject_ = nullptr;
  std::vector<QPointer<QMdiSubWindow>> views_;
};

}  // namespace tidemark::gui
