/*
 * Asks whether to save or load a comment header and returns the answer as a TSaveOrLoad. Each
 * button ends the modal loop with its own enumerator as the result code, which Ask casts back.
 */
#include "settings/frmSaveOrLoad.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/CentreOnScreen.h"
#include "widgets/Fonts.h"

namespace tidemark::gui {

TfrmSaveOrLoad::TfrmSaveOrLoad(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setWindowTitle("Save or Load?");
  setFont(MakeFont("MS Sans Serif", 11));
  auto* layout = new QVBoxLayout(this);
  auto* question = new QLabel("Do you wish to save the current comment header or load a new one?", this);
  question->setWordWrap(true);
  layout->addWidget(question);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  const struct {
    const char* caption;
    const char* name;
    TSaveOrLoad result;
  } choices[] = {{"&Cancel", "btnCancel", TSaveOrLoad::Cancel},
                 {"&Save", "btnSave", TSaveOrLoad::Save},
                 {"&Load", "btnLoad", TSaveOrLoad::Load}};
  for (const auto& choice : choices) {
    auto* button = new QPushButton(choice.caption, this);
    button->setObjectName(choice.name);
    // Keeps Enter from pressing a button that does not have the focus.
    button->setAutoDefault(false);
    buttons->addWidget(button);
    // The result is copied into the lambda because the table of choices is gone by the time a
    // button is clicked.
    connect(button, &QPushButton::clicked, this, [this, result = choice.result] { done(static_cast<int>(result)); });
  }
  buttons->addStretch();
  layout->addLayout(buttons);
  // At least 360 wide: a hint of 300 by 90 gives 360 by 90.
  setFixedSize(sizeHint().expandedTo(QSize(360, 0)));
  CentreOnScreen(*this);
}

// Escape ends the loop with QDialog::Rejected, which is 0, so that number is cast as well.
TSaveOrLoad TfrmSaveOrLoad::Ask() { return static_cast<TSaveOrLoad>(exec()); }

}  // namespace tidemark::gui
