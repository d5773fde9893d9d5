// The windows of the processing run and of the view windows that live as long as the program:
// the copy dialog, the preview, the "Processing..." banner and the progress dialog, created at
// start-up in that order, with "Begin Processing" over them. None has a parent: the run
// disables the main window, and a child of it would be disabled too.
#pragma once

#include "app/DesktopRun.h"
#include "app/frmCopyFiles.h"
#include "app/frmProcessing.h"
#include "view/ViewServices.h"
#include "view/frmStaticProcessing.h"
#include "view/frmViewDual.h"

namespace tidemark::gui {

class TRunWindows {
 public:
  TRunWindows(QWidget& mainWindow, TGuiHost& host, TMessageService& messages, const TSettingsStore& settings,
              TRunState& run);

  TfrmCopyFiles frmCopyFiles;
  TfrmViewDual frmViewDual;
  TfrmStaticProcessing frmStaticProcessing;
  TfrmProcessing frmProcessing;
  // The project window's "Begin Processing".
  TDesktopRun Run;

  // What the project window and the main window give the view windows they open.
  TViewServices Services() { return {messages_, host_, frmStaticProcessing}; }

 private:
  TGuiHost& host_;
  TMessageService& messages_;
};

}  // namespace tidemark::gui
