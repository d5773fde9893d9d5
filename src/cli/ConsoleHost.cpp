/*
 * Prints the core's messages and keeps a single progress line that is rewritten in place. The
 * setters store their value and call Draw, which writes only when the display is live and the
 * percentage has moved. MessageDlg and the destructor clear that line first, so it never shares a
 * row with a message.
 */
#include "ConsoleHost.h"

#include <unistd.h>

namespace tidemark::cli {

TConsoleHost::TConsoleHost(std::FILE* out, std::FILE* err, bool quiet)
    : out_(out), err_(err), live_(!quiet && isatty(fileno(err))) {}

TConsoleHost::~TConsoleHost() { ClearProgress(); }

void TConsoleHost::SetProgressRange(int MinValue, int MaxValue) {
  min_ = MinValue;
  max_ = MaxValue;
  Draw();
}

void TConsoleHost::SetProgress(int Progress) {
  progress_ = Progress;
  Draw();
}

void TConsoleHost::SetProgressLabel(std::string_view text) {
  label_ = text;
  // No percentage equals -1, so the new label is drawn even when the number stays the same.
  drawnPercent_ = -1;
  Draw();
}

void TConsoleHost::Draw() {
  if (!live_) return;
  const int span = max_ - min_;
  // With a range of 100 to 300 and progress 150 this gives 25; an empty range shows 0 instead of
  // dividing by zero.
  const int percent = span > 0 ? (progress_ - min_) * 100 / span : 0;
  if (percent == drawnPercent_) return;  // a redraw per line would cost more than the pass
  drawnPercent_ = percent;
  std::fprintf(err_, "\r\033[K%s %3d%%", label_.c_str(), percent);
  std::fflush(err_);
  drawn_ = true;
}

void TConsoleHost::ClearProgress() {
  if (!drawn_) return;
  std::fprintf(err_, "\r\033[K");
  std::fflush(err_);
  drawn_ = false;
  drawnPercent_ = -1;
}

TModalResult TConsoleHost::MessageDlg(std::string_view text, TMsgDlgType type, TMsgDlgButtons buttons) {
  ClearProgress();
  // Information belongs with the command's results; warnings, errors and questions do not.
  std::FILE* to = type == TMsgDlgType::Information ? out_ : err_;
  std::fflush(out_);
  std::fprintf(to, "%.*s\n", static_cast<int>(text.size()), text.data());
  std::fflush(to);
  switch (buttons) {
    case TMsgDlgButtons::OK: return TModalResult::OK;
    case TMsgDlgButtons::OKCancel: return TModalResult::OK;  // a module that is not text is skipped
    case TMsgDlgButtons::YesNo:
    case TMsgDlgButtons::YesNoCancel: return TModalResult::No;
  }
  return TModalResult::Cancel;
}

}  // namespace tidemark::cli
