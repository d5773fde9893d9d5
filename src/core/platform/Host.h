// What the core needs from a front end: the user's answers, the progress display and the
// message pump. The desktop program, the command line and the tests each implement it.
#pragma once

#include <string>
#include <string_view>

namespace tidemark {

enum class TMsgDlgType { Warning, Error, Information, Confirmation };
enum class TMsgDlgButtons { OK, OKCancel, YesNo, YesNoCancel };
enum class TModalResult { OK, Cancel, Yes, No };

class THost {
 public:
  virtual ~THost() = default;

  // Lets pending window messages through, so that a Cancel button can take effect.
  virtual void ProcessMessages() = 0;

  // The gauge of the current progress dialog.
  virtual void SetProgressRange(int MinValue, int MaxValue) = 0;
  virtual void SetProgress(int Progress) = 0;
  virtual void SetProgressLabel(std::string_view text) = 0;

  // A message box with the program's own text; returns the button pressed.
  virtual TModalResult MessageDlg(std::string_view text, TMsgDlgType type, TMsgDlgButtons buttons) = 0;
};

}  // namespace tidemark
