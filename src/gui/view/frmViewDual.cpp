/*
 * Runs the modal preview: ShowPreview fills both panes, blocks in exec until the dialog closes,
 * and returns whether Cancel was clicked. Both buttons end the dialog with accept, so the flag
 * cancelled_, not the dialog's result code, carries the answer. The same dialog object serves one
 * preview after another, so each call refills the panes and resets the flag.
 */
#include "view/frmViewDual.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "help/HelpWindow.h"
#include "view/BigText.h"
#include "view/DualPanes.h"
#include "view/PaneSearch.h"
#include "widgets/Icons.h"
#include "widgets/Windows1252.h"

namespace tidemark::gui {
namespace {

// Replaces whatever the pane held. RecalcRange runs once after the last line instead of once per
// line.
void Fill(TBigText& pane, const TLines& lines, bool withMarks) {
  pane.Clear();
  for (const TLine& line : lines) {
    if (withMarks) {
      pane.AddLine(line.Text, line.Mark.FontColor, line.Mark.BackColor);
    } else {
      pane.AddLine(line.Text, clBlack, clWindow);
    }
  }
  pane.RecalcRange();
}

}  // namespace

TfrmViewDual::TfrmViewDual(TMessageService& messages)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                           Qt::WindowCloseButtonHint),
      panes_(new TDualPanes(16, this)) {
  setWindowTitle("View Dual");
  setWindowIcon(ProgramIcon());
  SetHelpContext(this, HelpContext);
  setModal(true);
  search_ = new TPaneSearch(*this, panes_->memoCodeAfter(), messages);
  search_->AddSearchItem(panes_->memoCodeBefore());
  search_->AddSearchItem(panes_->memoCodeAfter());

  auto* pnlTop = new QWidget(this);
  pnlTop->setObjectName("pnlTop");
  auto* btnCancel = new QPushButton("Ca&ncel", pnlTop);
  auto* btnClose = new QPushButton("&Close", pnlTop);
  btnCancel->setObjectName("btnCancel");
  btnClose->setObjectName("btnClose");
  btnClose->setDefault(true);
  auto* top = new QHBoxLayout(pnlTop);
  top->setContentsMargins(4, 4, 4, 4);
  top->addWidget(btnCancel);
  top->addWidget(btnClose);
  top->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(pnlTop);
  layout->addWidget(panes_, 1);
  resize(640, 420);

  connect(btnCancel, &QPushButton::clicked, this, &TfrmViewDual::btnCancelClick);
  connect(btnClose, &QPushButton::clicked, this, &TfrmViewDual::btnCloseClick);
}

bool TfrmViewDual::ShowPreview(std::string_view caption, const TLines& before, const TLines& after) {
  // A Cancel from an earlier preview would otherwise be returned again. Closing from the title bar
  // leaves the flag false and so counts as Close.
  cancelled_ = false;
  setWindowTitle(FromWindows1252(caption));
  Fill(panes_->memoCodeBefore(), before, false);
  Fill(panes_->memoCodeAfter(), after, true);
  exec();
  return cancelled_;
}

void TfrmViewDual::btnCancelClick() {
  cancelled_ = true;
  accept();
}

void TfrmViewDual::btnCloseClick() { accept(); }

void TfrmViewDual::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Each exec shows the dialog anew, so the shared bar is reset here after ShowPreview has filled
  // the panes.
  panes_->ResetSharedScrollBar();
}

}  // namespace tidemark::gui
