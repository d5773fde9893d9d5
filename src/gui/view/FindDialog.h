// The find dialog of the view windows: modeless, with Up and Down, Match case, and a Whole word
// box that is shown and has no effect. Each Find Next asks the window to search.
#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace tidemark::gui {

class TFindDialog : public QDialog {
  Q_OBJECT

 public:
  // A child of the view window, so that it can be used over the modal preview too.
  explicit TFindDialog(QWidget* parent);

  QString FindText() const;
  bool Down() const;
  bool MatchCase() const;

 signals:
  void Find();

 private:
  QLineEdit* edtFind_;
  QRadioButton* rdoUp_;
  QRadioButton* rdoDown_;
  QCheckBox* chkMatchCase_;
};

}  // namespace tidemark::gui
