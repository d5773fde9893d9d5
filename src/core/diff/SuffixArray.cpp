#include "diff/SuffixArray.h"

#include <algorithm>

namespace tidemark {

namespace {

// Prefix doubling with counting sorts: after the round of length h, Rank orders the suffixes by
// their first 2h symbols. Stops as soon as all ranks differ.
void SortSuffixes(const std::vector<std::ptrdiff_t>& text, std::ptrdiff_t alphabet, TSuffixArray& s) {
  const auto n = static_cast<std::ptrdiff_t>(text.size());
  auto& order = s.Order;
  auto& rank = s.Rank;
  order.assign(text.size(), 0);
  rank.assign(text.size(), 0);
  if (n == 0) return;
  std::vector<std::ptrdiff_t> scratch(text.size());
  std::vector<std::ptrdiff_t> count(static_cast<std::size_t>(std::max(alphabet, n)) + 1, 0);

  for (const auto c : text) ++count[c + 1];
  for (std::size_t c = 1; c < count.size(); ++c) count[c] += count[c - 1];
  for (std::ptrdiff_t i = 0; i < n; ++i) order[count[text[i]]++] = i;
  for (std::ptrdiff_t k = 1; k < n; ++k) {
    rank[order[k]] = rank[order[k - 1]] + (text[order[k]] != text[order[k - 1]] ? 1 : 0);
  }

  for (std::ptrdiff_t h = 1; rank[order[n - 1]] < n - 1; h *= 2) {
    // By the second half first: suffixes too short to have one come first.
    std::ptrdiff_t p = 0;
    for (std::ptrdiff_t i = std::max<std::ptrdiff_t>(n - h, 0); i < n; ++i) scratch[p++] = i;
    for (std::ptrdiff_t k = 0; k < n; ++k) {
      if (order[k] >= h) scratch[p++] = order[k] - h;
    }
    // Then stably by the first half.
    const std::ptrdiff_t classes = rank[order[n - 1]] + 1;
    std::fill(count.begin(), count.begin() + classes + 1, 0);
    for (std::ptrdiff_t i = 0; i < n; ++i) ++count[rank[i] + 1];
    for (std::ptrdiff_t c = 1; c <= classes; ++c) count[c] += count[c - 1];
    for (std::ptrdiff_t k = 0; k < n; ++k) order[count[rank[scratch[k]]]++] = scratch[k];

    const auto second = [&](std::ptrdiff_t i) { return i + h < n ? rank[i + h] : -1; };
    scratch[order[0]] = 0;
    for (std::ptrdiff_t k = 1; k < n; ++k) {
      const std::ptrdiff_t a = order[k - 1];
      const std::ptrdiff_t b = order[k];
      scratch[b] = scratch[a] + (rank[a] != rank[b] || second(a) != second(b) ? 1 : 0);
    }
    rank.swap(scratch);
  }
}

// Kasai's method: the common prefix shrinks by at most one from a suffix to the next.
void ComputeLcp(const std::vector<std::ptrdiff_t>& text, TSuffixArray& s) {
  const auto n = static_cast<std::ptrdiff_t>(text.size());
  s.Lcp.assign(text.size(), 0);
  std::ptrdiff_t h = 0;
  for (std::ptrdiff_t i = 0; i < n; ++i) {
    if (s.Rank[i] == 0) {
      h = 0;
      continue;
    }
    const std::ptrdiff_t j = s.Order[s.Rank[i] - 1];
    while (i + h < n && j + h < n && text[i + h] == text[j + h]) ++h;
    s.Lcp[s.Rank[i]] = h;
    if (h > 0) --h;
  }
}

}  // namespace

TSuffixArray BuildSuffixArray(const std::vector<std::ptrdiff_t>& text, std::ptrdiff_t alphabet) {
  TSuffixArray s;
  SortSuffixes(text, alphabet, s);
  ComputeLcp(text, s);
  return s;
}

}  // namespace tidemark
