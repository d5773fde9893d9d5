/*
 * Builds the spelling page and lets its first check box enable or disable the two that choose what
 * is checked. The button is only placed here; the page connects nothing to it.
 */
#include "settings/SpellCheckPage.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "settings/INIrout.h"

namespace tidemark::gui {

TSpellCheckPage::TSpellCheckPage(TSettingsStore& store, QWidget* parent)
    : TOptionsPage("Spell Check", 16, parent), perform_(new TINICheckBox(store, Setting::SpellingPerform, this)) {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(perform_);
  auto* box = new QGroupBox("Spell Check", this);
  auto* boxLayout = new QVBoxLayout(box);
  literals_ = new TINICheckBox(store, Setting::SpellingLiterals, box);
  comments_ = new TINICheckBox(store, Setting::SpellingComments, box);
  boxLayout->addWidget(literals_);
  boxLayout->addWidget(comments_);
  layout->addWidget(box);
  speller_ = new QPushButton("Configure &Spell Checker", this);
  speller_->setObjectName("btnSpellerOptions");
  auto* row = new QHBoxLayout;
  row->addWidget(speller_);
  row->addStretch();
  layout->addLayout(row);
  layout->addStretch();
  // The toggled signal reports changes only, so the starting state is set by hand. Both boxes must
  // exist by now.
  EnableCompanions();
  connect(perform_, &QCheckBox::toggled, this, &TSpellCheckPage::EnableCompanions);
}

// Only the enabled state changes: a box that is greyed out keeps its check mark and its setting.
void TSpellCheckPage::EnableCompanions() {
  literals_->setEnabled(perform_->isChecked());
  comments_->setEnabled(perform_->isChecked());
}

}  // namespace tidemark::gui
