/*
 * Sends the Cancel button and a close of the window down one path, which sets the flag in the
 * shared run state and hides the dialog.
 */
#include "app/frmProcessing.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace tidemark::gui {

TfrmProcessing::TfrmProcessing(TRunState& run)
    : TProgressForm("Processing...", QString()), run_(run), btnCancel_(new QPushButton("Cancel", this)) {
  btnCancel_->setObjectName("btnCancel");
  Layout()->addWidget(btnCancel_, 0, Qt::AlignHCenter);
  connect(btnCancel_, &QPushButton::clicked, this, &TfrmProcessing::btnCancelClick);
}

void TfrmProcessing::btnCancelClick() {
  run_.RunCancelled = true;
  hide();
}

void TfrmProcessing::closeEvent(QCloseEvent* event) {
  // Ignored, so that Qt does not close the dialog itself; btnCancelClick hides it.
  event->ignore();
  btnCancelClick();
}

}  // namespace tidemark::gui
