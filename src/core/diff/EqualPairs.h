// Every pair of equal symbols of two texts, with the run of equal symbols that starts at each:
// what the line matcher reads instead of a suffix array when the texts repeat few of their
// symbols, as a module and its styled text mostly do.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "diff/Index.h"

namespace tidemark {

class TEqualPairs {
 public:
  using TSymbols = std::span<const TIndex>;

  // The symbols in [0, shared) may be equal; every other one equals nothing, and each text ends in
  // such a one. Nothing is built, and false returned, when there would be more than `most` pairs
  // (at most the largest TIndex).
  // longest[p] is then the longest run from symbol p of A, 0 for one that equals nothing.
  bool Build(TSymbols a, TSymbols b, TIndex shared, std::size_t most, std::span<TIndex> longest);

  struct TRun {
    std::ptrdiff_t Length = 0;
    std::ptrdiff_t B = -1;
  };
  // The longest run from symbol p of A with a symbol of B in [from, to), cut at to and at most
  // `most` long, and the first symbol of B where it starts, when it is longer than `shorter`;
  // else B is -1.
  TRun LongestFrom(std::ptrdiff_t p, std::ptrdiff_t from, std::ptrdiff_t to, std::ptrdiff_t most,
                   std::ptrdiff_t shorter) const;

 private:
  bool Shareable(std::ptrdiff_t x) const { return static_cast<std::size_t>(x) < static_cast<std::size_t>(shared_); }

  // The rows of runs already filled, by the symbol of A they start at and the row after it (-1 at
  // the end of a stretch of symbols that may be equal). A slot filled in an earlier call counts as
  // empty, so the table is not cleared from one call to the next.
  class TRowTable {
   public:
    struct TRow {
      std::uint64_t Call = 0;  // the call that filled it
      TIndex Symbol = -1;  // -1 until the row is filled
      TIndex Next = -1;
      TIndex Runs = 0;  // where the row begins in runs_
      TIndex Longest = 0;
    };
    void Start(std::size_t rows);
    // The row of the symbol before `next`, or the empty slot where it is to be filled.
    TRow& Find(std::ptrdiff_t symbol, std::ptrdiff_t next);

   private:
    std::vector<TRow> slots_;
    std::uint64_t call_ = 0;
    std::size_t mask_ = 0;
    int shift_ = 0;
  };

  TSymbols a_;
  TIndex shared_ = 0;
  std::vector<TIndex> start_;      // where the symbols of B equal to x begin in positions_
  std::vector<TIndex> positions_;  // the symbols of B that may be equal, by symbol then place
  std::vector<TIndex> placeOf_;    // of each symbol of B in positions_
  std::vector<TIndex> pairsOf_;    // where the runs from each symbol of A begin in runs_
  std::vector<TIndex> runs_;       // from each pair, in the order of positions_
  TRowTable rows_;
};

}  // namespace tidemark
