// The main window: the MDI frame with its menus, the tool bar "Tools", the process bar, the
// client area the project window and the views open in, and the open project.
#pragma once

#include <memory>
#include <string>

#include <QMainWindow>

#include "project/SourceMgt.h"

class QAction;
class QMdiArea;
class QMenu;
class QToolBar;

namespace tidemark::gui {

class TApplication;
class TClientArea;
class TcGauge;
class TLastUsedMenu;
class TfrmAutoFormatSource;

class TfrmMain : public QMainWindow {
  Q_OBJECT

 public:
  explicit TfrmMain(TApplication& application);
  ~TfrmMain() override;

  TApplication& Application;
  TLastUsedMenu* LastFiles = nullptr;  // the recent files at the end of the File menu

  // The state of the open project: all empty or none when no project is open.
  std::string ProjectFileName;
  std::string ProjectPath;
  TfrmAutoFormatSource* ProjectWindow = nullptr;
  std::unique_ptr<TSourceMgt> Project;

  TClientArea* ClientArea() const { return mdiArea_; }
  QToolBar* ToolBar() const { return toolBar_; }
  QWidget* pnlBottom() const { return pnlBottom_; }
  TcGauge* guageMain() const { return guageMain_; }

  // Opens the project file at path (as given by the user) in place of the open one; every
  // outcome is told to the user.
  void OpenProject(const std::string& path);
  void ReleaseProject();


 public slots:
  void OpenProjectDialog();
  void LastFilesClick(const std::string& fileName);
  void ExitApplication();
  void mnuViewToolbarClick();
  void mnuViewProcessBarClick();
  void mnuWindowTileClick();
  void mnuWindowCascadeClick();
  // btnConfigClick as well: the options dialog, modally.
  void mnuViewOptionsClick();
  void mnuHelpContentsClick();
  void mnuHelpAboutClick();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void createActions();
  void createMenus();
  void createToolBar();
  void createProcessBar();
  void activateChild();

  TClientArea* mdiArea_ = nullptr;
  QToolBar* toolBar_ = nullptr;
  QWidget* pnlBottom_ = nullptr;
  TcGauge* guageMain_ = nullptr;
  class TGaugeProgress;
  std::unique_ptr<TGaugeProgress> gaugeProgress_;
  QMenu* mnuFile_ = nullptr;
  QMenu* mnuWindow_ = nullptr;
  QMenu* projectMenu_ = nullptr;  // the active project window's menu, or none
  QAction* mnuFileOpen_ = nullptr;
  QAction* mnuFileExit_ = nullptr;
  QAction* mnuViewOptions_ = nullptr;
  QAction* mnuViewToolbar_ = nullptr;
  QAction* mnuViewProcessBar_ = nullptr;
  QAction* mnuWindowTile_ = nullptr;
  QAction* mnuWindowCascade_ = nullptr;
  QAction* mnuHelpContents_ = nullptr;
  QAction* mnuHelpAbout_ = nullptr;
};

}  // namespace tidemark::gui
