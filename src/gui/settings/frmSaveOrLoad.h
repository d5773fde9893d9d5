// The question of the "..." button beside a comment header's file: save the box or load a file.
#pragma once

#include <QDialog>

namespace tidemark::gui {

enum class TSaveOrLoad { Cancel, Save, Load };

class TfrmSaveOrLoad : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmSaveOrLoad(QWidget* parent = nullptr);
  // Shows the question modally; closing it without a button is Cancel.
  TSaveOrLoad Ask();
};

}  // namespace tidemark::gui
