/*
 * Builds the page straight from the settings: a radio group, then a grid of spin boxes for the run
 * of settings from BlankLinesIfThenBefore to BlankLinesNextAfter. The order of those enumerators
 * decides what appears where.
 */
#include "settings/BlankLinesPage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "settings/INIrout.h"

namespace tidemark::gui {

TBlankLinesPage::TBlankLinesPage(TSettingsStore& store, QWidget* parent) : TOptionsPage("Blank Lines", 15, parent) {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new TINIRadioGroup(store, Setting::GrpBlankLines, this));

  auto* box = new QGroupBox("Blank Lines", this);
  auto* grid = new QGridLayout(box);
  // Two blocks side by side, each with its headings; the statements take turns between them.
  for (const int column : {0, 4}) {
    grid->addWidget(new QLabel("Lines Before", box), 0, column + 1);
    grid->addWidget(new QLabel("Lines After", box), 0, column + 2);
  }
  grid->setColumnMinimumWidth(3, 24);
  const int first = static_cast<int>(Setting::BlankLinesIfThenBefore);
  const int last = static_cast<int>(Setting::BlankLinesNextAfter);
  // Needs each Before setting to be followed directly by its After, since id + 1 is taken as the
  // partner. Pair 0 lands in row 1 at column 0, pair 1 in row 1 at column 4, pair 2 in row 2 at
  // column 0; row 0 holds the headings.
  for (int id = first; id < last; id += 2) {
    const int pair = (id - first) / 2;
    const int row = pair / 2 + 1;
    const int column = pair % 2 == 0 ? 0 : 4;
    const Setting before = static_cast<Setting>(id);
    grid->addWidget(new QLabel(FromSettingText(std::string(Describe(before).caption)), box), row, column);
    grid->addWidget(new TINISpinEdit(store, before, box), row, column + 1);
    grid->addWidget(new TINISpinEdit(store, static_cast<Setting>(id + 1), box), row, column + 2);
  }
  grid->setColumnStretch(7, 1);
  layout->addWidget(box);
  layout->addStretch();
}

}  // namespace tidemark::gui
