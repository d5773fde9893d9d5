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

namespace {

// Matches never cross, so the walk makes one Equal row per matched line, and between two runs
// (or a run and an end) as many rows as the longer side has unmatched lines.
template <class LinesB>
std::size_t CountChangedRows(TLineViews a, LinesB b) {
  struct TCount {
    std::size_t Changed = 0;
    std::ptrdiff_t I = 0;
    std::ptrdiff_t J = 0;
    void Gap(std::ptrdiff_t toA, std::ptrdiff_t toB) { Changed += static_cast<std::size_t>(std::max(toA - I, toB - J)); }
  } count;
  // The sink holds one pointer, which std::function keeps without an allocation.
  ForEachRun(a, b, false, [c = &count](const TLineRun& run) {
    c->Gap(run.A, run.B);
    c->I = run.A + run.Length;
    c->J = run.B + run.Length;
  });
  count.Gap(std::ssize(a), std::ssize(b));
  return count.Changed;
}

}  // namespace

std::size_t ChangedRowCount(TLineViews a, TLineViews b) { return CountChangedRows(a, b); }
std::size_t ChangedRowCount(TLineViews a, TStyledLines b) { return CountChangedRows(a, b); }

std::vector<TDiffRow> DiffRows(const std::vector<std::string>& a, const std::vector<std::string>& b,
                               bool ignoreBlankStarts) {
  return DisplayOptimalDiff(a, b, MatchLines(a, b, ignoreBlankStarts));
}

}  // namespace tidemark
