// A dialog that only the program takes down, shown while it works: Escape and a close from the
// window manager are ignored, as the original had no way to close these windows.
#pragma once

#include <QDialog>

namespace tidemark::gui {

class TBusyDialog : public QDialog {
  Q_OBJECT

 public:
  // No parent: the main window is disabled while these are up, and a child would be too. No
  // border icons.
  TBusyDialog();

  void reject() override {}

 protected:
  void closeEvent(QCloseEvent* event) override;
};

}  // namespace tidemark::gui
