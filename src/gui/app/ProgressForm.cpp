#include "app/ProgressForm.h"

#include <QCoreApplication>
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

void TProgressForm::SetProgress(int Progress) {
  // The copy step lets no events through, so the gauge is painted here; only when a box more
  // or less shows, as this runs once per line.
  const int filled = guageProcessing_->FilledBoxCount();
  guageProcessing_->SetProgress(Progress);
  if (guageProcessing_->FilledBoxCount() != filled) guageProcessing_->repaint();
}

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
  // Lets the window system map the dialog before the loop it reports on goes on; user input
  // waits for the loop's own pump (the copy step has none).
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TProgressForm::HideProgress() { hide(); }

QString TProgressForm::LabelText() const { return lblProcessingFile_->text(); }

}  // namespace tidemark::gui
