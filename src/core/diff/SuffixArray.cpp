#include "diff/SuffixArray.h"

#include <cstdint>
#include <span>

namespace tidemark {

namespace {

using TSymbols = std::span<const TIndex>;
using TOrder = std::span<TIndex>;

// Induced sorting (SA-IS), linear in the length: a text of repeated modules made prefix doubling
// take many rounds. The text is read as if it ended in a symbol below all others, so a suffix
// sorts before every longer one that it begins. A suffix is S when it sorts before the one after
// it and L otherwise; an S suffix just after an L one is LMS. Sorting the LMS suffixes is enough:
// every other suffix is placed from them by two sweeps.
class TInducedSort {
 public:
  TInducedSort(TSymbols s, TIndex alphabet) : s_(s), n_(static_cast<TIndex>(s.size())), sType_(s.size()) {
    count_.assign(static_cast<std::size_t>(alphabet), 0);
    bucket_.resize(count_.size());
    for (const auto c : s_) ++count_[c];
    sType_[n_ - 1] = 0;
    for (TIndex i = n_ - 2; i >= 0; --i) {
      const bool isS = s_[i] < s_[i + 1] || (s_[i] == s_[i + 1] && sType_[i + 1]);
      sType_[i] = isS ? kS : 0;
      if (!isS && sType_[i + 1]) sType_[i + 1] = kS | kLms;
    }
  }

  void Sort(TOrder order) {
    // Sort the LMS substrings (each up to the next LMS position) by inducing from the LMS
    // positions in any order.
    std::fill(order.begin(), order.end(), -1);
    BucketEnds();
    for (TIndex i = 1; i < n_; ++i) {
      if (IsLms(i)) order[--bucket_[s_[i]]] = i;
    }
    Induce(order);

    // Name the LMS substrings in sorted order, equal ones alike; the names, in text order, make
    // a shorter text whose suffixes sort as the LMS suffixes do.
    TIndex m = 0;
    for (TIndex k = 0; k < n_; ++k) {
      if (IsLms(order[k])) order[m++] = order[k];
    }
    std::fill(order.begin() + m, order.end(), -1);
    TIndex names = 0;
    for (TIndex k = 0; k < m; ++k) {
      if (k == 0 || !SameLmsSubstring(order[k - 1], order[k])) ++names;
      // LMS positions lie at least two apart, so half of each is a free slot above m.
      order[m + order[k] / 2] = names - 1;
    }
    for (TIndex k = n_ - 1, to = n_ - 1; k >= m; --k) {
      if (order[k] >= 0) order[to--] = order[k];
    }
    const TOrder reduced = order.subspan(static_cast<std::size_t>(n_ - m));
    const TOrder lmsOrder = order.first(static_cast<std::size_t>(m));
    if (names < m) {
      TInducedSort(reduced, names).Sort(lmsOrder);
    } else {
      for (TIndex k = 0; k < m; ++k) lmsOrder[reduced[k]] = k;
    }

    // The LMS suffixes in their true order, then everything else induced from them.
    for (TIndex i = 1, k = 0; i < n_; ++i) {
      if (IsLms(i)) reduced[k++] = i;
    }
    for (TIndex k = 0; k < m; ++k) lmsOrder[k] = reduced[lmsOrder[k]];
    std::fill(order.begin() + m, order.end(), -1);
    BucketEnds();
    for (TIndex k = m - 1; k >= 0; --k) {
      const TIndex p = order[k];
      order[k] = -1;
      order[--bucket_[s_[p]]] = p;
    }
    Induce(order);
  }

 private:
  // The type of each suffix: S or L, and whether it is LMS, set once.
  static constexpr std::uint8_t kS = 1;
  static constexpr std::uint8_t kLms = 2;

  bool IsLms(TIndex i) const { return sType_[i] & kLms; }

  void BucketStarts() {
    TIndex sum = 0;
    for (std::size_t c = 0; c < count_.size(); ++c) {
      bucket_[c] = sum;
      sum += count_[c];
    }
  }

  void BucketEnds() {
    TIndex sum = 0;
    for (std::size_t c = 0; c < count_.size(); ++c) {
      sum += count_[c];
      bucket_[c] = sum;
    }
  }

  // The L suffixes from the left, each after the suffix that follows it, then the S suffixes from
  // the right the same way. The empty suffix comes first of all, so the last symbol's suffix (an
  // L one) opens its bucket.
  void Induce(TOrder order) {
    BucketStarts();
    order[bucket_[s_[n_ - 1]]++] = n_ - 1;
    for (TIndex k = 0; k < n_; ++k) {
      const TIndex j = order[k] - 1;
      if (j >= 0 && !sType_[j]) order[bucket_[s_[j]]++] = j;
    }
    BucketEnds();
    for (TIndex k = n_ - 1; k >= 0; --k) {
      const TIndex j = order[k] - 1;
      if (j >= 0 && sType_[j]) order[--bucket_[s_[j]]] = j;
    }
  }

  // Equal symbols and types up to and including the next LMS position of both; the substring that
  // reaches the end of the text equals no other.
  bool SameLmsSubstring(TIndex p, TIndex q) const {
    for (TIndex d = 0;; ++d) {
      if (p + d == n_ || q + d == n_) return false;
      if (s_[p + d] != s_[q + d] || sType_[p + d] != sType_[q + d]) return false;
      if (d > 0 && IsLms(p + d)) return true;
    }
  }

  TSymbols s_;
  TIndex n_;
  std::vector<std::uint8_t> sType_;
  std::vector<TIndex> count_;
  std::vector<TIndex> bucket_;
};

// Kasai's method: the common prefix shrinks by at most one from a suffix to the next.
void ComputeLcp(TSymbols text, TSuffixArray& s) {
  const auto n = static_cast<TIndex>(text.size());
  s.Lcp.resize(text.size());
  TIndex h = 0;
  for (TIndex i = 0; i < n; ++i) {
    if (s.Rank[i] == 0) {
      s.Lcp[0] = 0;
      h = 0;
      continue;
    }
    const TIndex j = s.Order[s.Rank[i] - 1];
    while (i + h < n && j + h < n && text[i + h] == text[j + h]) ++h;
    s.Lcp[s.Rank[i]] = h;
    if (h > 0) --h;
  }
}

}  // namespace

TSuffixArray BuildSuffixArray(TSymbols text, TIndex alphabet) {
  TSuffixArray s;
  BuildSuffixArray(text, alphabet, s);
  return s;
}

void BuildSuffixArray(TSymbols text, TIndex alphabet, TSuffixArray& into) {
  into.Order.resize(text.size());
  into.Rank.resize(text.size());
  if (!text.empty()) TInducedSort(text, alphabet).Sort(into.Order);
  for (std::size_t k = 0; k < into.Order.size(); ++k) into.Rank[static_cast<std::size_t>(into.Order[k])] = static_cast<TIndex>(k);
  ComputeLcp(text, into);
}

}  // namespace tidemark
