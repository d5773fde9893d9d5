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

  // The plain message box with a caption of its own (the few captioned "Tidemark/VB").
  virtual TModalResult MessageBox(std::string_view text, std::string_view caption, TMsgDlgType type,
                                  TMsgDlgButtons buttons) {
    (void)caption;
    return MessageDlg(text, type, buttons);
  }

  // The hourglass cursor; returns whether it was showing, so that a guard can put it back.
  virtual bool SetBusyCursor(bool busy) {
    (void)busy;
    return false;
  }

  // A progress dialog with its caption, shown around a long loop that drives the gauge above.
  virtual void ShowProgress(std::string_view caption) { (void)caption; }
  virtual void HideProgress() {}
};

// Shows the hourglass for its lifetime and then puts back whatever cursor was showing before.
class TBusyCursor {
 public:
  explicit TBusyCursor(THost& host) : host_(host), previous_(host.SetBusyCursor(true)) {}
  ~TBusyCursor() { host_.SetBusyCursor(previous_); }
  TBusyCursor(const TBusyCursor&) = delete;
  TBusyCursor& operator=(const TBusyCursor&) = delete;

 private:
  THost& host_;
  bool previous_;
};

// Shows a progress dialog for its lifetime and takes it down however the work ends, an error
// included: a "Processing..." left on the screen after a failure looks like a run still going.
class TProgressDisplay {
 public:
  TProgressDisplay(THost& host, std::string_view caption) : host_(host) { host_.ShowProgress(caption); }
  ~TProgressDisplay() { host_.HideProgress(); }
  TProgressDisplay(const TProgressDisplay&) = delete;
  TProgressDisplay& operator=(const TProgressDisplay&) = delete;

 private:
  THost& host_;
};

}  // namespace tidemark
