// The about box: the product's name, version, notice and comments, and the system figures.
// Made each time it is shown and freed afterwards.
#pragma once

#include <QDialog>

namespace tidemark::gui {

class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  static constexpr const char* ProductName = "Tidemark/VB";
  static constexpr const char* Version = "Version 1.04";
  static constexpr const char* Notice = "Restyles the source code of Visual Basic projects.";
  static constexpr const char* Comments = "Open a project, tick its modules and begin processing.";

  explicit TAboutBox(QWidget* parent);
};

}  // namespace tidemark::gui
