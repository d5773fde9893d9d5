/*
 * Builds the page for comments on lines of their own: a radio group for their placement and a box
 * of blocking options. Each control is bound to the store when it is made, and nothing is wired
 * between them here.
 */
#include "settings/SingleLinePage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "settings/INIrout.h"

namespace tidemark::gui {

TSingleLinePage::TSingleLinePage(TSettingsStore& store, QWidget* parent) : TOptionsPage("Single Line", 13, parent) {
  auto* layout = new QVBoxLayout(this);
  auto* comments = new TINIRadioGroup(store, Setting::GrpSingleLineComments, this);
  // The column edit stands beside item 1 of the group.
  comments->SetCompanion(1, new TINISpinEdit(store, Setting::SingleLineCommentColumn, comments));
  layout->addWidget(comments);

  auto* blocking = new QGroupBox("Blocking Options", this);
  auto* grid = new QGridLayout(blocking);
  grid->addWidget(new TINICheckBox(store, Setting::SingleLineCommentBlocks, blocking), 0, 0, 1, 2);
  AddSpinRow(*grid, 1, 0, store, Setting::SingleLineCommentGroupQty, blocking);
  // This setting is text, so AddSpinRow does not fit and its label and edit are placed by hand in
  // row 2, between the spin rows 1 and 3.
  auto* characters = new TINIEdit(store, Setting::SingleLineCommentBlockCharacters, blocking);
  characters->setMaximumWidth(60);
  auto* label = new QLabel(FromSettingText(std::string(Describe(Setting::SingleLineCommentBlockCharacters).caption)), blocking);
  label->setBuddy(characters);
  grid->addWidget(label, 2, 0);
  grid->addWidget(characters, 2, 1, Qt::AlignLeft);
  AddSpinRow(*grid, 3, 0, store, Setting::SingleLineCommentBlockCharacterTotal, blocking);
  // The empty third column takes the spare width and keeps the edits next to their labels.
  grid->setColumnStretch(2, 1);
  layout->addWidget(blocking);
  layout->addStretch();
}

}  // namespace tidemark::gui
