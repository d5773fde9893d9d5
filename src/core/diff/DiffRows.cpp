#include "diff/DiffRows.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "diff/LineMatcher.h"

namespace tidemark {

namespace {

// Walks both texts along the matches and hands each row to row(kind, left, right), which takes
// the line of A when left and the line of B when right.
template <typename Row>
void WalkRows(std::ptrdiff_t sizeA, std::ptrdiff_t sizeB, const std::vector<std::ptrdiff_t>& matchOfA, Row row) {
  std::vector<bool> matchedB(static_cast<std::size_t>(sizeB), false);
  for (const auto j : matchOfA) {
    if (j >= 0) matchedB[j] = true;
  }
  std::ptrdiff_t i = 0;
  std::ptrdiff_t j = 0;
  const auto step = [&](TDiffKind kind, bool left, bool right) {
    row(kind, left, right);
    i += left;
    j += right;
  };
  const auto onlyA = [&] { step(TDiffKind::OnlyA, true, false); };
  const auto onlyB = [&] { step(TDiffKind::OnlyB, false, true); };
  while (i < sizeA || j < sizeB) {
    while (i < sizeA && matchOfA[i] < 0) {
      if (j < sizeB && !matchedB[j]) {
        step(TDiffKind::Replaced, true, true);
      } else {
        onlyA();
      }
    }
    while (i >= sizeA && j < sizeB) onlyB();
    while (j >= sizeB && i < sizeA) onlyA();
    if (i < sizeA && matchOfA[i] == j) step(TDiffKind::Equal, true, true);
    if (i < sizeA) {
      while (j < matchOfA[i]) onlyB();
    }
  }
}

}  // namespace

std::vector<TDiffRow> DisplayOptimalDiff(const std::vector<std::string>& a, const std::vector<std::string>& b,
                                         const std::vector<std::ptrdiff_t>& matchOfA) {
  std::vector<TDiffRow> rows;
  rows.reserve(a.size() + b.size());
  std::size_t i = 0;
  std::size_t j = 0;
  // Each row takes the lines it shows; a side without a line keeps its number 0.
  WalkRows(std::ssize(a), std::ssize(b), matchOfA, [&](TDiffKind kind, bool left, bool right) {
    TDiffRow r{kind, left ? a[i] : std::string(), right ? b[j] : std::string()};
    if (left) r.LeftLine = ++i;
    if (right) r.RightLine = ++j;
    rows.push_back(std::move(r));
  });
  return rows;
}

// Matches never cross, so the walk makes one Equal row per matched line, and between two runs
// (or a run and an end) as many rows as the longer side has unmatched lines.
std::size_t ChangedRowCount(TLineViews a, TLineViews b) {
  std::size_t changed = 0;
  std::ptrdiff_t i = 0;
  std::ptrdiff_t j = 0;
  const auto gap = [&](std::ptrdiff_t toA, std::ptrdiff_t toB) {
    changed += static_cast<std::size_t>(std::max(toA - i, toB - j));
  };
  for (const TLineRun& run : MatchRuns(a, b, false)) {
    gap(run.A, run.B);
    i = run.A + run.Length;
    j = run.B + run.Length;
  }
  gap(std::ssize(a), std::ssize(b));
  return changed;
}

std::vector<TDiffRow> DiffRows(const std::vector<std::string>& a, const std::vector<std::string>& b,
                               bool ignoreBlankStarts) {
  return DisplayOptimalDiff(a, b, MatchLines(a, b, ignoreBlankStarts));
}

}  // namespace tidemark
