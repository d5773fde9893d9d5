/*
 * Builds a child window with two code panes and runs Diff from the button or from either pane's
 * menu. btnDiffClick reads both files again from SourceFileName and StyledFileName, hands their
 * lines and the two panes to TVisDiff, then updates the shared scroll bar. The constructor leaves
 * both names empty, so the opener must set them before a Diff.
 */
#include "view/frmViewDualMDI.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "diff/VisDiff.h"
#include "help/HelpWindow.h"
#include "platform/FileOps.h"
#include "platform/InOutError.h"
#include "platform/TextLines.h"
#include "view/BigText.h"
#include "view/DualPanes.h"
#include "view/PaneSearch.h"
#include "view/frmStaticProcessing.h"
#include "widgets/Icons.h"

namespace tidemark::gui {
namespace {

// The lines as stored: Diff compares the files, not what the viewer made of their tabs.
std::vector<std::string> ReadLinesAsStored(const std::filesystem::path& path) {
  const auto bytes = ReadWholeFile(path);
  // The exception ends the Diff; btnDiffClick catches it and shows it as a message.
  if (!bytes) throw EInOutError("Unable to read " + path.string());
  return SplitLines(*bytes);
}

}  // namespace

TfrmViewDualMDI::TfrmViewDualMDI(TViewServices services) : services_(services) {
  // Closing destroys the window together with its panes and search, so no plain pointer to it may
  // be used after close.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowIcon(ProgramIcon());
  SetHelpContext(this, HelpContext);
  // A QMdiSubWindow holds a single inner widget, so the button row and the panes share this
  // container.
  auto* content = new QWidget(this);
  panes_ = new TDualPanes(17, content);
  search_ = new TPaneSearch(*this, panes_->memoCodeAfter(), services.Messages);
  for (TBigText* pane : {&panes_->memoCodeBefore(), &panes_->memoCodeAfter()}) {
    auto* diff = new QAction("&Diff", pane);
    diff->setObjectName("mnuDiff");
    connect(diff, &QAction::triggered, this, &TfrmViewDualMDI::btnDiffClick);
    pane->addAction(diff);
    // Besides adding its item, this sets Qt::ActionsContextMenu, the policy under which the pane's
    // actions, Diff included, make up its menu.
    search_->AddSearchItem(*pane);
  }

  auto* pnlTop = new QWidget(content);
  pnlTop->setObjectName("pnlTop");
  auto* btnDiff = new QPushButton("&Diff", pnlTop);
  auto* btnClose = new QPushButton("&Close", pnlTop);
  btnDiff->setObjectName("btnDiff");
  btnClose->setObjectName("btnClose");
  auto* top = new QHBoxLayout(pnlTop);
  top->setContentsMargins(4, 4, 4, 4);
  top->addWidget(btnDiff);
  top->addWidget(btnClose);
  top->addStretch();

  auto* layout = new QVBoxLayout(content);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(pnlTop);
  layout->addWidget(panes_, 1);
  setWidget(content);
  setWindowTitle("View Dual MDI");
  resize(600, 400);

  connect(btnDiff, &QPushButton::clicked, this, &TfrmViewDualMDI::btnDiffClick);
  connect(btnClose, &QPushButton::clicked, this, &TfrmViewDualMDI::close);
}

void TfrmViewDualMDI::btnDiffClick() {
  try {
    // Both guards end before the error is shown, so that neither the banner nor the hourglass
    // stands over the message.
    const TBusyCursor busy(services_.Host);
    const TBannerShown banner(services_.Banner);
    // Both files are read before the viewers are handed over, so a failed read leaves the panes as
    // they were.
    const std::vector<std::string> source = ReadLinesAsStored(SourceFileName);
    const std::vector<std::string> styled = ReadLinesAsStored(StyledFileName);
    TVisDiff diff;
    diff.ViewerA = &panes_->memoCodeBefore();
    diff.ViewerB = &panes_->memoCodeAfter();
    diff.Execute(source, styled, false);
  } catch (const std::exception& error) {
    services_.Messages.ShowError(error);
  }
  // Runs after a failure too, so that the bar is brought up to date with whatever the panes then
  // hold.
  panes_->UpdateSharedScrollBar();
}

void TfrmViewDualMDI::showEvent(QShowEvent* event) {
  QMdiSubWindow::showEvent(event);
  panes_->ResetSharedScrollBar();
}

}  // namespace tidemark::gui
