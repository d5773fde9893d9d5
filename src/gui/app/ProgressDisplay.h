// A window that shows the progress of a long loop of the core: a label and a gauge. The desktop
// host sends the core's progress to the one on screen.
#pragma once

#include <string_view>

namespace tidemark::gui {

class TProgressDisplay {
 public:
  virtual ~TProgressDisplay() = default;

  virtual void SetProgressRange(int MinValue, int MaxValue) = 0;
  virtual void SetProgress(int Progress) = 0;
  virtual void SetProgressLabel(std::string_view text) = 0;
  // Non-modal and in front; a display that is always on screen (a status bar gauge) does nothing.
  virtual void ShowProgress() {}
  virtual void HideProgress() {}
};

}  // namespace tidemark::gui
