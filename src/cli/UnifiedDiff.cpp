#include "UnifiedDiff.h"

#include <algorithm>

#include "diff/DiffRows.h"

namespace tidemark::cli {

namespace {

constexpr std::size_t kContext = 3;

// The range of one side's lines that rows [begin, end) show, by the rows' line numbers: a
// range of no lines names the line before it.
std::string Range(const std::vector<TDiffRow>& rows, std::size_t begin, std::size_t end,
                  std::size_t TDiffRow::*line) {
  std::size_t first = 0;
  std::size_t count = 0;
  for (std::size_t r = begin; r < end; ++r) {
    if (rows[r].*line == 0) continue;
    if (count++ == 0) first = rows[r].*line;
  }
  if (count == 0) {
    for (std::size_t r = begin; r-- > 0 && first == 0;) first = rows[r].*line;
  }
  return count == 1 ? std::to_string(first) : std::to_string(first) + "," + std::to_string(count);
}

}  // namespace

std::string UnifiedDiff(const std::vector<std::string>& a, const std::vector<std::string>& b,
                        const std::string& nameA, const std::string& nameB) {
  const std::vector<TDiffRow> rows = DiffRows(a, b, false);

  std::string out;
  std::size_t r = 0;
  while (r < rows.size()) {
    while (r < rows.size() && rows[r].Kind == TDiffKind::Equal) ++r;
    if (r == rows.size()) break;
    // A hunk: from kContext rows before the first change to kContext rows after the last change
    // that is not followed by more than 2 * kContext equal rows.
    const std::size_t begin = r >= kContext ? r - kContext : 0;
    std::size_t end = r;
    for (;;) {
      while (end < rows.size() && rows[end].Kind != TDiffKind::Equal) ++end;
      std::size_t equal = end;
      while (equal < rows.size() && rows[equal].Kind == TDiffKind::Equal) ++equal;
      if (equal < rows.size() && equal - end <= 2 * kContext) {
        end = equal;
        continue;
      }
      end = std::min(end + kContext, rows.size());
      break;
    }
    if (out.empty()) out = "--- " + nameA + "\n+++ " + nameB + "\n";
    out += "@@ -" + Range(rows, begin, end, &TDiffRow::LeftLine) + " +" + Range(rows, begin, end, &TDiffRow::RightLine) +
           " @@\n";
    for (std::size_t k = begin; k < end;) {
      if (rows[k].Kind == TDiffKind::Equal) {
        out += " " + rows[k++].Left + "\n";
        continue;
      }
      std::size_t stop = k;
      while (stop < end && rows[stop].Kind != TDiffKind::Equal) ++stop;
      for (std::size_t m = k; m < stop; ++m) {
        if (rows[m].Kind != TDiffKind::OnlyB) out += "-" + rows[m].Left + "\n";
      }
      for (std::size_t m = k; m < stop; ++m) {
        if (rows[m].Kind != TDiffKind::OnlyA) out += "+" + rows[m].Right + "\n";
      }
      k = stop;
    }
    r = end;
  }
  return out;
}

}  // namespace tidemark::cli
