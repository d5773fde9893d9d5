// The two-sided line difference: the aligned rows of two texts shown in two viewers, equal lines
// on the window background, replaced lines black on yellow, one-sided lines blue on yellow facing
// an empty silver line.
#pragma once

#include <string>
#include <vector>

#include "diff/DiffViewer.h"

namespace tidemark {

class TVisDiff {
 public:
  bool IgnoreBlankStarts = false;
  TDiffViewer* ViewerA = nullptr;  // the first (left, before) text; not owned
  TDiffViewer* ViewerB = nullptr;  // the second (right, after) text; not owned

  // Replaces what both viewers show with the difference of A and B; both end with the same number
  // of lines. Does nothing while either viewer is missing. Errors of the viewers propagate.
  void Execute(const std::vector<std::string>& A, const std::vector<std::string>& B, bool ignoreBlankStarts);
};

}  // namespace tidemark
