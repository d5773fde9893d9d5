// The sorted suffixes of a sequence of symbols with the common prefix of each neighbouring
// pair: what the line matcher searches for long runs of equal lines.
#pragma once

#include <span>
#include <vector>

#include "diff/Index.h"

namespace tidemark {

struct TSuffixArray {
  std::vector<TIndex> Order;  // start of each suffix, in sorted order
  std::vector<TIndex> Rank;   // Rank[Order[k]] == k
  std::vector<TIndex> Lcp;    // common prefix of the suffixes at k - 1 and k; Lcp[0] == 0
};

// Every symbol lies in [0, alphabet).
TSuffixArray BuildSuffixArray(std::span<const TIndex> text, TIndex alphabet);
// The same in the storage of an earlier one.
void BuildSuffixArray(std::span<const TIndex> text, TIndex alphabet, TSuffixArray& into);

}  // namespace tidemark
