/*
 * Shows the open project's modules in a grid whose ticks set each module's Selected flag, and
 * offers the project's commands twice, as buttons and as a menu, both calling the same methods.
 * The window holds only references to the main window and to the project the main window owns.
 * Closing it is therefore also what closes the project: closeEvent shuts the views opened from
 * here, empties the grid and only then has the main window free the project.
 */
#include "app/frmAutoFormatSource.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMenu>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/Application.h"
#include "app/ClientArea.h"
#include "app/HostPathText.h"
#include "app/ModuleGrid.h"
#include "app/RunWindows.h"
#include "app/frmMain.h"
#include "help/HelpWindow.h"
#include "view/OpenViews.h"
#include "widgets/Icons.h"

namespace tidemark::gui {

TfrmAutoFormatSource::TfrmAutoFormatSource(TfrmMain& main, TSourceMgt& project)
    : QMdiSubWindow(nullptr, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      main_(main),
      project_(project) {
  setObjectName("frmAutoFormatSource");
  // Closing frees the window, so closeEvent has to clear the main window's pointer to it.
  setAttribute(Qt::WA_DeleteOnClose);
  SetHelpContext(this, HelpContext);
  setWindowIcon(ProgramIcon());
  TMessageService& messages = main_.Application.Messages;

  auto* client = new QWidget;
  client->setFixedSize(253, 253);
  auto* layout = new QVBoxLayout(client);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // The strip is made before the buttons, since AddButton gives them pnlTop_ as their parent.
  pnlTop_ = new QWidget;
  pnlTop_->setObjectName("pnlTop");
  pnlTop_->setFixedHeight(33);
  layout->addWidget(pnlTop_);
  grid_ = new TModuleGrid(client);
  layout->addWidget(grid_);
  setWidget(client);

  const auto icon = [this](QStyle::StandardPixmap pixmap) { return style()->standardIcon(pixmap); };
  ConnectCommand(AddButton(4, "btnBegin", "Begin Processing", icon(QStyle::SP_MediaPlay)), &QToolButton::clicked,
                 this, messages, [this] { BeginProcessing(); });
  ConnectCommand(AddButton(36, "btnViewMAK", "View .MAK file", icon(QStyle::SP_FileIcon)), &QToolButton::clicked,
                 this, messages, [this] { btnViewMAKClick(); });
  ConnectCommand(AddButton(60, "btnViewSource", "View Selected File", icon(QStyle::SP_FileDialogContentsView)),
                 &QToolButton::clicked, this, messages, [this] { btnViewSourceClick(); });
  ConnectCommand(AddButton(92, "btnSelectAll", "Select All Items", icon(QStyle::SP_DialogYesButton)),
                 &QToolButton::clicked, this, messages, [this] { SelectAll(); });
  ConnectCommand(AddButton(116, "btnSelectNode", "Deselect All Items", icon(QStyle::SP_DialogNoButton)),
                 &QToolButton::clicked, this, messages, [this] { DeselectAll(); });
  ConnectCommand(AddButton(148, "btnClose", "Close Project", icon(QStyle::SP_DialogCloseButton)),
                 &QToolButton::clicked, this, messages, [this] { CloseProject(); });

  // Owned by this window but shown in the main window's menu bar, which adds and removes it as
  // this window gains and loses activation.
  mnuProject_ = new QMenu("&Project", this);
  const auto item = [this, &messages](const char* caption, auto command) {
    ConnectCommand(mnuProject_->addAction(caption), &QAction::triggered, this, messages, command);
  };
  item("&View .MAK File", [this] { btnViewMAKClick(); });
  item("View &File Source", [this] { btnViewSourceClick(); });
  mnuProject_->addSeparator();
  item("&Begin Processing", [this] { BeginProcessing(); });
  item("&Close Project", [this] { CloseProject(); });
  mnuProject_->addSeparator();
  item("&Select All", [this] { SelectAll(); });
  item("&Deselect All", [this] { DeselectAll(); });

  // Selecting a cell is what flips a tick, whichever column it is in.
  connect(grid_, &TModuleGrid::cellSelected, this, [this](int row, int) { grdSelectModulesSelectCell(row); });
  FormShow();
}

TfrmAutoFormatSource::~TfrmAutoFormatSource() = default;

// The strip has no layout, so x places the button. A button 25 high at 4 leaves 4 free in the 33
// of the strip. Steps of 24, as from 36 to 60, let neighbours of a group share one pixel, and
// steps of 32 set the groups apart.
QToolButton* TfrmAutoFormatSource::AddButton(int x, const char* name, const QString& hint, const QIcon& icon) {
  auto* button = new QToolButton(pnlTop_);
  button->setObjectName(name);
  button->setToolTip(hint);
  button->setIcon(icon);
  button->setAutoRaise(true);
  button->setGeometry(x, 4, 25, 25);
  return button;
}

TVBModule* TfrmAutoFormatSource::CurrentModule() const { return grid_->ModuleOfRow(grid_->currentRow()); }

// A QPointer turns null when its view is destroyed, so a view the user closes earlier leaves a
// harmless empty entry until closeEvent clears the list.
void TfrmAutoFormatSource::AddView(QMdiSubWindow* view) { views_.emplace_back(view); }

// Row r takes Modules[r], so the grid keeps the project's order.
void TfrmAutoFormatSource::FormShow() {
  grid_->setRowCount(1);
  for (std::size_t r = 0; r < project_.Modules.size(); ++r) grid_->SetRow(static_cast<int>(r), *project_.Modules[r]);
}

// The tick lives in two places, the cell's text and the module's Selected flag, and both change
// together: "1" becomes "0" and Selected false. A row without a module is left alone.
void TfrmAutoFormatSource::grdSelectModulesSelectCell(int row) {
  TVBModule* module = grid_->ModuleOfRow(row);
  if (!module) return;
  const bool ticked = grid_->item(row, TModuleGrid::colTicked)->text() == "1";
  grid_->item(row, TModuleGrid::colTicked)->setText(ticked ? "0" : "1");
  module->Selected = !ticked;
  grid_->viewport()->update();
}

// Sets both copies of the tick, as grdSelectModulesSelectCell does, but to a given state, so a
// second call changes nothing.
void TfrmAutoFormatSource::SetTicks(bool ticked) {
  for (int row = 0; row < grid_->rowCount(); ++row) {
    TVBModule* module = grid_->ModuleOfRow(row);
    if (!module) continue;
    grid_->item(row, TModuleGrid::colTicked)->setText(ticked ? "1" : "0");
    module->Selected = ticked;
  }
  grid_->viewport()->update();
}

void TfrmAutoFormatSource::SelectAll() { SetTicks(true); }

void TfrmAutoFormatSource::DeselectAll() { SetTicks(false); }

// When Locate finds no file, the view is opened on the project path as it was given.
void TfrmAutoFormatSource::btnViewMAKClick() {
  const auto file = project_.Paths.Locate(main_.ProjectPath);
  AddView(OpenSingleView(*main_.ClientArea(), ".MAK File: " + HostPathText(main_.ProjectFileName),
                         file ? *file : std::filesystem::path(main_.ProjectPath),
                         main_.Application.RunWindows->Services()));
}

// The module is that of the current row, whatever its tick; without one nothing opens.
void TfrmAutoFormatSource::btnViewSourceClick() {
  if (TVBModule* module = CurrentModule()) {
    AddView(OpenModuleView(*main_.ClientArea(), project_, *module, main_.Application.RunWindows->Services()));
  }
}

void TfrmAutoFormatSource::BeginProcessing() {
  main_.Application.RunWindows->Run.BeginProcessing(project_);
  grid_->viewport()->update();
}

void TfrmAutoFormatSource::CloseProject() { close(); }

// The order matters. Views close while the project they were opened on still exists, and
// ProjectWindow is cleared so that the main window no longer reaches this one. After
// ReleaseProject, project_ refers to a freed object and must not be used.
void TfrmAutoFormatSource::closeEvent(QCloseEvent* event) {
  for (const QPointer<QMdiSubWindow>& view : views_) {
    // Null for a view that has already gone.
    if (view) view->close();
  }
  views_.clear();
  grid_->setRowCount(0);  // its rows refer to the entries freed next
  main_.ProjectWindow = nullptr;
  main_.ReleaseProject();
  event->accept();
  QMdiSubWindow::closeEvent(event);
}

}  // namespace tidemark::gui
