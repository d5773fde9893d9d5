// A project of three code modules in a temporary directory and the desktop program's run
// windows over it, with scripted message boxes: what the run and view tests drive.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <QApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QtTest>

#include "ScriptedMessages.h"
#include "TestSupport.h"
#include "WhileRunning.h"
#include "app/GuiHost.h"
#include "app/RunWindows.h"
#include "project/ReadProject.h"
#include "settings/SettingsStore.h"

namespace tidemark::test {

// A module that the default settings restyle: Option Explicit comes in and the body is indented.
inline std::string ModuleText(const std::string& name, int statements) {
  std::string text = "Sub " + name + " ()\r\n";
  for (int i = 0; i < statements; ++i) text += "x = " + std::to_string(i) + "\r\n";
  return text + "End Sub\r\n";
}

class RunRig {
 public:
  explicit RunRig(int statements = 3) {
    std::filesystem::create_directories(Proj());
    for (const char* name : {"A", "B", "C"}) WriteFileBytes(Proj() / (std::string(name) + ".BAS"), ModuleText(name, statements));
    WriteFileBytes(Proj() / "PROJ.MAK", "A.BAS\r\nB.BAS\r\nC.BAS\r\nProjWinSize=152,402,248,215\r\n");
    main.resize(320, 200);
    main.show();
  }

  std::filesystem::path Proj() const { return tmp / "proj"; }
  std::filesystem::path Styled() const { return Proj() / "STYLED"; }

  std::unique_ptr<TSourceMgt> Open() {
    ScriptedMessages readerMessages;
    gui::TGuiHost readerHost(readerMessages);
    return ReadProject((Proj() / "PROJ.MAK").string(), readerHost);
  }

  // Every file of the temporary directory but those of the output directory, with its bytes.
  std::map<std::string, std::string> FilesOutsideOutput() const {
    std::map<std::string, std::string> files = SnapshotFiles(tmp.path());
    std::erase_if(files, [](const auto& file) { return file.first.starts_with("proj/STYLED/"); });
    return files;
  }

  // Presses a button of the preview each time it is shown, in order.
  void AnswerPreviews(std::vector<const char*> buttons) {
    WhileRunning(main, [this, buttons, next = std::size_t(0)]() mutable {
      if (next == buttons.size()) return true;
      if (!windows.frmViewDual.isVisible()) return false;
      onPreview();
      windows.frmViewDual.findChild<QPushButton*>(buttons[next++])->click();
      return next == buttons.size();
    });
  }

  TempDir tmp;
  ScriptedMessages messages;
  TSettingsStore settings;
  TRunState run;
  QMainWindow main;
  gui::TGuiHost host{messages};
  gui::TRunWindows windows{main, host, messages, settings, run};
  std::function<void()> onPreview = [] {};
};

}  // namespace tidemark::test
