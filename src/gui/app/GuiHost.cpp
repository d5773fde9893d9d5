/*
 * Carries the core's requests to Qt and to the registered displays. ShowProgress and HideProgress
 * work as a stack and have to be paired; range, position and label go to whatever Current picks
 * from it. Messages are passed on to the message service.
 */
#include "app/GuiHost.h"

#include <QApplication>
#include <QCursor>

namespace tidemark::gui {

TGuiHost::TGuiHost(TMessageService& messages) : messages_(messages) {}

void TGuiHost::AddProgressDialog(const std::string& caption, TProgressDisplay& dialog) { dialogs_[caption] = &dialog; }

// A null on top, left by an unknown caption, sends progress to the idle display even if a real
// dialog lies beneath it. The result is null when no idle display is set, and callers then drop
// the update.
TProgressDisplay* TGuiHost::Current() const {
  if (!shown_.empty() && shown_.back()) return shown_.back();
  return idle_;
}

void TGuiHost::ProcessMessages() { QCoreApplication::processEvents(); }

void TGuiHost::SetProgressRange(int MinValue, int MaxValue) {
  if (TProgressDisplay* display = Current()) display->SetProgressRange(MinValue, MaxValue);
}

void TGuiHost::SetProgress(int Progress) {
  if (TProgressDisplay* display = Current()) display->SetProgress(Progress);
}

void TGuiHost::SetProgressLabel(std::string_view text) {
  if (TProgressDisplay* display = Current()) display->SetProgressLabel(text);
}

TModalResult TGuiHost::MessageDlg(std::string_view text, TMsgDlgType type, TMsgDlgButtons buttons) {
  return messages_.Show(text, {}, type, buttons);
}

TModalResult TGuiHost::MessageBox(std::string_view text, std::string_view caption, TMsgDlgType type,
                                  TMsgDlgButtons buttons) {
  return messages_.Show(text, caption, type, buttons);
}

// Qt stacks override cursors, so one is pushed or popped only when the state changes; two calls
// with true need a single false. The previous state lets a caller put it back.
bool TGuiHost::SetBusyCursor(bool busy) {
  const bool previous = busy_;
  if (busy && !busy_) QApplication::setOverrideCursor(Qt::WaitCursor);
  if (!busy && busy_) QApplication::restoreOverrideCursor();
  busy_ = busy;
  return previous;
}

void TGuiHost::ShowProgress(std::string_view caption) {
  const auto found = dialogs_.find(caption);
  TProgressDisplay* dialog = found == dialogs_.end() ? nullptr : found->second;
  shown_.push_back(dialog);
  if (dialog) dialog->ShowProgress();
}

void TGuiHost::HideProgress() {
  if (shown_.empty()) return;
  TProgressDisplay* dialog = shown_.back();
  shown_.pop_back();
  if (dialog) dialog->HideProgress();
}

void TGuiHost::HideAllProgress() {
  while (!shown_.empty()) HideProgress();
}

}  // namespace tidemark::gui
