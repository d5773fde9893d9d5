// The copy progress dialog, up while the output step copies the project's files.
#pragma once

#include "app/ProgressForm.h"

namespace tidemark::gui {

class TfrmCopyFiles : public TProgressForm {
  Q_OBJECT

 public:
  TfrmCopyFiles();
};

}  // namespace tidemark::gui
