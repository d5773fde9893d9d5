// "Begin Processing" in the desktop program: the core's run with the main window disabled,
// the hourglass, the progress and copy dialogs, the preview when the settings ask for it, and
// the general error message for an error that ends the run.
#pragma once

#include <QPointer>
#include <QWidget>

#include "app/GuiHost.h"
#include "app/MessageService.h"
#include "text/RunState.h"
#include "project/SourceMgt.h"
#include "run/Preview.h"
#include "settings/SettingsStore.h"

namespace tidemark {
class TSpellChecker;
}

namespace tidemark::gui {

class TDesktopRun {
 public:
  TDesktopRun(QWidget& mainWindow, TGuiHost& host, TMessageService& messages, const TSettingsStore& settings,
              TRunState& run, TPreview& preview);

  // Runs every ticked module of the project; the caller repaints what shows the Processed
  // marks. A run asked for while one goes on is ignored.
  void BeginProcessing(TSourceMgt& project);

  // The main window refuses to close while this is true: freeing the project under a run would
  // crash it, and Cancel in the progress dialog is the way to stop.
  bool Running() const { return running_; }

  // The spelling check of the run's first passes: the spelling dialog's, once it exists.
  TSpellChecker* Spelling = nullptr;

 private:
  QPointer<QWidget> mainWindow_;
  TGuiHost& host_;
  TMessageService& messages_;
  const TSettingsStore& settings_;
  TRunState& run_;
  TPreview& preview_;
  bool running_ = false;
};

}  // namespace tidemark::gui
