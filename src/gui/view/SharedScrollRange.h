// The range of the scroll bar that moves both panes of a dual view, from the longer pane.
#pragma once

namespace tidemark::gui {

struct TSharedScrollRange {
  int Minimum = 0;
  int Maximum = 1;
  int SingleStep = 1;
  int PageStep = 0;
};

// The longer pane is the before pane only when it has more lines. The maximum is its lines less
// the lines it shows, never below 1; the page is one line less than it shows.
TSharedScrollRange SharedScrollRange(int countBefore, int visibleBefore, int countAfter, int visibleAfter);

}  // namespace tidemark::gui
