#pragma once

#include "settings/OptionsPage.h"

class QPushButton;

namespace tidemark::gui {

class TINICheckBox;

class TSpellCheckPage : public TOptionsPage {
  Q_OBJECT
 public:
  TSpellCheckPage(TSettingsStore& store, QWidget* parent);
  // "Configure &Spell Checker": the spelling layer connects what it opens.
  QPushButton* SpellerOptionsButton() const { return speller_; }

 private:
  // The two kinds of text are chosen only while spelling is checked at all.
  void EnableCompanions();

  TINICheckBox* perform_;
  TINICheckBox* literals_;
  TINICheckBox* comments_;
  QPushButton* speller_;
};

}  // namespace tidemark::gui
