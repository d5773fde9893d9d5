#include "app/ProgressForm.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/CentreOnScreen.h"
#include "widgets/Windows1252.h"
#include "widgets/cGauge.h"

namespace tidemark::gui {

TProgressForm::TProgressForm(const QString& caption, const QString& label)
    : lblProcessingFile_(new QLabel(label, this)), guageProcessing_(new TcGauge(this)), layout_(new QVBoxLayout(this)) {
  setWindowTitle(caption);
  lblProcessingFile_->setObjectName("lblProcessingFile");
  lblProcessingFile_->setAlignment(Qt::AlignCenter);
  QPalette palette = lblProcessingFile_->palette();
  palette.setColor(QPalette::WindowText, QColor(128, 0, 128));
  lblProcessingFile_->setPalette(palette);
  guageProcessing_->setObjectName("guageProcessing");
  guageProcessing_->SetBoxWidth(8);
  guageProcessing_->setFixedSize(289, 17);
  layout_->addWidget(lblProcessingFile_);
  layout_->addWidget(guageProcessing_, 0, Qt::AlignHCenter);
  layout_->setSizeConstraint(QLayout::SetFixedSize);
}

void TProgressForm::SetProgressRange(int MinValue, int MaxValue) {
  guageProcessing_->SetMinValue(MinValue);
  guageProcessing_->SetMaxValue(MaxValue);
}

void TProgressForm::SetProgress(int Progress) { guageProcessing_->SetProgress(Progress); }

void TProgressForm::SetProgressLabel(std::string_view text) {
  const QString shown = FromWindows1252(text);
  if (shown == lblProcessingFile_->text()) return;
  lblProcessingFile_->setText(shown);
  lblProcessingFile_->repaint();
}

void TProgressForm::ShowProgress() {
  adjustSize();
  CentreOnScreen(*this);
  show();
  raise();
  activateWindow();
}

void TProgressForm::HideProgress() { hide(); }

QString TProgressForm::LabelText() const { return lblProcessingFile_->text(); }

}  // namespace tidemark::gui
