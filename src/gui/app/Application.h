// The start-up of the desktop program and what lives from it to the end: the settings store,
// the run's state and the long-lived windows, created in a fixed order.
#pragma once

#include <memory>

#include <QString>
#include <QStringList>

#include "app/GuiHost.h"
#include "app/MessageService.h"
#include "text/RunState.h"
#include "settings/SettingsStore.h"

namespace tidemark::gui {

class TfrmMain;
class TfrmSpellDialog;
class TRunWindows;
class TfrmOptions;
class TfrmSaveOrLoad;
class TfrmSelectDirectory;

class TApplication {
 public:
  // Creates the long-lived windows in their order; settings are not read here.
  explicit TApplication(TMessageService& messages);
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  TMessageService& Messages;
  TSettingsStore Settings;  // what the options dialog's controls hold
  TRunState Run;            // RunCancelled false, TabWidth 4 until a project is opened
  TGuiHost Host;            // the core's host for every command of the windows

  // The long-lived windows, in the order of their creation; freed in the reverse order.
  std::unique_ptr<TfrmMain> frmMain;  // 1
  TfrmSelectDirectory* frmSelectDirectory = nullptr;  // 2, a child of the main window
  // 3 TfrmCopyFiles, 6 TfrmViewDual, 7 TfrmStaticProcessing, 8 TfrmProcessing, in that order,
  // with "Begin Processing" over them
  std::unique_ptr<TRunWindows> RunWindows;
  std::unique_ptr<TfrmSpellDialog> frmSpellDialog;  // 4; starts the spelling engine
  TfrmOptions* frmOptions = nullptr;        // 5, a child of the main window
  TfrmSaveOrLoad* frmSaveOrLoad = nullptr;  // 9, a child of the main window
};

// The project file named on the command line (the desktop entry's %f) after Qt has taken its
// own options, made absolute against directory as the open dialog gives it; empty for none.
QString ProjectArgument(const QStringList& arguments, const QString& directory);

// Answers --version before any window or display is needed; otherwise starts the program, opens
// the project file given as its argument, and returns its exit code.
int RunApplication(int argc, char** argv);

}  // namespace tidemark::gui
