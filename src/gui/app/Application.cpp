/*
 * Brings the desktop program up and keeps its long-lived objects together. RunApplication sets up
 * Qt first, then the message service, then TApplication, whose constructor creates the windows and
 * hands them to one another. A project named on the command line is opened only once the event
 * loop runs.
 */
#include "app/Application.h"

#include <cstdio>
#include <cstring>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTimer>

#include "app/HostPathText.h"
#include "app/RunWindows.h"
#include "app/frmMain.h"
#include "spell/frmSpellDialog.h"
#include "help/HelpWindow.h"
#include "settings/frmOptions.h"
#include "settings/frmSaveOrLoad.h"
#include "settings/frmSelectDirectory.h"
#include "widgets/Icons.h"

namespace tidemark::gui {

// The order matters: the main window comes first as parent of three dialogs, frmOptions needs the
// directory dialog, and the run gets its spelling checker only after frmSpellDialog exists.
TApplication::TApplication(TMessageService& messages) : Messages(messages), Host(messages) {
  frmMain = std::make_unique<TfrmMain>(*this);
  frmSelectDirectory = new TfrmSelectDirectory(frmMain.get());
  RunWindows = std::make_unique<TRunWindows>(*frmMain, Host, Messages, Settings, Run);
  frmSpellDialog = std::make_unique<TfrmSpellDialog>(Host);
  RunWindows->Run.Spelling = &frmSpellDialog->Checker();
  frmOptions = new TfrmOptions(Settings, Messages, *frmSelectDirectory, frmMain.get());
  frmSaveOrLoad = new TfrmSaveOrLoad(frmMain.get());
  frmOptions->SetSaveOrLoad(*frmSaveOrLoad);
  // "Configure Spell Checker" opens the spelling engine's own options window.
  QObject::connect(frmOptions->SpellerOptionsButton(), &QPushButton::clicked, frmOptions,
                   [this] { frmSpellDialog->Checker().Options(); });
}

TApplication::~TApplication() {
  // The project and its windows go before the run's windows their views may use.
  frmMain.reset();
}

QString ProjectArgument(const QStringList& arguments, const QString& directory) {
  // Starts at 1 to skip the program's name; the first argument without a leading dash wins. With
  // directory /work, "a.mak" gives /work/a.mak, while an absolute path keeps its place.
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    if (!arguments[i].startsWith('-')) return QFileInfo(QDir(directory), arguments[i]).absoluteFilePath();
  }
  return {};
}

int RunApplication(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("tidemark-vb-gui %s\n", TIDEMARK_VERSION);
      return 0;
    }
  }
  QApplication qtApplication(argc, argv);
  QApplication::setApplicationName(QString::fromLatin1(ApplicationTitle.data(), ApplicationTitle.size()));
  QApplication::setWindowIcon(ProgramIcon());
  InstallHelpKey(qtApplication);
  // Declared before application, which holds a reference to it, and so destroyed after it.
  TMessageBoxes messages;
  TApplication application(messages);
  application.frmMain->show();
  const QString project = ProjectArgument(QApplication::arguments(), QDir::currentPath());
  if (!project.isEmpty()) {
    // From the event loop, as File, Open runs: the main window is up behind any message.
    QTimer::singleShot(0, application.frmMain.get(), [&] {
      RunCommand(messages, [&] { application.frmMain->OpenProject(HostPath(project)); });
    });
  }
  return QApplication::exec();
}

}  // namespace tidemark::gui
