/*
 * Creates the run's windows and registers both progress dialogs with the host.
 */
#include "app/RunWindows.h"

namespace tidemark::gui {

// Members are built in the header's order, so frmViewDual exists before Run receives it.
TRunWindows::TRunWindows(QWidget& mainWindow, TGuiHost& host, TMessageService& messages,
                         const TSettingsStore& settings, TRunState& run)
    : frmViewDual(messages),
      frmProcessing(run),
      Run(mainWindow, host, messages, settings, run, frmViewDual),
      host_(host),
      messages_(messages) {
  host.AddProgressDialog("Backing up files...", frmCopyFiles);
  host.AddProgressDialog("Processing...", frmProcessing);
}

}  // namespace tidemark::gui
