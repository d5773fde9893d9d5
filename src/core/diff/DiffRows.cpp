/*
 * Two cursors walk the texts along a matching and put each line into exactly one row. DiffRows
 * takes that matching from MatchLines. The matched lines of B must rise with those of A, or the
 * walk would stop advancing.
 */
#include "diff/DiffRows.h"

#include <iterator>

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
  const auto onlyA = [&] { rows.push_back({TDiffKind::OnlyA, a[i++], {}}); };
  const auto onlyB = [&] { rows.push_back({TDiffKind::OnlyB, {}, b[j++]}); };
  while (i < sizeA || j < sizeB) {
    while (i < sizeA && matchOfA[i] < 0) {
      if (j < sizeB && !matchedB[j]) {
        rows.push_back({TDiffKind::Replaced, a[i++], b[j++]});
      } else {
        onlyA();
      }
    }
    while (i >= sizeA && j < sizeB) onlyB();
    while (j >= sizeB && i < sizeA) onlyA();
    if (i < sizeA && matchOfA[i] == j) rows.push_back({TDiffKind::Equal, a[i++], b[j++]});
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
