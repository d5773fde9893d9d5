// What the screenshot programs share: a copy of the example project to run on (the examples
// themselves are never written), message boxes answered without showing, and a frame grabbed
// from the screen once the window manager has drawn it.
#pragma once

#include <filesystem>
#include <string>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>

#include "app/MessageService.h"

namespace tidemark::shots {

// Questions get No, so that a cancelled run keeps its files.
class TAnsweringMessages : public gui::TMessageService {
 public:
  TModalResult Show(std::string_view, std::string_view, TMsgDlgType, TMsgDlgButtons buttons) override {
    return buttons == TMsgDlgButtons::OK ? TModalResult::OK : TModalResult::No;
  }
};

// The project file's directory copied into dir; returns the copy's project file.
inline std::string CopyProject(const std::filesystem::path& mak, const QTemporaryDir& dir) {
  const std::filesystem::path copy = std::filesystem::path(dir.path().toStdString()) / "project";
  std::filesystem::copy(mak.parent_path(), copy, std::filesystem::copy_options::recursive);
  return (copy / mak.filename()).string();
}

// Lets events through for ms milliseconds, also from inside a run's pass.
inline void Settle(int ms) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The window with its frame, as the screen shows it.
inline bool SaveFrame(const QWidget& window, const QString& output) {
  const QRect frame = window.frameGeometry();
  return window.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).save(output);
}

}  // namespace tidemark::shots
