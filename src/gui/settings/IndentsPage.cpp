/*
 * Builds the page of indent widths: a check box above a grid with one captioned spin edit per
 * setting. Each control is bound to the store as it is made, so the page keeps no pointers to
 * them.
 */
#include "settings/IndentsPage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "settings/INIrout.h"

namespace tidemark::gui {

TIndentsPage::TIndentsPage(TSettingsStore& store, QWidget* parent) : TOptionsPage("Indents", 12, parent) {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new TINICheckBox(store, Setting::CodeIndentPerform, this));

  auto* indents = new QGroupBox("Indent Options", this);
  auto* grid = new QGridLayout(indents);
  int row = 0;
  for (const Setting id : {Setting::DefaultLineIndent, Setting::IfThenElseIndent, Setting::SelectCaseIndent,
                           Setting::DoLoopIndent, Setting::WhileWendIndent, Setting::ForNextIndent,
                           Setting::TypeEndIndent}) {
    AddSpinRow(*grid, row, 0, store, id, indents);
    // Columns 0 and 1 hold a row's label and edit, so a second pair starts at 2. SelectCaseIndent
    // is the third id, which puts CaseCodeIndent beside it in row 2.
    if (id == Setting::SelectCaseIndent) AddSpinRow(*grid, row, 2, store, Setting::CaseCodeIndent, indents);
    ++row;
  }
  grid->setColumnMinimumWidth(2, 100);
  grid->setColumnStretch(4, 1);
  layout->addWidget(indents);
  layout->addStretch();
}

}  // namespace tidemark::gui
