// The fast matcher. Lines are numbered and B and A laid end to end as TSharedText. When the texts
// repeat few of their lines, every pair of equal lines with the run that starts at it (TEqualPairs)
// answers the searches. Else the suffix array of that sequence tells, for a line of A and a length,
// which lines of B start a run of at least that length with it (one interval of sorted suffixes).
// The first of those inside a range of B is read off the few suffixes or lines of B there are, or
// else from a wavelet matrix over the sorted suffixes. No run is ever counted line by line.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "diff/EqualPairs.h"
#include "diff/Index.h"
#include "diff/LineHash.h"
#include "diff/LineMatcher.h"
#include "diff/LinePlaces.h"
#include "diff/RangeSearchTree.h"
#include "diff/SuffixArray.h"
#include "diff/WaveletMatrix.h"

namespace tidemark {

namespace {

struct TRanges {
  std::ptrdiff_t ALo, AHi, BLo, BHi;  // half-open
};

// The bytes of a line, whether a text is read as views or as styled lines.
std::string_view BytesOf(std::string_view line) { return line; }
std::string_view BytesOf(const TLine& line) { return line.Text; }

// Numbers the distinct lines in the order they first come, through an open table at most half
// full. A line's first slot is taken from the top bits of its hash, the best mixed; each slot holds
// its line, as most lines looked up are found. The table keeps its storage from one text to the
// next, and empties only the slots it filled.
//
// Comparing the bytes of every line of A with the first one of its hash is most of the table's
// work, and needless for the lines that B lacks. So unless told to be exact, the table takes lines
// of A with equal hashes and lengths as one and leaves the check to its user (Verify); a line of B
// with such a hash but other bytes is a collision, after which the work is done again exactly.
class TLineIds {
 public:
  // The table starts sized for a text of this many lines at most, numbered half as many at a
  // time. A longer text is numbered kLongPart lines at a time, the table first sized for one part
  // and grown to hold the next before each: a long module mostly repeats its lines, and a table
  // sized by all of them would hold far more than the text.
  static constexpr std::size_t kSizedLines = std::size_t{1} << 13;
  static constexpr std::size_t kLongPart = 512;

  void Start(std::size_t lines, bool exact) {
    for (const std::size_t s : filled_) slots_[s].Id = -1;
    filled_.clear();
    exact_ = exact;
    collided_ = false;
    Size(lines <= kSizedLines ? lines : kLongPart);
  }

  // How many lines of a text this long are numbered between two calls of Reserve.
  static std::size_t Part(std::size_t lines) { return lines <= kSizedLines ? kSizedLines / 2 : kLongPart; }

  // Room for this many more distinct lines.
  void Reserve(std::size_t lines) {
    if (const std::size_t most = filled_.size() + lines; 2 * most > mask_ + 1) Grow(most);
  }

  std::ptrdiff_t IdOf(std::string_view line, std::uint64_t hash) {
    for (std::size_t s = hash >> shift_;; s = (s + 1) & mask_) {
      TSlot& slot = slots_[s];
      if (slot.Id < 0) {
        slot = {hash, line.data(), line.size(), std::ssize(filled_)};
        filled_.push_back(s);
        return slot.Id;
      }
      if (slot.Hash == hash && slot.Size == line.size() && (!exact_ || SameBytes(slot.Data, line.data(), slot.Size))) {
        return slot.Id;
      }
    }
  }

  // The line's number, or -1 when it has none.
  std::ptrdiff_t Find(std::string_view line, std::uint64_t hash) {
    for (std::size_t s = hash >> shift_;; s = (s + 1) & mask_) {
      const TSlot& slot = slots_[s];
      if (slot.Id < 0) return -1;
      if (slot.Hash == hash && slot.Size == line.size()) {
        if (SameBytes(slot.Data, line.data(), slot.Size)) return slot.Id;
        collided_ = collided_ || !exact_;
      }
    }
  }

  // Whether a line of A numbered id holds the bytes of the first line given that number.
  bool Verify(std::string_view line, std::ptrdiff_t id) const {
    const TSlot& slot = slots_[filled_[id]];
    return exact_ || slot.Data == line.data() || SameBytes(slot.Data, line.data(), slot.Size);
  }

  std::ptrdiff_t Count() const { return std::ssize(filled_); }
  // A line of B met a line of A with its hash and length but other bytes.
  bool Collided() const { return collided_; }

 private:
  struct TSlot {
    std::uint64_t Hash = 0;
    const char* Data = nullptr;
    std::size_t Size = 0;
    std::ptrdiff_t Id = -1;
  };
  // At most half full for this many lines; the slots beyond the mask are empty.
  void Size(std::size_t lines) {
    int bits = 4;
    while ((std::size_t{1} << bits) < 2 * lines) ++bits;
    if (slots_.size() < std::size_t{1} << bits) slots_.assign(std::size_t{1} << bits, TSlot{});
    mask_ = (std::size_t{1} << bits) - 1;
    shift_ = 64 - bits;
  }

  // At least twice the room, each filled slot moved to its place by its hash. Out of line, so that
  // the numbering loop around the test for it is compiled as it was without one.
  [[gnu::noinline]] void Grow(std::size_t most) {
    std::vector<TSlot> old;
    old.swap(slots_);
    Size(std::max(most, mask_ + 1));
    for (std::size_t& at : filled_) {
      const TSlot& slot = old[at];
      std::size_t s = slot.Hash >> shift_;
      while (slots_[s].Id >= 0) s = (s + 1) & mask_;
      slots_[s] = slot;
      at = s;
    }
  }

  std::vector<TSlot> slots_;
  std::size_t mask_ = 0;
  int shift_ = 0;
  bool exact_ = true;
  bool collided_ = false;
  std::vector<std::size_t> filled_;  // the slot of each distinct line, by its number
};

// B and A as the matcher searches them, B first: a line that both hold as its number, and each
// block of lines that only one of them holds as one symbol that equals nothing, since no run goes
// through such a line (most lines of a restyled module are such). A symbol that equals nothing
// also ends each text.
struct TSharedText {
  // Symbols and Line keep the largest size they had: only the first Size belong to these texts.
  std::vector<TIndex> Symbols;
  std::ptrdiff_t Size = 0;
  std::ptrdiff_t SharedLines = 0;  // distinct lines that both texts hold
  std::ptrdiff_t Blocks = 0;       // and symbols that equal nothing
  std::ptrdiff_t StartOfA = 0;     // where A's symbols begin
  // Where each line of A and of B lies in Symbols; a line that one text holds: its block. Of a
  // long text only the places are kept: AtA and AtB then hold the ids and numbers of the layout.
  std::vector<TIndex> AtA;
  std::vector<TIndex> AtB;
  TLinePlaces PlaceA;
  TLinePlaces PlaceB;
  // The line at each symbol: i for line i of A, size of A + 1 + j for line j of B, -1 for a block
  // or the end of a text.
  std::vector<TIndex> Line;
  std::vector<TIndex> NumberOf;  // of each line of A by its id, -1 when B lacks it
};

// B comes first, as whether a line of B is shared is known as soon as it is looked up; A is laid
// out from the ids kept in AtA until then. Shared lines are numbered from 0 as they come, blocks
// from -1 down. False, with the text unfinished, when the table was not exact and that mattered:
// the layout is then to be done again exactly. With exactRoom the symbols are counted first and
// given just their room, as a long text's blocks leave most of a symbol a line unused; else the
// storage kept from earlier texts is grown to a symbol a line.
template <bool exactRoom, class LinesB>
bool LayOut(TLineViews a, LinesB b, TLineIds& ids, TSharedText& t, bool exact) {
  ids.Start(a.size(), exact);
  t.AtA.resize(a.size());
  for (std::size_t p = 0; p < a.size();) {
    const std::size_t end = std::min(a.size(), p + ids.Part(a.size()));
    ids.Reserve(end - p);
    for (; p < end; ++p) t.AtA[p] = static_cast<TIndex>(ids.IdOf(a[p], HashOf(a[p])));
  }
  t.NumberOf.assign(static_cast<std::size_t>(ids.Count()), -1);
  t.AtB.resize(b.size());
  TIndex shared = 0;
  // The number of line p of B, or -1 when A lacks it.
  const auto numberOfB = [&](std::size_t p) __attribute__((always_inline)) {
    const std::string_view line = BytesOf(b[p]);
    const std::ptrdiff_t id = ids.Find(line, HashOf(line));
    if (id < 0) return TIndex{-1};
    TIndex& number = t.NumberOf[static_cast<std::size_t>(id)];
    if (number < 0) number = shared++;
    return number;
  };
  std::size_t size = a.size() + b.size() + 2;
  if constexpr (exactRoom) {
    // A symbol for each shared line, one for each block and one for each end; B's numbers wait in
    // AtB meanwhile.
    size = 2;
    bool blockOpen = false;
    const auto count = [&](TIndex number) {
      size += number >= 0 || !blockOpen;
      blockOpen = number < 0;
    };
    for (std::size_t p = 0; p < b.size(); ++p) count(t.AtB[p] = numberOfB(p));
    if (ids.Collided()) return false;
    blockOpen = false;
    for (std::size_t p = 0; p < a.size(); ++p) count(t.NumberOf[static_cast<std::size_t>(t.AtA[p])]);
  }
  if (exactRoom || t.Symbols.size() < size) {
    t.Symbols.resize(size);
    t.Line.resize(size);
  }
  TIndex* const symbols = t.Symbols.data();
  TIndex* const lines = t.Line.data();
  TIndex others = 0;
  TIndex laid = 0;
  bool inBlock = false;
  const auto lay = [&](TIndex number, TIndex line) __attribute__((always_inline)) {
    symbols[laid] = number;
    lines[laid] = line;
    inBlock = false;
    return laid++;
  };
  const auto block = [&]() __attribute__((always_inline)) {
    if (!inBlock) lay(-++others, -1);
    inBlock = true;
    return laid - 1;
  };
  const auto end = [&] {
    lay(-++others, -1);
  };
  if constexpr (exactRoom) {
    t.PlaceB.StartBytes(b.size());
    for (std::size_t p = 0; p < b.size(); ++p) {
      t.PlaceB.Open(p, laid);
      const TIndex number = t.AtB[p];
      t.PlaceB.Set(p, number < 0 ? block() : lay(number, static_cast<TIndex>(a.size() + 1 + p)));
    }
  } else {
    // numberOfB's steps written out, a block tested for before any number is read: through
    // numberOfB, GCC compiles the loop of every short module dearer.
    for (std::size_t p = 0; p < b.size(); ++p) {
      const std::string_view line = BytesOf(b[p]);
      const std::ptrdiff_t id = ids.Find(line, HashOf(line));
      if (id < 0) {
        t.AtB[p] = block();
        continue;
      }
      TIndex& number = t.NumberOf[static_cast<std::size_t>(id)];
      if (number < 0) number = shared++;
      t.AtB[p] = lay(number, static_cast<TIndex>(a.size() + 1 + p));
    }
    if (ids.Collided()) return false;
  }
  t.SharedLines = shared;
  end();
  t.StartOfA = laid;
  if constexpr (exactRoom) t.PlaceA.StartBytes(a.size());
  for (std::size_t p = 0; p < a.size(); ++p) {
    const TIndex id = t.AtA[p];
    const TIndex number = t.NumberOf[static_cast<std::size_t>(id)];
    if constexpr (exactRoom) {
      t.PlaceA.Open(p, laid);
      if (number >= 0 && !ids.Verify(a[p], id)) return false;
      t.PlaceA.Set(p, number < 0 ? block() : lay(number, static_cast<TIndex>(p)));
      continue;
    }
    if (number < 0) {
      t.AtA[p] = block();
      continue;
    }
    if (!ids.Verify(a[p], id)) return false;
    t.AtA[p] = lay(number, static_cast<TIndex>(p));
  }
  if constexpr (!exactRoom) {
    t.PlaceA.ReadFrom(t.AtA);
    t.PlaceB.ReadFrom(t.AtB);
  }
  end();
  t.Size = laid;
  t.Blocks = others;
  return true;
}

// The suffix array takes symbols from 0 up: the blocks come after the shared lines.
void NumberBlocks(TSharedText& t) {
  for (TIndex& symbol : std::span(t.Symbols).first(static_cast<std::size_t>(t.Size))) {
    if (symbol < 0) symbol = static_cast<TIndex>(t.SharedLines - symbol - 1);
  }
}

// What one matching needs, kept by each thread from one call to the next: check counts the
// changed lines of every module, and making and clearing these cost as much as the search.
struct TScratch {
  TLineIds Ids;
  TSharedText Text;
  TEqualPairs Pairs;
  TSuffixArray Suffixes;
  std::vector<TIndex> Longest;
  TRangeSearchTree<std::greater<>> Starts;
  // A range waits with the run just before it, handed over once the ranges before that run are done.
  struct TPending {
    TRanges Range;
    TLineRun Before;
  };
  std::vector<TPending> Pending;
};

class TLineMatcher {
 public:
  // A matcher not kept lets go of the symbols once they are sorted, as a long text's are large.
  TLineMatcher(TLineViews a, std::size_t sizeB, TScratch& scratch, bool ignoreBlankStarts, bool kept)
      : sizeA_(std::ssize(a)),
        sizeB_(static_cast<std::ptrdiff_t>(sizeB)),
        text_(scratch.Text),
        pairs_(scratch.Pairs),
        suffixes_(scratch.Suffixes),
        longest_(scratch.Longest),
        starts_(scratch.Starts),
        pending_(scratch.Pending) {
    const std::span<const TIndex> symbols(text_.Symbols.data(), static_cast<std::size_t>(text_.Size));
    const std::size_t n = symbols.size();
    const auto startOfA = static_cast<std::size_t>(text_.StartOfA);
    // The pairs set every bound; the suffix array only those of shared lines.
    longest_.resize(n - startOfA);
    // The pairs are numbered by TIndex too.
    const std::size_t mostPairs =
        std::min(kMostPairsPerSymbol * n, static_cast<std::size_t>(std::numeric_limits<TIndex>::max()));
    byPairs_ = pairs_.Build(symbols.subspan(startOfA), symbols.first(startOfA), static_cast<TIndex>(text_.SharedLines),
                            mostPairs, longest_);
    if (!byPairs_) {
      std::ranges::fill(longest_, 0);
      NumberBlocks(text_);
      BuildSuffixArray(symbols, static_cast<TIndex>(text_.SharedLines + text_.Blocks), suffixes_);
      if (!kept) text_.Symbols = std::vector<TIndex>();
      FindLongestRuns();
    }
    if (ignoreBlankStarts) {
      for (std::size_t at = startOfA; at < n; ++at) {
        const std::ptrdiff_t line = text_.Line[at];
        if (line >= 0 && a[line].empty()) longest_[at - startOfA] = 0;
      }
    }
  }

  void MatchRanges(const TRunSink& sink);

 private:
  // The line of A or of B that the sorted suffix k starts at, numbered as in TSharedText::Line.
  std::ptrdiff_t LineAt(std::ptrdiff_t k) const { return text_.Line[suffixes_.Order[k]]; }
  // Beyond this many pairs of equal lines for each symbol, the suffix array costs less.
  static constexpr std::size_t kMostPairsPerSymbol = 16;

  void FindLongestRuns();
  std::pair<std::ptrdiff_t, std::ptrdiff_t> LongestFrom(std::ptrdiff_t k, std::ptrdiff_t shorter, const TRanges& r);
  std::vector<TIndex> LinesOfB();
  std::ptrdiff_t FirstLineOfB(std::ptrdiff_t lo, std::ptrdiff_t hi, std::ptrdiff_t from, std::ptrdiff_t last);
  std::pair<std::ptrdiff_t, std::ptrdiff_t> SharingSuffixes(std::ptrdiff_t rank, std::ptrdiff_t length);
  const TRangeSearchTree<std::less<>>& LcpTree();
  std::ptrdiff_t FirstLongerThan(std::ptrdiff_t from, std::ptrdiff_t to, std::ptrdiff_t length);
  TLineRun FindLongestRun(const TRanges& r);
  std::ptrdiff_t FirstRunStart(std::ptrdiff_t i, std::ptrdiff_t length, const TRanges& r);

  std::ptrdiff_t sizeA_;
  std::ptrdiff_t sizeB_;
  TSharedText& text_;
  TEqualPairs& pairs_;
  bool byPairs_ = false;  // else by the suffix array
  TSuffixArray& suffixes_;
  // The longest run anywhere in B from each symbol of A (0 where no run may start): a bound that
  // lets the search skip lines of A that cannot beat the best run found so far.
  std::vector<TIndex>& longest_;
  TRangeSearchTree<std::greater<>>& starts_;  // over longest_, built when first needed
  bool startsBuilt_ = false;
  std::vector<TScratch::TPending>& pending_;
  std::optional<TRangeSearchTree<std::less<>>> lcpTree_;
  // For each sorted suffix the line of B it starts at; sizeB_ for the suffixes that start in A.
  // Built when a range of suffixes too long to read one by one is first asked about, in the
  // storage of the suffixes' order, which it answers for from then on.
  std::optional<TWaveletMatrix> linesOfB_;
};

// The longest run from a line of A is its common prefix with the nearest suffix of B above or
// below it in sorted order.
void TLineMatcher::FindLongestRuns() {
  constexpr TIndex kUnbounded = std::numeric_limits<TIndex>::max();
  const auto& lcp = suffixes_.Lcp;
  const auto n = std::ssize(lcp);
  const std::ptrdiff_t startOfA = text_.StartOfA;
  TIndex sinceB = 0;
  for (std::ptrdiff_t k = 0; k < n; ++k) {
    sinceB = std::min(sinceB, lcp[k]);
    const std::ptrdiff_t at = suffixes_.Order[k];
    const std::ptrdiff_t line = text_.Line[at];
    if (line >= 0 && line < sizeA_) longest_[at - startOfA] = sinceB;
    if (line > sizeA_) sinceB = kUnbounded;
  }
  sinceB = 0;
  for (std::ptrdiff_t k = n - 1; k >= 0; --k) {
    const std::ptrdiff_t at = suffixes_.Order[k];
    const std::ptrdiff_t line = text_.Line[at];
    if (line >= 0 && line < sizeA_) longest_[at - startOfA] = std::max(longest_[at - startOfA], sinceB);
    if (line > sizeA_) sinceB = kUnbounded;
    sinceB = std::min(sinceB, lcp[k]);
  }
}

// Written over the order of the suffixes, as the matrix is built for long texts.
std::vector<TIndex> TLineMatcher::LinesOfB() {
  for (TIndex& k : suffixes_.Order) {
    const std::ptrdiff_t line = text_.Line[k];
    k = static_cast<TIndex>(line > sizeA_ ? line - sizeA_ - 1 : sizeB_);
  }
  std::vector<TIndex> lines = std::move(suffixes_.Order);
  suffixes_.Order.clear();
  return lines;
}

// The first line of B in [from, last] whose suffix is one of the sorted suffixes [lo, hi), or -1.
// Most such questions are about a few suffixes or a few lines of B, and reading those one by one
// costs less than one search of the matrix.
std::ptrdiff_t TLineMatcher::FirstLineOfB(std::ptrdiff_t lo, std::ptrdiff_t hi, std::ptrdiff_t from,
                                          std::ptrdiff_t last) {
  constexpr std::ptrdiff_t kMostRead = 48;
  const std::ptrdiff_t lines = last - from + 1;
  if (lines <= kMostRead && lines <= hi - lo) {
    for (std::ptrdiff_t j = from; j <= last; ++j) {
      const std::ptrdiff_t rank = suffixes_.Rank[text_.PlaceB[static_cast<std::size_t>(j)]];
      if (rank >= lo && rank < hi) return j;
    }
    return -1;
  }
  std::ptrdiff_t first = -1;
  if (hi - lo <= kMostRead && !linesOfB_) {
    for (std::ptrdiff_t k = lo; k < hi; ++k) {
      const std::ptrdiff_t j = LineAt(k) - sizeA_ - 1;
      if (j >= from && j <= last && (first < 0 || j < first)) first = j;
    }
    return first;
  }
  if (!linesOfB_) linesOfB_.emplace(LinesOfB());

  first = linesOfB_->NextValue(lo, hi, from);
  return first <= last ? first : -1;
}

// The sorted suffixes that share at least length lines (length >= 1) with the one at rank: the
// range [first, end) around it where every common prefix between neighbours is that long. Such a
// range is mostly a few suffixes, found by reading the common prefixes outwards; the tree over
// them is built only for a longer one.
std::pair<std::ptrdiff_t, std::ptrdiff_t> TLineMatcher::SharingSuffixes(std::ptrdiff_t rank, std::ptrdiff_t length) {
  constexpr std::ptrdiff_t kMostRead = 64;
  const auto& lcp = suffixes_.Lcp;
  const auto n = std::ssize(lcp);
  std::ptrdiff_t first = rank;
  const std::ptrdiff_t lowest = std::max<std::ptrdiff_t>(rank - kMostRead, 0);
  while (first > lowest && lcp[first] >= length) --first;
  if (lcp[first] >= length) first = LcpTree().Last(0, first, static_cast<TIndex>(length));  // Lcp[0] == 0: always found
  std::ptrdiff_t end = rank + 1;
  const std::ptrdiff_t highest = std::min(rank + 1 + kMostRead, n);
  while (end < highest && lcp[end] >= length) ++end;
  if (end == highest && end < n) {
    end = LcpTree().First(end, n, static_cast<TIndex>(length));
    if (end < 0) end = n;
  }
  return {first, end};
}

const TRangeSearchTree<std::less<>>& TLineMatcher::LcpTree() {
  if (!lcpTree_) lcpTree_.emplace(suffixes_.Lcp);
  return *lcpTree_;
}

// The first line j of B in the ranges whose run with line i of A, cut at the ends of the ranges,
// is at least length long; -1 when there is none. Needs i + length <= AHi.
std::ptrdiff_t TLineMatcher::FirstRunStart(std::ptrdiff_t i, std::ptrdiff_t length, const TRanges& r) {
  const std::ptrdiff_t last = r.BHi - length;
  if (last < r.BLo) return -1;
  const auto [first, end] = SharingSuffixes(suffixes_.Rank[text_.PlaceA[static_cast<std::size_t>(i)]], length);
  return FirstLineOfB(first, end, r.BLo, last);
}

// The first symbol of A in [from, to) from which a run longer than length may start, or -1. The
// symbols of a short range are read one by one, as the ranges around the runs mostly are; the
// tree over them is built for a longer one.
std::ptrdiff_t TLineMatcher::FirstLongerThan(std::ptrdiff_t from, std::ptrdiff_t to, std::ptrdiff_t length) {
  constexpr std::ptrdiff_t kMostRead = 64;
  if (to - from <= kMostRead) {
    for (std::ptrdiff_t k = from; k < to; ++k) {
      if (longest_[k] > length) return k;
    }
    return -1;
  }
  if (!startsBuilt_) {
    starts_.Build(longest_);
    startsBuilt_ = true;
  }
  return starts_.First(from, to, static_cast<TIndex>(length));
}

// Lines of A in rising order, each tried only when it might start a longer run than the best so
// far: a strictly longer run is needed to replace it, which keeps the lowest line of A among equal
// runs, and FirstRunStart keeps the first line of B. A run that fits at some length fits at every
// shorter one, so the length is the largest that fits; the longest run anywhere in B is tried
// first, as it mostly fits whole, and long runs are cheap to look up.
TLineRun TLineMatcher::FindLongestRun(const TRanges& r) {
  TLineRun best;
  // The bounds are searched by the symbols of A: each shared line has one, each block one.
  const auto at = [&](std::ptrdiff_t line) { return text_.PlaceA[static_cast<std::size_t>(line)] - text_.StartOfA; };
  for (std::ptrdiff_t from = at(r.ALo);;) {
    const std::ptrdiff_t before = r.AHi - best.Length;  // lines [ALo, before) may still start one
    if (before <= r.ALo) return best;
    const std::ptrdiff_t k = FirstLongerThan(from, at(before - 1) + 1, best.Length);
    if (k < 0) return best;
    from = k + 1;
    const auto [length, j] = LongestFrom(k, best.Length, r);
    if (j >= 0) best = {text_.Line[text_.StartOfA + k], j, length};
  }
}

// The longest run from symbol k of A in the ranges and the first line of B it starts at, when it
// is longer than `shorter`; else the line is -1.
std::pair<std::ptrdiff_t, std::ptrdiff_t> TLineMatcher::LongestFrom(std::ptrdiff_t k, std::ptrdiff_t shorter,
                                                                  const TRanges& r) {
  const std::ptrdiff_t i = text_.Line[text_.StartOfA + k];
  std::ptrdiff_t most = std::min<std::ptrdiff_t>(longest_[k], r.AHi - i);
  if (byPairs_) {
    // A run is cut at the same place whether its distance to the end of a range is counted in
    // lines or in symbols: the lines it covers are one symbol each.
    const std::ptrdiff_t from = text_.PlaceB[static_cast<std::size_t>(r.BLo)];
    const std::ptrdiff_t to = r.BHi < sizeB_ ? text_.PlaceB[static_cast<std::size_t>(r.BHi)] : text_.StartOfA - 1;
    const TEqualPairs::TRun run = pairs_.LongestFrom(k, from, to, most, shorter);
    return {run.Length, run.B >= 0 ? text_.Line[run.B] - sizeA_ - 1 : -1};
  }
  std::ptrdiff_t j = FirstRunStart(i, most, r);
  if (j >= 0) return {most, j};
  std::ptrdiff_t length = shorter + 1;
  if (length == most--) return {0, -1};
  j = FirstRunStart(i, length, r);
  if (j < 0) return {0, -1};
  while (length < most) {
    const std::ptrdiff_t middle = length + (most - length + 1) / 2;
    const std::ptrdiff_t start = FirstRunStart(i, middle, r);
    if (start >= 0) {
      length = middle;
      j = start;
    } else {
      most = middle - 1;
    }
  }
  return {length, j};
}

// The ranges around each run are independent, so they wait on a list instead of the call stack,
// whose depth would otherwise grow with the number of runs. The range before a run is done first,
// so the runs come in rising order.
void TLineMatcher::MatchRanges(const TRunSink& sink) {
  std::vector<TScratch::TPending>& pending = pending_;
  pending.assign(1, {{0, sizeA_, 0, sizeB_}, {}});
  while (!pending.empty()) {
    const auto [r, before] = pending.back();
    pending.pop_back();
    if (before.Length > 0) sink(before);
    if (r.ALo == r.AHi || r.BLo == r.BHi) continue;
    const TLineRun run = FindLongestRun(r);
    if (run.Length == 0) continue;
    pending.push_back({{run.A + run.Length, r.AHi, run.B + run.Length, r.BHi}, run});
    pending.push_back({{r.ALo, run.A, r.BLo, run.B}, {}});
  }
}

template <class LinesB>
void MatchAll(TLineViews a, LinesB b, bool ignoreBlankStarts, const TRunSink& sink) {
  if (a.empty() || b.empty()) return;
  // Kept for the next module only when made for texts this long at most, so that one long module
  // does not leave a thread holding its size.
  constexpr std::size_t kKeptLines = std::size_t{1} << 14;
  if (a.size() + b.size() + 2 > static_cast<std::size_t>(std::numeric_limits<TIndex>::max())) {
    throw std::length_error("Too many lines to compare: more than 2^31 in the two texts together.");
  }
  thread_local TScratch scratch;
  const bool kept = a.size() + b.size() <= kKeptLines;
  const auto layOut = [&](bool exact) {
    return kept ? LayOut<false>(a, b, scratch.Ids, scratch.Text, exact) : LayOut<true>(a, b, scratch.Ids, scratch.Text, exact);
  };
  if (!layOut(false)) layOut(true);
  if (!kept) {
    scratch.Ids = TLineIds{};
    for (std::vector<TIndex>* layout : {&scratch.Text.AtA, &scratch.Text.AtB}) std::vector<TIndex>().swap(*layout);
  }
  if (scratch.Text.SharedLines > 0) TLineMatcher(a, b.size(), scratch, ignoreBlankStarts, kept).MatchRanges(sink);
  if (!kept) scratch = TScratch{};
}

}  // namespace

void ForEachRun(TLineViews a, TLineViews b, bool ignoreBlankStarts, const TRunSink& sink) {
  MatchAll(a, b, ignoreBlankStarts, sink);
}

void ForEachRun(TLineViews a, TStyledLines b, bool ignoreBlankStarts, const TRunSink& sink) {
  MatchAll(a, b, ignoreBlankStarts, sink);
}

std::vector<std::ptrdiff_t> MatchLines(TLineViews a, TLineViews b, bool ignoreBlankStarts) {
  std::vector<std::ptrdiff_t> match(a.size(), -1);
  ForEachRun(a, b, ignoreBlankStarts, [&match](const TLineRun& run) {
    for (std::ptrdiff_t k = 0; k < run.Length; ++k) match[run.A + k] = run.B + k;
  });
  return match;
}

std::vector<std::ptrdiff_t> MatchLines(const std::vector<std::string>& a, const std::vector<std::string>& b,
                                       bool ignoreBlankStarts) {
  const std::vector<std::string_view> viewsA(a.begin(), a.end());
  const std::vector<std::string_view> viewsB(b.begin(), b.end());
  return MatchLines(viewsA, viewsB, ignoreBlankStarts);
}

}  // namespace tidemark
