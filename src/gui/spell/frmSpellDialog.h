// TfrmSpellDialog: "Word Not Found in Dictionary", the spelling dialog created at start-up and
// shown modally for every word the spelling check questions. It starts the spelling engine and
// opens its dictionary; its buttons answer through the core's spelling checker.
#pragma once

#include <memory>
#include <string>

#include <QDialog>

#include "platform/Host.h"
#include "spell/SpellChecker.h"
#include "spell/SpellDialog.h"
#include "spell/VTSpell.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tidemark::gui {

class TBigText;
class TSpellOptions;

class TfrmSpellDialog : public QDialog, public TSpellDialog {
  Q_OBJECT
 public:
  static constexpr int HelpContext = 31;

  // The engine is the system's en_US dictionary unless one is given. An engine that cannot
  // start is said through host.
  explicit TfrmSpellDialog(THost& host, std::unique_ptr<TVTSpell> engine = std::make_unique<TVTSpell>());
  ~TfrmSpellDialog() override;

  TSpellChecker& Checker() { return *checker_; }
  TSpellOptions& Options() { return *options_; }

  void ShowSpellDialog(const TSpellQuestion& question) override;

  // The dialog has no system menu and no Cancel button: Escape and a window manager's close do
  // nothing, and only its buttons answer the engine.
  void reject() override {}

  // The controls, by their names, for the tests.
  TBigText* txtDisplay;
  QLineEdit* Misspell;
  QLineEdit* ReplaceWith;
  QPushButton* SuggestionsButton1;
  QPushButton* SuggestionsButton2;
  QListWidget* SuggestList;
  QPushButton* IgnoreButton;
  QPushButton* IgnoreAllButton;
  QPushButton* ReplaceButton;
  QPushButton* AddCustomButton;
  QComboBox* Customs;
  QPushButton* OptionsButton;
  QPushButton* CancelSpellcheckButton;

 private:
  void BuildControls();
  void ShowQuestion();
  void ShowSuggestions();
  void FillSuggestions(const QString& word);

  void IgnoreButtonClick();
  void IgnoreAllButtonClick();
  void ReplaceButtonClick();
  void AddCustomButtonClick();
  void CancelSpellcheckButtonClick();
  void SuggestListClick();

  std::unique_ptr<TVTSpell> engine_;
  std::unique_ptr<TSpellChecker> checker_;
  TSpellOptions* options_;
  TSpellQuestion question_;
};

}  // namespace tidemark::gui
