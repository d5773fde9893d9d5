/*
 * Builds the search dialog and reports its state to whoever listens. A click on Find Next only
 * emits Find; a listener can then read the text, direction and case choice through the getters.
 * Cancel hides the dialog, so the entered text and choices are still there when it is shown again.
 */
#include "view/FindDialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tidemark::gui {

TFindDialog::TFindDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      edtFind_(new QLineEdit(this)),
      rdoUp_(new QRadioButton("&Up", this)),
      rdoDown_(new QRadioButton("&Down", this)),
      chkMatchCase_(new QCheckBox("Match &case", this)) {
  setWindowTitle("Find");
  setModal(false);
  auto* label = new QLabel("Fi&nd what:", this);
  label->setBuddy(edtFind_);
  // Kept in no member, so no getter reports this box.
  auto* chkWholeWord = new QCheckBox("Match &whole word only", this);
  auto* btnFindNext = new QPushButton("&Find Next", this);
  auto* btnCancel = new QPushButton("Cancel", this);
  // Enter in the text field then works as a click on Find Next.
  btnFindNext->setDefault(true);
  edtFind_->setObjectName("edtFind");
  rdoUp_->setObjectName("rdoUp");
  rdoDown_->setObjectName("rdoDown");
  chkMatchCase_->setObjectName("chkMatchCase");
  chkWholeWord->setObjectName("chkWholeWord");
  btnFindNext->setObjectName("btnFindNext");
  rdoDown_->setChecked(true);

  auto* direction = new QGroupBox("Direction", this);
  auto* directionLayout = new QHBoxLayout(direction);
  // The layout makes both buttons children of the group box, and radio buttons with the same
  // parent exclude each other, so checking Up unchecks Down.
  directionLayout->addWidget(rdoUp_);
  directionLayout->addWidget(rdoDown_);

  auto* layout = new QGridLayout(this);
  layout->addWidget(label, 0, 0);
  layout->addWidget(edtFind_, 0, 1, 1, 2);
  layout->addWidget(btnFindNext, 0, 3);
  layout->addWidget(chkWholeWord, 1, 0, 1, 2);
  layout->addWidget(chkMatchCase_, 2, 0, 1, 2);
  layout->addWidget(direction, 1, 2, 2, 1);
  layout->addWidget(btnCancel, 1, 3);

  connect(btnFindNext, &QPushButton::clicked, this, &TFindDialog::Find);
  connect(btnCancel, &QPushButton::clicked, this, &TFindDialog::hide);
}

QString TFindDialog::FindText() const { return edtFind_->text(); }
bool TFindDialog::Down() const { return rdoDown_->isChecked(); }
bool TFindDialog::MatchCase() const { return chkMatchCase_->isChecked(); }

}  // namespace tidemark::gui
