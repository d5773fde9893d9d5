/*
 * Derives one scroll range from the longer of two panes; equal counts take the after pane.
 */
#include "view/SharedScrollRange.h"

namespace tidemark::gui {

TSharedScrollRange SharedScrollRange(int countBefore, int visibleBefore, int countAfter, int visibleAfter) {
  const bool before = countBefore > countAfter;
  const int count = before ? countBefore : countAfter;
  const int visible = before ? visibleBefore : visibleAfter;
  TSharedScrollRange range;
  // 100 lines with 30 visible give 70, and the page below becomes 29.
  range.Maximum = count - visible > 0 ? count - visible : 1;
  range.PageStep = visible - 1;
  return range;
}

}  // namespace tidemark::gui
