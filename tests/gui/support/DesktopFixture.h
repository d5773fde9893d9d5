// The desktop program as the tests drive it: the whole start-up with scripted messages, a fresh
// settings directory, and the open dialog answered with a chosen file.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <QtTest>

#include "ScriptedMessages.h"
#include "TestSupport.h"
#include "app/Application.h"
#include "app/frmMain.h"

namespace tidemark::test {

class DesktopFixture {
 public:
  DesktopFixture() {
    std::filesystem::remove_all(SettingsHome());
    application = std::make_unique<gui::TApplication>(messages);
    main().show();
  }

  // Set for every test program by its ctest entry.
  static std::filesystem::path SettingsHome() { return std::getenv("TIDEMARK_HOME"); }

  gui::TfrmMain& main() { return *application->frmMain; }

  // File, Open... with the dialog answered by choosing file.
  void OpenThroughMenu(const std::filesystem::path& file) {
    QTimer::singleShot(0, [file] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      dialog->selectFile(QString::fromStdString(file.string()));
      static_cast<QDialog*>(dialog)->accept();  // QFileDialog keeps accept() protected
    });
    main().findChild<QAction*>("mnuFileOpen")->trigger();
  }

  ScriptedMessages messages;
  std::unique_ptr<gui::TApplication> application;
};

inline std::filesystem::path ExampleProject() {
  return std::filesystem::path(TIDEMARK_EXAMPLES_DIR) / "ledger" / "LEDGER.MAK";
}

}  // namespace tidemark::test
