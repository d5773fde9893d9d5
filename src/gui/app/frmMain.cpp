/*
 * Runs the main window, whose menus, tool bar and process bar surround the area for child windows.
 * A project comes in through OpenProject, from the file dialog or from the recent files: it closes
 * the old project window, reads the file with the gauge showing, keeps the result in Project and
 * opens a project window on it. That window only refers to the project, so it must let go of it
 * before ReleaseProject frees it. Its close handler sees to this, and both closeEvent and the
 * destructor here close it first.
 */
#include "app/frmMain.h"

#include <algorithm>

#include <QAction>
#include <QCloseEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QMimeData>
#include <QScopeGuard>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/AboutBox.h"
#include "app/Application.h"
#include "app/CentreOnScreen.h"
#include "app/ClientArea.h"
#include "app/ModuleGrid.h"
#include "app/ProgressDisplay.h"
#include "app/RunWindows.h"
#include "app/HostPathText.h"
#include "app/frmAutoFormatSource.h"
#include "help/HelpWindow.h"
#include "platform/DosName.h"
#include "platform/DosPath.h"
#include "project/ReadProject.h"
#include "project/TabWidth.h"
#include "settings/frmOptions.h"
#include "view/OpenViews.h"
#include "widgets/Fonts.h"
#include "widgets/Icons.h"
#include "widgets/LastMenu.h"
#include "widgets/PanelClock.h"
#include "widgets/cGauge.h"
#include "widgets/Windows1252.h"

namespace tidemark::gui {
namespace {

constexpr int kHelpContext = 2;
constexpr QSize kClientSize(624, 401);
constexpr std::string_view kSettingsFile = "TIDEMARK.INI";

}  // namespace

// guageMain as the display of the project reader's progress.
class TfrmMain::TGaugeProgress : public TProgressDisplay {
 public:
  // Only borrows the gauge, which belongs to the process bar.
  explicit TGaugeProgress(TcGauge& gauge) : gauge_(gauge) {}
  void SetProgressRange(int MinValue, int MaxValue) override {
    gauge_.SetMinValue(MinValue);
    gauge_.SetMaxValue(MaxValue);
  }
  void SetProgress(int Progress) override { gauge_.SetProgress(Progress); }
  void SetProgressLabel(std::string_view) override {}

 private:
  TcGauge& gauge_;
};

// The steps build on each other: the process bar makes the gauge that TGaugeProgress wraps, the
// actions must exist before the menus and the tool bar take them, and the recent files need the
// File menu.
TfrmMain::TfrmMain(TApplication& application) : Application(application) {
  setObjectName("frmMain");
  setWindowTitle(FromWindows1252(ApplicationTitle));
  SetHelpContext(this, kHelpContext);
  setWindowIcon(ProgramIcon());
  // Without this Qt would not call the drag and drop handlers below, which open a module dragged
  // from the grid.
  setAcceptDrops(true);
  setFont(QFont(FontFamilyFor("Arial")));

  auto* central = new QWidget;
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  mdiArea_ = new TClientArea(central);
  mdiArea_->setObjectName("ClientArea");
  mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  layout->addWidget(mdiArea_, 1);
  createProcessBar();
  layout->addWidget(pnlBottom_);
  setCentralWidget(central);

  createActions();
  createMenus();
  createToolBar();
  gaugeProgress_ = std::make_unique<TGaugeProgress>(*guageMain_);
  // The host gets a plain pointer while gaugeProgress_ keeps ownership, so the destructor has to
  // take it back.
  Application.Host.SetIdleProgress(gaugeProgress_.get());
  LastFiles = new TLastUsedMenu(this);
  LastFiles->SetINISection("RecentFiles");
  LastFiles->SetMaxItems(6);
  LastFiles->SetMenuItem(mnuFile_);
  // Loaded last, once the section, the limit of 6 and the menu are set.
  LastFiles->LoadItems(kSettingsFile);
  connect(LastFiles, &TLastUsedMenu::MenuClick, this, [this](QObject*, const std::string& fileName) {
    RunCommand(Application.Messages, [&] { LastFilesClick(fileName); });
  });
  // Swaps the Project menu in and out as child windows are activated.
  connect(mdiArea_, &QMdiArea::subWindowActivated, this, [this] { activateChild(); });

  // The client size excludes the menu bar, as the frame's client area did.
  resize(kClientSize.width(), kClientSize.height() + menuBar()->sizeHint().height());
  // Comes after the resize, since the position depends on the final size.
  CentreOnScreen(*this);
}

TfrmMain::~TfrmMain() {
  // The client area tells of its children going while QWidget's destructor frees them, when
  // this is no TfrmMain any more.
  disconnect(mdiArea_, nullptr, this, nullptr);
  // Children first: the project window's close handler still reaches this window.
  if (ProjectWindow) ProjectWindow->close();
  // gaugeProgress_ is freed after this body, and the host must not keep a pointer to it.
  Application.Host.SetIdleProgress(nullptr);
}

void TfrmMain::createActions() {
  TMessageService& messages = Application.Messages;
  // Each action is a child of the window, which frees it, and is wired to its command here, so the
  // menus and the tool bar only need to place it.
  const auto action = [this, &messages](const char* name, const char* caption, auto command) {
    auto* item = new QAction(caption, this);
    item->setObjectName(name);
    ConnectCommand(item, &QAction::triggered, this, messages, command);
    return item;
  };
  mnuFileOpen_ = action("mnuFileOpen", "&Open...", [this] { OpenProjectDialog(); });
  mnuFileExit_ = action("mnuFileExit", "E&xit", [this] { ExitApplication(); });
  mnuViewOptions_ = action("mnuViewOptions", "&Options...", [this] { mnuViewOptionsClick(); });
  mnuViewToolbar_ = action("mnuViewToolbar", "&Toolbar", [this] { mnuViewToolbarClick(); });
  mnuViewProcessBar_ = action("mnuViewProcessBar", "Process &Bar", [this] { mnuViewProcessBarClick(); });
  mnuWindowTile_ = action("mnuWindowTile", "&Tile", [this] { mnuWindowTileClick(); });
  mnuWindowCascade_ = action("mnuWindowCascade", "&Cascade", [this] { mnuWindowCascadeClick(); });
  mnuHelpContents_ = action("mnuHelpContents", "&Contents", [this] { mnuHelpContentsClick(); });
  mnuHelpAbout_ = action("mnuHelpAbout", "&About...", [this] { mnuHelpAboutClick(); });
  // setChecked does not emit triggered, so ticking these at start-up runs neither command. Both
  // bars are visible then, which matches the ticks.
  for (QAction* toggle : {mnuViewToolbar_, mnuViewProcessBar_}) {
    toggle->setCheckable(true);
    toggle->setChecked(true);
  }
}

void TfrmMain::createMenus() {
  mnuFile_ = menuBar()->addMenu("&File");
  mnuFile_->addAction(mnuFileOpen_);
  mnuFile_->addSeparator();
  mnuFile_->addAction(mnuFileExit_);
  QMenu* view = menuBar()->addMenu("&View");
  view->addAction(mnuViewOptions_);
  view->addSeparator();
  view->addAction(mnuViewToolbar_);
  view->addAction(mnuViewProcessBar_);
  // Not the list of child windows that Qt could make: the Window menu holds only its commands.
  mnuWindow_ = menuBar()->addMenu("&Window");
  mnuWindow_->addAction(mnuWindowTile_);
  mnuWindow_->addAction(mnuWindowCascade_);
  mnuWindow_->addSeparator();
  QMenu* help = menuBar()->addMenu("&Help");
  help->addAction(mnuHelpContents_);
  help->addSeparator();
  help->addAction(mnuHelpAbout_);
}

void TfrmMain::createToolBar() {
  toolBar_ = new QToolBar("Tools", this);
  toolBar_->setObjectName("ToolBar");
  toolBar_->setMovable(true);
  toolBar_->setFloatable(true);
  toolBar_->setAllowedAreas(Qt::AllToolBarAreas);
  toolBar_->setIconSize(QSize(16, 16));
  addToolBar(Qt::TopToolBarArea, toolBar_);
  // A button has an action of its own for its icon and hint, but only triggers the menu's action,
  // so both ways run the same command.
  const auto button = [this](const char* name, const char* hint, QStyle::StandardPixmap pixmap, QAction* command) {
    auto* item = new QAction(style()->standardIcon(pixmap), hint, this);
    item->setObjectName(name);
    item->setToolTip(hint);
    connect(item, &QAction::triggered, command, &QAction::trigger);
    toolBar_->addAction(item);
    // The tool bar makes the button's widget in addAction, so it can be sized only after that.
    toolBar_->widgetForAction(item)->setFixedSize(25, 25);
  };
  button("btnOpen", "Open VB Project", QStyle::SP_DialogOpenButton, mnuFileOpen_);
  button("btnOptions", "Options", QStyle::SP_FileDialogDetailedView, mnuViewOptions_);
  button("btnHelp", "Help", QStyle::SP_MessageBoxQuestion, mnuHelpContents_);
}

void TfrmMain::createProcessBar() {
  pnlBottom_ = new QWidget;
  pnlBottom_->setObjectName("pnlBottom");
  pnlBottom_->setFixedHeight(19);
  auto* layout = new QHBoxLayout(pnlBottom_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  guageMain_ = new TcGauge(pnlBottom_);
  guageMain_->setObjectName("guageMain");
  guageMain_->SetBoxWidth(8);
  // OpenProject shows the gauge for the length of a reading.
  guageMain_->hide();
  layout->addWidget(guageMain_, 1);
  // While the gauge is hidden this stretch takes the free width and keeps the panels at the right.
  // While it shows, its factor of 1 against 0 gives it that width instead.
  layout->addStretch(0);
  // Neither panel switches its mode on a click, and neither shows a hint. A smaller face than
  // the window's; each panel widens past its width where its texts need it ("USR:100%",
  // "CAPS").
  const auto panel = [this, layout](const char* name, TPanelMode mode, int width) {
    auto* clock = new TPanelClock(pnlBottom_);
    clock->setObjectName(name);
    clock->SetPanelMode(mode);
    clock->SetAllowClick(false);
    clock->setToolTip(QString());
    clock->setFont(MakeFont("Arial", 11));
    // Asked for after the mode and the font are set. The larger figure wins: with a width of 160,
    // a least width of 170 gives 170 and one of 150 gives 160.
    const int least = mode == TPanelMode::pmResources ? clock->ResourcesWidth() : clock->ClockModeWidth();
    clock->setFixedWidth(std::max(width, least));
    layout->addWidget(clock);
  };
  panel("pnlResources", TPanelMode::pmResources, 160);
  panel("pnlClock", TPanelMode::pmClock, 192);
}

// Keeps the Project menu in the menu bar only while the project window is the active child; for a
// view, or with no child active, menu is null and the old one is taken out.
void TfrmMain::activateChild() {
  QMdiSubWindow* active = mdiArea_->activeSubWindow();
  QMenu* menu = active && active == ProjectWindow ? ProjectWindow->ProjectMenu() : nullptr;
  // Moving between two views changes nothing, and the menu is never inserted twice.
  if (menu == projectMenu_) return;
  if (projectMenu_) menuBar()->removeAction(projectMenu_->menuAction());
  projectMenu_ = menu;
  // Inserted before the Window menu, which puts it between View and Window.
  if (projectMenu_) menuBar()->insertAction(mnuWindow_->menuAction(), projectMenu_->menuAction());
}

// Replaces the open project by the one at path. The old one is closed before the new file is read,
// so a failed reading leaves no project open.
void TfrmMain::OpenProject(const std::string& path) {
  // The window's close handler clears ProjectWindow and releases the project; the reset below
  // covers a project that has no window.
  if (ProjectWindow) ProjectWindow->close();
  Project.reset();

  // The gauge shows only while the project file is read, whichever way the reading ends.
  guageMain_->show();
  const auto hideGauge = qScopeGuard([this] { guageMain_->hide(); });
  THost& host = Application.Host;
  std::unique_ptr<TSourceMgt> project = ReadProject(path, host);
  // A null result means that no project was read: the names are cleared and the path does not
  // reach the recent files.
  if (!project) {
    ReleaseProject();
    return;
  }
  // Project must own the object before the window is made, since the window keeps a reference to
  // it.
  Project = std::move(project);
  ProjectFileName = std::string(FileNamePart(path));
  ProjectPath = path;
  try {
    LastFiles->AddItem(path);
    // The settings and the tab width are read anew for each project, so that a run on it starts
    // from the stored values.
    Application.frmOptions->ReadSettings();
    Application.Run.TabWidth = ReadTabWidth();
    auto* window = new TfrmAutoFormatSource(*this, *Project);
    window->setWindowTitle("Project: " + HostPathText(ProjectFileName));
    mdiArea_->addSubWindow(window);
    window->move(0, 0);
    window->show();
    // Set only after show, so an activation signal sent before this finds ProjectWindow null and
    // adds no menu. The direct call to activateChild makes up for it.
    ProjectWindow = window;
    activateChild();
  } catch (...) {
    ReleaseProject();
    throw;
  }
}

// Frees the modules the project window's rows point to, so the rows must be gone first. A second
// call does nothing more, which closeEvent relies on when the project window has already called
// it.
void TfrmMain::ReleaseProject() {
  Project.reset();
  ProjectFileName.clear();
  ProjectPath.clear();
}

void TfrmMain::OpenProjectDialog() {
  QFileDialog dialog(this, "Open Project");
  // Qt's own dialog matches the filter without regard to letter case, as DOS names need.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setNameFilter("Visual Basic Projects (*.MAK)");
  // Added to a name typed without an extension: "DEMO" becomes "DEMO.MAK".
  dialog.setDefaultSuffix("MAK");
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // Cancel leaves the open project as it was, since only OpenProject closes it.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  OpenProject(HostPath(dialog.selectedFiles().front()));
}

void TfrmMain::LastFilesClick(const std::string& fileName) { OpenProject(fileName); }

void TfrmMain::ExitApplication() {
  // A write error ends the command here, with the program still open.
  LastFiles->SaveItems(kSettingsFile);
  // Goes on to closeEvent, which refuses during a run; the recent files are saved by then even if
  // the window stays.
  close();
}

// Qt flips a checkable action before it emits triggered, so isChecked is already the state wanted.
void TfrmMain::mnuViewToolbarClick() { toolBar_->setVisible(mnuViewToolbar_->isChecked()); }

void TfrmMain::mnuViewProcessBarClick() { pnlBottom_->setVisible(mnuViewProcessBar_->isChecked()); }

void TfrmMain::mnuWindowTileClick() { mdiArea_->TileSideBySide(); }

void TfrmMain::mnuWindowCascadeClick() { mdiArea_->cascadeSubWindows(); }

void TfrmMain::mnuViewOptionsClick() { Application.frmOptions->exec(); }

void TfrmMain::mnuHelpContentsClick() { ShowHelp(this, 0); }

void TfrmMain::mnuHelpAboutClick() {
  TAboutBox about(this);
  about.exec();
}

void TfrmMain::closeEvent(QCloseEvent* event) {
  // Freeing the project under a run would pull it from under the pass; Cancel stops a run.
  if (Application.RunWindows && Application.RunWindows->Run.Running()) {
    event->ignore();
    return;
  }
  if (ProjectWindow) ProjectWindow->close();
  ReleaseProject();
  event->accept();
}

// Takes only drags that carry a module row, so files from a file manager are refused.
void TfrmMain::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasFormat(ModuleRowMimeType)) event->acceptProposedAction();
  else event->ignore();
}

void TfrmMain::dragMoveEvent(QDragMoveEvent* event) {
  if (event->mimeData()->hasFormat(ModuleRowMimeType)) event->acceptProposedAction();
  else event->ignore();
}

// The dragged data serves only to show that a module row is meant. Which module it is comes from
// the grid's current row at the moment of the drop.
void TfrmMain::dropEvent(QDropEvent* event) {
  TVBModule* module = ProjectWindow ? ProjectWindow->CurrentModule() : nullptr;
  // A module found here comes from a project window that is open, so Project is set as well and
  // can be dereferenced below.
  if (!event->mimeData()->hasFormat(ModuleRowMimeType) || !module) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
  // A view opened so belongs to the main window: it stays open when the project window closes.
  RunCommand(Application.Messages,
             [&] { OpenModuleView(*mdiArea_, *Project, *module, Application.RunWindows->Services()); });
}

}  // namespace tidemark::gui
