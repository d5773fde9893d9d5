// What every page of the options dialog shares: its name (the text of its outline node) and
// its help context. The controls of a page are found by their names.
#pragma once

#include <QString>
#include <QWidget>

#include "settings/SettingsStore.h"

class QGridLayout;

namespace tidemark::gui {

class TOptionsPage : public QWidget {
  Q_OBJECT
 public:
  TOptionsPage(const QString& name, int helpContext, QWidget* parent);
  QString Name() const { return objectName(); }
  int HelpContext() const { return helpContext_; }

 protected:
  // A row of grid: the setting's caption (or label) and its spin edit.
  void AddSpinRow(QGridLayout& grid, int row, int column, TSettingsStore& store, Setting id, QWidget* parent,
                  const QString& label = {});

 private:
  int helpContext_;
};

}  // namespace tidemark::gui
