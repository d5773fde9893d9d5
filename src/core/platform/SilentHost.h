// A host with nobody at the screen: no progress display, every message answered with OK.
// For benchmarks, fuzzing and tests that do not look at what the user would be shown.
#pragma once

#include "platform/Host.h"

namespace tidemark {

class TSilentHost : public THost {
 public:
  void ProcessMessages() override {}
  void SetProgressRange(int, int) override {}
  void SetProgress(int) override {}
  void SetProgressLabel(std::string_view) override {}
  TModalResult MessageDlg(std::string_view, TMsgDlgType, TMsgDlgButtons) override { return TModalResult::OK; }
};

}  // namespace tidemark
