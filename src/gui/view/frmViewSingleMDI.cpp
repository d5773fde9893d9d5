/*
 * Builds a child window with one searchable code pane below a Close button. It loads nothing
 * itself: the opener fills the pane through memoSource() after construction.
 */
#include "view/frmViewSingleMDI.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "help/HelpWindow.h"
#include "view/BigText.h"
#include "view/CodePane.h"
#include "view/PaneSearch.h"
#include "widgets/Icons.h"

namespace tidemark::gui {

TfrmViewSingleMDI::TfrmViewSingleMDI(TViewServices services) {
  // Without this attribute Close would only hide the window; with it the content widget and the
  // pane are destroyed as well.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowIcon(ProgramIcon());
  SetHelpContext(this, HelpContext);
  auto* content = new QWidget(this);
  memoSource_ = new TBigText(content);
  SetUpCodePane(*memoSource_, "memoSource");
  search_ = new TPaneSearch(*this, *memoSource_, services.Messages);
  search_->AddSearchItem(*memoSource_);

  auto* pnlTop = new QWidget(content);
  pnlTop->setObjectName("pnlTop");
  auto* btnClose = new QPushButton("&Close", pnlTop);
  btnClose->setObjectName("btnClose");
  auto* top = new QHBoxLayout(pnlTop);
  top->setContentsMargins(4, 4, 4, 4);
  top->addWidget(btnClose);
  top->addStretch();

  auto* layout = new QVBoxLayout(content);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(pnlTop);
  // The stretch of 1 gives the pane the spare height when the window grows, while the button row
  // keeps its own.
  layout->addWidget(memoSource_, 1);
  setWidget(content);
  setWindowTitle("View Single MDI");
  resize(480, 360);

  connect(btnClose, &QPushButton::clicked, this, &TfrmViewSingleMDI::close);
}

}  // namespace tidemark::gui
