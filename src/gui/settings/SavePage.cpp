/*
 * Builds the page that chooses where styled code is saved and which files are backed up, and
 * completes the directory text when its edit loses the focus. The completed text is put back
 * through the edit, whose binding passes it on to the store.
 */
#include "settings/SavePage.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/DosName.h"
#include "settings/INIrout.h"

namespace tidemark::gui {

// "C:\OUT" becomes "C:\OUT\", while "C:\OUT\" and "/out/" come back unchanged. Empty text gives a
// lone "\".
QString WithTrailingSeparator(const QString& directory) {
  // A host path may end with "/"; "\" after it would only double the separator.
  if (!directory.isEmpty() && IsPathSeparator(directory.back().toLatin1())) return directory;
  return directory + '\\';
}

TSavePage::TSavePage(TSettingsStore& store, QWidget* parent)
    : TOptionsPage("Save", 17, parent),
      directory_(new TINIEdit(store, Setting::BackupNewCodeDirectory, this)),
      button_(new QPushButton("...", this)) {
  auto* layout = new QVBoxLayout(this);
  auto* box = new QGroupBox("Save Styled Code", this);
  auto* boxLayout = new QVBoxLayout(box);
  auto* label = new QLabel(FromSettingText(std::string(Describe(Setting::BackupNewCodeDirectory).caption)), box);
  label->setBuddy(directory_);
  boxLayout->addWidget(label);
  auto* row = new QHBoxLayout;
  // The edit and button were made as children of the page, before the box existed.
  directory_->setParent(box);
  button_->setParent(box);
  button_->setObjectName("btnBackupNewCodeGetDirectory");
  button_->setFixedWidth(button_->fontMetrics().horizontalAdvance("...") + 24);
  row->addWidget(directory_, 1);
  row->addWidget(button_);
  boxLayout->addLayout(row);
  // The three share the box as parent, which is what makes them exclude one another.
  for (const Setting id : {Setting::BackupOnlyNewFiles, Setting::BackupMAKFiles, Setting::BackupAllFiles}) {
    boxLayout->addWidget(new TINIRadioButton(store, id, box));
  }
  layout->addWidget(box);
  layout->addStretch();
  directory_->installEventFilter(this);
}

bool TSavePage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == directory_ && event->type() == QEvent::FocusOut) {
    const QString text = WithTrailingSeparator(directory_->text());
    // Text that is already complete is not set again, so leaving the edit reports no needless
    // change.
    if (text != directory_->text()) directory_->setText(text);
  }
  return TOptionsPage::eventFilter(watched, event);
}

}  // namespace tidemark::gui
