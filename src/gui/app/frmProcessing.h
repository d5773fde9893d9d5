// The run's progress dialog: the module and its pass, a gauge over the pass's lines, and Cancel,
// which stops the pass at its next line. Escape and a close from the window manager are Cancel.
#pragma once

#include "app/ProgressForm.h"
#include "text/RunState.h"

class QPushButton;

namespace tidemark::gui {

class TfrmProcessing : public TProgressForm {
  Q_OBJECT

 public:
  explicit TfrmProcessing(TRunState& run);

  void reject() override { btnCancelClick(); }

 public slots:
  void btnCancelClick();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  TRunState& run_;
  QPushButton* btnCancel_;
};

}  // namespace tidemark::gui
