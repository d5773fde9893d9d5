#include "diff/EqualPairs.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace tidemark {

// The run from a pair is one more than the run from the pair after it, so the runs are filled
// from the end of A, each in one step. They depend only on the symbols from p up to the first one
// that equals nothing, and those mostly repeat in a module made of like procedures: symbols of A
// that begin the same such stretch share one row of runs, known by their symbol and the row of
// the symbol after them.
bool TEqualPairs::Build(TSymbols a, TSymbols b, TIndex shared, std::size_t most,
                        std::span<TIndex> longest) {
  a_ = a;
  shared_ = shared;
  // Read from the argument: shared_ might be any of the numbers the arrays take, so the loops
  // would load it again after each store.
  const auto shareable = [shared](std::ptrdiff_t x) {
    return static_cast<std::size_t>(x) < static_cast<std::size_t>(shared);
  };
  start_.assign(static_cast<std::size_t>(shared + 1), 0);
  for (const std::ptrdiff_t x : b) {
    if (shareable(x)) ++start_[x + 1];
  }
  std::size_t pairs = 0;
  std::size_t rows = 0;
  for (const std::ptrdiff_t x : a) {
    if (!shareable(x)) continue;
    pairs += static_cast<std::size_t>(start_[x + 1]);
    ++rows;
  }
  if (pairs > most) return false;
  for (std::ptrdiff_t x = 0; x < shared; ++x) start_[x + 1] += start_[x];
  positions_.resize(static_cast<std::size_t>(start_[shared]));
  placeOf_.resize(b.size());
  for (std::ptrdiff_t q = 0; q < std::ssize(b); ++q) {
    const std::ptrdiff_t x = b[q];
    if (!shareable(x)) continue;
    // start_[x] counts up through x's places here, and is set back below.
    placeOf_[q] = start_[x];
    positions_[start_[x]++] = static_cast<TIndex>(q);
  }
  for (std::ptrdiff_t x = shared; x > 0; --x) start_[x] = start_[x - 1];
  start_[0] = 0;
  rows_.Start(rows);
  pairsOf_.resize(a.size());
  runs_.resize(pairs);
  std::ptrdiff_t filled = 0;
  for (std::ptrdiff_t p = std::ssize(a) - 1; p >= 0; --p) {
    const std::ptrdiff_t x = a[p];
    if (!shareable(x)) {
      longest[p] = 0;
      continue;
    }
    // Only a symbol that may be equal equals one of B. Both texts end in a symbol that equals
    // nothing, so p + 1 and q + 1 lie inside them.
    const std::ptrdiff_t next = a[p + 1];
    const std::ptrdiff_t nextRow = shareable(next) ? pairsOf_[p + 1] : -1;
    TRowTable::TRow& row = rows_.Find(x, nextRow);
    if (row.Symbol < 0) {
      row.Symbol = static_cast<TIndex>(x);
      row.Next = static_cast<TIndex>(nextRow);
      row.Runs = static_cast<TIndex>(filled);
      TIndex* run = runs_.data() + filled;
      const TIndex* const first = positions_.data() + start_[x];
      const TIndex* const last = positions_.data() + start_[x + 1];
      filled += last - first;
      if (nextRow < 0) {
        std::fill(run, run + (last - first), 1);
        row.Longest = 1;
      } else {
        const TIndex* const nextRuns = runs_.data() + nextRow;
        const std::ptrdiff_t nextStart = start_[next];
        TIndex best = 0;
        for (const TIndex* at = first; at < last; ++at, ++run) {
          const std::ptrdiff_t q = std::ptrdiff_t{*at} + 1;
          *run = b[q] == next ? 1 + nextRuns[placeOf_[q] - nextStart] : 1;
          best = std::max(best, *run);
        }
        row.Longest = best;
      }
    }
    pairsOf_[p] = row.Runs;
    longest[p] = row.Longest;
  }
  return true;
}

void TEqualPairs::TRowTable::Start(std::size_t rows) {
  ++call_;
  int bits = 4;
  while ((std::size_t{1} << bits) < 2 * rows) ++bits;
  if (slots_.size() < std::size_t{1} << bits) slots_.assign(std::size_t{1} << bits, TRow{});
  mask_ = (std::size_t{1} << bits) - 1;
  shift_ = 64 - bits;
}

TEqualPairs::TRowTable::TRow& TEqualPairs::TRowTable::Find(std::ptrdiff_t symbol, std::ptrdiff_t next) {
  constexpr std::uint64_t kFirst = 0x9E3779B97F4A7C15;
  constexpr std::uint64_t kSecond = 0xC2B2AE3D27D4EB4F;
  const std::uint64_t hash = static_cast<std::uint64_t>(symbol) * kFirst ^ static_cast<std::uint64_t>(next) * kSecond;
  for (std::size_t s = hash >> shift_;; s = (s + 1) & mask_) {
    TRow& row = slots_[s];
    if (row.Call != call_) {
      row.Call = call_;
      row.Symbol = -1;
      return row;
    }
    if (row.Symbol == symbol && row.Next == next) return row;
  }
}

// The pairs of p come in the order of B, and a later one can only beat the best so far while
// its distance to `to` is longer.
TEqualPairs::TRun TEqualPairs::LongestFrom(std::ptrdiff_t p, std::ptrdiff_t from, std::ptrdiff_t to,
                                           std::ptrdiff_t most, std::ptrdiff_t shorter) const {
  TRun best{shorter, -1};
  const std::ptrdiff_t x = a_[p];
  if (!Shareable(x)) return best;
  const TIndex* const first = positions_.data() + start_[x];
  const TIndex* const last = positions_.data() + start_[x + 1];
  const TIndex* const runs = runs_.data() + pairsOf_[p];
  for (const TIndex* at = std::lower_bound(first, last, static_cast<TIndex>(from)); at < last; ++at) {
    const std::ptrdiff_t q = *at;
    if (to - q <= best.Length) break;
    const std::ptrdiff_t length = std::min({std::ptrdiff_t{runs[at - first]}, to - q, most});
    if (length > best.Length) {
      best = {length, q};
      if (length == most) break;
    }
  }
  return best;
}

}  // namespace tidemark
