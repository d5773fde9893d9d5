// The aligned two-sided rows of a line difference: what both viewers of the difference show,
// one row per display line, and what the command line prints.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "diff/LineMatcher.h"

namespace tidemark {

enum class TDiffKind { Equal, Replaced, OnlyA, OnlyB };

// The text of the side that has no line (OnlyA on the right, OnlyB on the left) is empty and
// its line number 0; the other line numbers count each side's lines from 1.
struct TDiffRow {
  TDiffKind Kind;
  std::string Left;
  std::string Right;
  std::size_t LeftLine = 0;
  std::size_t RightLine = 0;

  bool operator==(const TDiffRow&) const = default;
};

// Walks both texts along the matches (matchOfA[i]: the line of B matched with line i of A, or -1)
// and pairs the unmatched lines met at the same point as replaced; what is left of a block of
// unmatched lines becomes one-sided rows.
std::vector<TDiffRow> DisplayOptimalDiff(const std::vector<std::string>& a, const std::vector<std::string>& b,
                                         const std::vector<std::ptrdiff_t>& matchOfA);

// MatchLines and DisplayOptimalDiff.
std::vector<TDiffRow> DiffRows(const std::vector<std::string>& a, const std::vector<std::string>& b,
                               bool ignoreBlankStarts);

// The rows of DiffRows(a, b, false) that are not Equal, counted without making them.
std::size_t ChangedRowCount(TLineViews a, TLineViews b);
std::size_t ChangedRowCount(TLineViews a, TStyledLines b);

}  // namespace tidemark
