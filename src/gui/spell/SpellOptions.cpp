/*
 * Shows the dictionaries an engine handle has open and lets the user take words out of the custom
 * one. ShowFor fills the window through Load and then runs it modally; Load also keeps the handle
 * that btnRemoveClick later gives the engine. The rows of the word list follow the order of the
 * engine's CustomWords, and removal depends on that, as it uses the row number as an index.
 */
#include "spell/SpellOptions.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/Windows1252.h"

namespace tidemark::gui {

TSpellOptions::TSpellOptions(TVTSpell& engine, THost& host, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      lblDictionary(new QLabel(this)),
      lstWords(new QListWidget(this)),
      btnRemove(new QPushButton("&Remove", this)),
      engine_(engine),
      host_(host) {
  setWindowTitle("Spell Checker Options");
  lblDictionary->setObjectName("lblDictionary");
  lblDictionary->setWordWrap(true);
  lstWords->setObjectName("lstWords");
  btnRemove->setObjectName("btnRemove");
  auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
  auto* lblWords = new QLabel("&Custom words:", this);
  lblWords->setBuddy(lstWords);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Dictionary in use:", this));
  layout->addWidget(lblDictionary);
  layout->addWidget(lblWords);
  layout->addWidget(lstWords);
  auto* row = new QHBoxLayout;
  row->addWidget(btnRemove);
  row->addStretch();
  row->addWidget(close);
  layout->addLayout(row);
  resize(360, 320);

  connect(btnRemove, &QPushButton::clicked, this, &TSpellOptions::btnRemoveClick);
  // A Close button has the reject role, so its click arrives as rejected.
  connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(lstWords, &QListWidget::currentRowChanged, this, [this](int current) { btnRemove->setEnabled(current >= 0); });
}

void TSpellOptions::Load(std::uint16_t handle) {
  handle_ = handle;
  QString dictionaries;
  const int count = engine_.VTSPELLINFO(handle, vts::DictionaryCount);
  // The engine is asked for dictionaries by negated numbers counted from 1: with a count of 2
  // these are -1 and -2. Those that accept words are custom ones and are skipped.
  for (int j = 1; j <= count; ++j) {
    const bool custom = engine_.VTSPELLDICTSTATUS(handle, vts::DictionaryFlags, -j) & vts::AcceptsWords;
    if (custom) continue;
    const std::string name = engine_.VTSPELLTEXTINFO(handle, vts::DictionaryName, -j);
    const std::string path = engine_.VTSPELLTEXTINFO(handle, vts::DictionaryPath, -j);
    dictionaries += FromWindows1252(name) + " (" + QString::fromStdString(path) + ")\n";
  }
  lblDictionary->setText(dictionaries.isEmpty() ? "None could be opened." : dictionaries.trimmed());
  lstWords->clear();
  for (const auto& word : engine_.CustomWords(handle)) lstWords->addItem(FromWindows1252(word));
  btnRemove->setEnabled(false);
}

void TSpellOptions::ShowFor(std::uint16_t handle) {
  Load(handle);
  exec();
}

void TSpellOptions::btnRemoveClick() {
  const int row = lstWords->currentRow();
  if (row < 0) return;
  // The word is fetched from the engine again, so its own bytes are passed back without a
  // conversion from the displayed text.
  const std::string word = engine_.CustomWords(handle_).at(static_cast<std::size_t>(row));
  // An error here concerns only the saving. The word has left the engine's list in either case, so
  // its row goes too, which keeps rows and indexes in step.
  if (const std::error_code ec = engine_.RemoveCustomWord(handle_, word)) {
    host_.MessageDlg("Unable to save the custom dictionary (" + ec.message() + "); the word is removed until the "
                     "program ends.",
                     TMsgDlgType::Warning, TMsgDlgButtons::OK);
  }
  // takeItem hands the item over to the caller, who has to delete it.
  delete lstWords->takeItem(row);
}

}  // namespace tidemark::gui
