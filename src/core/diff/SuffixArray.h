// The sorted suffixes of a sequence of symbols with the common prefix of each neighbouring
// pair: what the line matcher searches for long runs of equal lines.
#pragma once

#include <cstddef>
#include <vector>

namespace tidemark {

struct TSuffixArray {
  std::vector<std::ptrdiff_t> Order;  // start of each suffix, in sorted order
  std::vector<std::ptrdiff_t> Rank;   // Rank[Order[k]] == k
  std::vector<std::ptrdiff_t> Lcp;    // common prefix of the suffixes at k - 1 and k; Lcp[0] == 0
};

// Every symbol lies in [0, alphabet).
TSuffixArray BuildSuffixArray(const std::vector<std::ptrdiff_t>& text, std::ptrdiff_t alphabet);
// The same in the storage of an earlier one.
void BuildSuffixArray(const std::vector<std::ptrdiff_t>& text, std::ptrdiff_t alphabet, TSuffixArray& into);

}  // namespace tidemark
