// The arithmetic of the box gauge, apart from any window: how many boxes fit, how many are
// filled, where a box lies and which colour band it falls in.
#pragma once

#include "text/ColorObject.h"

namespace tidemark::gui {

// A box is at least 1 pixel from the next, whatever the width.
int BoxCount(int width, int boxWidth);
// (Progress - MinValue) * 100 / (MaxValue - MinValue), fraction dropped; 0 for an empty span.
int GaugePercent(int progress, int minValue, int maxValue);
// Boxes filled at a percentage: none below 0 %, all of them from 100 % on.
int FilledBoxes(int boxCount, int percent);

struct TBoxSpan {
  int Left = 0;   // in the coordinates inside the frame
  int Width = 0;  // BoxWidth - 1 with a 1-pixel gap to the next, but never below 1
};
TBoxSpan BoxSpan(int box, int boxWidth);  // box counts from 1

struct TGaugeColors {
  TColor Box;
  TColor Mid;
  TColor End;
  int MidStart;  // percent
  int EndStart;  // percent
};
// The colour of box k of n by the bands: below EndStart the first or middle colour, split at
// MidStart; from EndStart on the end colour.
TColor BoxColorOf(int box, int boxCount, const TGaugeColors& colors);

}  // namespace tidemark::gui
