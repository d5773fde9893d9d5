#include "app/DesktopRun.h"

#include "run/ProcessingRun.h"

namespace tidemark::gui {

TDesktopRun::TDesktopRun(QWidget& mainWindow, TGuiHost& host, TMessageService& messages,
                         const TSettingsStore& settings, TRunState& run, TPreview& preview)
    : mainWindow_(&mainWindow),
      host_(host),
      messages_(messages),
      settings_(settings),
      run_(run),
      preview_(preview) {}

void TDesktopRun::BeginProcessing(TSourceMgt& project) {
  if (running_) return;
  running_ = true;
  // The progress dialog and the preview have no parent, so they stay usable while the main
  // window, and with it every child window, is disabled.
  if (mainWindow_) mainWindow_->setEnabled(false);
  TRunOptions options;
  options.Spelling = Spelling;
  options.Preview = &preview_;
  // Enabling repaints every child, the project window's grid with its Processed column too.
  options.EnableMainWindow = [this] {
    if (mainWindow_) mainWindow_->setEnabled(true);
  };
  try {
    tidemark::BeginProcessing(project, settings_, run_, host_, options);
  } catch (const std::exception& error) {
    running_ = false;
    host_.HideAllProgress();
    if (mainWindow_) mainWindow_->setEnabled(true);
    messages_.ShowError(error);
  }
  running_ = false;
  if (mainWindow_) {
    mainWindow_->setEnabled(true);
    mainWindow_->activateWindow();
    mainWindow_->setFocus();
  }
}

}  // namespace tidemark::gui
