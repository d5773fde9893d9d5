#pragma once

#include <QString>

#include "settings/OptionsPage.h"

class QPushButton;

namespace tidemark::gui {

class TINIEdit;

// The output directory text as it is left: a "\" appended unless it ends with a separator.
QString WithTrailingSeparator(const QString& directory);

class TSavePage : public TOptionsPage {
  Q_OBJECT
 public:
  TSavePage(TSettingsStore& store, QWidget* parent);
  TINIEdit* DirectoryEdit() const { return directory_; }
  QPushButton* DirectoryButton() const { return button_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TINIEdit* directory_;
  QPushButton* button_;
};

}  // namespace tidemark::gui
