#include "diff/EqualPairs.h"

#include <algorithm>
#include <iterator>

namespace tidemark {

// The run from a pair is one more than the run from the pair after it, so the runs are filled
// from the end of A, each in one step.
bool TEqualPairs::Build(TSymbols a, TSymbols b, std::ptrdiff_t shared, std::size_t most,
                        std::span<std::ptrdiff_t> longest) {
  a_ = a;
  shared_ = shared;
  start_.assign(static_cast<std::size_t>(shared + 1), 0);
  for (const std::ptrdiff_t x : b) {
    if (Shareable(x)) ++start_[x + 1];
  }
  std::size_t pairs = 0;
  for (const std::ptrdiff_t x : a) {
    if (Shareable(x)) pairs += static_cast<std::size_t>(start_[x + 1]);
  }
  if (pairs > most) return false;
  for (std::ptrdiff_t x = 0; x < shared; ++x) start_[x + 1] += start_[x];
  positions_.resize(static_cast<std::size_t>(start_[shared]));
  placeOf_.resize(b.size());
  for (std::ptrdiff_t q = 0; q < std::ssize(b); ++q) {
    const std::ptrdiff_t x = b[q];
    if (!Shareable(x)) continue;
    // start_[x] counts up through x's places here, and is set back below.
    placeOf_[q] = start_[x];
    positions_[start_[x]++] = q;
  }
  for (std::ptrdiff_t x = shared; x > 0; --x) start_[x] = start_[x - 1];
  start_[0] = 0;
  pairsOf_.resize(a.size() + 1);
  pairsOf_[0] = 0;
  for (std::size_t p = 0; p < a.size(); ++p) {
    const std::ptrdiff_t x = a[p];
    pairsOf_[p + 1] = pairsOf_[p] + (Shareable(x) ? start_[x + 1] - start_[x] : 0);
  }
  runs_.resize(pairs);
  for (std::ptrdiff_t p = std::ssize(a) - 1; p >= 0; --p) {
    const std::ptrdiff_t x = a[p];
    longest[p] = 0;
    if (!Shareable(x)) continue;
    std::ptrdiff_t* run = runs_.data() + pairsOf_[p];
    const std::ptrdiff_t* const first = positions_.data() + start_[x];
    const std::ptrdiff_t* const last = positions_.data() + start_[x + 1];
    // Only a symbol that may be equal equals one of B; the runs from the pairs of the next one were
    // filled before these. Both texts end in a symbol that equals nothing, so p + 1 and q + 1 lie
    // inside them.
    const std::ptrdiff_t next = a[p + 1];
    if (!Shareable(next)) {
      std::fill(run, run + (last - first), 1);
      longest[p] = 1;
      continue;
    }
    const std::ptrdiff_t* const nextRuns = runs_.data() + pairsOf_[p + 1];
    const std::ptrdiff_t nextStart = start_[next];
    std::ptrdiff_t best = 0;
    for (const std::ptrdiff_t* at = first; at < last; ++at, ++run) {
      const std::ptrdiff_t q = *at + 1;
      *run = b[q] == next ? 1 + nextRuns[placeOf_[q] - nextStart] : 1;
      best = std::max(best, *run);
    }
    longest[p] = best;
  }
  return true;
}

// The pairs of p come in the order of B, and a later one can only beat the best so far while
// its distance to `to` is longer.
TEqualPairs::TRun TEqualPairs::LongestFrom(std::ptrdiff_t p, std::ptrdiff_t from, std::ptrdiff_t to,
                                           std::ptrdiff_t most, std::ptrdiff_t shorter) const {
  TRun best{shorter, -1};
  const std::ptrdiff_t x = a_[p];
  if (!Shareable(x)) return best;
  const std::ptrdiff_t* const first = positions_.data() + start_[x];
  const std::ptrdiff_t* const last = positions_.data() + start_[x + 1];
  const std::ptrdiff_t* const runs = runs_.data() + pairsOf_[p];
  for (const std::ptrdiff_t* at = std::lower_bound(first, last, from); at < last; ++at) {
    const std::ptrdiff_t q = *at;
    if (to - q <= best.Length) break;
    const std::ptrdiff_t length = std::min({runs[at - first], to - q, most});
    if (length > best.Length) {
      best = {length, q};
      if (length == most) break;
    }
  }
  return best;
}

}  // namespace tidemark
