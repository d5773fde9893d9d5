// The arithmetic of the text viewer, apart from any window: what fits, how far each axis
// scrolls, what a scroll code or a key does, and which lines a paint touches.
#pragma once

#include <cstddef>
#include <optional>

namespace tidemark::gui {

// The horizontal extent is that of the longest line, and never less than 255 columns, so that
// short texts scroll as far as they always did.
inline constexpr int kMinHorzExtent = 255;

struct TBigTextRanges {
  int VisibleColumns = 0;
  int VisibleLines = 0;
  int HorzRange = 0;
  int VertRange = 0;
};

TBigTextRanges ComputeRanges(int clientWidth, int clientHeight, int charWidth, int lineHeight,
                             int count, std::size_t longestLine);

int ClampToRange(int value, int range);

enum class TScrollCode { LineUp, LineDown, PageUp, PageDown, Thumb, Top, Bottom, Other };

// The new position of one axis; ScrollTo clamps it afterwards.
int ScrollCodeValue(TScrollCode code, int current, int page, int range, int thumb);

enum class TScrollAxis { Horizontal, Vertical };

struct TKeyScroll {
  TScrollAxis Axis;
  TScrollCode Code;
};

// The viewer's keyboard table; ctrlOnly is true when Ctrl is the only modifier held. A key the
// table does not name gives nothing.
std::optional<TKeyScroll> KeyScroll(int qtKey, bool ctrlOnly);

// The lines a paint of client rows firstRow..lastRow touches: from TopLine on, at most
// VisibleLines + 1 of them (the partly visible one at the bottom), and only lines that exist.
// Empty (first > last) when there is nothing to paint.
struct TLineSpan {
  int First = 0;
  int Last = -1;
};
TLineSpan PaintedLines(int topLine, int visibleLines, int count, int firstRow, int lastRow);

}  // namespace tidemark::gui
