/*
 * Integer layout helpers without any state: the result depends on the arguments alone, and boxes
 * are half-open pixel ranges.
 */
#include "widgets/PanelBoxes.h"

#include <algorithm>

namespace tidemark::gui {

std::array<TPanelBox, 3> ThreeBoxes(int start, int clientWidth, int space) {
  // The division drops up to two pixels, which the third box takes: start 0, width 221 and space 1
  // give w = 72 and boxes 0..72, 73..145 and 146..220.
  const int w = (clientWidth - start - 3 * space) / 3;
  std::array<TPanelBox, 3> boxes;
  int left = start;
  for (int i = 0; i < 3; ++i) {
    const int right = i == 2 ? clientWidth - space : std::min(left + w, clientWidth - space);
    boxes[std::size_t(i)] = {left, right};
    left = right + space;
  }
  return boxes;
}

int ThreeBoxesWidth(int start, int boxWidth, int space) { return start + 3 * (boxWidth + space); }

TPanelBox TimeBox(int clientWidth, int clockWidth) { return {0, std::min(clientWidth, clockWidth)}; }

bool KeyBoxShown(const TPanelBox& box, int bevelWidth) { return box.Width() > 2 * bevelWidth; }

int CentredStart(int innerStart, int innerExtent, int textExtent) {
  return innerStart + std::max((innerExtent - textExtent) / 2, 1);
}

bool IsAlert(int figure, int alertLevel) { return figure < alertLevel; }

}  // namespace tidemark::gui
