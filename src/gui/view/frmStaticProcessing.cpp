#include "view/frmStaticProcessing.h"

#include <QCoreApplication>
#include <QVBoxLayout>

#include "app/CentreOnScreen.h"
#include "view/RaisedLabel.h"
#include "widgets/Fonts.h"

namespace tidemark::gui {

TfrmStaticProcessing::TfrmStaticProcessing() : lblProcessing_(new TRaisedLabel("Processing...", this)) {
  setWindowTitle("Processing...");
  lblProcessing_->setObjectName("lblProcessing");
  lblProcessing_->setFont(MakeFont("Arial", 32));
  lblProcessing_->SetTextColor(QColor(0, 0, 128));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(lblProcessing_);
  setFixedSize(223, 40);
}

void TfrmStaticProcessing::ShowNow() {
  CentreOnScreen(*this);
  show();
  raise();
  // Lets the window system map and expose the banner; user input waits, as the Diff that
  // follows handles none.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  repaint();
}

}  // namespace tidemark::gui
