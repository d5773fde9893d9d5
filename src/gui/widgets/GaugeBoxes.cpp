/*
 * Integer arithmetic for a gauge made of boxes; each result depends on the arguments alone.
 */
#include "widgets/GaugeBoxes.h"

#include <algorithm>

namespace tidemark::gui {

// A width of 104 with boxes of 10 gives 100 / 10 = 10 boxes; the inner max keeps a box width of 0
// from dividing by zero.
int BoxCount(int width, int boxWidth) { return std::max(0, width - 4) / std::max(1, boxWidth); }

int GaugePercent(int progress, int minValue, int maxValue) {
  if (maxValue == minValue) return 0;
  const long long percent =
      ((long long)progress - minValue) * 100 / ((long long)maxValue - minValue);
  return int(std::clamp<long long>(percent, -1, 101));  // beyond the ends only the side counts
}

int FilledBoxes(int boxCount, int percent) {
  return std::clamp(boxCount * percent / 100, 0, boxCount);
}

TBoxSpan BoxSpan(int box, int boxWidth) {
  // Box 3 at width 10 starts at 21 and is 9 wide.
  return {1 + (box - 1) * boxWidth, std::max(1, boxWidth - 1)};
}

TColor BoxColorOf(int box, int boxCount, const TGaugeColors& colors) {
  // box / boxCount < start / 100, without rounding
  const long long scaled = 100LL * box;
  // Box 5 of 10 scales to 500; with MidStart 50 and EndStart 80 it is below 800 but not below 500,
  // so it takes Mid.
  if (scaled < (long long)colors.EndStart * boxCount) {
    return scaled < (long long)colors.MidStart * boxCount ? colors.Box : colors.Mid;
  }
  return colors.End;
}

}  // namespace tidemark::gui
