// The host the project reader runs under while the main window opens a project: its messages
// go to the message service, its progress to the main window's gauge, and the hourglass shows
// while it reads.
#pragma once

#include "app/MessageService.h"
#include "platform/Host.h"

namespace tidemark::gui {

class TcGauge;

class TOpenProjectHost : public THost {
 public:
  TOpenProjectHost(TMessageService& messages, TcGauge& gauge) : messages_(messages), gauge_(gauge) {}
  ~TOpenProjectHost() override;

  void ProcessMessages() override {}
  void SetProgressRange(int MinValue, int MaxValue) override;
  void SetProgress(int Progress) override;
  void SetProgressLabel(std::string_view) override {}
  TModalResult MessageDlg(std::string_view text, TMsgDlgType type, TMsgDlgButtons buttons) override;
  TModalResult MessageBox(std::string_view text, std::string_view caption, TMsgDlgType type,
                          TMsgDlgButtons buttons) override;
  bool SetBusyCursor(bool busy) override;

 private:
  TMessageService& messages_;
  TcGauge& gauge_;
  bool busy_ = false;
};

}  // namespace tidemark::gui
