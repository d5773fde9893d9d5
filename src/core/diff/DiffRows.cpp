#include "diff/DiffRows.h"

#include <iterator>
#include <utility>

#include "diff/LineMatcher.h"

namespace tidemark {

std::vector<TDiffRow> DisplayOptimalDiff(const std::vector<std::string>& a, const std::vector<std::string>& b,
                                         const std::vector<std::ptrdiff_t>& matchOfA) {
  std::vector<bool> matchedB(b.size(), false);
  for (const auto j : matchOfA) {
    if (j >= 0) matchedB[j] = true;
  }
  std::vector<TDiffRow> rows;
  rows.reserve(a.size() + b.size());
  const std::ptrdiff_t sizeA = std::ssize(a);
  const std::ptrdiff_t sizeB = std::ssize(b);
  std::ptrdiff_t i = 0;
  std::ptrdiff_t j = 0;
  // Each row takes the lines it shows; a side without a line keeps its number 0.
  const auto row = [&](TDiffKind kind, bool left, bool right) {
    TDiffRow r{kind, left ? a[i] : std::string(), right ? b[j] : std::string()};
    if (left) r.LeftLine = static_cast<std::size_t>(++i);
    if (right) r.RightLine = static_cast<std::size_t>(++j);
    rows.push_back(std::move(r));
  };
  const auto onlyA = [&] { row(TDiffKind::OnlyA, true, false); };
  const auto onlyB = [&] { row(TDiffKind::OnlyB, false, true); };
  while (i < sizeA || j < sizeB) {
    while (i < sizeA && matchOfA[i] < 0) {
      if (j < sizeB && !matchedB[j]) {
        row(TDiffKind::Replaced, true, true);
      } else {
        onlyA();
      }
    }
    while (i >= sizeA && j < sizeB) onlyB();
    while (j >= sizeB && i < sizeA) onlyA();
    if (i < sizeA && matchOfA[i] == j) row(TDiffKind::Equal, true, true);
    if (i < sizeA) {
      while (j < matchOfA[i]) onlyB();
    }
  }
  return rows;
}

std::vector<TDiffRow> DiffRows(const std::vector<std::string>& a, const std::vector<std::string>& b,
                               bool ignoreBlankStarts) {
  return DisplayOptimalDiff(a, b, MatchLines(a, b, ignoreBlankStarts));
}

}  // namespace tidemark
