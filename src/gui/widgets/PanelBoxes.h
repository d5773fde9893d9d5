// The arithmetic of the clock and resources panel, apart from any window: where its boxes lie,
// where a box's text goes, and when a figure is an alert.
#pragma once

#include <array>

namespace tidemark::gui {

struct TPanelBox {
  int Left = 0;
  int Right = 0;  // exclusive
  int Width() const { return Right - Left; }
};

// Three boxes from `start` to the client width, `space` pixels apart; the third always ends
// `space` pixels before the right edge.
std::array<TPanelBox, 3> ThreeBoxes(int start, int clientWidth, int space);
// The least client width whose three boxes from `start` are each boxWidth wide.
int ThreeBoxesWidth(int start, int boxWidth, int space);
// The clock's time box: from the left edge to ClockWidth or the right edge, whichever is nearer.
TPanelBox TimeBox(int clientWidth, int clockWidth);
// A key box is drawn only when it is wider than its two frames.
bool KeyBoxShown(const TPanelBox& box, int bevelWidth);
// Where centred text starts inside a box's inner extent, never closer than 1 pixel to its edge.
int CentredStart(int innerStart, int innerExtent, int textExtent);
bool IsAlert(int figure, int alertLevel);

}  // namespace tidemark::gui
