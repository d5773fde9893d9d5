// The command line's side of the core's host interface: every message of the program is
// printed with its exact text, questions get fixed answers, and progress shows on a terminal.
#pragma once

#include <cstdio>
#include <string>

#include "platform/Host.h"

namespace tidemark::cli {

class TConsoleHost : public THost {
 public:
  // Progress is drawn on err only when it is a terminal and quiet is off. Information goes to
  // out, standard output unless given.
  TConsoleHost(std::FILE* err, bool quiet) : TConsoleHost(stdout, err, quiet) {}
  TConsoleHost(std::FILE* out, std::FILE* err, bool quiet);
  ~TConsoleHost() override;

  void ProcessMessages() override {}
  void SetProgressRange(int MinValue, int MaxValue) override;
  void SetProgress(int Progress) override;
  void SetProgressLabel(std::string_view text) override;
  // Prints the text. Nobody is there to answer a question: OK/Cancel gets OK (the project
  // reader then skips a module that is not text), Yes/No gets No.
  TModalResult MessageDlg(std::string_view text, TMsgDlgType type, TMsgDlgButtons buttons) override;

  // Ends the progress line so that ordinary output starts on a line of its own.
  void ClearProgress();

 private:
  void Draw();

  std::FILE* out_;
  std::FILE* err_;
  bool live_;
  std::string label_;
  int min_ = 0;
  int max_ = 0;
  int progress_ = 0;
  int drawnPercent_ = -1;
  bool drawn_ = false;
};

}  // namespace tidemark::cli
