/*
 * Puts the spelling checker's questions to the user and carries the answers back. ShowSpellDialog
 * copies the question, fills the controls from the copy and waits in exec() until a handler has
 * told checker_ the answer and called accept(). Asking for suggestions or options leaves the
 * dialog open, and new suggestions pass through question_ before they reach the controls. Text is
 * Windows-1252 bytes on the checker's side and QString in the controls, converted at each
 * crossing.
 */
#include "spell/frmSpellDialog.h"

#include <algorithm>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "app/CentreOnScreen.h"
#include "help/HelpWindow.h"
#include "spell/SpellOptions.h"
#include "view/BigText.h"
#include "widgets/Fonts.h"
#include "widgets/Windows1252.h"

namespace tidemark::gui {

namespace {

// What the user typed, as the bytes the engine takes; a character the code page lacks cannot
// be one of a word's letters and stands as "?".
std::string Bytes(const QString& text) {
  std::string bytes = ToWindows1252(text);
  std::replace(bytes.begin(), bytes.end(), '\0', '?');
  return bytes;
}

QPushButton* Button(const char* caption, const char* name, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  // Push buttons in a QDialog are auto-default unless told otherwise, and one with the focus would
  // take over as the default. Switched off, IgnoreButton remains the dialog's default.
  button->setAutoDefault(false);
  return button;
}

}  // namespace

TfrmSpellDialog::TfrmSpellDialog(THost& host, std::unique_ptr<TVTSpell> engine)
    // A dialog frame without a system menu, above every other window.
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      engine_(std::move(engine)) {
  setWindowTitle("Word Not Found in Dictionary");
  setModal(true);
  SetHelpContext(this, HelpContext);
  BuildControls();
  // The window is a child of this dialog, which deletes it; options_ does not own it.
  options_ = new TSpellOptions(*engine_, host, this);
  engine_->SetOptionsWindow([this](std::uint16_t handle) { options_->ShowFor(handle); });
  // Created last, so that the controls and the options callback are in place before the checker
  // first uses the engine or this dialog.
  checker_ = std::make_unique<TSpellChecker>(*engine_, *this, host);
}

// The callback captures this dialog, so it is withdrawn while the members still exist. After that
// checker_ goes before engine_, in reverse order of declaration, and never outlives the engine it
// refers to.
TfrmSpellDialog::~TfrmSpellDialog() { engine_->SetOptionsWindow({}); }

void TfrmSpellDialog::BuildControls() {
  auto* lblContext = new QLabel("Context of spelling error:", this);
  txtDisplay = new TBigText(this);
  txtDisplay->setObjectName("txtDisplay");
  // The viewer puts one character in each column: a fixed-pitch face keeps the words whole.
  txtDisplay->setFont(CodeFont());
  // The fixed height set below is built from LineHeight, which FontChanged measures for the new
  // face.
  txtDisplay->FontChanged();
  txtDisplay->SetScrollBars(TBigText::TScrollBars::Horizontal);
  txtDisplay->setFocusPolicy(Qt::NoFocus);
  // The two lines and the bar below them.
  txtDisplay->setFixedHeight(2 * txtDisplay->LineHeight() + 2 * txtDisplay->frameWidth() +
                             txtDisplay->horizontalScrollBar()->sizeHint().height());

  Misspell = new QLineEdit(this);
  Misspell->setObjectName("Misspell");
  ReplaceWith = new QLineEdit(this);
  ReplaceWith->setObjectName("ReplaceWith");
  auto* lblMisspell = new QLabel("Not in Dictionary:", this);
  auto* lblReplaceWith = new QLabel("Replace With:", this);
  lblMisspell->setBuddy(Misspell);
  lblReplaceWith->setBuddy(ReplaceWith);
  SuggestionsButton1 = Button("&Suggestions", "SuggestionsButton1", this);
  SuggestionsButton2 = Button("S&uggestions", "SuggestionsButton2", this);
  SuggestList = new QListWidget(this);
  SuggestList->setObjectName("SuggestList");
  Customs = new QComboBox(this);
  Customs->setObjectName("Customs");
  Customs->setEditable(true);
  IgnoreButton = Button("&Ignore", "IgnoreButton", this);
  IgnoreAllButton = Button("I&gnore All", "IgnoreAllButton", this);
  ReplaceButton = Button("&Replace", "ReplaceButton", this);
  AddCustomButton = Button("&Add To Custom", "AddCustomButton", this);
  OptionsButton = Button("&Options", "OptionsButton", this);
  CancelSpellcheckButton = Button("&Cancel Spellcheck", "CancelSpellcheckButton", this);
  IgnoreButton->setDefault(true);

  auto* words = new QGridLayout;
  words->addWidget(lblMisspell, 0, 0);
  words->addWidget(Misspell, 0, 1);
  words->addWidget(SuggestionsButton1, 0, 2);
  words->addWidget(lblReplaceWith, 1, 0);
  words->addWidget(ReplaceWith, 1, 1);
  words->addWidget(SuggestionsButton2, 1, 2);
  words->addWidget(SuggestList, 2, 1, 1, 2);
  words->addWidget(new QLabel("Custom dictionary:", this), 3, 0);
  words->addWidget(Customs, 3, 1, 1, 2);

  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : {IgnoreButton, IgnoreAllButton, ReplaceButton, AddCustomButton, OptionsButton}) {
    buttons->addWidget(b);
  }
  buttons->addStretch();
  buttons->addWidget(CancelSpellcheckButton);

  auto* layout = new QGridLayout(this);
  layout->addWidget(lblContext, 0, 0, 1, 2);
  layout->addWidget(txtDisplay, 1, 0, 1, 2);
  layout->addLayout(words, 2, 0);
  layout->addLayout(buttons, 2, 1);
  setMinimumWidth(520);
  // Holds the dialog at the size its layout asks for, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(IgnoreButton, &QPushButton::clicked, this, &TfrmSpellDialog::IgnoreButtonClick);
  connect(IgnoreAllButton, &QPushButton::clicked, this, &TfrmSpellDialog::IgnoreAllButtonClick);
  connect(ReplaceButton, &QPushButton::clicked, this, &TfrmSpellDialog::ReplaceButtonClick);
  connect(AddCustomButton, &QPushButton::clicked, this, &TfrmSpellDialog::AddCustomButtonClick);
  connect(CancelSpellcheckButton, &QPushButton::clicked, this, &TfrmSpellDialog::CancelSpellcheckButtonClick);
  connect(OptionsButton, &QPushButton::clicked, this, [this] { checker_->Options(); });
  connect(SuggestionsButton1, &QPushButton::clicked, this, [this] { FillSuggestions(Misspell->text()); });
  connect(SuggestionsButton2, &QPushButton::clicked, this, [this] { FillSuggestions(ReplaceWith->text()); });
  connect(SuggestList, &QListWidget::itemClicked, this, &TfrmSpellDialog::SuggestListClick);
}

void TfrmSpellDialog::ShowSpellDialog(const TSpellQuestion& question) {
  // A copy of its own, because FillSuggestions changes the question while the dialog is open.
  question_ = question;
  ShowQuestion();
  CentreOnScreen(*this);
  // Returns only after accept(), since reject() is overridden to do nothing.
  exec();
}

void TfrmSpellDialog::ShowQuestion() {
  txtDisplay->Clear();
  txtDisplay->AddLine(question_.Context, clBlack, clWindow, true);
  txtDisplay->AddLine(question_.Text, clBlack, clSilver, true);
  // Adding a line with immediate painting scrolls to the end of the text, so the view is put back
  // to the first line and column.
  txtDisplay->ScrollTo(0, 0);
  Misspell->setText(FromWindows1252(question_.Misspell));
  ShowSuggestions();
  Customs->clear();
  for (const auto& name : question_.Customs) Customs->addItem(FromWindows1252(name));
  Customs->setEnabled(question_.CustomsEnabled);
  AddCustomButton->setEnabled(question_.CustomsEnabled);
  if (question_.CustomsEnabled) Customs->setCurrentIndex(0);
  // The same dialog serves each question, and the focus would otherwise stay on the control used
  // last.
  IgnoreButton->setFocus();
}

// Shows the part of question_ that a new search can change, both for a new question and after
// FillSuggestions. Selecting the first row does not raise itemClicked, so ReplaceWith gets its
// text from question_ and not from the list.
void TfrmSpellDialog::ShowSuggestions() {
  SuggestList->clear();
  for (const auto& s : question_.SuggestList) SuggestList->addItem(FromWindows1252(s));
  SuggestList->setEnabled(question_.SuggestListEnabled);
  if (question_.SuggestListEnabled) SuggestList->setCurrentRow(0);
  ReplaceWith->setText(FromWindows1252(question_.ReplaceWith));
}

void TfrmSpellDialog::FillSuggestions(const QString& word) {
  // ShowSuggestions overwrites the field from question_, so what the user has typed is stored
  // there first; it would be lost wherever the checker leaves ReplaceWith alone.
  question_.ReplaceWith = Bytes(ReplaceWith->text());
  checker_->FillSuggestions(question_, Bytes(word));
  ShowSuggestions();
}

void TfrmSpellDialog::SuggestListClick() {
  if (const QListWidgetItem* item = SuggestList->currentItem()) ReplaceWith->setText(item->text());
}

void TfrmSpellDialog::IgnoreButtonClick() {
  // The checker has to have its answer before accept(), which lets the waiting ShowSpellDialog
  // return. The other answering buttons keep the same order.
  checker_->Ignore();
  accept();
}

void TfrmSpellDialog::IgnoreAllButtonClick() {
  checker_->IgnoreAll();
  accept();
}

void TfrmSpellDialog::ReplaceButtonClick() {
  // The field decides, not the selected suggestion, so a word typed by hand is used as it stands.
  checker_->Replace(Bytes(ReplaceWith->text()));
  accept();
}

void TfrmSpellDialog::AddCustomButtonClick() {
  // When the word was not added the dialog stays open for another dictionary or another answer.
  // The combo box is editable, so the name may be one that is not in its list.
  if (checker_->AddToCustom(Bytes(Customs->currentText()))) accept();
}

void TfrmSpellDialog::CancelSpellcheckButtonClick() {
  checker_->CancelSpellcheck();
  // Cancelling also closes through accept(), because reject() does nothing in this dialog.
  accept();
}

}  // namespace tidemark::gui
