// The desktop program's side of the core's host interface: the message boxes of the message
// service, the progress dialogs by their captions, the hourglass, and Qt's event loop run once
// wherever the core lets pending window messages through.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/MessageService.h"
#include "app/ProgressDisplay.h"
#include "platform/Host.h"

namespace tidemark::gui {

class TGuiHost : public THost {
 public:
  explicit TGuiHost(TMessageService& messages);

  // The dialog that ShowProgress brings up for its caption ("Processing...", "Backing up
  // files..."). Not owned.
  void AddProgressDialog(const std::string& caption, TProgressDisplay& dialog);
  // Where progress goes while no dialog is up: the main window's gauge while a project is read.
  void SetIdleProgress(TProgressDisplay* display) { idle_ = display; }
  // Takes down every progress dialog still up, after an error ended the operation that showed it.
  void HideAllProgress();

  void ProcessMessages() override;
  void SetProgressRange(int MinValue, int MaxValue) override;
  void SetProgress(int Progress) override;
  void SetProgressLabel(std::string_view text) override;
  TModalResult MessageDlg(std::string_view text, TMsgDlgType type, TMsgDlgButtons buttons) override;
  TModalResult MessageBox(std::string_view text, std::string_view caption, TMsgDlgType type,
                          TMsgDlgButtons buttons) override;
  bool SetBusyCursor(bool busy) override;
  void ShowProgress(std::string_view caption) override;
  void HideProgress() override;

 private:
  TProgressDisplay* Current() const;

  TMessageService& messages_;
  std::map<std::string, TProgressDisplay*, std::less<>> dialogs_;
  // The dialogs shown and not yet hidden; progress goes to the last. A caption without a dialog
  // pushes none, so that its HideProgress pops none.
  std::vector<TProgressDisplay*> shown_;
  TProgressDisplay* idle_ = nullptr;
  bool busy_ = false;
};

}  // namespace tidemark::gui
