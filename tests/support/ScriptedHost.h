// A host for tests: records every message and every step of the progress display, and answers
// questions from a script. A question beyond the script fails the test and is answered Cancel.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Host.h"

namespace tidemark::test {

struct TShownMessage {
  std::string Text;
  std::string Caption;  // empty for the message dialog
  TMsgDlgType Type;
  TMsgDlgButtons Buttons;
  TModalResult Answer;
};

class ScriptedHost : public THost {
 public:
  // The answers to the coming questions (boxes with more than one button), in order. A box
  // with only OK is answered OK and takes nothing from the script.
  std::deque<TModalResult> Answers;
  // Called at every ProcessMessages, after it is counted; a test cancels a run from here.
  std::function<void()> OnProcessMessages;

  std::vector<TShownMessage> Messages;
  // Everything in order, one entry each: "range 0 3", "progress 2", "label TEXT",
  // "show CAPTION", "hide", "busy 1", "message TEXT".
  std::vector<std::string> Events;
  std::vector<std::string> Labels;
  std::vector<int> ProgressValues;
  int ProcessMessagesCalls = 0;
  bool Busy = false;
  bool ProgressShown = false;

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

  // The texts of the messages shown, in order.
  std::vector<std::string> MessageTexts() const;

 private:
  TModalResult Show(std::string_view text, std::string_view caption, TMsgDlgType type, TMsgDlgButtons buttons);
};

}  // namespace tidemark::test
