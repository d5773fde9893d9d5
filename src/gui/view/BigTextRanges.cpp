/*
 * Works out viewer positions from plain numbers, without touching a widget. ComputeRanges turns
 * pixel sizes into whole columns and lines and the farthest scroll position of each axis.
 * KeyScroll maps a key to an axis and a code, ScrollCodeValue turns such a code into a position
 * that may lie outside the range, and ClampToRange brings a position back into it.
 */
#include "view/BigTextRanges.h"

#include <algorithm>
#include <climits>

#include <QtCore/qnamespace.h>

namespace tidemark::gui {

TBigTextRanges ComputeRanges(int clientWidth, int clientHeight, int charWidth, int lineHeight,
                             int count, std::size_t longestLine) {
  TBigTextRanges r;
  r.VisibleColumns = charWidth > 0 ? std::max(0, clientWidth) / charWidth : 0;
  r.VisibleLines = lineHeight > 0 ? std::max(0, clientHeight) / lineHeight : 0;
  const auto extent = std::max<std::size_t>(kMinHorzExtent, longestLine);
  const int columns = int(std::min<std::size_t>(extent, INT_MAX));
  // A client 805 wide with characters 8 wide shows 100 columns; a longest line of 120 is raised to
  // 255, so the last left column is 155.
  r.HorzRange = std::max(0, columns - r.VisibleColumns);
  r.VertRange = std::max(0, count - r.VisibleLines);
  return r;
}

// A negative range counts as 0, since std::clamp needs its lower bound not above its upper one.
int ClampToRange(int value, int range) { return std::clamp(value, 0, std::max(0, range)); }

int ScrollCodeValue(TScrollCode code, int current, int page, int range, int thumb) {
  // 64-bit on the way so that a step from near INT_MAX cannot wrap before the clamp.
  long long value = current;
  switch (code) {
    case TScrollCode::LineUp: value -= 1; break;
    case TScrollCode::LineDown: value += 1; break;
    case TScrollCode::PageUp: value -= page; break;
    case TScrollCode::PageDown: value += page; break;
    case TScrollCode::Thumb: value = thumb; break;
    case TScrollCode::Top: value = 0; break;
    case TScrollCode::Bottom: value = range; break;
    case TScrollCode::Other: break;
  }
  return int(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

std::optional<TKeyScroll> KeyScroll(int qtKey, bool ctrlOnly) {
  using A = TScrollAxis;
  using C = TScrollCode;
  switch (qtKey) {
    case Qt::Key_Left: return TKeyScroll{A::Horizontal, ctrlOnly ? C::PageUp : C::LineUp};
    case Qt::Key_Right: return TKeyScroll{A::Horizontal, ctrlOnly ? C::PageDown : C::LineDown};
    case Qt::Key_Home: return ctrlOnly ? TKeyScroll{A::Vertical, C::Top}
                                       : TKeyScroll{A::Horizontal, C::Top};
    case Qt::Key_End: return ctrlOnly ? TKeyScroll{A::Vertical, C::Bottom}
                                      : TKeyScroll{A::Horizontal, C::Bottom};
    case Qt::Key_Up:
      // With Ctrl alone held, the vertical arrow and page keys give nothing.
      if (!ctrlOnly) return TKeyScroll{A::Vertical, C::LineUp};
      break;
    case Qt::Key_Down:
      if (!ctrlOnly) return TKeyScroll{A::Vertical, C::LineDown};
      break;
    case Qt::Key_PageUp:
      if (!ctrlOnly) return TKeyScroll{A::Vertical, C::PageUp};
      break;
    case Qt::Key_PageDown:
      if (!ctrlOnly) return TKeyScroll{A::Vertical, C::PageDown};
      break;
    default: break;
  }
  return std::nullopt;
}

TLineSpan PaintedLines(int topLine, int visibleLines, int count, int firstRow, int lastRow) {
  TLineSpan span;
  const long long last = std::min<long long>({(long long)topLine + visibleLines,
                                              (long long)topLine + lastRow, count - 1LL});
  span.First = topLine + std::max(0, firstRow);
  span.Last = int(last);
  return span;
}

}  // namespace tidemark::gui
