// What the run's progress dialog and the copy dialog share: a centred purple label over a box
// gauge, placed in the middle of the screen when shown.
#pragma once

#include "app/BusyDialog.h"
#include "app/ProgressDisplay.h"

class QLabel;
class QVBoxLayout;

namespace tidemark::gui {

class TcGauge;

class TProgressForm : public TBusyDialog, public TProgressDisplay {
  Q_OBJECT

 public:
  TProgressForm(const QString& caption, const QString& label);

  void SetProgressRange(int MinValue, int MaxValue) override;
  void SetProgress(int Progress) override;
  void SetProgressLabel(std::string_view text) override;
  void ShowProgress() override;
  void HideProgress() override;

  QString LabelText() const;
  TcGauge& Gauge() const { return *guageProcessing_; }

 protected:
  QVBoxLayout* Layout() const { return layout_; }

 private:
  QLabel* lblProcessingFile_;
  TcGauge* guageProcessing_;
  QVBoxLayout* layout_;
};

}  // namespace tidemark::gui
