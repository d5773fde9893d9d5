/*
 * Gives the option pages their common name and help context, and lays out captioned spin edits for
 * them.
 */
#include "settings/OptionsPage.h"

#include <QGridLayout>
#include <QLabel>

#include "settings/INIrout.h"

namespace tidemark::gui {

TOptionsPage::TOptionsPage(const QString& name, int helpContext, QWidget* parent)
    : QWidget(parent), helpContext_(helpContext) {
  // The outline finds a page by comparing this name with the node's text, so the two must be
  // spelled alike.
  setObjectName(name);
}

void TOptionsPage::AddSpinRow(QGridLayout& grid, int row, int column, TSettingsStore& store, Setting id,
                              QWidget* parent, const QString& label) {
  auto* spin = new TINISpinEdit(store, id, parent);
  const QString caption = label.isEmpty() ? FromSettingText(std::string(Describe(id).caption)) : label;
  auto* text = new QLabel(caption, parent);
  // Lets a mnemonic in the caption move the focus to the edit.
  text->setBuddy(spin);
  grid.addWidget(text, row, column);
  grid.addWidget(spin, row, column + 1, Qt::AlignLeft);
}

}  // namespace tidemark::gui
