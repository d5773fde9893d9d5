// What the line difference needs from a viewer that shows one side of it. The desktop program's
// text viewer implements it; tests record the calls.
#pragma once

#include <string_view>

#include "text/ColorObject.h"

namespace tidemark {

class TDiffViewer {
 public:
  virtual ~TDiffViewer() = default;

  virtual void Clear() = 0;
  // Appends one line without painting it.
  virtual void AddLine(std::string_view text, TColor FontColor, TColor BackColor) = 0;
  // Recomputes the extents after the lines are added, and repaints.
  virtual void RecalcRange() = 0;
};

}  // namespace tidemark
